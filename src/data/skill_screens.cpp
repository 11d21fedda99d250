#include "data/skill_screens.h"

#include "platform/store/query.h"

namespace talvs {

const Table<Jskill> jskill{"jskill", {Index{&Jskill::wskill}, Index{&Jskill::title}}};

std::map<std::string, std::string, std::less<>> skillTypeNames(const Database& db)
{
    std::map<std::string, std::string, std::less<>> names{{skill_type::clerical, "CLERICAL"},
                                                          {skill_type::industrial, "INDUSTRIAL"}};
    db.from(jskill).only({&Jskill::wskill, &Jskill::title}).each([&](const Jskill& screen) {
        names.try_emplace(screen.wskill, screen.title);
    });
    return names;
}

} // namespace talvs
