#pragma once

#include "timecards/widgets/card_page.h"

namespace talvs::timecards {

/// "Posted Timecards", the second page of the pay-cycle screen: the lines that wait to be paid and billed, and the
/// pay calculator that turns them into checks.
class PostedPage : public CardPage {
public:
    /// `checksMade` runs after a pay calculation that succeeded.
    PostedPage(Screen& screen, PayCycle& cycle, Action checksMade = {})
        : CardPage(screen, cycle, postedCards()), checksMade_(std::move(checksMade))
    {
    }

    Page page();

private:
    void applyRateRule() override;

    void calculateTaxesOnly();
    void calculate(bool excludemisc);
    void printQualifying();

    Action checksMade_;
};

} // namespace talvs::timecards
