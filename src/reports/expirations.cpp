/*
 * Finds the employees with a lapsed drug screen or police check and prints them. expiredChecks
 * applies expired to the three dates of each employee, and drugScreenReport narrows the result by
 * status and passes the criteria to the layout.
 */
#include "reports/expirations.h"

#include "data/employees.h"
#include "reports/frame.h"

namespace talvs::reports {

bool expired(Date checked, int daysValid, Date asOf, bool blankExpires)
{
    if (checked.empty())
        return blankExpires;
    // The comparison is strict: a check of 1 January valid for 30 days reaches 31 January, so it
    // still holds as of 31 January and has run out as of 1 February.
    return checked + daysValid < asOf;
}

std::vector<Drugscreen> expiredChecks(const Database& db, const ExpiryCriteria& criteria)
{
    std::vector<Drugscreen> rows;
    // The inner join leaves out an employee without a second record, even when blank dates count
    // as expired.
    for (Drugscreen& row :
         selectRows<Drugscreen>(db.from(premploy)
                                    .join(premplo2, col(&Premplo2::emp_number) == col(&Premploy::emp_number))
                                    .orderBy({&Premploy::emp_name}),
                                {{"emp_number", col(&Premploy::emp_number)},
                                 {"emp_name", col(&Premploy::emp_name)},
                                 {"ds", col(&Premplo2::ds)},
                                 {"lp", col(&Premplo2::lp)},
                                 {"sp", col(&Premplo2::sp)},
                                 {"emp_status", col(&Premploy::emp_status)}})) {
        // Must keep the order of ExpiryCheck, because the same index picks the days, the date and
        // the blank setting.
        const std::array<Date, checkCount> dates{row.ds, row.lp, row.sp};
        bool any = false;
        for (std::size_t check = 0; check < checkCount; ++check)
            any = any || expired(dates[check], criteria.daysValid[check], criteria.asOf[check], criteria.blanks[check]);
        if (any)
            rows.push_back(std::move(row));
    }
    return rows;
}

Report drugScreenReport(std::vector<Drugscreen> rows, const ExpiryCriteria& criteria, const CodeSet& statuses)
{
    Report report{"drugscreen", std::move(rows)};
    // An empty set would make ofStatuses pass no row, so the filter is left off to print everyone.
    if (!statuses.empty())
        report.where(ofStatuses(col(&Drugscreen::emp_status), statuses));
    return std::move(report.set("mmds", criteria.asOf[DrugScreen])
                         .set("mmlp", criteria.asOf[LocalPolice])
                         .set("mmsp", criteria.asOf[StatePolice])
                         .set("ddds", criteria.daysValid[DrugScreen])
                         .set("ddlp", criteria.daysValid[LocalPolice])
                         .set("ddsp", criteria.daysValid[StatePolice]));
}

} // namespace talvs::reports
