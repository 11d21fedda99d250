/*
 * Selects posted lines or history checks into rows in memory and wraps them in a report with the
 * period as sdate and fdate. Daily billing and the check registers apply the period in the query.
 * The possible overtime works in two steps: possibleOvertime reads the checks without regard to
 * dates, and possibleOvertimeReport filters those rows by week-ending date.
 */
#include "reports/pay_registers.h"

#include "data/checks.h"
#include "data/clients.h"
#include "data/employees.h"
#include "platform/store/query.h"
#include "reports/frame.h"

#include <set>

namespace talvs::reports {

namespace {

Report overPeriod(Report report, DateRange period)
{
    return report.set("sdate", period.first).set("fdate", period.last);
}

} // namespace

Report dailyBilling(const Database& db, DateRange period)
{
    std::vector<DailyBillingLine> lines;
    db.from(postempt)
        .where(col(&Postempt::batchdate).within(period))
        .orderBy({&Postempt::c_name, &Postempt::emplname})
        .each([&](const Postempt& line) {
            DailyBillingLine row = copyByName<DailyBillingLine>(line);
            // The two names are set by hand because the posted line calls them c_name and
            // emplname, which copyByName cannot match.
            row.name = line.c_name;
            row.emp_name = line.emplname;
            lines.push_back(std::move(row));
        });
    std::set<std::string> employees;
    for (const DailyBillingLine& line : lines)
        employees.insert(line.employee);
    // Counted before the lines are moved into the report; an employee with five lines counts once.
    const auto count = static_cast<std::int64_t>(employees.size());
    return overPeriod({"dailybilling", std::move(lines)}, period).set("templ", count);
}

Report checkRegister(const Database& db, CheckRegister which, DateRange period)
{
    const bool weekly = which == CheckRegister::Weekly || which == CheckRegister::WeeklySummary;
    const bool summary = which == CheckRegister::DailySummary || which == CheckRegister::WeeklySummary;
    std::vector<Output> outputs;
    // Each output is looked up under the record's own column name, so a column added to the record
    // must bear a name that the joined tables know.
    for (const ColumnInfo& column : recordType<checkrun::CkregisterByEmp>().columns())
        outputs.push_back({column.name, col(ColumnRef(column.name))});
    const Term date = weekly ? col(&Check::snp_wkend) : col(&Check::snp_ckdate);
    // Only Daily runs on the check number alone; the other three put their date first and the
    // number within it.
    Order order = which == CheckRegister::Daily ? Order{&Check::snp_check}
                  : weekly                      ? Order{&Check::snp_wkend, &Check::snp_check}
                                                : Order{&Check::snp_ckdate, &Check::snp_check};
    auto rows = selectRows<checkrun::CkregisterByEmp>(
        db.from(prsnpsht)
            .join(premploy, col(&Premploy::emp_number) == col(&Check::snp_number), true)
            .where(date.within(period))
            .orderBy(std::move(order)),
        outputs);
    // Indexed by the enum's value, so the names must stay in the order of CheckRegister: Weekly is
    // 2 and gives ckregisterWK.
    static constexpr const char* layouts[] = {"ckregister", "SUMMARYckreg", "ckregisterWK", "SUMMARYckregWK"};
    Report report = overPeriod({layouts[static_cast<int>(which)], std::move(rows)}, period);
    report.summaryOnly(summary);
    return report;
}

std::vector<PossibleOvertime> possibleOvertime(const Database& db)
{
    return selectRows<PossibleOvertime>(
        db.from(prsnpsht).join(arcustmr, col(&Arcustmr::number) == col(&Check::snp_cust)).orderBy({&Check::snp_ename}),
        {out(&Check::snp_wkend), out(&Check::snp_number), out(&Check::snp_ename), out(&Arcustmr::number),
         out(&Check::snp_reghrs), out(&Arcustmr::name), out(&Check::snp_cust), out(&Check::snp_ckdate)});
}

Report possibleOvertimeReport(std::vector<PossibleOvertime> checks, DateRange period)
{
    Report report = overPeriod({"poss_ot", std::move(checks)}, period);
    report.where(col(&PossibleOvertime::snp_wkend).within(period));
    return report;
}

} // namespace talvs::reports
