/*
 * Works out one client's billing, pay, workers' compensation and profit for a year and its months.
 * profitLines() reads the invoice history once for all years, and GrossProfit keeps those lines
 * and sums them again in memory whenever the year or job order changes. Each such recompute ends
 * on the whole year, and choosing a month only copies figures already summed. The profit is
 * derived from the current figures on request, so it follows the chosen period and any change to
 * the factors.
 */
#include "profitability/gross_profit.h"

#include "data/timecards.h"
#include "data/workers_comp.h"
#include "platform/core/progress_caption.h"
#include "platform/store/query.h"
#include "profitability/gross_margin.h"

#include <algorithm>

namespace talvs::profitability {
namespace {

// These two set the length of the offered list, 2028 - 1999 + 1 = 30 years, as well as its
// earliest position.
constexpr int firstOfferedYear = 1999;
constexpr int lastOfferedYear = 2028;

/// A month of the profit page.
struct MonthLine : Record {
    RECORD(MonthLine);
    COLUMN(month, Text<3>);
    COLUMN(bill, Number<18, 2>);
    COLUMN(pay, Number<18, 2>);
    COLUMN(workcomp, Number<18, 2>);
    COLUMN(share, Number<18, 4>); // of the year's billing, in per cent
};

// Month 0 stands for the whole year. The empty date is ruled out first, so a line without an
// invoice date counts in no year.
bool isDated(const Cusjob& line, int year, int month)
{
    return !line.batchdate.empty() && line.batchdate.year() == year && (month == 0 || line.batchdate.month() == month);
}

} // namespace

// Calendar order matters: chooseMonth() and cprofit() pair entry i with the figures of month i +
// 1.
const std::array<const char*, 12> monthNames{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

Amounts& Amounts::operator+=(const Amounts& other)
{
    bill += other.bill;
    pay += other.pay;
    workcomp += other.workcomp;
    return *this;
}

Amounts amountsOf(const Cusjob& line)
{
    return {.bill = line.billing(),
            .pay = line.pay(),
            .workcomp = getbill(line.transcode, line.units, line.payrate, line.wcrate)};
}

// With factors of 0.10, 0.08 and 5 dollars, billing 1000, pay 600 and workers' comp 30 give an
// overhead of 100, a tax of 48 and a profit of 370 - 100 - 48 - 5 = 217. The dollar amount comes
// off once per call, however many lines lie behind the figures.
Profit formamt(const Amounts& current, const Factors& factors)
{
    Profit profit{.ovramt = factors.addbperc * current.bill, .taxamp = factors.addperc * current.pay};
    profit.myprofit = (current.bill - current.pay - current.workcomp) - profit.ovramt - profit.taxamp - factors.adddoll;
    return profit;
}

std::vector<Cusjob> profitLines(const Database& db, const std::string& client)
{
    return profitLines(db, client, Lookups::read(db));
}

std::vector<Cusjob> profitLines(const Database& db, const std::string& client, const Lookups& lookups)
{
    // A client that is not on file does not lose its lines: they are completed from a blank master
    // instead. grossMarginLines() leaves such lines out.
    const Arcustmr* master = lookups.client(client);
    const Arcustmr blank;
    std::vector<Cusjob> lines;
    db.from(arinvbak)
        .where(col(&Arinvrcd::number) == client && col(&Arinvrcd::transcode).in(profitCodes()))
        .each([&](const Arinvrcd& line) { lines.push_back(workLine(line, master ? *master : blank)); });
    sortWorkLines(lines);
    for (Cusjob& line : lines) {
        line.batchdate = lookups.invoiceDate(line.invcenbr);
        costLine(line, lookups);
    }
    return lines;
}

// Non-taxable lines count towards all job orders but not towards a single one, so the job orders'
// figures need not add up to the total. If an order has 500 of regular billing and 40 of
// non-taxable, it shows 500 alone and adds 540 to the total.
Amounts sumLines(const std::vector<Cusjob>& lines, int year, std::string_view jobOrder, int month)
{
    const bool all = jobOrder == allJobOrders;
    Amounts sum;
    for (const Cusjob& line : lines) {
        if (!isDated(line, year, month) || !profitCodes().contains(line.transcode))
            continue;
        if (!all && (line.joborder != jobOrder || line.transcode == paycode::nonTaxable))
            continue;
        sum += amountsOf(line);
    }
    return sum;
}

// The progress is lent for this first recompute only and the pointer is cleared afterwards, so it
// need not outlive the constructor. Selection and period already hold their defaults, all job
// orders and the whole year.
GrossProfit::GrossProfit(std::vector<Cusjob> lines, Factors factors, int year, Progress* progress)
    : factors(factors), monthProgress(progress), lines_(std::move(lines)), year_(year)
{
    recompute(progress);
    monthProgress = nullptr;
}

void GrossProfit::chooseYear(std::vector<Cusjob> lines, int year)
{
    // Lines and year are both replaced before allOrders() sums them; otherwise the figures would
    // mix the old and the new.
    lines_ = std::move(lines);
    year_ = year;
    allOrders();
}

void GrossProfit::allOrders()
{
    selection_ = allJobOrders;
    recompute();
}

// The recompute also returns the period to the whole year, so a month chosen earlier has to be
// chosen again.
void GrossProfit::oneOrder(const std::string& jobOrder)
{
    selection_ = jobOrder;
    recompute();
}

// A month outside 1 to 12 makes at() throw before either field changes; 0 wraps round to a huge
// index and is caught the same way. The figures are a copy, good until the next recompute.
void GrossProfit::chooseMonth(int month)
{
    current_ = months_.at(static_cast<std::size_t>(month - 1));
    period_ = monthNames.at(static_cast<std::size_t>(month - 1));
}

void GrossProfit::chooseWholeYear()
{
    current_ = year_figures_;
    period_ = wholeYear;
}

// Refills the year and all twelve months from the kept lines for the present selection. Without a
// listener the steps go to a local Progress, so the loops need no null tests.
void GrossProfit::recompute(Progress* yearProgress)
{
    Progress quiet;
    // The year is summed in one pass; its billing, pay and workers' comp are then taken over one by one.
    Progress& year = yearProgress ? *yearProgress : quiet;
    const Amounts sum = sumLines(lines_, year_, selection_);
    const std::pair<const char*, Decimal Amounts::*> figures[] = {
        {"Part -- 2", &Amounts::bill}, {"Part -- 3", &Amounts::pay}, {"Part -- 4", &Amounts::workcomp}};
    for (const auto& [caption, figure] : figures) {
        recaption(year, caption);
        year_figures_.*figure = sum.*figure;
        year.step();
    }
    recaption(year, "Part -- 5");

    // Single job orders are summed without telling the month listener.
    Progress& progress = monthProgress && selection_ == allJobOrders ? *monthProgress : quiet;
    for (int month = 1; month <= 12; ++month) {
        const std::string caption = "Process Month -- " + std::to_string(month);
        // The first month opens a phase of twelve steps; the later ones only change its caption.
        month == 1 ? progress.phase(caption, 12) : recaption(progress, caption);
        months_.at(static_cast<std::size_t>(month - 1)) = sumLines(lines_, year_, selection_, month);
        progress.step();
    }
    // This has to come last, since it copies the year figures just computed into the current ones.
    chooseWholeYear();
}

std::vector<std::string> GrossProfit::jobNumbers() const
{
    std::set<std::string> numbers;
    for (const Cusjob& line : lines_)
        numbers.insert(line.joborder);
    return {numbers.begin(), numbers.end()};
}

// This stays the whole year's billing for the selection even while one month is current, so the
// page can print both.
Decimal GrossProfit::billTotal() const
{
    Decimal total;
    for (const Amounts& month : months_)
        total += month.bill;
    return total;
}

// A month that billed 2500 of a year's 10000 gets 75 of a full width of 300. The zero test comes
// first because the year's billing is the divisor.
int barLength(Decimal monthBilling, Decimal yearBilling, int fullWidth)
{
    if (yearBilling == 0)
        return 0;
    const Decimal length = monthBilling * fullWidth / yearBilling;
    return length < 0 ? 0 : static_cast<int>(length.rounded(0).scaled(0));
}

std::vector<int> offeredYears(int thisYear)
{
    // The list keeps its length and slides once the current year passes the last fixed one: for
    // 2030 it runs from 2001 to 2030.
    const int last = std::max(lastOfferedYear, thisYear);
    std::vector<int> years;
    for (int year = last - (lastOfferedYear - firstOfferedYear); year <= last; ++year)
        years.push_back(year);
    return years;
}

// The twelve child rows cover the full year, while the totals and the profit follow the period
// chosen on the screen. A month's share is taken from the year's billing, so 2500 of 10000 prints
// as 25, and a year without billing gives 0 instead of a division by zero.
Report cprofit(const GrossProfit& screen, const std::string& clientName, const std::optional<Arcustmr>& client)
{
    std::vector<MonthLine> months;
    const Decimal yearBill = screen.yearFigures().bill;
    for (std::size_t i = 0; i < monthNames.size(); ++i) {
        const Amounts& month = screen.months().at(i);
        months.push_back({.month = monthNames.at(i),
                          .bill = month.bill,
                          .pay = month.pay,
                          .workcomp = month.workcomp,
                          .share = yearBill == 0 ? Decimal{} : month.bill * 100 / yearBill});
    }
    const Profit profit = screen.profit();
    const std::string location = client ? client->location : "";
    return Report{"CPROFIT", client.value_or(Arcustmr{})}
        .set("mpname", clientName)
        .set("mmjob", screen.selection())
        .set("whmon", screen.period())
        .set("whyear", screen.year())
        .set("alocation", location)
        .set("tbill", screen.current().bill)
        .set("tpay", screen.current().pay)
        .set("tworkcomp", screen.current().workcomp)
        .set("tbill_tot", screen.billTotal())
        .set("addbperc", screen.factors.addbperc)
        .set("addperc", screen.factors.addperc)
        .set("adddoll", screen.factors.adddoll)
        .set("ovramt", profit.ovramt)
        .set("taxamp", profit.taxamp)
        .set("myprofit", profit.myprofit)
        .child("gp", std::move(months));
}

Report profitHistory(const GrossProfit& screen, DateRange period, const std::string& location)
{
    // No client is passed on because the screen's lines already belong to one client; the lines of
    // all years go in, and the period alone selects.
    return grossMarginReport("gmgprs", screen.lines(), screen.factors, period).set("alocation", location);
}

} // namespace talvs::profitability
