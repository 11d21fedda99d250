/*
 * Builds the quarterly registers and the federal quarterly report from the stored quarter, month
 * and year totals, together with employees, company settings and, for the federal report, the
 * check history. `quarterRow` is the common step of the registers that show wages against limits:
 * it joins an employee's quarter with the same employee's year and works out the limit columns.
 * Rows are read first and then handed to a `Report` with its variables and with related tables
 * linked by employee number. An employee missing from one of the totals is given a blank row, so
 * the arithmetic goes on with zeros.
 */
#include "quarterly/registers.h"

#include "checkrun/period_totals.h"
#include "checkrun/sides.h"
#include "data/code_tables.h"
#include "data/company.h"
#include "data/deductions.h"
#include "data/employees.h"
#include "data/pay_cycle.h"
#include "data/tax_tables.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "quarterly/wage_limits.h"

#include <set>
#include <unordered_map>

namespace talvs::quarterly {

namespace {

using Totals = std::map<std::string, Check, std::less<>>;

constexpr int monthsInQuarter = 3;
constexpr Decimal highWages = 200000;

// The blank row is static so that a reference to it can be returned; otherwise the reference
// points into `rows` and lasts no longer than that map's entry.
const Check& rowOf(const Totals& rows, const std::string& number)
{
    static const Check blank;
    const auto found = rows.find(number);
    return found == rows.end() ? blank : found->second;
}

/// Each employee's first row of the year totals, as the report's look-up finds it, or a blank row: an index over the
/// rows as they were read, which are handed on to the report whole.
class YearRows {
public:
    explicit YearRows(const std::vector<Check>& years)
    {
        first_.reserve(years.size());
        // `try_emplace` leaves an existing entry alone, which is what makes the first row of an
        // employee win.
        for (const Check& year : years)
            first_.try_emplace(year.snp_number, &year);
    }
    const Check& operator[](std::string_view number) const
    {
        static const Check blank;
        const auto found = first_.find(number);
        return found == first_.end() ? blank : *found->second;
    }

private:
    // Both the keys and the pointers refer into the vector given to the constructor, so that
    // vector must outlive the index and must not be changed while the index is in use.
    std::unordered_map<std::string_view, const Check*> first_;
};

/// The employees whom the rows name, for a layout that reaches a row's employee: nobody else is read, since a large
/// agency keeps many more people on file than it paid in a quarter.
template <class Lines>
std::vector<Premploy> employeesOf(const Database& db, const Lines& rows)
{
    // The set drops repeated numbers. The rows may be `Check` or anything derived from it, such as
    // `QuarterRow`.
    std::set<std::string> numbers;
    for (const Check& row : rows)
        numbers.insert(row.snp_number);
    return db.from(premploy).where(col(&Premploy::emp_number).in(numbers)).all();
}

/// The columns of the quarter's checks that its liabilities are made of.
constexpr std::array<Decimal Check::*, 9> liabilityColumns{&Check::snp_gross, &Check::snp_nontax, &Check::snp_ded7,
                                                           &Check::snp_ded8,  &Check::snp_ded9,   &Check::snp_fedwh,
                                                           &Check::snp_dedf,  &Check::snp_fica,   &Check::snp_locwh};

void addLiabilities(Check& total, const Check& check)
{
    for (Decimal Check::*column : liabilityColumns)
        total.*column += check.*column;
}

/// The employer's Medicare as the Append charges it: once for each pay run and side, on their totals.
Decimal employerMedicareOf(const std::map<std::pair<Date, bool>, Check>& runs)
{
    Decimal total;
    for (const auto& [run, totals] : runs)
        total += checkrun::employerMedicare(totals);
    return total;
}

} // namespace

// Fills a row from the quarter's check and then adds the wage columns, each worked out from the
// year, and some from the quarter as well, against one of the limits. `excessOf` names the column
// that the report shows as its excess; null leaves `m_excess` as it was set up.
QuarterRow quarterRow(const Check& quarter, const Check& year, const WageLimits& limits, Decimal QuarterRow::*excessOf)
{
    QuarterRow row;
    // Assigns the `Check` part of the row alone; the columns added by `QuarterRow` are set one by
    // one below.
    static_cast<Check&>(row) = quarter;
    row.taxable = quarter.taxableWages();
    row.get_xxx = get_xxx(year, quarter, limits.m_stlmt);
    row.get_xxxf = get_xxxf(year, quarter, limits.m_ficlmt);
    row.get_xxxu = get_xxxu(year, quarter, limits.m_fedlmt);
    row.get_lxxxu = get_lxxxu(year, quarter, limits.m_limit);
    row.get_sxxu = get_sxxu(year, limits.m_stlmt);
    row.get_yxxf = get_yxxf(year, limits.m_ficlmt);
    row.get_yxxu = get_yxxu(year, limits.m_fedlmt);
    row.get_yxxx = get_yxxx(year, limits.m_stlmt);
    // Has to come after the columns above, since it copies one of them.
    if (excessOf)
        row.m_excess = row.*excessOf;
    return row;
}

// Takes the digit of the first stored row for the whole table, and "*" when the table is empty.
std::string storedQuarter(const Database& db)
{
    const std::optional<Check> first = db.from(sq).only({&Check::qtrnum}).first();
    return first ? first->qtrnum : "*";
}

// One line for each row of the year totals, in name order, so an employee paid earlier in the year
// but not in this quarter is listed too.
Report newQTR(const Database& db)
{
    std::vector<QuarterRow> rows;
    Totals quarters;
    std::vector<Check> months;
    std::vector<Premploy> people;
    Prclient company;
    db.reading([&] {
        company = readCompany(db);
        const std::vector<Check> years = db.from(sy).orderBy({&Check::snp_ename}).all();
        quarters = db.from(sq).byKey(&Check::snp_number);
        months = db.from(sm).all();
        people = employeesOf(db, years);
        const WageLimits limits{.m_stlmt = company.clt_slmt, .m_ficlmt = 0, .m_fedlmt = company.clt_flmt};
        for (const Check& year : years) {
            QuarterRow row = quarterRow(rowOf(quarters, year.snp_number), year, limits, nullptr);
            // The limit columns needed the quarter's figures and are already worked out; this
            // replaces the check part with the year's and leaves those columns standing.
            static_cast<Check&>(row) = year;
            row.taxable = year.taxableWages(); // the row is the year's, and so is its taxable line and total
            rows.push_back(row);
        }
    });
    // The map is in employee-number order, so this is the digit of the lowest number.
    const std::string mqtrnum = quarters.empty() ? "*" : quarters.begin()->second.qtrnum;
    return Report{"newQTR", rows}
        .set("mqtrnum", mqtrnum)
        .relate("sq", quarters, &Check::snp_number, "snp_number")
        .relate("sm", months, &Check::snp_number, "snp_number")
        .relate("premploy", people, &Premploy::emp_number, "snp_number");
}

// Lists deductions by code and, within a code, by employee name, because the outer loop runs over
// the codes and the year rows were read in name order. Everything needed is read first, and the
// rows are then built from memory.
Report qded(const Database& db)
{
    std::vector<Check> years;
    Totals quarters;
    std::vector<Prdedtxt> texts;
    std::vector<Premploy> people;
    PayDates dates;
    db.reading([&] {
        years = db.from(sy).orderBy({&Check::snp_ename}).all();
        quarters = db.from(sq).byKey(&Check::snp_number);
        texts = db.from(prdedtxt).all();
        people = employeesOf(db, years);
        dates = savedPayDates(db);
    });

    std::vector<QdedRow> rows;
    for (const Prdedtxt& text : texts) {
        if (isBlank(text.t_dedcode) || text.t_dedcode == hiddenDeductionCode)
            continue;
        // The column name is made from the code without its blanks: "7 " gives "DED7".
        const std::string m_varnam = "DED" + trimmed(text.t_dedcode);
        for (const Check& year : years) {
            const Check& quarter = rowOf(quarters, year.snp_number);
            // The first argument selects the period: 3 gives the year's amount, 2 the quarter's.
            const std::optional<Decimal> yearAmount = get_d_v3(3, &quarter, &year, m_varnam);
            if (!yearAmount)
                break; // no such column on the check: the code is passed over
            // The year's amount decides whether there is a line, so a deduction of the year with
            // nothing in this quarter still appears, with a quarter amount of 0.
            if (*yearAmount <= 0)
                continue;
            QdedRow& row = rows.emplace_back();
            static_cast<Check&>(row) = year;
            row.m_code = text.t_dedcode;
            row.m_text = text.t_dedtext;
            row.m_varnam = m_varnam;
            row.qtr_amount = get_d_v3(2, &quarter, &year, m_varnam).value_or(0);
            row.year_amount = *yearAmount;
        }
    }
    return Report{"Qded", rows}
        .set("m_status", std::string("N"))
        .set("m_space", std::string(" "))
        .set("m_line", 66)
        .set("m_maxcnt", 14)
        .set("m_page", 1)
        .set("rtitle", std::string(60, ' '))
        .set("rchecks", false)
        .set("rqtrs", true)
        .set("ryears", true)
        .set("rgtotals", true)
        .set("mqmonth", false)
        .set("cc_check", dates.checkDate)
        .set("cc_wkend", dates.weekEnding)
        .relate("sq", quarters, &Check::snp_number, "snp_number")
        .relate("premploy", people, &Premploy::emp_number, "snp_number");
}

// A tax code without a row in the table leaves its rates as `FederalRates` starts them.
FederalRates federalRates(const Database& db)
{
    FederalRates rates;
    db.reading([&] {
        const auto first = [&](const char* code) {
            return db.from(prtaxtab).where(&Prtaxtab::tax_code, code).orderBy({&Prtaxtab::tax_code}).first();
        };
        if (const std::optional<Prtaxtab> fica = first(tax_code::fica)) {
            rates.m_ficlmt = fica->tax_max;
            rates.m_ficarate = fica->tax_percnt;
        }
        if (const std::optional<Prtaxtab> medicare = first(tax_code::medicare))
            rates.mmedrate = medicare->tax_percnt;
    });
    return rates;
}

// Works in three steps: reads the totals and passes once over the history, then builds a row for
// each employee of the quarter and adds up their wages, then derives the liabilities and fills the
// report. The limit and the two rates come from the caller, the unemployment limit and rate from
// the company. With no quarter rows, or a quarter digit outside 1 to 4, the history is not read
// and the liabilities drawn from the checks are zero.
FederalQuarter federalQuarter(const Database& db, Decimal m_ficlmt, Decimal m_ficarate, Decimal mmedrate)
{
    FederalQuarter federal;
    Prclient company;
    std::vector<Check> quarters;
    std::vector<Check> years;
    std::vector<Premploy> people;
    std::map<std::pair<Date, bool>, Check> runs;
    Check checks;
    std::array<Check, monthsInQuarter> byMonth{};
    db.reading([&] {
        company = readCompany(db);
        quarters = db.from(sq).orderBy({&Check::snp_number}).all();
        years = db.from(sy).all();
        people = employeesOf(db, quarters);
        if (quarters.empty())
            return;
        // Quarter and year are taken from the first row by employee number and stand for the whole
        // table.
        federal.mwhqtr = static_cast<int>(val(quarters.front().qtrnum).whole());
        federal.myyear = quarters.front().snp_ckdate.empty() ? 0 : quarters.front().snp_ckdate.year();
        // Quarter 2 gives month 6. Any quarter outside 1 to 4 gives 0, which ends the reading
        // before the history is touched.
        federal.qtrmon = federal.mwhqtr >= 1 && federal.mwhqtr <= 4 ? federal.mwhqtr * monthsInQuarter : 0;
        if (federal.qtrmon == 0)
            return;

        // One pass over the year to the quarter's end: the quarter's liabilities, and each employee's gross. The
        // history is the year's, so the pass is most of it: the checks are read in stored order and those after the
        // quarter passed over here, which costs less than reaching each one through the index of check dates.
        const int firstMonth = federal.qtrmon - monthsInQuarter + 1;
        std::unordered_map<std::string, Decimal> grosses;
        grosses.reserve(quarters.size());
        db.from(prsnpsht)
            .only({&Check::snp_number, &Check::snp_ckdate, &Check::staff, &Check::snp_gross, &Check::snp_nontax,
                   &Check::snp_ded7, &Check::snp_ded8, &Check::snp_ded9, &Check::snp_fedwh, &Check::snp_dedf,
                   &Check::snp_fica, &Check::snp_locwh})
            .each([&](const Check& check) {
                // An undated check, as month 0, passes the first test and fails the second: its
                // gross counts towards the employee's year, but it adds nothing to the
                // liabilities.
                const int month = check.snp_ckdate.month(); // 0 for a check without a date
                if (month > federal.qtrmon)
                    return;
                grosses[check.snp_number] += check.snp_gross;
                if (month < firstMonth)
                    return;
                // Checks of one date with a different `staff` value go to separate entries,
                // because the employer's Medicare is charged on each entry's totals.
                addLiabilities(runs[{check.snp_ckdate, check.staff}], check);
                addLiabilities(checks, check);
                // In quarter 2 the first month is 4, so a check of May goes to index 5 - 4 = 1.
                // The two tests above keep the index within 0 to 2.
                addLiabilities(byMonth[month - firstMonth], check);
            });
        // The comparison is strict: a gross of exactly 200000 does not set the flag, one cent more
        // does.
        federal.doisover =
            std::ranges::any_of(grosses, [](const auto& employee) { return employee.second > highWages; });
    });

    federal.mmuseap = company.useap;
    const WageLimits limits{.m_stlmt = company.clt_slmt, .m_ficlmt = m_ficlmt, .m_fedlmt = company.clt_flmt};
    Decimal unemploymentWages;
    Decimal ficaWages;
    Decimal taxableWages;
    const YearRows yearOf(years);
    federal.rows.reserve(quarters.size());
    for (const Check& quarter : quarters) {
        // The row's excess column is the one worked out against the FICA limit.
        QuarterRow& row =
            federal.rows.emplace_back(quarterRow(quarter, yearOf[quarter.snp_number], limits, &QuarterRow::get_xxxf));
        unemploymentWages += row.get_xxxu;
        ficaWages += row.get_xxxf;
        taxableWages += row.taxable;
    }

    QuarterLiabilities& owed = federal.liabilities;
    owed.empfedwh = checkrun::federalTax(checks);
    owed.empfica = checks.snp_fica;
    // The employer's FICA is taken as equal to what was withheld, whereas the employer's Medicare
    // below is worked out anew for each run.
    owed.ourfica = checks.snp_fica;
    owed.empmed = checks.snp_locwh;
    owed.ourmed = employerMedicareOf(runs);
    // The rate is a percentage, hence the division: wages of 10000.00 at a rate of 0.6 give 60.00.
    // The product is rounded once, on the total of all employees.
    owed.ourun = (unemploymentWages * company.clt_frate / 100).cents();
    for (int month = 0; month < monthsInQuarter; ++month) {
        std::map<std::pair<Date, bool>, Check> ofMonth;
        for (const auto& [run, totals] : runs) {
            // The same month index as in the pass: in quarter 2 a run of June gives 6 - 4 = 2. A
            // run has one date, so it falls in one month and the employer's Medicare of the three
            // months adds up to `ourmed`.
            if (run.first.month() - (federal.qtrmon - monthsInQuarter + 1) == month)
                ofMonth[run] = totals;
        }
        const Check& checksOfMonth = byMonth[month];
        // Withheld FICA is doubled to take in the employer's equal share. Medicare is not doubled,
        // since the employer's part is added from the runs. Unemployment tax is no part of the
        // monthly figures.
        federal.monthly[month] = checkrun::federalTax(checksOfMonth) + checksOfMonth.snp_fica * 2 +
                                 checksOfMonth.snp_locwh + employerMedicareOf(ofMonth);
    }

    // Twice the rate covers employee and employer: 6.2 becomes 0.124, so 1000.00 of wages give
    // 124.00.
    const Decimal fullRate = 2 * m_ficarate / 100;
    const Decimal medicareRate = 2 * mmedrate / 100;
    federal.report = Report{"qfed", federal.rows}
                         .set("mwhqtr", federal.mwhqtr)
                         .set("qtrmon", federal.qtrmon)
                         .set("myyear", federal.myyear)
                         .set("doisover", federal.doisover)
                         .set("mmuseap", federal.mmuseap)
                         .set("m_ficlmt", m_ficlmt)
                         .set("m_ficarate", m_ficarate)
                         .set("mmedrate", mmedrate)
                         .set("mmedlimit", Decimal(99999999.99_d));
    // Returns the same report, so the chain goes on filling `federal.report`. `ficatax` and
    // `medtax` come from wages times rate, while `empfica` and its neighbours come from the
    // amounts on the checks, so the two can differ. The year rows are moved away at the very end,
    // when the index over them has served its last look-up.
    setCompanyVariables(federal.report, company)
        .set("numemp", static_cast<std::int64_t>(federal.rows.size()))
        .set("totalwages", checks.snp_gross)
        .set("elfica", ficaWages)
        .set("elmed", taxableWages)
        .set("empfedwh", owed.empfedwh)
        .set("empfica", owed.empfica)
        .set("empmed", owed.empmed)
        .set("ourfica", owed.ourfica)
        .set("ourmed", owed.ourmed)
        .set("ourun", owed.ourun)
        .set("ficatax", (ficaWages * fullRate).cents())
        .set("medtax", (taxableWages * medicareRate).cents())
        .set("futawages", unemploymentWages)
        .set("mliab1", federal.monthly[0])
        .set("mliab2", federal.monthly[1])
        .set("mliab3", federal.monthly[2])
        .relate("sy", std::move(years), &Check::snp_number, "snp_number")
        .relate("premploy", std::move(people), &Premploy::emp_number, "snp_number");
    return federal;
}

// The unemployment limit and rate are each set under two names, `m_fedlmt` with `m_flmt` and
// `m_fedrate` with `m_frate`; a change to one has to reach the other.
Report& setCompanyVariables(Report& report, const Prclient& company)
{
    return report.set("m_fedlmt", company.clt_flmt)
        .set("m_fedrate", company.clt_frate)
        .set("m_flmt", company.clt_flmt)
        .set("m_frate", company.clt_frate)
        .set("m_slmt", company.clt_slmt)
        .set("m_srate", company.clt_srate)
        .set("m_clt_name", company.clt_name)
        .set("m_clt_addr", company.clt_addr)
        .set("m_clt_city", company.clt_city)
        .set("m_clt_state", company.clt_state)
        .set("m_clt_zip", company.clt_zip)
        .set("m_clt_fid", company.clt_fid);
}

Report locqtrly(const Database& db, const StateTotals& totals, const std::string& m_lname, const std::string& mqtrnum,
                int lastMonth)
{
    std::vector<QuarterRow> rows;
    for (const Check& quarter : totals.statesq) {
        // The quarter's row also stands in for the year's and the limits are left at their
        // defaults, as this register is given no limit to measure wages against.
        if (left(quarter.emp_lctax, 4) == trimmedRight(left(m_lname, 4)))
            rows.push_back(quarterRow(quarter, quarter, {}, nullptr));
    }
    return Report{"locqtrly", rows}
        .set("m_lname", m_lname)
        .set("mqtrnum", mqtrnum)
        .set("mymonth1", lastMonth)
        .relate("premploy", employeesOf(db, rows), &Premploy::emp_number, "snp_number");
}

Report locqtrlysdi(const Database& db, const StateTotals& totals, const std::string& m_lname,
                   const std::string& mqtrnum, Decimal m_limit)
{
    // Keyed by employee number to find the year that goes with each quarter row; an employee
    // without one is measured against a blank year.
    Totals years;
    for (const Check& year : totals.statesy)
        years[year.snp_number] = year;
    std::vector<QuarterRow> rows;
    for (const Check& quarter : totals.statesq) {
        if (left(quarter.emp_lctax, 4) == trimmedRight(left(m_lname, 4))) {
            // Only `m_limit` is given, and the excess column is the one worked out from it; the
            // other limits stay at their defaults.
            rows.push_back(
                quarterRow(quarter, rowOf(years, quarter.snp_number), {.m_limit = m_limit}, &QuarterRow::get_lxxxu));
        }
    }
    return Report{"locqtrlysdi", rows}
        .set("m_lname", m_lname)
        .set("mqtrnum", mqtrnum)
        .set("m_limit", m_limit)
        .relate("sy", Rows(totals.statesy), &Check::snp_number, "snp_number")
        .relate("premploy", employeesOf(db, rows), &Premploy::emp_number, "snp_number");
}

} // namespace talvs::quarterly
