#include "employees/skill_rows.h"

#include "data/skill_rows.h"

namespace talvs::employees {

void awaitSkillRow(const Database& db, const std::string& number, Progress& progress)
{
    constexpr std::size_t attempts = 50'000;
    const auto row = db.from(pallskill).where(&Pallskill::emp_number, number);
    progress.phase("Searching For Employee Skill Record: " + number, attempts);

    // Only a write to the table can bring the row, and asking about writes costs less than searching.
    std::optional<std::int64_t> searchedAt;
    for (std::size_t attempt = 0; attempt < attempts; ++attempt) {
        progress.step();
        const std::int64_t changes = db.changeCount(pallskill);
        if (std::exchange(searchedAt, changes) != changes && row.exists())
            return;
    }
    throw Refusal("NOT FOUND", "ERROR");
}

void addCustomScreen(const Database& db, const std::string& number, const std::string& letter)
{
    if (!addScreenCopy(db, equery, &Equery::emp_number, number, letter))
        throw Refusal("That skill screen has been erased.", "Add A Skill?");
}

} // namespace talvs::employees
