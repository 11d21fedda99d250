#pragma once

#include "timecards/generation.h"
#include "timecards/widgets/card_page.h"

namespace talvs::timecards {

/// "Timecard Worksheet", the first page of the pay-cycle screen: the week's lines are generated, keyed and posted.
class WorksheetPage : public CardPage {
public:
    WorksheetPage(Screen& screen, PayCycle& cycle) : CardPage(screen, cycle, worksheetCards()) {}

    Page page();

private:
    std::vector<Labelled> rateLines() override;
    void applyRateRule() override;
    void markUp() override;
    Order findOrder() const override { return table_.order(SortBy::ClientName); }
    bool billRateIsKeyed() const;

    void generate(Payroll payroll);
    void validateAndProcess();
    void printBlankWorksheet();
    void printTimeSheet();
    void printAssignmentTimecards();

    Handle keyedBill_;
};

} // namespace talvs::timecards
