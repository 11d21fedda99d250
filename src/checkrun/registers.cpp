/*
 * Builds the reports of the open pay cycle from the run's checks in `prsnapc`. Each public
 * function selects and orders its checks, then hands them to runReport(), which adds the settings
 * common to all of them. The pay register goes further: it sets the run beside the month, quarter
 * and year tables and attaches the employees' related rows. The state registers split one run into
 * a report for each state.
 */
#include "checkrun/registers.h"

#include "checkrun/period_totals.h"
#include "checkrun/sides.h"
#include "data/benefits.h"
#include "data/deductions.h"
#include "data/employees.h"
#include "platform/core/text.h"

namespace talvs::checkrun {

namespace {

/// A line of the pay register.
struct RegisterCheck : Check {
    DERIVED_RECORD(RegisterCheck, Check);
    COLUMN(gec_xxxu, Money);
};

/// The company's totals for one period.
struct PeriodTotal : Check {
    DERIVED_RECORD(PeriodTotal, Check);
    COLUMN(period, Text<30>);
};

Report runReport(const Database& db, std::string layout, Rows checks, const PayDates& dates)
{
    Report report{std::move(layout), std::move(checks)};
    report.set("cc_wkend", dates.weekEnding).set("cc_check", dates.checkDate).set("ovramt", readCompany(db).ovrnet);
    return report;
}

/// The rows of a table that belong to the employees of the run.
template <class R>
Query<R> ofRun(const Database& db, const Query<R>& rows, const Term& employee)
{
    // Keeps a row when its employee number occurs on some check in `prsnapc`, so rows of employees
    // outside the run are never loaded.
    return rows.where(db.from(prsnapc).holds(&Check::snp_number, employee));
}

/// `dopaytot`: each of a period's totals under its own name, such as mmsnp_gross or myholpay.
void setTotals(Report& report, const std::string& prefix, const Check& totals)
{
    for (const ColumnInfo& column : recordType<Check>().columns()) {
        if (column.kind == Kind::Number)
            report.set(prefix + column.name, column.get(totals).number());
    }
    // The advance credit also goes in under a shorter name, such as `mmdede`.
    report.set(prefix + "dede", totals.snp_dede);
}

} // namespace

Report checkRegister(const Database& db, const PayDates& dates, const Order& order, const Term& checks)
{
    // Tests for unequal to zero, not for more than zero, so a check with negative gross pay is
    // listed as well.
    const auto listed = db.from(prsnapc).where(checks && col(&Check::snp_gross) != 0).orderBy(order);
    return runReport(db, "ckreg", listed.all(), dates);
}

Report pickUpList(const Database& db, const PayDates& dates, const Order& order)
{
    return runReport(db, "CPICKUP", db.from(prsnapc).where(col(&Check::snp_net) != 0).orderBy(order).all(), dates);
}

Report payRegister(const Database& db, const PayDates& dates)
{
    const Prclient company = readCompany(db);
    const auto years = ofRun(db, db.from(sy), &Check::snp_number).byKey(&Check::snp_number);
    // Stands in for an employee without a row in `sy`, whose taxable wages before this run then
    // count as zero.
    const Check noYear;
    std::vector<RegisterCheck> checks;
    Check run;
    db.from(prsnapc).orderBy({&Check::snp_ename}).each([&](const Check& check) {
        const auto year = years.find(check.snp_number);
        checks.push_back({check, gec_xxxu(check, year == years.end() ? noYear : year->second, company.clt_flmt)});
        // `run` grows with each check, so the company's totals are ready after the one pass over
        // the table.
        addAmounts(run, check);
    });

    // Until the next rebuild the tables may still hold the month or quarter before this one.
    const int mmonth = dates.checkDate.month();
    // Must be read before `checks` is moved into the report below. The quarter follows the date on
    // the first check, and a run without checks gives the text of an empty date.
    const std::string mqtrnum = quarterText(checks.empty() ? Date() : checks.front().snp_ckdate);
    const auto months = db.from(sm).where(datedInMonths(db, sm, mmonth, mmonth));
    const auto quarters = db.from(sq).where(&Check::qtrnum, mqtrnum);
    // The three sums cover the whole company, whereas the rows related further down are limited to
    // the employees of this run.
    const PeriodTotal month{sumOf(months), "Month before this run"};
    const PeriodTotal quarter{sumOf(quarters), "Quarter before this run"};
    const PeriodTotal year{sumOf(db.from(sy)), "Year before this run"};

    Report report = runReport(db, "CURRENT", std::move(checks), dates);
    // `clt_frate` is a percentage and `m_fedrate` a fraction: 0.6 becomes 0.006. The employer's
    // Medicare is worked out on the run's sum, so it is rounded once and not check by check.
    report.set("mmonth", mmonth)
        .set("mqtrnum", mqtrnum)
        .set("m_fedlmt", company.clt_flmt)
        .set("m_fedrate", company.clt_frate / 100)
        .set("eportionmdcrexp", employerMedicare(run))
        .child("periods", std::vector<PeriodTotal>{{run, "This run"}, month, quarter, year})
        .relate("sm", ofRun(db, months, &Check::snp_number).all(), &Check::snp_number, "snp_number")
        .relate("sq", ofRun(db, quarters, &Check::snp_number).all(), &Check::snp_number, "snp_number")
        .relate("sy", years, &Check::snp_number, "snp_number")
        .relate("premploy", ofRun(db, db.from(premploy), &Premploy::emp_number).all(), &Premploy::emp_number,
                "snp_number")
        .relate("benefit", ofRun(db, db.from(benefit), &Benefit::emp_number).all(), &Benefit::emp_number, "snp_number")
        .relate("add_emp_info", ofRun(db, db.from(add_emp_info), &AddEmpInfo::emp_number).all(),
                &AddEmpInfo::emp_number, "snp_number")
        .child("deduback", db.from(deduback).all(), &Deduback::check_id, "check_id");
    setTotals(report, "mm", month);
    setTotals(report, "mq", quarter);
    setTotals(report, "my", year);
    return report;
}

std::vector<Report> stateRegisters(const Database& db, const PayDates& dates, const Order& order, bool withDetail)
{
    std::map<std::string, std::string> stateOf;
    ofRun(db, db.from(premploy), &Premploy::emp_number)
        .only({&Premploy::emp_number, &Premploy::emp_sttax})
        .each([&](const Premploy& employee) { stateOf[employee.emp_number] = upper(left(employee.emp_sttax, 2)); });

    // The map yields the states in alphabetical order, and within a state the checks keep the
    // order asked for.
    std::map<std::string, std::vector<Check>> ostates;
    // An employee who was not found above gets an empty state here, so such checks still appear,
    // in a group of their own.
    db.from(prsnapc).orderBy(order).each(
        [&](const Check& check) { ostates[stateOf[check.snp_number]].push_back(check); });

    std::vector<Report> registers;
    for (auto& [state, checks] : ostates)
        registers.push_back(
            runReport(db, "otstate", std::move(checks), dates).set("state", state).summaryOnly(!withDetail));
    return registers;
}

Decimal gec_xxxu(const Check& check, const Check& year, Decimal limit)
{
    // With a limit of 7000, a year so far of 6000 and a check of 500, all 500 are due. From 6800
    // the sum would be 7300, so only 200 are due, and from 7100 nothing is.
    const Decimal before = year.taxableWages();
    if (before + check.taxableWages() <= limit)
        return check.taxableWages();
    return before <= limit ? limit - before : 0;
}

} // namespace talvs::checkrun
