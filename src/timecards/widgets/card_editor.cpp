/*
 * Runs a form over one row of a card table at a time. layOut() builds the boxes, which write
 * through the cursor cards_ into the current row, and check() then refreshes the validity flags
 * that the copy and next commands go by. Moving, finding, copying and erasing end in showCard(),
 * which checks the card arrived at and puts the cursor on its code. The boxes and several commands
 * are virtual and are asked for while the layout is built, so a derived page can change one part
 * and keep the rest. hoursAreFixed_ carries the kind of code between the code box and the hours
 * box, and the handles let one box pass the cursor to another.
 */
#include "timecards/widgets/card_editor.h"

#include "assignments/margin.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/employees.h"
#include "shell/dates.h"
#include "shell/prompts.h"
#include "timecards/line_check.h"
#include "timecards/widgets/line_hours.h"
#include "timecards/widgets/opening_picker.h"
#include "timecards/widgets/with_key.h"

namespace talvs::timecards {
namespace {

constexpr auto error = "Error";
constexpr auto locatorKey = "Ctrl+L";
constexpr int rateDigits = 9;
constexpr int timecardDigits = 6;
// A width on the screen, apart from what a box accepts: the time card box is 10 characters wide
// but takes 6 digits.
constexpr int keyCharacters = 10;

} // namespace

CardEditor::CardEditor(Screen& screen, const CardTable& table, Order order)
    : screen_(screen), table_(table), cards_(screen, screen.db(), table.table, std::move(order))
{
    // Decides afresh for the line arrived at whether its hours are closed. The direct call below
    // covers the line the cursor stands on at the start, for which no move is reported.
    const auto arrive = [this] { hoursAreFixed_ = paycode::isAmount(line().transcode); };
    cards_.onMove(arrive);
    arrive();
}

void CardEditor::edit(const std::function<void(TimecardLine&)>& change)
{
    // The cast holds because the card tables keep rows that derive from TimecardLine; a table of
    // another record type must not be given to this editor.
    cards_.editRecord([&](Record& row) { change(static_cast<TimecardLine&>(row)); });
}

void CardEditor::check()
{
    // A line that is merely being looked at stays free for others, whatever the check has to write.
    const bool wasBeingKeyed = cards_.isLocked();
    // The lock state has to be read before this edit, since afterwards it no longer tells whether
    // the user or the check took the lock. The line is both what LineCheck examines and what it
    // writes its findings to.
    edit([this](TimecardLine& line) { LineCheck(screen_.db(), line).apply(table_, line); });
    if (!wasBeingKeyed)
        cards_.unlock();
}

void CardEditor::showCard()
{
    // Goes to the first card only when the cursor has no row, as after the last of several cards
    // was erased, so a card already reached by a move or a search stays current.
    if (!cards_.hasRow())
        cards_.first();
    check();
    code_.focus();
}

// The layout

Item CardEditor::layOut(Items ticks)
{
    ticks.insert(ticks.begin(), flag("PAY - N&O BILL", &TimecardLine::pay_bill));
    ticks.insert(ticks.end(), {Stretch{}, flag("Valid Record", table_.validRecord).readOnly()});

    const Field codeIsValid = field(cards_, table_.validCode).readOnly().named("Valid code");
    std::vector<Labelled> time{{"&TRANSCODE", codeBox(), codeIsValid}, {"&HOURS", hoursBox()}};
    // rateLines() is virtual, so the number of boxes between the hours and the markup is up to the
    // page.
    std::ranges::copy(rateLines(), std::back_inserter(time));
    // Works from the keyed rates each time the button's text is asked for. Where markupOf gives no
    // result, the button shows zero instead of failing.
    const auto markup = [this] {
        const Decimal pay = cards_.get(table_.keyedPay).number();
        return assignments::markupOf(pay, cards_.get(table_.keyedBill).number()).value_or(0).text(2) + "%";
    };
    time.push_back({"&Markup", Button{markup, [this] { markUp(); }}.characters(8).named("Markup").needsRow(cards_)});

    // Has to be counted before the vector is moved into Fields below; afterwards its size can't be
    // relied on. With one pay and one bill box the count is 5: code, hours, pay, bill and markup.
    const int across = static_cast<int>(time.size());
    return Column{
        whoAndWhere(),
        Group{"Time and Rates", Fields{std::move(time)}.across(across).labelsAbove(), Row{std::move(ticks)}},
        cardButtons(),
    };
}

Item CardEditor::whoAndWhere()
{
    const Database& db = screen_.db();
    const auto employeeText = [this, &db] { return employeeName(db, line().employee); };
    // A number that is not on file shows the name of a default customer record, so the display
    // needs no case of its own for a missing client.
    const auto clientText = [this, &db] { return findClient(db, line().number).value_or(Arcustmr{}).name; };
    const auto skillText = [this, &db] {
        return db.find(prskill, &Prskill::skill_code, line().skillcode).value_or(Prskill{}).skill_text;
    };
    const Field skillBox = field(cards_, &TimecardLine::skillcode).trimmed().onLeave([this] { check(); });

    // The last value lets the employee search work without a current line on pages that may start
    // from an empty table, because takeEmployee() can append the card. The client and skill
    // searches fill an existing line and leave it false.
    const Locator employee{"employee", [this](By by) { locateEmployee(by); }, employeeText, table_.validEmployee,
                           startsEmpty()};
    const Locator client{"client", [this](By by) { locateClient(by); }, clientText, table_.validClient};
    const Locator skill{"skill", [this](By by) { locateSkill(by); }, skillText, table_.validSkill};

    const std::vector<Labelled> who{
        locatorLine("&EMPLOYEE #", employeeBox(), employee),
        {"TIME CARD #",
         field(cards_, &TimecardLine::timecard).digitsOnly().limit(timecardDigits).characters(keyCharacters)},
        locatorLine("CUSTOMER #", clientBox(), client),
        {"P.O. #", field(cards_, &TimecardLine::ponumber)},
        locatorLine("SKILL CODE", skillBox, skill),
    };
    // The job order goes in front only here, after referenceLines() has returned, so an override
    // of that method still finds REFERENCE as its first entry.
    std::vector<Labelled> where = referenceLines();
    where.insert(where.begin(), jobOrderLine());
    return Row{Group{"Card", Fields{who}}, Group{"Order and Dates", Fields{where}}}.shares({3, 2});
}

Labelled CardEditor::locatorLine(const char* caption, Field box, const Locator& locator)
{
    // Copies the flag instead of referring to the locator, which is a local of whoAndWhere() and
    // is gone by the time the button asks.
    const auto isUsable = [this, always = locator.startsCard] { return always || cards_.hasRow(); };
    box.characters(keyCharacters).tip(std::string(locatorKey) + " opens the list");
    // The key has no way to say how to search, so it is bound to By::Name, while the search button
    // passes on its own choice of By.
    return {caption, WithKey{box, locatorKey, std::bind_front(locator.locate, By::Name)},
            searchButton("?", locator.locate).named("Locate " + locator.subject).skipped().enabledIf(isUsable),
            shown(locator.name).characters(30).named("Name of " + locator.subject),
            field(cards_, locator.validity).readOnly().named("Valid " + locator.subject)};
}

Item CardEditor::cardButtons()
{
    return Row{
        Button{"&NEXT CARD", [this] { nextCard(); }}.primary().needsRow(cards_).as(next_),
        Button{"&COPY CARD", [this] { copyCard(); }}.needsRow(cards_),
        Button{"&BLANK CARD", [this] { blankCard(); }}.enabledIf([this] { return startsEmpty() || cards_.hasRow(); }),
        Button{"&Del", [this] { eraseCard(); }}.needsRow(cards_),
        findButton(),
        Stretch{},
        Label{[this] { return position(); }}.tone(Tone::Muted),
        Navigator{cards_}.moving([this](Navigator::Move where) { move(where); }),
    };
}

std::string CardEditor::position() const
{
    // An empty table says so, but a cursor without a row in a table that has cards shows nothing.
    // Positions count from 0, so position 0 of 12 reads "Card 1 of 12".
    if (!cards_.hasRow())
        return cards_.count() == 0 ? "No cards" : "";
    return "Card " + std::to_string(cards_.position() + 1) + " of " + std::to_string(cards_.count());
}

// The boxes

Field CardEditor::flag(const char* caption, const ColumnRef& column)
{
    return tick(caption, cards_, column).skipped();
}

Field CardEditor::employeeBox()
{
    return field(cards_, &TimecardLine::employee).digitsOnly().trimmed().onLeave([this] { check(); }).as(employee_);
}

Field CardEditor::clientBox()
{
    // The change handler fills in the client's name before the leave handler checks the line.
    // takeClient() is virtual, so a page can bring in more of the client's data at the same point.
    return field(cards_, &TimecardLine::number)
        .trimmed()
        .onChange([this] { takeClient(line().number); })
        .onLeave([this] { check(); })
        .as(client_);
}

Field CardEditor::jobOrderBox()
{
    constexpr auto tip = "Right click to pick and fill with joborder data";
    return field(cards_, &TimecardLine::joborder).tip(tip).onRightClick("Pick A Job Order", [this] { pickJobOrder(); });
}

Labelled CardEditor::jobOrderLine()
{
    return {"&JOB ORDER", jobOrderBox()};
}

std::vector<Labelled> CardEditor::referenceLines()
{
    return {{"REFERENCE", field(cards_, &TimecardLine::reference)},
            {"BATCH DATE", dateBox(&TimecardLine::batchdate)},
            {"WK END DATE", dateBox(&TimecardLine::wkenddate)}};
}

Field CardEditor::dateBox(const ColumnRef& column)
{
    return dateField(screen_, field(cards_, column));
}

Field CardEditor::codeBox()
{
    using namespace paycode;
    return field(cards_, &TimecardLine::transcode)
        .choices({"", regular, overtime, doubleTime, otherPay, vacation, sick, nonTaxable, deductionA, deductionB,
                  deductionC, placement})
        .onLeave([this] {
            // Can clear the flag but not set it. Changing an amount line to an hourly code opens
            // the hours, while putting an amount code on an hourly line leaves them open until the
            // cursor next arrives on the card.
            hoursAreFixed_ = hoursAreFixed_ && paycode::isAmount(line().transcode);
            check();
        })
        .as(code_);
}

Field CardEditor::hoursBox()
{
    // Enter goes to the pay rate only while that is still empty; with a rate filled in, say from a
    // job order, it goes straight to NEXT CARD.
    return lineHours(field(cards_, &TimecardLine::units))
        .enabledIf([this] { return !hoursAreFixed_; })
        .onReturn([this] { (cards_.get(table_.keyedPay).empty() ? pay_ : next_).focus(); });
}

// A line's rates take a sign: a credit line pays or bills back, and a deduction line's amount may be given back.
Field CardEditor::payBox()
{
    return field(cards_, table_.keyedPay).limit(rateDigits).withSign().as(pay_);
}

Field CardEditor::billBox()
{
    return lastBox(field(cards_, table_.keyedBill)).as(bill_);
}

Field CardEditor::lastBox(Field box)
{
    return box.limit(rateDigits).withSign().onReturn([this] { next_.focus(); });
}

std::vector<Labelled> CardEditor::rateLines()
{
    return {{"&PAYRATE/DED", payBox()}, {"B&ILL", billBox()}};
}

// Filling a line from a list

void CardEditor::locateEmployee(By by)
{
    takeEmployee(locemp(screen_, line().employee, by));
}

void CardEditor::takeEmployee(const Pick& employee)
{
    // An empty pick must end here, before a card is appended, or giving up the search on an empty
    // table would leave a blank line behind.
    if (!employee)
        return;
    if (!cards_.hasRow())
        cards_.appendBlank();
    cards_.set(&TimecardLine::employee, employee->number);
    check();
    employee_.focus();
}

void CardEditor::locateClient(By by)
{
    if (const Pick client = locclient(screen_, line().number, by)) {
        takeClient(client->number);
        check();
        client_.focus();
    }
}

void CardEditor::takeClient(const std::string& number)
{
    // An unknown number gives the name of a default record, so the former client's name does not
    // stay beside the new number.
    const std::string name = findClient(screen_.db(), number).value_or(Arcustmr{}).name;
    edit([&](TimecardLine& line) {
        line.number = number;
        cards_.type()[table_.clientName].set(line, name);
    });
}

void CardEditor::locateSkill(By by)
{
    if (const Pick skill = locskill(screen_, line().skillcode, by)) {
        cards_.set(&TimecardLine::skillcode, skill->number);
        check();
    }
}

void CardEditor::pickJobOrder()
{
    const std::optional<Opening> order = getajob(screen_);
    if (!order)
        return;
    // Fills the line in one edit. Both dates become today here; CardPage takes the week ending
    // from its pay cycle instead.
    edit([&](TimecardLine& line) {
        fillFromOpening(table_, line, *order);
        line.batchdate = line.wkenddate = screen_.today();
    });
    // The code may have changed with the filling, so the hours are opened whatever the line was
    // before.
    hoursAreFixed_ = false;
    check();
}

void CardEditor::markUp()
{
    const Decimal rate = markedUpRate(cards_.get(table_.keyedPay).number(), cards_.get(table_.keyedBill).number());
    cards_.set(table_.keyedBill, rate);
    bill_.focus();
}

// Moving among the cards

void CardEditor::requireValidCard()
{
    // Checks first, so that the flag tested next speaks for the line as it now stands. The refusal
    // is thrown, which keeps the caller from adding a card.
    check();
    if (!cards_.get(table_.validRecord).flag())
        throw Refusal("Unable to copy transaction -- Record is not valid!", error);
}

void CardEditor::nextCard()
{
    check();
    // The code is tested besides the flag, so a line without one is held back whatever the flag
    // says. The cursor is put on the code before the throw, because nothing after it runs.
    if (line().transcode.empty() || !cards_.get(table_.validRecord).flag()) {
        code_.focus();
        throw Refusal("Not a valid record -- Use locator bar or complete transaction!", error);
    }
    // Frees the finished line before leaving it. Should next() leave the cursor without a row,
    // showCard() starts again at the first card.
    cards_.unlock();
    cards_.next();
    showCard();
}

void CardEditor::copyCard()
{
    requireValidCard();
    // Works on a separate record, so clearing the code and units does not touch the source line. A
    // card with 40 hours gives a new one with the same employee, client and rates, no code and 0
    // hours.
    AnyRecord copy(cards_.type(), cards_.record());
    copy.set(&TimecardLine::transcode, "");
    copy.set(&TimecardLine::units, 0);
    cards_.appendRecord(copy.record());
    showCard();
}

void CardEditor::blankCard()
{
    requireValidCard();
    addBlankCard();
}

void CardEditor::addBlankCard()
{
    cards_.appendBlank();
    check();
    employee_.focus();
}

void CardEditor::eraseCard()
{
    if (!confirmErase())
        return;
    cards_.remove();
    showCard();
}

void CardEditor::move(Navigator::Move where)
{
    if (cards_.count() == 0)
        throw Refusal("There are no cards in this datafile!", error);
    // Brings the flags of the card being left up to date. Unlike nextCard(), this does not hold
    // the user on an invalid card.
    check();
    using enum Navigator::Move;
    // Holds each of the four moves used here; at() throws for a value that is not in the map, so a
    // new kind of move needs an entry.
    static const std::map<Navigator::Move, void (AnyCursor::*)()> moves{{First, &AnyCursor::first},
                                                                        {Previous, &AnyCursor::previous},
                                                                        {Next, &AnyCursor::next},
                                                                        {Last, &AnyCursor::last}};
    (cards_.*moves.at(where))();
    showCard();
}

Button CardEditor::findButton()
{
    return Button{"&Find", [this] { find(cards_.order(), SortBy::ClientName); }}.needsRow(cards_);
}

void CardEditor::find(const Order& order, SortBy firstColumn)
{
    GridColumns columns{column("Client", table_.clientName).characters(26),
                        column("Employee", &TimecardLine::emplname).characters(24),
                        column("Code", &TimecardLine::transcode),
                        column("Hours", &TimecardLine::units).characters(7),
                        column("Pay Rate", &TimecardLine::payrate).characters(9),
                        column("Bill Rate", &TimecardLine::billrate).characters(9)};
    // Puts the column the list is sorted by first: by employee name, the columns run Employee,
    // Client, Code and so on.
    if (firstColumn == SortBy::EmployeeName)
        std::swap(columns[0], columns[1]);
    // Gives up the current line before the list opens, so it is not kept from others while the
    // user looks through it.
    cards_.unlock();
    const std::optional<AnyRecord> picked = pickRecord({.title = "Find Time Card",
                                                        .columns = std::move(columns),
                                                        .db = screen_.db(),
                                                        .table = &table_.table,
                                                        .order = order,
                                                        .start = rowId() == cards_.key()});
    // Without a pick the cursor stays where it was, and showCard() below checks that same card
    // again.
    if (picked)
        cards_.goTo(picked->record().rowId);
    showCard();
}

} // namespace talvs::timecards
