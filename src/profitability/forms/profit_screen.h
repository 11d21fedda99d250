#pragma once

#include "profitability/gross_profit.h"
#include "shell/picked.h"
#include "shell/screen.h"

namespace talvs::profitability {

/// One client's billing, pay, workers' compensation and profit by year, month and job order, with a bar for each
/// month's share of the year's billing (`profit`).
class ProfitScreen : public Screen {
public:
    ProfitScreen(Workstation& station, Picked client);

    const GrossProfit& figures() const { return *figures_; }

private:
    Item figuresPanel();
    Item chart();
    Item buttons();
    Item yearButtons();

    void chooseYear(int year);
    /// Shows the months of all job orders being worked out.
    void withMonthProgress(const std::function<void()>& work);
    void chooseOrder();
    /// The printouts are made with the company's factors, which replace any that were typed.
    void restoreFactors();
    void printProfitPage();
    void printHistory();

    Picked client_;
    std::optional<GrossProfit> figures_;
};

} // namespace talvs::profitability
