#pragma once

#include "platform/core/progress.h"
#include "platform/printing/report.h"
#include "profitability/work_lines.h"

#include <array>

// One client's billing, pay, workers' compensation and gross profit for a year, a month of it or one job order.
namespace talvs::profitability {

inline constexpr auto allJobOrders = "ALL JOBORDERS";
inline constexpr auto wholeYear = "YTD";
/// "JAN" to "DEC".
extern const std::array<const char*, 12> monthNames;

/// Billing, pay and straight-time workers' compensation of some lines, not rounded.
struct Amounts {
    Decimal bill;
    Decimal pay;
    Decimal workcomp;

    Amounts& operator+=(const Amounts& other);
    bool operator==(const Amounts&) const = default;
};

/// A line's billing (whatever its flags), pay and getbill().
Amounts amountsOf(const Cusjob& line);

/// What the factors take off the current figures, in this order; nothing is rounded.
struct Profit {
    Decimal ovramt; // overhead amount
    Decimal taxamp; // payroll-tax amount
    Decimal myprofit;
};
Profit formamt(const Amounts& current, const Factors& factors);

/// The client's lines of the nine profit codes, of all years, each dated by its invoice (`batchdate`, empty without
/// one) and costed, in the order of sortWorkLines().
std::vector<Cusjob> profitLines(const Database& db, const std::string& client);
/// The same, completed from look-ups already read.
std::vector<Cusjob> profitLines(const Database& db, const std::string& client, const Lookups& lookups);

/// The year figures, or those of one month (1 to 12), of all job orders or of one. One job order's figures leave out
/// non-taxable lines.
Amounts sumLines(const std::vector<Cusjob>& lines, int year, std::string_view jobOrder, int month = 0);

/// The state of the gross-profit screen and what each of its events recomputes. No database and no window.
class GrossProfit {
public:
    /// All job orders of the year. `progress`, which showed "Part -- 1" of five steps while the lines were built, is
    /// told "Part -- 2" to "Part -- 4" as the year's billing, pay and workers' comp are taken over and "Part -- 5"
    /// before the profit, and then the months as `monthProgress` is.
    GrossProfit(std::vector<Cusjob> lines, Factors factors, int year, Progress* progress = nullptr);

    /// The work table is rebuilt for a year: all job orders, the year period.
    void chooseYear(std::vector<Cusjob> lines, int year);
    void allOrders();
    void oneOrder(const std::string& jobOrder);
    /// 1 to 12.
    void chooseMonth(int month);
    void chooseWholeYear();

    /// The distinct job numbers of the lines, of every year, in ascending order.
    std::vector<std::string> jobNumbers() const;
    const std::vector<Cusjob>& lines() const { return lines_; }

    Factors factors;
    /// Told "Process Month -- 1" to "Process Month -- 12" as the months of all job orders are worked out.
    Progress* monthProgress = nullptr;

    int year() const { return year_; }
    const std::string& period() const { return period_; }       // "YTD" or "JAN" to "DEC"
    const std::string& selection() const { return selection_; } // "ALL JOBORDERS" or a job number
    const Amounts& yearFigures() const { return year_figures_; }
    const std::array<Amounts, 12>& months() const { return months_; }
    const Amounts& current() const { return current_; }
    Profit profit() const { return formamt(current_, factors); }
    /// The sum of the twelve months' billing.
    Decimal billTotal() const;

private:
    void recompute(Progress* yearProgress = nullptr);

    std::vector<Cusjob> lines_;
    int year_;
    std::string period_ = wholeYear;
    std::string selection_ = allJobOrders;
    Amounts year_figures_;
    std::array<Amounts, 12> months_{};
    Amounts current_;
};

/// The length of a month's bar: `fullWidth` times its share of the year's billing, 0 when that is negative or the
/// year billed nothing.
int barLength(Decimal monthBilling, Decimal yearBilling, int fullWidth);

/// The years that the screen's buttons offer: from 1999 to the later of 2028 and `thisYear`, thirty of them.
std::vector<int> offeredYears(int thisYear);

/// The profit page `CPROFIT` of what the screen shows, for the client (blank when it is not on file).
Report cprofit(const GrossProfit& screen, const std::string& clientName, const std::optional<Arcustmr>& client);
/// The detail listing `gmgprs` of every line invoiced in the period, whatever the screen shows.
Report profitHistory(const GrossProfit& screen, DateRange period, const std::string& location);

} // namespace talvs::profitability
