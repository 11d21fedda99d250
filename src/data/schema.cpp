#include "data/schema.h"

#include "area_tables.inc"
#include "data/ap_checks.h"
#include "data/append_records.h"
#include "data/ar_payments.h"
#include "data/assignments.h"
#include "data/banking.h"
#include "data/benefits.h"
#include "data/carriers.h"
#include "data/checks.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/collections.h"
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
#include "data/state_files.h"
#include "data/tax_tables.h"
#include "data/timecards.h"
#include "data/users.h"
#include "data/w2.h"

#include <stdexcept>

namespace talvs {

namespace {

/// The tables that several areas share, in their order, each area's own placed among them.
std::vector<const TableInfo*> orderedTables()
{
    SchemaTables tables{{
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
        &aradskl,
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
        &prsnap2,
        &dedu2,
        &sm,
        &sq,
        &sy,
        &voidchks,
        &prdeduct,
        &deduback,
        &deduhist,
        &dedvisit,
        &aplist,
        &dirdep_2,
        &benefit,
        &prhistory,
        &ben_contr,

        // Accounting
        &arinvrcd,
        &arinvbak,
        &artrans,
        &cashrecp,
        &arcollect,
        &apcustmr,
        &aptrans,
        &acccheck,
        &cacct,
        &apsnpsht,
        &prevpay,
        &prevpay2,
        &apcontac,
        &apvdhist,
        &gl,
        &gjadj,
        &asset,

        // State quarterly wage files and the new-hire file
        &msq,
        &msy,
        &qtr_mag_media,

        // W2s
        &w2tot,
        &w2data2001,
        &w2report,
    }};
    placeAreaTables(tables);
    return std::move(tables).take();
}

} // namespace

const Schema& agencySchema()
{
    // 2: the web password no longer stays in the data directory (upgradeAgency()).
    static const Schema schema{.version = 2, .tables = orderedTables()};
    return schema;
}

std::vector<const TableInfo*>::iterator SchemaTables::place(const TableInfo& anchor)
{
    const auto found = std::ranges::find(tables_, &anchor);
    if (found == tables_.end())
        throw std::logic_error("the schema has no table " + anchor.name() + " to place tables beside");
    return found;
}

void SchemaTables::after(const TableInfo& anchor, std::initializer_list<const TableInfo*> tables)
{
    tables_.insert(place(anchor) + 1, tables);
}

void SchemaTables::before(const TableInfo& anchor, std::initializer_list<const TableInfo*> tables)
{
    tables_.insert(place(anchor), tables);
}

} // namespace talvs
