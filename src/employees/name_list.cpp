/*
 * Builds the lists of names kept for one employee. Each pairs a table of the employee's own rows,
 * with its number and name columns, with the code table whose names correspond to them.
 */
#include "employees/name_list.h"

#include "data/code_tables.h"
#include "data/skills.h"

namespace talvs::employees {

NameList locationsOf(const Database& db, const std::string& number)
{
    return {db, {prcity, &Prcity::emp_number, &Prcity::city, prcities, &Prcities::city}, number};
}

NameList testingSkillsOf(const Database& db, const std::string& number)
{
    return {db, {prsoftsk, &Prsoftsk::emp_number, &Prsoftsk::softname, softskil, &Softskil::so_applica}, number};
}

NameList optionalSkillsOf(const Database& db, const std::string& number)
{
    return {db, {pradskl, &Pradskl::emp_number, &Pradskl::sname, addskill, &Addskill::sname}, number};
}

} // namespace talvs::employees
