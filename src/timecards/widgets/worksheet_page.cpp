/*
 * Lays out the worksheet page, ties the two bill-rate boxes to the line's cbillrate flag, and runs
 * the commands that fill, check and print the week's lines. The regular rate can be typed while
 * the flag is off, the line's own rate while it is on. Validation and the printouts call
 * ensureDates first, whereas generation asks for its dates itself. Generation and validation
 * change rows behind the cursor, so both requery and go back to the first card.
 */
#include "timecards/widgets/worksheet_page.h"

#include "shell/dates.h"
#include "timecards/cycle.h"
#include "timecards/posting.h"
#include "timecards/rates.h"
#include "timecards/reports.h"

namespace talvs::timecards {

Page WorksheetPage::page()
{
    const Field keyBillRate = flag("Do not calc&ulate billrate!", &Empltrns::cbillrate).onChange([this] {
        // The refresh comes before the focus, because the flag has just changed which of the two
        // boxes is read-only.
        screen_.refresh();
        (billRateIsKeyed() ? keyedBill_ : bill_).focus();
        runRateRule();
    });
    return assemble(
        "Timecard Worksheet", Right::TimecardWorksheet, {keyBillRate},
        {
            Button{"&Generate Time Sheet", [this] { generate(Payroll::Temporary); }}
                .enabledWith(Right::GenerateTimesheet)
                .onRightClick("Generate For Staff", [this] { generate(Payroll::Staff); }),
            validityButton(),
            Button{"&Validate & Process", [this] { validateAndProcess(); }}.enabledWith(Right::ValidateAndProcess),
            Button{"Print Blank &Worksheet", [this] { printBlankWorksheet(); }},
            Button{"Print Time &Sheet", [this] { printTimeSheet(); }},
            Button{"P&rint TALVS Timecards", [this] { printAssignmentTimecards(); }}.enabledWith(Right::PrintTimecards),
        });
}

bool WorksheetPage::billRateIsKeyed() const
{
    return cards_.get(&Empltrns::cbillrate).flag();
}

std::vector<Labelled> WorksheetPage::rateLines()
{
    const Field derivedPay = field(cards_, &Empltrns::payrate).readOnly().characters(10).named("Line pay rate");
    const Field regularBill =
        billBox().readOnlyIf([this] { return billRateIsKeyed(); }).onLeave([this] { runRateRule(); });
    // Its lock is the opposite of the regular box's, so one of the two is open at a time. The
    // handle kept in keyedBill_ lets a change of the flag move the focus here.
    const Field lineBill = lastBox(field(cards_, &Empltrns::billrate))
                               .readOnlyIf([this] { return !billRateIsKeyed(); })
                               .named("Line bill rate")
                               .as(keyedBill_);
    return {{"&PAYRATE/DED", payBox(), derivedPay}, {"B&ILL", regularBill, lineBill}};
}

void WorksheetPage::applyRateRule()
{
    // The downcast is unchecked and relies on this page's lines being Empltrns rows.
    edit([](TimecardLine& line) { docode(static_cast<Empltrns&>(line)); });
    if (billsBelowPay(line()))
        warnOfLowBillRate();
}

void WorksheetPage::markUp()
{
    CardPage::markUp();
    // Leaving the regular bill rate runs the rule, but not while that box is locked.
    if (billRateIsKeyed())
        runRateRule();
}

void WorksheetPage::generate(Payroll payroll)
{
    // Staff payroll needs this right besides the one on the button, and it is tested before the
    // clerk is asked anything.
    if (payroll == Payroll::Staff && !screen_.can(Right::ViewStaff))
        throw Refusal("You are not authorized to run staff payroll", "Error!");
    if (!confirm("Are your sure you want to retrieve the timecards; this will erase previous unvalidated timecard "
                 "entries?",
                 "Get Timecards?"))
        return;

    // Read once, so the proposal, the run and the report carry the same day even when the work
    // passes midnight.
    const Date today = screen_.today();
    PayDates offered = cycle_.dates();
    if (offered.weekEnding.empty())
        offered.weekEnding = proposedWeekEnding(today);
    const Generation run{payroll, cycle_.askDates(offered), today};

    // The progress window lives inside the lambda, so it is gone before the cards are shown and
    // the printing starts.
    Report worksheet = [&] {
        ProgressWindow progress("Generate Time Sheet");
        getcards(screen_.db(), run, progress);
        progress.phase("Prepare Report -- Phase 5");
        return generatedWorksheet(screen_.db(), sortBy_, today);
    }();
    cards_.requery();
    cards_.first();
    showCard();
    screen_.print(std::move(worksheet));
}

void WorksheetPage::validateAndProcess()
{
    cycle_.ensureDates();
    {
        // The block closes the progress window before the cards are read again.
        ProgressWindow progress("Validate & Process");
        doupcard(screen_.db(), sortBy_, progress);
    }
    cards_.requery();
    cards_.first();
    showCard();
}

void WorksheetPage::printBlankWorksheet()
{
    cycle_.ensureDates();
    screen_.print(blankWorksheet(screen_.db(), sortBy_, screen_.today()));
}

void WorksheetPage::printTimeSheet()
{
    cycle_.ensureDates();
    screen_.print(timeSheet(screen_.db(), sortBy_, screen_.today()));
}

void WorksheetPage::printAssignmentTimecards()
{
    if (!confirm("Are your sure you want to print new timecards for all employees?", "Print New Timecards?"))
        return;
    // This week-ending date is for the printed timecards alone and is not saved. The cycle's own
    // dates are settled separately below.
    const Date weekEnding = datepickf(screen_, proposedWeekEnding(screen_.today()));
    const PrintTarget target = screen_.askPrintTarget();
    cycle_.ensureDates();
    screen_.printTo(target, newTimecards(screen_.db(), weekEnding));
    showCard();
}

} // namespace talvs::timecards
