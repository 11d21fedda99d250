/*
 * Pairs each table that the applicant purge locks with the name of its employee-number column,
 * which varies between emp_number, ded_empnum, snp_number and employee.
 */
#include "data/employee_tables.h"

#include "data/assignments.h"
#include "data/benefits.h"
#include "data/checks.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/employees.h"
#include "data/postinst.h"
#include "data/skills.h"
#include "data/timecards.h"

namespace talvs {

const std::vector<EmployeeKeyed>& purgeTables()
{
    // Built on the first call and then kept, so the returned reference stays valid. The order of
    // the entries matters: two processes that lock the same tables in different orders can
    // deadlock.
    static const std::vector<EmployeeKeyed> tables{
        {&premploy, "emp_number"}, {&premplo2, "emp_number"}, {&prdeduct, "ded_empnum"}, {&prassign, "emp_number"},
        {&prcontac, "emp_number"}, {&benefit, "emp_number"},  {&prsnpsht, "snp_number"}, {&prsnapc, "snp_number"},
        {&sy, "snp_number"},       {&sq, "snp_number"},       {&sm, "snp_number"},       {&postempt, "employee"},
        {&empltrns, "employee"},   {&postback, "employee"},   {&deduback, "ded_empnum"}, {&deduhist, "ded_empnum"},
        {&equery, "emp_number"},   {&postinst, "employee"},   {&pradmin, "emp_number"},  {&pradskl, "emp_number"},
        {&prsoftsk, "emp_number"}, {&resumes, "emp_number"},  {&prcity, "emp_number"},   {&pallskill, "emp_number"},
    };
    return tables;
}

} // namespace talvs
