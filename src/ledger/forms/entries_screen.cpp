/*
 * Keys manual journal entries and, beside them, works through the stored rows one at a time. A new
 * entry lives in entry_ until post() hands it to postEntry(), clears it and moves the stored_
 * cursor to the last row written, while the stored row is edited straight through that cursor.
 * entry_.mode decides which entry rows show, and chooseMode() zeroes the amounts it hides, because
 * the totals add up all ten rows of a side. The handlers keep references into entry_ and the tip
 * arrays, so startover() resets these in place.
 */
#include "ledger/forms/entries_screen.h"

#include "ledger/journal.h"
#include "platform/forms/picker.h"
#include "platform/printing/report.h"
#include "platform/store/query.h"
#include "shell/dates.h"
#include "shell/locators.h"
#include "shell/screens/ledger.h"

namespace talvs::ledger {
namespace {

// The tip arrays are declared with the same 10, so the two must change together. rowNumber() also
// leans on it to give one digit a row.
constexpr int rowCount = 10;
constexpr int nameWidth = 40;

/// Rows are numbered 1 to 9, then 0.
std::string rowNumber(int index)
{
    // The remainder turns the tenth row into 0: index 0 gives 1, index 8 gives 9, and index 9
    // gives 10 % 10 = 0.
    return std::to_string((index + 1) % rowCount);
}

// A blank number gives nullopt without a lookup. Trailing blanks are cut first, so a padded number
// finds the same account as a bare one.
std::optional<Gl> accountOf(const Database& db, const std::string& number)
{
    if (isBlank(number))
        return std::nullopt;
    return db.find(gl, &Gl::glno, trimmedRight(number));
}

/// The type and the name of the account, as the name boxes' tips give them.
std::string accountTip(const std::optional<Gl>& account)
{
    return account ? proper(trimmed(account->gltype) + " : " + trimmed(account->name)) : "Not Found";
}

/// The stored row's date, questioned when it is typed more than 90 days from today.
Field typedDate(Workstation& station, Field box)
{
    // The handler accepts every change; what it stores is the date within90Days() answers with,
    // which may differ from the one typed.
    return postingDateField(station, box.acceptChange([&station](Value& value) {
        value = Value(within90Days(station, value.as<Date>()));
        return true;
    }));
}

} // namespace

EntriesScreen::EntriesScreen(Workstation& station)
    : Screen(station, "General Journal Manual and Depreciation Transactions")
{
    // startover() leaves the date alone, so entries posted one after another keep the last date
    // keyed instead of going back to today.
    entry_.date = today();
    setContents(Column{
        Row{entryArea(), storedRowPanel()}.shares({3, 2}),
        Row{Button{"GL", [this] { open(screens::editgl); }}.tip("The chart of accounts"), Stretch{}, CloseButton{}}});
    setOpeningSize(1300, 660);
}

// Field names come from the side and the row number: the first debit row has d1, dn1 and da1, the
// tenth credit row c0, cn0 and ca0. Account and name are read-only and are filled by
// pickAccount(), which leaves the amount as the one box to type in.
Item EntriesScreen::entryRow(bool debit, int index)
{
    // Both references are captured by handlers that run long after this call, so they must refer
    // to members of the screen and not to copies.
    EntryRow& row = (debit ? entry_.debits : entry_.credits)[index];
    std::string& tip = (debit ? debitTips_ : creditTips_)[index];
    const std::string prefix = debit ? "d" : "c";
    const std::string number = rowNumber(index);
    return Row{Label{number},
               field(row.account, debit ? Feeds(&Gjadj::dacct) : Feeds(&Gjadj::cacct))
                   .characters(4)
                   .readOnly()
                   .skipped()
                   .named(prefix + number)
                   .tip("Right Click to pick the account")
                   .onRightClick("Pick An Account", [this, &row, &tip] { pickAccount(row, tip); }),
               field(row.name, debit ? Feeds(&Gjadj::dname) : Feeds(&Gjadj::cname))
                   .characters(28)
                   .readOnly()
                   .skipped()
                   .named(prefix + "n" + number)
                   .tip([&tip] { return tip; }),
               // An amount takes a sign: a single entry stores its other side as keyed, and a row of the other modes is
               // posted only when its amount is above zero.
               field(row.amount).withSign().characters(10).named(prefix + "a" + number).onLeave([this] { refresh(); })}
        .visibleIf([this, debit, index] { return shown(debit, index); });
}

Item EntriesScreen::entryArea()
{
    const auto side = [this](bool debit) {
        Items rows{Row{Label{"#"}.bold(), Label{"Name"}.bold(), Stretch{}, Label{"Amount"}.bold()}};
        for (int index = 0; index < rowCount; ++index)
            rows.push_back(entryRow(debit, index));
        rows.push_back(Stretch{});
        return Group{debit ? "Debits" : "Credits", Column(rows)};
    };
    // Adds hidden rows too, which is harmless only while chooseMode() keeps them at zero. Debits
    // of 100.00 against credits of 60.00 and 40.00 count as equal; without the 40.00 row they
    // differ.
    const auto totalsDiffer = [this] {
        Decimal debits, credits;
        for (int index = 0; index < rowCount; ++index) {
            debits += entry_.debits[index].amount;
            credits += entry_.credits[index].amount;
        }
        return debits != credits;
    };
    // Gives a function instead of a figure, so the sum is worked out from the rows as they stand
    // at each call. Leaving an amount box calls refresh() for this reason.
    const auto total = [this](bool debit) {
        return [this, debit] {
            Decimal sum;
            for (const EntryRow& row : debit ? entry_.debits : entry_.credits)
                sum += row.amount;
            return Value(sum);
        };
    };
    // Both boxes turn light red while the totals differ, on their ground and not only their digits.
    const auto wash = [totalsDiffer] { return totalsDiffer() ? Tone::Stop : Tone::Normal; };
    // The radios set the mode through chooseMode() and not directly, since a bare assignment would
    // hide rows that still carry amounts.
    return Column{
        Row{field([this] { return Value(entry_.mode); }, [this](const Value& value) { chooseMode(value.text()); })
                .radiosInRow({entrymode::debit, entrymode::single, entrymode::credit})
                .named("Mode"),
            Stretch{}},
        Fields{{"Date", typedDate(station(), field(entry_.date)).named("Date")},
               {"Debit Description", field(entry_.debitText, &Gjadj::dtext).limit(40).characters(40)},
               {"Credit Description", field(entry_.creditText, &Gjadj::ctext).limit(40).characters(40)}},
        Row{side(true), side(false)},
        Row{Fields{{"Total Debits", shownValue(total(true)).characters(12).wash(wash).named("Total Debits")}},
            Fields{{"Total Credits", shownValue(total(false)).characters(12).wash(wash).named("Total Credits")}},
            Stretch{}},
        Row{Button{"Post this Transaction", [this] { post(); }}.primary(),
            Button{"Start Over", [this] { startOver(); }}, Stretch{}}};
}

Item EntriesScreen::storedRowPanel()
{
    const auto side = [this](bool debit) {
        const ColumnRef account = debit ? ColumnRef(&Gjadj::dacct) : ColumnRef(&Gjadj::cacct);
        const ColumnRef name = debit ? ColumnRef(&Gjadj::dname) : ColumnRef(&Gjadj::cname);
        const ColumnRef amount = debit ? ColumnRef(&Gjadj::damount) : ColumnRef(&Gjadj::camount);
        const ColumnRef text = debit ? ColumnRef(&Gjadj::dtext) : ColumnRef(&Gjadj::ctext);
        const std::string caption = debit ? "Debit" : "Credit";
        return Fields{
            {caption + " Account", field(stored_, account)
                                       .readOnly()
                                       .named(caption + " Account")
                                       .tip("Right Click to pick the account")
                                       .onRightClick("Pick An Account", [this, debit] { pickStoredAccount(debit); })},
            {caption + " Name", field(stored_, name).readOnly().named(caption + " Name").tip([this, debit] {
                 // The tip is worked out on demand, when the cursor may stand on no row, so this
                 // test has to come before stored_ is read.
                 if (!stored_.hasRow())
                     return std::string();
                 return accountTip(accountOf(db(), debit ? stored_->dacct : stored_->cacct));
             })},
            // A stored line keeps its sides as they were keyed, one below zero too.
            {caption + " Amount",
             field(stored_, amount).withSign().named(caption + " Amount").onLeave([this] { refresh(); })},
            {caption + " Text", field(stored_, text).named(caption + " Text")}};
    };
    return Group{
        "Stored Transactions",
        Fields{{"Date Of Transaction", typedDate(station(), field(stored_, &Gjadj::date))}},
        side(true),
        side(false),
        Row{Navigator{stored_}.evenWithoutRow().moving([this](Navigator::Move move) { moveStored(move); }), Stretch{}},
        Row{Button{"Find", [this] { findStored(); }}, Button{"Delete", [this] { deleteStored(); }},
            Button{"Print", [this] { printStored(); }}, Stretch{}},
        Stretch{}};
}

// The first row of each side shows in every mode. Debit mode therefore has ten debit rows against
// one credit row, credit mode the reverse, and single mode one row on each side.
bool EntriesScreen::shown(bool debit, int index) const
{
    if (index == 0)
        return true;
    return entry_.mode == (debit ? entrymode::debit : entrymode::credit);
}

void EntriesScreen::chooseMode(const std::string& mode)
{
    entry_.mode = mode;
    // Starts at 1 because row 0 is never hidden. Only the amount is zeroed: going from debit to
    // single with 25.00 in the third debit row drops the 25.00, but its account and name are still
    // there when debit mode returns.
    for (int index = 1; index < rowCount; ++index) {
        if (!shown(true, index))
            entry_.debits[index].amount = 0;
        if (!shown(false, index))
            entry_.credits[index].amount = 0;
    }
}

void EntriesScreen::pickAccount(EntryRow& row, std::string& tip)
{
    // Closed without a choice, the picker leaves the account as it was.
    if (const Pick picked = locgltyp(station(), row.account))
        row.account = picked->number;
    // Looked up after a cancelled pick as well, so the name and tip follow the chart as it is now.
    const std::optional<Gl> account = accountOf(db(), row.account);
    row.name = account ? proper(trimmed(account->name)) : std::string(nameWidth, ' ');
    tip = accountTip(account);
}

void EntriesScreen::pickStoredAccount(bool debit)
{
    if (!stored_.hasRow())
        return;
    const std::string current = debit ? stored_->dacct : stored_->cacct;
    const Pick picked = locgltyp(station(), current);
    // Cancelling keeps the current number, yet the name is still read again from the chart and
    // becomes empty when no account has that number.
    const std::string number = picked ? picked->number : current;
    const std::optional<Gl> account = accountOf(db(), number);
    const std::string name = account ? proper(trimmed(account->name)) : "";
    // Number and name change in one edit, so the stored row doesn't pair a new account with the
    // old name.
    stored_.edit([&](Gjadj& row) {
        (debit ? row.dacct : row.cacct) = number;
        (debit ? row.dname : row.cname) = name;
    });
}

void EntriesScreen::post()
{
    if (!confirm("Do you want to post these transactions?\n\nCaution: Lines with no account number will not be "
                 "posted!",
                 "Post Transactions?"))
        return;
    const std::vector<Gjadj> rows = postEntry(db(), entry_);
    // Clears without asking again, since the user has already confirmed the posting. The rows
    // written were taken from entry_ before this, and the cursor must be read afresh before goTo()
    // can look for a new row.
    startover();
    stored_.requery();
    if (!rows.empty())
        stored_.goTo(rows.back().rowId);
}

void EntriesScreen::startOver()
{
    if (confirm("Do you want to clear pending transactions?", "Start new series?"))
        startover();
}

// Differs from startOver() only by a capital: that one asks first, this one clears at once. Mode
// and date are kept.
void EntriesScreen::startover()
{
    for (auto* side : {&entry_.debits, &entry_.credits}) {
        for (EntryRow& row : *side)
            row = {};
    }
    debitTips_ = creditTips_ = {};
    entry_.debitText.clear();
    entry_.creditText.clear();
}

void EntriesScreen::moveStored(Navigator::Move move)
{
    if (!stored_.hasRow() && stored_.count() == 0)
        throw Refusal("There are no records! -- Please add one first!", "Error");
    // Taken before any move, because the wrap depends on where the cursor stood: with five rows,
    // Next from position 4 goes to the first row and Previous from 0 goes to the last.
    const int position = stored_.position();
    const int last = stored_.count() - 1;
    switch (move) {
    case Navigator::Move::First:
        stored_.first();
        break;
    case Navigator::Move::Last:
        stored_.last();
        break;
    case Navigator::Move::Previous:
        position <= 0 ? stored_.last() : stored_.previous();
        break;
    case Navigator::Move::Next:
        position >= last ? stored_.first() : stored_.next();
        break;
    }
}

void EntriesScreen::findStored()
{
    const GridColumns columns{column("Date", &Gjadj::date),      column("DB", &Gjadj::dacct),
                              column("DB Name", &Gjadj::dname),  column("DB Amt", &Gjadj::damount),
                              column("CR", &Gjadj::cacct),       column("CR Name", &Gjadj::cname),
                              column("CR Amt", &Gjadj::camount), column("CR Text", &Gjadj::ctext)};
    // Zero stands for having no current row, and the picker then gets no starting point.
    const RowId current = stored_.hasRow() ? stored_.key() : 0;
    Picker picker{"Find Transaction", stored_, columns};
    if (current != 0)
        picker.startAt(rowId() == current);
    if (const std::optional<Gjadj> chosen = picker.closingSelects().pick())
        stored_.goTo(chosen->rowId);
}

void EntriesScreen::deleteStored()
{
    if (!stored_.hasRow())
        return;
    if (!confirm("Do you want to delete this record?", "Erase This Record"))
        return;
    // Remembered before the removal so the row that followed moves into view. Deleting position 2
    // of five shows the new position 2; deleting position 4 leaves four rows, so 4 is out of range
    // and the first row is shown.
    const int position = stored_.position();
    stored_.remove();
    if (stored_.count() > 0)
        stored_.moveTo(position < stored_.count() ? position : 0);
}

void EntriesScreen::printStored()
{
    if (!stored_.hasRow())
        return;
    // Must run before the rows are read below, so that the report prints the descriptions it fills
    // in.
    fillBlankDescriptions(db());
    const PrintTarget target = askPrintTarget();
    station().reportDates = {today().firstOfMonth(), today()};
    const DateRange range = drange(*this); // on today, whatever the report dates hold
    const std::vector<Gjadj> rows =
        db().from(gjadj).where(col(&Gjadj::date).between(range.first, range.last)).orderBy({&Gjadj::date}).all();
    printTo(target, Report{"gj", rows}.set("sdate", range.first).set("fdate", range.last));
    // The cursor is read again after the descriptions were filled, and the screen ends on the
    // earliest row, not on the one shown before printing.
    stored_.requery();
    stored_.first();
}

} // namespace talvs::ledger
