/*
 * Runs the check queue's screen: it collects the first check number, check date and bank, shows
 * the queue, and passes its commands to the queue functions. The bank choice limits the grid as
 * well as what is printed, registered and posted. Commands that change the queue do so outside the
 * grid, so they query it again afterwards. Both print commands settle the number and then the
 * target before a print is built, since building it locks the checks.
 */
#include "payables/forms/check_processing.h"

#include "platform/core/text.h"
#include "shell/dates.h"
#include "shell/screens/payables.h"

#include <algorithm>

namespace talvs::payables {

CheckProcessing::CheckProcessing(Workstation& station) : Screen(station, "AP Check Processing"), checkDate_(today())
{
    setContents(Column{settings(), Row{grid(), commands()}.shares({3, 1})});
    queue_.first();
    // Another window may have changed the queue meanwhile. The bank choice is settled first, so
    // that the query does not run on a bank that has no checks left.
    onActivate([this] {
        keepBankChoice();
        queue_.requery();
    });
    setOpeningSize(1100, 640);
}

Item CheckProcessing::settings()
{
    // Nine digits at most leave room to count up within the ten that a print accepts.
    const Field number = field([this] { return Value(number_); },
                               [this](const Value& typed) { number_ = trimmed(typed.text()); }, &Acccheck::cknumber)
                             .digitsOnly()
                             .limit(9)
                             .tip("The number of the first check to be printed")
                             .as(numberBox_);
    // An empty date skips the 90-day check and is then stored as today, so the print has a date to
    // stamp.
    const Field date = postingDateField(
        *this, field([this] { return Value(checkDate_); },
                     [this](const Value& typed) { checkDate_ = typed.empty() ? today() : typed.date(); })
                   .acceptChange([this](Value& typed) {
                       if (!typed.empty())
                           typed = within90Days(*this, typed.date());
                       return true;
                   }));
    // The list is built by a function from the queue's current rows, so banks come and go with
    // their checks.
    const Field banks = field([this] { return Value(bank_); }, [this](const Value& chosen) { showBank(chosen.text()); })
                            .choices([this] {
                                Choices choices;
                                for (const std::string& name : bankChoices(db()))
                                    choices.emplace_back(name);
                                return choices;
                            })
                            .characters(30);
    return Row{Fields{{"CHECK NUMBER", number}, {"CHECK DATE", date}, {"BANKS", banks}}.across(3), Stretch{}};
}

Item CheckProcessing::grid()
{
    // "Done" is the printed mark itself. Ticking it by hand makes the check eligible for posting
    // without a print, and unticking it puts the check back among those still to be numbered.
    return Grid{queue_,
                {column("Done", &Acccheck::printit).editable(),
                 buttonColumn("Print", "Print", [this] { printCurrentCheck(); }).needs(Right::PrintApChecks),
                 column("Name", &Acccheck::name).readOnly().characters(30),
                 column("Amount", &Acccheck::amount).readOnly(),
                 column("CK #", &Acccheck::cknumber).editable().acceptChange([](Value& typed) {
                     // The comma expression stores the trimmed text and then yields true, which
                     // accepts the change.
                     return typed = trimmed(typed.text()), true;
                 })}}
        .named("Checks")
        .unsorted()
        .whenEmpty("No check is waiting to be printed.");
}

Item CheckProcessing::commands()
{
    // Builds the handler for one frequency. It copies the question's pointer, which stays valid
    // because the callers pass string literals.
    const auto run = [this](Frequency frequency, const char* question) {
        return [this, frequency, question] { runPayments(frequency, question); };
    };
    return Column{
        Group{"Generate Payments",
              Tiles{1,
                    {Button{"Weekly Payments",
                            run(Frequency::Weekly, "This will add WEEKLY Auto Payables to the check processor -- are "
                                                   "you sure you want to start this process?")}
                         .needs(Right::AutomaticPayments),
                     Button{"Monthly Payments",
                            run(Frequency::Monthly, "This will add MONTHLY Auto Payables to the check processor -- are "
                                                    "you sure you want to start this process?")}
                         .needs(Right::AutomaticPayments),
                     Button{"Quarterly Payments",
                            run(Frequency::Quarterly, "This will add QUARTERLY Auto Payables  to the check processor "
                                                      "-- are you sure you want to start this process?")}
                         .needs(Right::AutomaticPayments)}}},
        Group{"Checks", Tiles{1,
                              {Button{"Write A Check",
                                      [this] {
                                          // Opens on the current check, or with row id 0 when the
                                          // queue is empty.
                                          open(screens::wcheck, queue_.hasRow() ? queue_->rowId : 0);
                                          queue_.first();
                                      }}
                                   .needs(Right::WriteApCheck),
                               Button{"Print Checks", [this] { printChecks(); }}.primary().needs(Right::PrintApChecks),
                               Button{"Print Register", [this] { printRegister(); }},
                               Button{"Print Deduction List", [this] { printDeductionList(); }}}}},
        Stretch{},
        Button{"APPEND PRINTED CHECKS TO PAYABLE HISTORY", [this] { post(); }}
            .enabledIf([this] { return queue_.count() > 0; })
            .needs(Right::AppendApChecks)
            .tip("Book the printed checks in the bank register and the payables, and take them out of the queue"),
    };
}

// Makes the bank the current choice and limits the grid to it. An empty name, or one that no
// queued check carries any more, falls back to "ALL".
void CheckProcessing::showBank(std::string bank)
{
    const std::vector<std::string> choices = bankChoices(db());
    if (bank.empty() || std::ranges::find(choices, bank) == choices.end())
        bank = allBanks;
    bank_ = bank;
    // An empty term lifts the restriction. "ALL" must not reach the comparison, where it would be
    // sought as a bank's name.
    queue_.restrict(bank_ == allBanks ? Term() : col(&Acccheck::bank_name) == Term(bank_));
    queue_.first();
}

// Needed once the last check of the chosen bank has left the queue; the grid would otherwise stay
// empty while other banks still have checks.
void CheckProcessing::keepBankChoice()
{
    const std::vector<std::string> choices = bankChoices(db());
    if (std::ranges::find(choices, bank_) == choices.end())
        showBank(allBanks);
}

void CheckProcessing::runPayments(Frequency frequency, const std::string& question)
{
    if (!confirm(question, "Attention!"))
        return;
    // The full time is passed, not just the day, because the run's invoice number is made from it.
    queueAutomaticPayments(db(), frequency, station().clock.now());
    queue_.requery();
    queue_.first();
}

// Reads the number box for both print commands. Nothing, or zero, puts the cursor in the box and
// returns no value, on which the callers stop. A valid entry is written back in plain form:
// "000123" becomes "123".
std::optional<std::int64_t> CheckProcessing::firstNumber()
{
    const std::int64_t first = val(number_).whole();
    if (first <= 0) {
        numberBox_.focus();
        return std::nullopt;
    }
    number_ = std::to_string(first);
    return first;
}

void CheckProcessing::printChecks()
{
    const std::optional<std::int64_t> first = firstNumber();
    if (!first)
        return;
    // With every check printed the form prints over none: the preview says so, and no sheet reaches the printer.
    const PrintTarget target = askPrintTarget();
    // Cancelling here leaves no trace, as no check has been locked or numbered yet.
    if (target.isNowhere())
        return;
    // Built after the target is known, so the checks are not locked while the user is still
    // choosing.
    ApCheckPrint run = ApCheckPrint::unprinted(db(), bank_, *first, checkDate_);
    const Printed printed = printTo(target, run.report()).printed;
    // Called whatever the outcome; record() itself tells paper, preview and no print apart.
    run.record(printed);
    // The box moves on when paper was used. After a preview it stays, and the next run gives the
    // same numbers again: three checks from 5001 advance it to 5004 on paper and leave 5001
    // otherwise.
    if (printed == Printed::OnPaper)
        number_ = std::to_string(run.nextNumber());
    queue_.requery();
}

void CheckProcessing::printCurrentCheck()
{
    const std::optional<std::int64_t> first = firstNumber();
    if (!first)
        return;
    // Kept by row id because the grid is queried again below and the current row may no longer be
    // this one.
    const RowId check = queue_->rowId;
    const PrintTarget target = askPrintTarget();
    if (target.isNowhere())
        return;
    ApCheckPrint run = ApCheckPrint::single(db(), check, *first, checkDate_, target);
    const Printed printed = printTo(target, run.report()).printed;
    run.record(printed);
    // A check already marked printed keeps its old number, so none is used up and nextNumber()
    // still equals the first.
    if (printed == Printed::OnPaper && run.nextNumber() > *first)
        number_ = std::to_string(run.nextNumber());
    queue_.requery();
    // Returns to the check just printed, so the user can carry on from the same place in the list.
    queue_.goTo(check);
}

void CheckProcessing::printRegister()
{
    // The count follows the bank choice: a bank without checks is refused even if others have
    // some.
    if (queue_.count() == 0)
        throw Refusal("There are no entries in the payable register!", "Empty File");
    print(pckreg(db(), bank_));
    queue_.first();
}

void CheckProcessing::printDeductionList()
{
    // Covers the deductions of all payees; the bank choice plays no part.
    print(apalist(db()));
    queue_.first();
}

void CheckProcessing::post()
{
    queue_.first();
    const Message question{
        .text = "This will update records and erase these checks - Do only when all checks are finished and correct - "
                "Are you ready?",
        .title = "Stop!",
        .icon = Icon::Stop,
        .buttons = {"OK", "Cancel"}};
    // The answer is the button's position: 0 is "OK", and any other result leaves the queue as it
    // is.
    if (showMessage(question) != 0)
        return;
    // Has to come before the posting, which deletes rows that this grid may be holding.
    unlockRows();
    postPrintedChecks(db(), bank_, today());
    // The posting may have removed the chosen bank's last check, so the choice is tested before
    // the grid is read again.
    keepBankChoice();
    queue_.requery();
    queue_.first();
}

} // namespace talvs::payables
