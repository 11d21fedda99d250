#pragma once

#include "timecards/widgets/card_editor.h"
#include "timecards/widgets/pay_cycle.h"

namespace talvs::timecards {

/// The card editor as a page of the pay-cycle screen: with the searches by name, the income account, the rate rule
/// and the warnings about hours and dates.
class CardPage : public CardEditor {
protected:
    CardPage(Screen& screen, PayCycle& cycle, const CardTable& table);

    /// The editor over the sort choice and the page's own steps.
    Page assemble(std::string caption, Right right, Items ticks, Items steps);

    /// Sets the line's rates and units by its code, and warns when it then bills less than it pays.
    virtual void applyRateRule() = 0;
    void runRateRule();
    static void warnOfLowBillRate();

    Field payBox() override;
    Button validityButton();

    PayCycle& cycle_;
    SortBy sortBy_ = SortBy::ClientName;

private:
    Field employeeBox() override;
    Field clientBox() override;
    Field dateBox(const ColumnRef& column) override;
    Field codeBox() override;
    Field hoursBox() override;
    Labelled jobOrderLine() override;
    std::vector<Labelled> referenceLines() override;

    void blankCard() override;
    void pickJobOrder() override;
    Button findButton() override;
    bool startsEmpty() const override { return true; }
    void takeClient(const std::string& number) override;

    /// The order in which a click on Find lists the lines.
    virtual Order findOrder() const { return cards_.order(); }

    void searchEmployee();
    void searchClient();
    void leaveClient();
    void openJobOrder();
    void pickLedger();
    void setLedger(const Picked& account);
    void warnOfOvertime();
};

} // namespace talvs::timecards
