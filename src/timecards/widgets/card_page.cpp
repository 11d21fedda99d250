/*
 * Extends the card editor with what a pay cycle needs: dates held to the cycle, an income account
 * that follows the client, a rate rule run from the code and pay boxes, and a warning about hours.
 * The overrides mostly take the base class's box and add handlers to it, so the path of typing,
 * checking and moving on stays that of CardEditor. assemble() sets the editor above the sort
 * choice and the page's own steps. Derived pages supply applyRateRule() and may choose the order
 * in which Find lists the lines.
 */
#include "timecards/widgets/card_page.h"

#include "data/clients.h"
#include "platform/core/text.h"
#include "shell/dates.h"
#include "shell/prompts.h"
#include "shell/screens/clients.h"
#include "shell/screens/employees.h"
#include "shell/screens/joborders.h"
#include "timecards/overtime.h"
#include "timecards/rates.h"
#include "timecards/widgets/line_lists.h"
#include "timecards/widgets/opening_picker.h"
#include "timecards/widgets/with_key.h"

namespace talvs::timecards {
namespace {

void reportUnknownClient()
{
    complain("This customer was not found!", "Error");
}

} // namespace

// The starting order must match the initial value of sortBy_, or the radio buttons would show a
// sort that the cursor does not follow.
CardPage::CardPage(Screen& screen, PayCycle& cycle, const CardTable& table)
    : CardEditor(screen, table, table.order(SortBy::ClientName)), cycle_(cycle)
{
}

Page CardPage::assemble(std::string caption, Right right, Items ticks, Items steps)
{
    const Choices orders{{static_cast<int>(SortBy::ClientName), "Client Name"},
                         {static_cast<int>(SortBy::EmployeeName), "Employee Name"}};
    // The radio buttons store the choice in sortBy_, and the handler then reads it there to
    // reorder the cursor.
    const Field sort =
        field(sortBy_).radios(orders).named("Sort By").onChange([this] { cards_.setOrder(table_.order(sortBy_)); });
    // Passed as the group's title in the form of a function, so the title is worked out from the
    // cycle's dates when asked for. Without a week ending it falls back to the bare words.
    const auto dates = [this] {
        const PayDates cycle = cycle_.dates();
        if (cycle.weekEnding.empty())
            return std::string("Pay Cycle");
        return "Pay Cycle: week ending " + cycle.weekEnding.text() + ", checks dated " + cycle.checkDate.text();
    };
    const Column contents{
        layOut(std::move(ticks)),
        Row{Group{"Sort By", sort}, Group{dates, Tiles{3, std::move(steps)}}}.shares({1, 4}),
    };
    return {std::move(caption), contents, [this] { showCard(); }, [this, right] { return screen_.can(right); }};
}

// The boxes

Field CardPage::employeeBox()
{
    return CardEditor::employeeBox().onRightClick("Find By Name", [this] { searchEmployee(); });
}

Field CardPage::clientBox()
{
    return CardEditor::clientBox().onLeave([this] { leaveClient(); }).onRightClick("Find By Name", [this] {
        searchClient();
    });
}

Labelled CardPage::jobOrderLine()
{
    const Action open = [this] { openJobOrder(); };
    return {Label{"JOB ORDER"}.tip("Opens the job order (Ctrl+O in the box)").onClick(open),
            WithKey{jobOrderBox(), "Ctrl+O", open}};
}

std::vector<Labelled> CardPage::referenceLines()
{
    std::vector<Labelled> lines = CardEditor::referenceLines();
    // Relies on the base class returning REFERENCE first; a line put in front of it there would
    // lose its box to this one.
    lines.front().items = {field(cards_, &TimecardLine::reference).onRightClick(chooseADate, [this] {
        cards_.set(&TimecardLine::reference, datepickf(screen_, screen_.today()).text());
    })};
    lines.push_back({"Income Account",
                     Button{"&L", [this] { pickLedger(); }}
                         .compact()
                         .skipped()
                         .needsRow(cards_)
                         .tip("Select income ledger number/Right click to clear")
                         .onRightClick("Clear", [this] { setLedger({}); }),
                     shown([this] {
                         return joinedFilled({line().lednum, line().ledname}, " ");
                     }).characters(24)});
    return lines;
}

Field CardPage::dateBox(const ColumnRef& column)
{
    // The same method builds both date boxes, so the column names are compared to learn which of
    // the two this is.
    const bool isWeekEnding = cards_.type()[column].name == cards_.type()[&TimecardLine::wkenddate].name;
    return postingDateField(screen_, field(cards_, column)).acceptChange([this, isWeekEnding](Value& typed) {
        // A date that comes back changed from within90Days was not accepted as typed. The cycle's
        // week ending or check date then takes its place, and because the value is already
        // replaced, the handler can return true in either case.
        if (within90Days(screen_, typed.date()) != typed.date())
            typed = isWeekEnding ? cycle_.dates().weekEnding : cycle_.dates().checkDate;
        return true;
    });
}

Field CardPage::codeBox()
{
    using namespace paycode;
    // The list has the holiday code, which the base class does not offer, and leaves out the three
    // deduction codes.
    return CardEditor::codeBox()
        .choices({"", regular, overtime, doubleTime, otherPay, vacation, sick, holiday, nonTaxable, placement})
        .onLeave([this] {
            check();
            runRateRule();
        });
}

Field CardPage::hoursBox()
{
    return CardEditor::hoursBox().onLeave([this] { warnOfOvertime(); });
}

Field CardPage::payBox()
{
    // The rate rule runs again here because its comparison of billing with pay depends on the rate
    // just keyed.
    return CardEditor::payBox().onLeave([this] { runRateRule(); });
}

// The rules

void CardPage::runRateRule()
{
    // Sets the flag both ways, unlike the base class's code box: a code with fixed units closes
    // the hours at once and another code opens them. It is settled before the page's rule runs.
    hoursAreFixed_ = hasFixedUnits(line().transcode);
    applyRateRule();
}

void CardPage::warnOfLowBillRate()
{
    complain("Billrate is less than payrate - Pay No Bill is not active", "Attention");
}

void CardPage::warnOfOvertime()
{
    // No result means there is nothing to warn about, and the user goes on without a question.
    const std::optional<RegularHours> hours = excessHours(screen_.db(), line().employee);
    if (!hours)
        return;
    const std::string question = "Employee has " + hours->onWorksheet.text(2) + " \"R\"  on Timecard Worksheet and " +
                                 hours->posted.text(2) + " \"R\"  in Posted Timecards!";
    const std::string title =
        "Warning Employee Has Pay Frequency Of \"" + hours->frequency + "\" and " + hours->total().text(2) + " Hours!";
    // The second answer is preselected, so opening the list of lines takes a deliberate choice.
    if (confirm(question, title, Preselect::Second))
        showotdt(screen_, table_, line().employee);
}

void CardPage::takeClient(const std::string& number)
{
    CardEditor::takeClient(number);
    // A client on file brings its income account along, even an empty one. For an unknown number
    // the line keeps the account it had.
    if (const std::optional<Arcustmr> client = findClient(screen_.db(), number))
        setLedger({client->lednum, client->ledname});
}

void CardPage::leaveClient()
{
    // Kept as a copy, because takeClient() writes to the line this comes from and the number is
    // needed again below.
    const std::string number = line().number;
    const bool isOnFile = findClient(screen_.db(), number).has_value();
    // Runs even when the number was not changed, so leaving the box with a known client sets the
    // income account back to that client's, also where another was picked by hand.
    if (isOnFile)
        takeClient(number);
    check();
    // Complains after the check, when the line already carries its flags. An empty number is
    // passed over in silence.
    if (!isOnFile && !number.empty())
        reportUnknownClient();
}

// The commands

void CardPage::searchEmployee()
{
    // Needs no test of the pick, since takeEmployee() ignores an empty one and appends a card if
    // there is none.
    if (const std::string fragment = getname(); !isBlank(fragment))
        takeEmployee(screen_.call(screens::brwemp, fragment));
}

void CardPage::searchClient()
{
    const std::string fragment = getname();
    if (isBlank(fragment))
        return;
    if (const Pick client = screen_.call(screens::brwcli, fragment)) {
        takeClient(client->number);
        check();
    } else if (!line().number.empty()) {
        reportUnknownClient();
    }
}

void CardPage::pickJobOrder()
{
    const std::optional<Opening> order = getajobt(screen_, line().joborder);
    if (!order)
        return;
    const Date weekEnding = cycle_.dates().weekEnding;
    // Besides what the base class fills in, the order's income account and tookit go into the
    // line, and the week ending is the cycle's, not today.
    edit([&](TimecardLine& line) {
        fillFromOpening(table_, line, *order);
        line.lednum = order->lednum;
        line.ledname = order->ledname;
        line.tookit = order->tookit;
        line.batchdate = screen_.today();
        line.wkenddate = weekEnding;
    });
    hoursAreFixed_ = false;
    check();
}

void CardPage::openJobOrder()
{
    screen_.require(Right::JobOrders);
    screen_.open(screens::joborder, {line().number, trimmed(line().joborder)});
}

void CardPage::pickLedger()
{
    if (const Pick account = locgl(screen_, line().lednum, accounts::income))
        setLedger(*account);
}

void CardPage::setLedger(const Picked& account)
{
    // Writes number and name in one edit so that they stay a pair. An empty Picked clears both,
    // which is how the right click on the button works.
    edit([&](TimecardLine& line) {
        line.lednum = account.number;
        line.ledname = account.name;
    });
}

void CardPage::blankCard()
{
    // Checks but does not refuse: unlike in the base class, a new card can be started while the
    // current one is still invalid.
    check();
    addBlankCard();
}

Button CardPage::findButton()
{
    // findOrder() is asked at the click, not when the button is built, so the list follows the
    // sort in force at that moment.
    return CardEditor::findButton()
        .onClick([this] { find(findOrder(), SortBy::ClientName); })
        .onRightClick("By Employee Name", [this] { find(table_.order(SortBy::EmployeeName), SortBy::EmployeeName); });
}

Button CardPage::validityButton()
{
    return Button{"Transaction Validit&y", [this] {
                      cycle_.ensureDates();
                      // The window moves a cursor of its own, so the line it ended on has to be
                      // carried over to cards_ before the card is shown.
                      cards_.goTo(showValidity(screen_, table_, cards_.order(), cards_.key()));
                      showCard();
                  }};
}

} // namespace talvs::timecards
