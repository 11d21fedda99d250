/*
 * Copies a skill screen's definition into an employee's own answers, at most one copy for a number
 * and letter in a call.
 */
#include "employees/custom_screens.h"

#include "platform/store/query.h"

namespace talvs::employees {

void addCustomScreen(const Database& db, const std::string& number, const std::string& letter)
{
    // Test, lookup and insert share one transaction; a repeated call ends at the first test.
    db.transaction([&] {
        if (db.from(equery).where(&Equery::emp_number, number).where(&Equery::wskill, letter).exists())
            return;
        const auto definition = db.find(jskill, &Jskill::wskill, letter);
        if (!definition)
            throw Refusal("That skill screen has been erased.", "Add A Skill?");
        auto answers = copyByName<Equery>(*definition);
        answers.emp_number = number;
        db.insert(equery, answers);
    });
}

} // namespace talvs::employees
