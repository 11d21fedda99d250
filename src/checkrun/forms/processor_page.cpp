/*
 * Lets the clerk number, order and print the open checks, print their registers and pass the run
 * on to be appended. The cycle object holds the dates and the next check number; the checks
 * cursor, shared with the caller, holds the order, so an order button changes what is printed as
 * well as the grid. The page's print commands settle the dates through ensureDates() before they
 * go on. Closing the run is a chain of screens: first the append, then the totals, after which
 * this screen closes.
 */
#include "checkrun/forms/processor_page.h"

#include "checkrun/forms/check_dialogs.h"
#include "checkrun/registers.h"
#include "platform/core/text.h"
#include "shell/alternate_form.h"
#include "shell/dates.h"
#include "shell/screens/paycalc.h"

namespace talvs::checkrun {

namespace {

// One stored check is enough to pass, whether it has been printed or not.
void requireChecks(const Database& db)
{
    if (!db.from(prsnapc).exists())
        throw Refusal("There are no entries in the payroll register!", "Empty File");
}

} // namespace

Page ProcessorPage::page()
{
    return {"Pay Processor", Row{Column{runSettings(), grid(), orderBar()}, commands()}.shares({1, 0}),
            [this] {
                // Moves only when no row is current, so that coming back to the page keeps the
                // clerk's place.
                if (!checks_.hasRow())
                    checks_.first();
            },
            [this] { return screen_.can(Right::PayProcessor); }};
}

// The handle filled by as() is what firstNumber() uses to put the cursor back in the number box.
Item ProcessorPage::runSettings()
{
    // The dates come first: choosing them for a new cycle empties the number.
    const Field number =
        field([this] { return Value(cycle_.nextCheckNumber()); },
              [this](const Value& typed) { cycle_.setNextCheckNumber(typed.text()); }, ckdate::cc_cknum)
            .digitsOnly()
            .limit(10)
            .accept([this](Value&) { return cycle_.ensureDates(), true; })
            .enabledIf([this] { return mayEditNumbers(); })
            .tip("The number of the next check to be printed")
            .as(numberBox_);
    return Row{Fields{{"Check #", number},
                      {"Wkend Date", dateBox(&PayDates::weekEnding, &timecards::PayCycle::setWeekEnding)},
                      {"Check Date", dateBox(&PayDates::checkDate, &timecards::PayCycle::setCheckDate)}}
                   .across(3),
               Stretch{}, Label{[this] { return summary(); }}.tone(Tone::Muted)};
}

/// A far-off date that the clerk does not confirm gives way to the one before.
Field ProcessorPage::dateBox(Date PayDates::*date, void (timecards::PayCycle::*save)(Date))
{
    // An empty date passes without a question. The fallback is read from the cycle, which still
    // holds the earlier date because the typed one has not been saved yet.
    const auto confirmed = [this, date](Value& typed) {
        if (!typed.empty() && within90Days(screen_, typed.date()) != typed.date())
            typed = cycle_.dates().*date;
        return true;
    };
    // The member pointers let one function build both boxes: date is read for display, while a
    // change goes through the cycle's own setter.
    return postingDateField(screen_, field([this, date] { return Value(cycle_.dates().*date); },
                                           [this, save](const Value& typed) { (cycle_.*save)(typed.date()); })
                                         .acceptChange(confirmed)
                                         .onLeave([this] { cycle_.ensureDates(); }));
}

Item ProcessorPage::grid()
{
    // void_ serves as the printed mark: a click on Done sets it, a right click clears it, and
    // resetPrinted() clears it for the whole table. Check numbers can be typed only while
    // editingNumbers_ is on, which the order bar switches.
    return Grid{checks_,
                {column("Done", &Check::void_)
                     .onClick([this] { checks_.set(&Check::void_, true); })
                     .onRightClick("Mark as not printed", [this] { checks_.set(&Check::void_, false); }),
                 buttonColumn("Print", "Print", [this] { printCurrentCheck(); }).enabledIf([this] {
                     return screen_.can(Right::PrintPaychecks);
                 }),
                 column("Name", &Check::snp_ename).characters(26), column("Net Pay", &Check::snp_net),
                 column("Check#", &Check::snp_check)
                     .editableIf([this] { return editingNumbers_; })
                     .acceptChange([](Value& typed) { return typed = storedCheckNumber(typed.text()), true; }),
                 column("Mail", &Check::mail).characters(6).editable(),
                 column("Timecard Company", &Check::snp_timcrd).characters(30)}}
        .named("Checks")
        .unsorted()
        .whenEmpty("No checks have been calculated");
}

Item ProcessorPage::orderBar()
{
    // Numbers start out locked; a click on Edit CK# unlocks the column and a right click locks it
    // again.
    return Row{Label{"Order by"},
               orderButton("SSN", &Check::snp_number),
               orderButton("Name", &Check::snp_ename),
               orderButton("Company", &Check::snp_timcrd),
               orderButton("Mail Code", &Check::mail),
               Stretch{},
               Button{"Edit CK#", [this] { editingNumbers_ = true; }}
                   .onRightClick("Read only", [this] { editingNumbers_ = false; })
                   .enabledIf([this] { return mayEditNumbers(); })
                   .tone([this] { return editingNumbers_ ? Tone::Normal : Tone::Alert; }),
               Button{"Add Message", [this] { addMessage(); }}.needs(Right::PayMemo)};
}

Button ProcessorPage::orderButton(const char* caption, const ColumnRef& column)
{
    // The order is set on the shared cursor, so later print jobs that take checks_.order() follow
    // it too. Declining keeps the old order but still returns to the first check.
    return Button{caption, [this, column] {
                      cycle_.ensureDates();
                      if (confirm("Are your sure you want to change the order of checks?", "Change Check Order"))
                          checks_.setOrder({col(column)});
                      checks_.first();
                  }};
}

Item ProcessorPage::commands()
{
    // This register is asked for in check number order, whatever order the grid has.
    const auto printRegister = [this] {
        screen_.print(checkRegister(screen_.db(), datesOfRegister(), {&Check::snp_check}));
        checks_.first();
    };
    // Follows the grid's order, unlike the check register.
    const auto printPickUp = [this] {
        screen_.print(pickUpList(screen_.db(), datesOfRegister(), checks_.order()));
        checks_.first();
    };
    // Only the dates are settled here; unlike the two lists above, an empty run is not refused at
    // this point.
    const auto printDeductions = [this] {
        cycle_.ensureDates();
        screen_.call(screens::dodedreport, checks_.order());
    };
    return Column{
        Group{"Checks", Tiles{1,
                              {Button{"Print Checks", [this] { printChecks(CheckPrint::Who::Everyone); }}
                                   .primary()
                                   .tip("Right Click To Print Direct Deposit Receipts")
                                   .onRightClick("Print Direct Deposit Receipts",
                                                 [this] { printChecks(CheckPrint::Who::PaidElectronically); })
                                   .enabledWith(Right::PrintPaychecks),
                               Button{"RESET CHECK PRINTED", [this] { resetPrinted(); }}}}},
        Group{"Registers",
              Tiles{1,
                    {Button{"Print Check Register", printRegister}, Button{"Print Check Pick Up", printPickUp},
                     Button{"Print Pay Register", [this] { printPayRegister(); }},
                     Button{"Print State Registers", [this] { printStateRegisters(false); }}.onRightClick(
                         "With detail lines", [this] { printStateRegisters(true); }),
                     Button{"Print Deduction Registers", printDeductions}}}},
        Stretch{},
        Group{"Close the Run",
              Tiles{1, {Button{"Append Process", [this] { append(); }}.enabledWith(Right::AppendChecks)}}},
    };
}

std::string ProcessorPage::summary() const
{
    return checks_.count() == 0 ? "" : "Checks: " + std::to_string(checks_.count());
}

// Printing

std::optional<std::int64_t> ProcessorPage::firstNumber()
{
    cycle_.ensureDates();
    // A number of 1042 is returned as it is, while 0 falls through to the message and the focus.
    if (const std::int64_t number = val(cycle_.nextCheckNumber()).whole(); number > 0)
        return number;
    notify("Enter the number of the first check.");
    numberBox_.focus();
    return std::nullopt;
}

void ProcessorPage::printChecks(CheckPrint::Who who)
{
    // The number is settled before the printer is asked for, so a missing one ends the command
    // without a further question.
    const std::optional<std::int64_t> number = firstNumber();
    if (!number)
        return;
    const PrintTarget target = screen_.askPrintTarget();
    // The click passes Everyone and the right click PaidElectronically; everything else about the
    // two jobs is the same, including the cursor's order.
    CheckPrint print = CheckPrint::unprinted(screen_.db(), *number, checks_.order(), who);
    send(print, target);
    checks_.first();
}

void ProcessorPage::printCurrentCheck()
{
    // Taken before firstNumber(), so that nothing done in settling the dates can change which
    // check is meant.
    const RowId check = checks_.key();
    const std::optional<std::int64_t> number = firstNumber();
    if (!number)
        return;
    const PrintTarget target = screen_.askPrintTarget();
    CheckPrint print = CheckPrint::single(screen_.db(), *number, check, target);
    send(print, target);
}

void ProcessorPage::send(CheckPrint& print, const PrintTarget& target)
{
    // A run with no check left to print prints the form over none: the preview says so, and no sheet reaches the
    // printer.
    if (target.isNowhere())
        return;
    // The report is built first because chooseForm() needs it. Only what printTo() gives back as
    // printed is recorded; when no form is chosen, nothing is printed and nothing is recorded.
    if (Report report = print.report(); chooseForm(screen_, FormFamily::Check, report))
        print.record(screen_.printTo(target, std::move(report)).printed);
}

PayDates ProcessorPage::datesOfRegister()
{
    // The dates are settled first, then an empty register is refused. The Refusal leaves the
    // calling command before it prints anything.
    const PayDates dates = cycle_.ensureDates();
    requireChecks(screen_.db());
    return dates;
}

void ProcessorPage::printPayRegister()
{
    const PayDates dates = datesOfRegister();
    // The name order stays on the shared cursor afterwards, so checks printed next also come out
    // by name unless another order is chosen.
    checks_.setOrder({&Check::snp_ename});
    screen_.print(payRegister(screen_.db(), dates));
}

void ProcessorPage::printStateRegisters(bool withDetail)
{
    screen_.print(stateRegisters(screen_.db(), datesOfRegister(), checks_.order(), withDetail));
}

void printCheckRegister(Workstation& station, const Term& checks)
{
    // No page or cycle is at hand here, so the dates are the saved ones and the clerk is not asked
    // to complete them.
    requireChecks(station.db());
    station.print(checkRegister(station.db(), savedPayDates(station.db()), {}, checks));
}

// The other commands

void ProcessorPage::resetPrinted()
{
    cycle_.ensureDates();
    // Goes to the table directly and not through the cursor, so it covers each check marked as
    // printed, whichever row is current.
    if (confirm("Are your sure you want to reset check printed status?", "Reset Check Status"))
        screen_.db().from(prsnapc).where(&Check::void_, true).update({{&Check::void_, false}});
}

void ProcessorPage::addMessage()
{
    // The message belongs to one check, so a current row is sought before its key is taken.
    if (!checks_.hasRow())
        checks_.first();
    screen_.openModal<PayMemoForm>(checks_.key());
}

void ProcessorPage::append()
{
    // Fixed before the append begins and captured by value, because finish() runs later, once the
    // append screen has dealt with the run.
    const Date checkDate = cycle_.ensureDates().checkDate;
    if (confirm("Do you want start the append checks process?", "Append Checks To Permanent File?"))
        screen_.open(screens::get_ck, {}, [this, checkDate] { finish(checkDate); });
}

void ProcessorPage::finish(Date checkDate)
{
    // A check date in May opens the totals with quarter 2 and month 5. Declining leaves this
    // screen open at the first check.
    if (confirm("Do you want to Update YTD and exit?", "Finish Append process And Exit?"))
        screen_.open(screens::upptd, {checkDate.quarter(), checkDate.month()}, [this] { screen_.close(); });
    else
        checks_.first();
}

} // namespace talvs::checkrun
