#include "data/employee_tables.h"

#include "data/append_records.h"
#include "data/assignments.h"
#include "data/banking.h"
#include "data/benefits.h"
#include "data/checks.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/direct_deposit.h"
#include "data/employees.h"
#include "data/invoices.h"
#include "data/pay_cycle.h"
#include "data/postinst.h"
#include "data/skills.h"
#include "data/state_files.h"
#include "data/timecards.h"
#include "data/w2.h"

namespace talvs {

const std::vector<EmployeeKeyed>& employeeKeyedTables()
{
    static const std::vector<EmployeeKeyed> tables{
        {&premploy, "emp_number"},
        {&premplo2, "emp_number"},
        {&benefit, "emp_number"},
        {&empltrns, "employee"},
        {&postempt, "employee"},
        {&postback, "employee"},
        {&prassign, "emp_number"},
        {&prcontac, "emp_number"},
        {&prdeduct, "ded_empnum"},
        {&prsnapc, "snp_number"},
        {&prsnpsht, "snp_number"},
        {&sy, "snp_number"},
        {&sq, "snp_number"},
        {&sm, "snp_number"},
        {&deduback, "ded_empnum"},
        {&deduhist, "ded_empnum"},
        {&equery, "emp_number"},
        {&postinst, "employee"},
        {&pradmin, "emp_number"},
        {&pradskl, "emp_number"},
        {&prcity, "emp_number"},
        {&prsoftsk, "emp_number"},
        {&pallskill, "emp_number"},
        {&resumes, "emp_number"},
        {&dirdep_2, "emp_number"},
        {&hire_emp_info, "emp_number"},
        {&add_emp_info, "emp_number"},
        // Further tables that hold the number: the calendar's shifts, the deduction detail behind payee checks, the
        // invoice lines, the hours of earlier years, the pay cycle's own copies and the pay calculator's errors.
        {&assg_appt, "mrec_id"},
        {&aplist, "ded_empnum"},
        {&arinvrcd, "emp_number"},
        {&arinvbak, "emp_number"},
        {&prhistory, "snp_number"},
        {&prsnap2, "snp_number"},
        {&dedu2, "ded_empnum"},
        {&voidchks, "snp_number"},
        {&payerr, "empnumber"},
        // The quarter and year totals that the state merge made, so that a file made again before the next merge
        // carries the new number.
        {&msq, "snp_number"},
        {&msy, "snp_number"},
        // The W2 totals, so that the W2 forms and the federal file made again carry the new number.
        {&w2tot, "snp_number"},
        {&w2data2001, "snp_number"},
        // Earlier years' uncleared checks, which the bank reconciliation still shows, and the carry's work copy.
        {&prevpay, "snp_number"},
        {&prevpay2, "snp_number"},
    };
    return tables;
}

const std::vector<EmployeeKeyed>& purgeTables()
{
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
