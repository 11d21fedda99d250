/*
 * Puts together two ordered lists: the agency's tables, and those whose rows carry an employee
 * number, with the column for it. The shared entries come first, then `placeAreaTables()` gets the
 * `SchemaTables` to add to, and the result stays in a static that both public functions read.
 * Places are given by an anchor table and not by an index, so an anchor must be listed before
 * anything is put beside it. Adding a table to one list does not add it to the other.
 */
#include "data/schema.h"

#include "area_tables.inc"
#include "data/ap_checks.h"
#include "data/ar_payments.h"
#include "data/assignments.h"
#include "data/banking.h"
#include "data/benefits.h"
#include "data/carriers.h"
#include "data/checks.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/company.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/direct_deposit.h"
#include "data/employees.h"
#include "data/invoices.h"
#include "data/job_criteria.h"
#include "data/job_orders.h"
#include "data/ledger.h"
#include "data/pay_cycle.h"
#include "data/payables.h"
#include "data/postinst.h"
#include "data/receivables.h"
#include "data/skill_screens.h"
#include "data/skills.h"
#include "data/tax_tables.h"
#include "data/timecards.h"
#include "data/users.h"

#include <stdexcept>

namespace talvs {

namespace {

/// The tables that several areas share, in their order.
std::vector<const TableInfo*> sharedTables()
{
    return {
        // Company, users and code tables
        &prclient,
        &datadict,
        &artrnscd,
        &aptrnscd,
        &bktrnscd,
        &prdedtxt,
        &arslsman,
        &wkcodes,
        &prskill,
        &addskill,
        &softskil,
        &prcities,
        &refer,
        &prtaxtab,
        &prloctab,
        &jskill,

        // Employees, clients, job orders and assignments
        &premploy,
        &premplo2,
        &pradmin,
        &add_emp_info,
        &hire_emp_info,
        &resumes,
        &pallskill,
        &equery,
        &prsoftsk,
        &pradskl,
        &prcity,
        &prcontac,
        &cellphone,
        &arcustmr,
        &arcldept,
        &arcontac,
        &joborder,
        &cquery,
        &jquery,
        &jresume,
        &jsoft,
        &jtitle,
        &jcity,
        &prassign,
        &assg_appt,

        // The pay cycle
        &empltrns,
        &postempt,
        &postback,
        &postinst,
        &payerr,
        &prsnapc,
        &prsnpsht,
        &sm,
        &sq,
        &sy,
        &prdeduct,
        &deduback,
        &deduhist,
        &dedvisit,
        &aplist,
        &dirdep_2,
        &benefit,
        &prhistory,

        // Accounting
        &arinvrcd,
        &arinvbak,
        &artrans,
        &cashrecp,
        &apcustmr,
        &aptrans,
        &acccheck,
        &cacct,
        &apsnpsht,
        &prevpay,
        &apvdhist,
        &gl,
        &gjadj,
        &asset,
    };
}

/// The tables of src/data that carry an employee number, in the order of employeeKeyedTables().
std::vector<EmployeeKeyed> sharedEmployeeKeyed()
{
    // The column name varies, for example `employee` in `empltrns` but `ded_empnum` in `prdeduct`.
    // It is a plain string that the compiler cannot check against the table, so a renamed column
    // has to be changed here too.
    return {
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
        // invoice lines, the hours of earlier years and the pay calculator's errors.
        {&assg_appt, "mrec_id"},
        {&aplist, "ded_empnum"},
        {&arinvrcd, "emp_number"},
        {&arinvbak, "emp_number"},
        {&prhistory, "snp_number"},
        {&payerr, "empnumber"},
        // Earlier years' uncleared checks, which the bank reconciliation still shows.
        {&prevpay, "snp_number"},
    };
}

/// The shared tables with each area's own placed among them, and likewise the tables that carry an employee number.
const SchemaTables& placedTables()
{
    // Built on the first call and then kept. If placing throws, the static stays unbuilt, the
    // caller gets the exception and the next call tries again. Code that runs while the tables are
    // placed must not call `agencySchema()` or `employeeKeyedTables()`, which would enter this
    // initialization a second time.
    static const SchemaTables placed = [] {
        SchemaTables tables{sharedTables(), sharedEmployeeKeyed()};
        placeAreaTables(tables);
        return tables;
    }();
    return placed;
}

} // namespace

const Schema& agencySchema()
{
    // 2: the web password no longer stays in the data directory (upgradeAgency()).
    static const Schema schema{.version = 2, .tables = placedTables().tables()};
    return schema;
}

const std::vector<EmployeeKeyed>& employeeKeyedTables()
{
    // Reads the same static as `agencySchema()`, so whichever runs first builds both lists.
    return placedTables().employeeKeyed();
}

std::vector<const TableInfo*>::iterator SchemaTables::place(const TableInfo& anchor)
{
    // Compares addresses and not names, so the anchor must be the very object that is listed.
    const auto found = std::ranges::find(tables_, &anchor);
    // A missing anchor throws, because adding 1 to the end iterator in `after()` would be
    // undefined.
    if (found == tables_.end())
        throw std::logic_error("the schema has no table " + anchor.name() + " to place tables beside");
    return found;
}

void SchemaTables::after(const TableInfo& anchor, std::initializer_list<const TableInfo*> tables)
{
    // The iterator is used at once, since an insertion may invalidate it. With A, B listed,
    // placing X and then Y after A gives A, Y, X, B.
    tables_.insert(place(anchor) + 1, tables);
}

void SchemaTables::before(const TableInfo& anchor, std::initializer_list<const TableInfo*> tables)
{
    // Here later calls land nearer the anchor: with A, B listed, placing X and then Y before B
    // gives A, X, Y, B.
    tables_.insert(place(anchor), tables);
}

void SchemaTables::atEnd(std::initializer_list<const TableInfo*> tables)
{
    tables_.insert(tables_.end(), tables);
}

std::vector<EmployeeKeyed>::iterator SchemaTables::placeKeyed(const TableInfo& anchor)
{
    // Searches by the `table` member alone; the column plays no part. A table in the schema list
    // is not found here unless it was listed as keyed too.
    const auto found = std::ranges::find(employeeKeyed_, &anchor, &EmployeeKeyed::table);
    if (found == employeeKeyed_.end())
        throw std::logic_error("no table " + anchor.name() + " that carries an employee number to list tables beside");
    return found;
}

void SchemaTables::employeeKeyedAfter(const TableInfo& anchor, std::initializer_list<EmployeeKeyed> tables)
{
    employeeKeyed_.insert(placeKeyed(anchor) + 1, tables);
}

void SchemaTables::employeeKeyedBefore(const TableInfo& anchor, std::initializer_list<EmployeeKeyed> tables)
{
    // Do not use `premploy` as the anchor: the employee master has to stay first in this list.
    employeeKeyed_.insert(placeKeyed(anchor), tables);
}

} // namespace talvs
