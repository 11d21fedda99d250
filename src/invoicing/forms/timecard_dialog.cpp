/*
 * Lets the timecard lines behind an invoice line be corrected. The cards are read from time_ into
 * the cursor cards_, edited there, and written back together by Update. Deleting goes to time_ at
 * once. The two confirmation functions at the end also serve the invoice editor.
 */
#include "invoicing/forms/timecard_dialog.h"

#include "shell/locators.h"

namespace talvs::invoicing {

TimecardDialog::TimecardDialog(Workstation& station, BilledTime time)
    : Screen(station, "Possible Time Cards For This Invoice Transaction"), time_(std::move(time))
{
    // The cards come from the member, because the parameter has been moved from.
    cards_.assign(time_.cards());
    // The window closes only after all the rows have been handed over.
    const auto update = [this] {
        time_.update(cards_.rows());
        accept();
    };
    setContents(Column{
        Grid{cards_,
             {column("Bill", &Timecard::pay_bill).tip("Ticked: pay no bill"),
              column("Company", &Timecard::c_name).upperCase().characters(22), column("Inv#", &Timecard::invoicenbr),
              column("Name", &Timecard::emplname)
                  .upperCase()
                  .characters(20)
                  .as(name_)
                  .onRightClick("Pick the employee", [this] { pickEmployee(); }),
              column("Code", &Timecard::transcode).upperCase(), column("Hrs", &Timecard::units),
              // A credit line's rates are below zero.
              column("Payrate", &Timecard::payrate).withSign(), column("Billrate", &Timecard::billrate).withSign(),
              column("Skill", &Timecard::skillcode).upperCase(),
              column("Reference", &Timecard::reference).upperCase().characters(14)}}
            .editable()
            .unsorted()
            .whenEmpty("No timecard lines were found."),
        Row{Button{"C&opy Card", [this] { copyLine(); }}, Button{"&Delete Card", [this] { deleteLine(); }},
            Label{"Changing timecards does not change the invoice."}.tone(Tone::Muted), Stretch{},
            Button{"&Update", update}.primary()}});
    setOpeningSize(1120, 380);
}

void TimecardDialog::pickEmployee()
{
    if (const Pick employee = locemp(*this, cards_->employee)) {
        cards_.edit([&](Timecard& card) {
            card.employee = employee->number;
            card.emplname = employee->name;
        });
    }
}

void TimecardDialog::copyLine()
{
    if (!cards_.hasRow())
        return;
    // The copy lives in the grid alone until Update is pressed.
    cards_.append(copyCard(*cards_));
    name_.focus();
}

void TimecardDialog::deleteLine()
{
    if (!cards_.hasRow() || !confirmDeleteCard())
        return;
    // The stored card goes first. A false result means it was no longer there to delete, and the
    // user is told so.
    if (!time_.remove(*cards_)) {
        warn("This timecard line has been deleted or moved in the meantime, so nothing was deleted.\n"
             "Open Timecards again to see the lines as they are now.",
             "Record Deleted");
    }
    // The row leaves the grid in both cases, so that Update does not hand over a card that is
    // gone.
    cards_.remove();
}

bool confirmGravely(const std::string& question, const std::string& title)
{
    // The result is the place of the pressed button in the list: 0 is OK and 1 is Cancel.
    return showMessage({question, title, Icon::Stop, {"OK", "Cancel"}}) == 0;
}

bool confirmDeleteCard()
{
    return confirmGravely("Are you sure you want to delete this transaction", "Delete A transaction");
}

} // namespace talvs::invoicing
