/*
 * Matches the outstanding entries of one account against a bank statement: the user ticks what has
 * cleared, and the work can be saved, restored or posted. Deposits sit in deposits_; checks are
 * split between checks_, which is shown, and hidden_, which takes the ticked ones while Not
 * Cleared is on, so lists() joins both for saving and posting. On a refresh tally() sums the rows
 * into sums_, and shownFigures() adds the typed amounts for the controls and the summary window,
 * while figures() sums the lists afresh for print.
 */
#include "banking/forms/reconcile_screen.h"

#include "data/ledger.h"
#include "platform/forms/kit.h"
#include "shell/dates.h"
#include "shell/locators.h"
#include "shell/prompts.h"

#include <algorithm>
#include <cctype>

namespace talvs::banking {
namespace {

using I = ReconItem;

// Ten nines, the largest number that fits the ten-character boxes of ckrange.
constexpr std::int64_t highestCheck = 9'999'999'999;

/// The whole number that a check number reads as, with its sign; 0 when it reads as none.
std::int64_t checkValue(const std::string& number)
{
    // Reading stops at the first character that is no digit, so "105A" gives 105, "-15" gives -15
    // and "A105" gives 0.
    const std::string text = trimmed(number);
    const bool negative = text.starts_with('-');
    const std::size_t first = negative || text.starts_with('+') ? 1 : 0;
    std::size_t digits = 0;
    // At most 12 digits are taken, which keeps stoll within its range; a longer number is cut to
    // its first 12.
    while (first + digits < text.size() && digits < 12 &&
           std::isdigit(static_cast<unsigned char>(text[first + digits])))
        ++digits;
    const std::int64_t value = digits == 0 ? 0 : std::stoll(text.substr(first, digits));
    return negative ? -value : value;
}

/// `checkpick`: the checks of the list, to pick a number from; `current` when none is picked.
std::string checkpick(const std::vector<ReconItem>& checks, const std::string& current)
{
    // The pick is noted on a single click and returned however the form closes, so a double click
    // just saves the step of closing it.
    Form list("Pick A Check Number");
    Cursor<ReconItem> rows{list};
    rows.assign(checks);
    rows.first();
    std::string picked = current;
    list.setContents(
        Column{Grid{rows,
                    {column("Check No", &I::check_no).readOnly(), column("Date", &I::date).readOnly(),
                     column("Amount", &I::amount).readOnly(), column("Payee", &I::payee).readOnly().characters(26)}}
                   .onClick([&] { picked = trimmed(rows->check_no); })
                   .onDoubleClick([&] {
                       picked = trimmed(rows->check_no);
                       list.accept();
                   })
                   .whenEmpty("There are no checks in the list."),
               Row{Stretch{}, CloseButton{}}});
    list.setOpeningSize(560, 420);
    list.exec();
    return picked;
}

/// `ckrange`: the start and end check numbers of a range, either picked from the list by a right click.
std::pair<std::string, std::string> ckrange(const std::vector<ReconItem>& checks)
{
    // Both ends start at 0, a range that changes no check, since clearRange() skips numbers that
    // read as 0.
    std::string start = "0", end = "0";
    Form dialog("Choose A Start /End Check Number Combination");
    const auto inRange = [](Value& typed) {
        const std::int64_t value = checkValue(typed.text());
        return 0 <= value && value <= highestCheck;
    };
    dialog.setContents(Column{
        Fields{{"Start Check #", field(start, Unstored::Search)
                                     .characters(10)
                                     .accept(inRange)
                                     .onRightClick("pick a check",
                                                   [&] {
                                                       start = checkpick(checks, start);
                                                       dialog.refresh();
                                                   })},
               {"End Check #", field(end, Unstored::Search)
                                   .characters(10)
                                   .accept([&](Value& typed) {
                                       // The end is tested against the start as it stands at that
                                       // moment: after a start of 200, an end of 150 is refused
                                       // and 200 passes.
                                       return inRange(typed) && checkValue(typed.text()) >= checkValue(start);
                                   })
                                   .onRightClick("pick a check",
                                                 [&] {
                                                     end = checkpick(checks, end);
                                                     dialog.refresh();
                                                 })}},
        Label{"Right Click To Pick Check"}.tone(Tone::Muted),
        Row{Stretch{}, OkButton{"Continue"}},
    });
    // The numbers are returned whatever way the dialog closes; the question in clearRange() is
    // where the user can still turn back.
    dialog.exec();
    return {start, end};
}

/// The summary of a reconciliation, which compares the bank with the books as the screen's figures stand.
class ReconcileSummary : public Screen {
public:
    // The title and the print button hold ending by reference, so it must outlive this window; the
    // screen passes its own ending_, and a date picked there is the one read here. The account is
    // copied. Of the two functions, shownFigures feeds the lines and figures is called when
    // printing.
    ReconcileSummary(Workstation& station, const std::string& account, const Date& ending,
                     std::function<ReconFigures()> shownFigures, std::function<ReconFigures()> figures)
        : Screen(station, [&ending] { return "Summary (Ending Date:" + ending.text() + ")"; })
    {
        // A line asks for the figures anew when it is shown, so a refresh is enough to bring the
        // window up to date. The blank captions are subtotals: with a statement of 1,000 and
        // outstanding deposits of 200, the first shows 1,200.
        const auto line = [shownFigures](const char* caption, std::function<Decimal(const ReconFigures&)> figure) {
            return Labelled{caption, shown([shownFigures, figure] { return figure(shownFigures()); }).named(caption)};
        };
        setContents(
            Column{Fields{{line("Current Statement Balance", [](const ReconFigures& f) { return f.statement; }),
                           line("Add Outstanding Deposits and Credits",
                                [](const ReconFigures& f) { return f.outstandingDeposits; }),
                           line("", [](const ReconFigures& f) { return f.statement + f.outstandingDeposits; }),
                           line("Deduct Outstanding Checks", [](const ReconFigures& f) { return f.outstandingChecks; }),
                           line("Adjusted Bank Balance", [](const ReconFigures& f) { return f.adjustedBank(); }),
                           line("TALVS Balance", [](const ReconFigures& f) { return f.book; }),
                           line("Add Interest Earned", [](const ReconFigures& f) { return f.interest; }),
                           line(" ", [](const ReconFigures& f) { return f.book + f.interest; }),
                           line("Deduct Service Charges", [](const ReconFigures& f) { return f.service; }),
                           line("Adjusted TALVS Balance", [](const ReconFigures& f) { return f.adjustedBook(); }),
                           line("Difference", [](const ReconFigures& f) { return f.difference(); })}},
                   Row{Stretch{}, Button{"Print",
                                         [this, account, &ending, figures] {
                                             const PrintTarget target = askPrintTarget();
                                             if (!target.isNowhere())
                                                 printTo(target, qreconcile(account, ending, figures()));
                                         }}
                                      .named("Print the summary")}});
    }
};

} // namespace

ReconcileScreen::ReconcileScreen(Workstation& station, const screens::ReconcileArgs& args)
    : Screen(station, "Bank Reconciliation (Ending Date:" + args.ending.text() + ")"),
      account_(args.account),
      ending_(args.ending),
      book_(args.registerBalance)
{
    stampRows(db());
    ReconLists gathered = gatherItems(db(), account_, ending_);
    deposits_.assign(std::move(gathered.deposits));
    checks_.assign(std::move(gathered.checks));
    deposits_.first();
    checks_.first();
    tally();
    onRefresh([this] { tally(); }); // before the controls, which read the sums
    setContents(Column{Row{figuresCard(), createCard()}.shares({2, 3}),
                       Row{list("Deposits/Credits", deposits_, false), list("Checks/Debits", checks_, true)},
                       Row{Button{"Summary", [this] { showSummary(); }}
                               .tip("Compare the bank with the books; right click to hide")
                               .onRightClick("hide the summary",
                                             [this] {
                                                 if (summary_)
                                                     summary_->hide();
                                             }),
                           Button{"Clear Range", [this] { clearRange(true); }}
                               .tip("Tick the checks of a range of numbers; right click to untick them")
                               .onRightClick("untick a range", [this] { clearRange(false); }),
                           Stretch{}, Button{"Save", [this] { save(); }}.tip("Keep this work to go on with later"),
                           Button{"Restore", [this] { restore(); }}.tip("Go on with the work saved last"),
                           Button{"Post Cleared and Exit", [this] { post(); }}}});
    setOpeningSize(1280, 640);
    // The summary follows the screen's figures, and closes with it.
    onRefresh([this] {
        if (summary_)
            summary_->refresh();
    });
    onClose([this] {
        if (summary_)
            summary_->close();
    });
}

Item ReconcileScreen::figuresCard()
{
    // An overdrawn account's statement balance is below zero.
    return Group{"Statement", Fields{{"Statement Balance", field(statement_).withSign().named("Statement Balance")},
                                     {"TALVS Balance", shown([this] { return book_; }).named("TALVS Balance")}}};
}

Item ReconcileScreen::createCard()
{
    // Both date boxes show the one ending_, so a date chosen in either changes both, and it is
    // also the date that is saved and posted.
    const auto dateBox = [this](const char* name) {
        return shown([this] { return ending_; }).named(name).onRightClick("choose the date", [this] { pickDate(); });
    };
    const auto accountBox = [this](const char* name, Picked& account, const AccountType& type) {
        return shown([&account] { return account.name; })
            .named(name)
            .characters(24)
            .onRightClick("choose the account", [this, &account, &type] { pickAccount(account, type); });
    };
    return Group{"Create These Transactions",
                 Fields{{"Service Charge", field(service_).named("Service Charge"), Label{"Date"}.tone(Tone::Muted),
                         dateBox("Service Charge Date"), Label{"Acct"}.tone(Tone::Muted),
                         accountBox("Service Charge Acct", serviceAccount_, accounts::expenses)},
                        {"Interest Earned", field(interest_).named("Interest Earned"), Label{"Date"}.tone(Tone::Muted),
                         dateBox("Interest Earned Date"), Label{"Acct"}.tone(Tone::Muted),
                         accountBox("Interest Earned Acct", interestAccount_, accounts::income)}}};
}

// Builds either side of the screen; checks selects the figures, the captions and whether there is
// a Not Cleared box. The inner sum returns a function for the cleared or the outstanding amount,
// which reads shownFigures() each time it is called.
Item ReconcileScreen::list(const char* title, Cursor<ReconItem>& items, bool checks)
{
    const auto sum = [this, checks](bool cleared) {
        return [this, checks, cleared] {
            const ReconFigures f = shownFigures();
            return checks ? (cleared ? f.clearedChecks : f.outstandingChecks)
                          : (cleared ? f.clearedDeposits : f.outstandingDeposits);
        };
    };
    const std::string prefix = checks ? "Checks " : "Deposits ";
    // A right click on a heading finds a value typed in that column.
    const auto finding = [this, &items](GridColumn column, bool (*equals)(const ReconItem&, const std::string&)) {
        return column.onHeaderRightClick("find a value", [this, &items, equals] { find(items, equals); });
    };
    // A check ticked while only the unticked ones are shown leaves the list at once, by a click or the space bar.
    Grid grid{
        items,
        {column("Ok", &I::ok).editable().onChange([this, checks] {
             if (checks)
                 setAsideTicked(checks_.position());
         }),
         finding(column("Date", &I::date).readOnly(),
                 [](const I& item, const std::string& typed) { return Date::parse(typed) == item.date; }),
         finding(
             column("Check No", &I::check_no).readOnly().sortedBy({&I::checkvalue, &I::check_no}),
             [](const I& item, const std::string& typed) { return checkValue(item.check_no) == checkValue(typed); }),
         finding(column("Payee", &I::payee).readOnly().characters(22),
                 [](const I& item, const std::string& typed) { return trimmed(item.payee) == upper(trimmed(typed)); }),
         finding(
             column("Comment", &I::comment).readOnly().characters(14),
             [](const I& item, const std::string& typed) { return trimmed(item.comment) == upper(trimmed(typed)); }),
         finding(column("Amount", &I::amount).readOnly(),
                 [](const I& item, const std::string& typed) { return val(typed) == item.amount; }),
         finding(column("Code", &I::transcode).readOnly(), [](const I& item, const std::string& typed) {
             // The typed text is raised to capitals and must equal the whole trimmed code, so "ab"
             // finds "AB" but not "ABC". Payee and comment are matched the same way.
             return trimmed(item.transcode) == upper(trimmed(typed));
         })}};
    grid.named(title).whenEmpty("Nothing is outstanding.").afterSort([&items] { items.first(); });
    Row foot{Label{"Marked Cleared"}.tone(Tone::Muted),
             shown(sum(true)).named(prefix + "Marked Cleared"),
             Label{"Outstanding"}.tone(Tone::Muted),
             shown(sum(false)).named(prefix + "Outstanding"),
             checks ? Item{tick("Not Cleared", notCleared_).onChange([this] { showNotCleared(); })} : Item{Stretch{}},
             Stretch{},
             Button{"Print", [this, checks] { printList(checks); }}.named(prefix + "Print")};
    // The service charge and interest typed on the screen are added although they are in neither
    // list: cleared checks of 500 and a charge of 12 make 512.
    const auto total = [this, checks] {
        const ReconFigures f = shownFigures();
        return checks ? f.clearedChecks + f.service : f.clearedDeposits + f.interest;
    };
    return Group{title, Column{std::move(grid), std::move(foot),
                               Fields{{checks ? "Total Service Charges Plus Checks and Debit Memoranda"
                                              : "Total Interest Earned Plus Deposits and Credit Memoranda",
                                       shown(total).named(checks ? "Total checks" : "Total deposits")}}}};
}

// The window is made on the first press and shown again after that while it exists. It gets
// functions that call back into this screen, so it must not be used once the screen is gone.
void ReconcileScreen::showSummary()
{
    if (summary_) {
        summary_->show();
        summary_->raise();
        summary_->activateWindow();
        return;
    }
    summary_ = new ReconcileSummary(
        station(), account_, ending_, [this] { return shownFigures(); }, [this] { return figures(); });
    // A window of its own that goes with the screen: no close box of its own.
    summary_->setParent(this, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    summary_->openModeless();
}

void ReconcileScreen::find(Cursor<ReconItem>& items,
                           const std::function<bool(const ReconItem&, const std::string&)>& equals)
{
    const std::string wanted = getacode();
    // The search runs from the top, so of equal values the first is found; with no match the list
    // is left without a current row.
    for (int position = 0; position < items.count(); ++position)
        if (equals(static_cast<const ReconItem&>(items.at(position)), wanted))
            return items.moveTo(position);
    items.leaveRow();
}

void ReconcileScreen::showNotCleared()
{
    // The ticked checks stand aside while only the others are shown; the figures still count them.
    std::vector<ReconItem> rows = checks_.rows();
    // The two parts are joined before anything is set aside, so the same call serves turning the
    // box on and off. Sorting by seq puts returning checks back in their places: 1 and 4 shown,
    // with 2 and 3 aside, become 1, 2, 3, 4.
    rows.insert(rows.end(), hidden_.begin(), hidden_.end());
    // Emptied here, or lists() and tally() would count these checks twice.
    hidden_.clear();
    std::ranges::sort(rows, {}, [](const ReconItem& item) { return std::int64_t(item.seq); });
    checks_.assign(rows);
    // Takes the ticked ones out again if Not Cleared is on, and does nothing otherwise.
    setAsideTicked(0);
}

// Keeps the rule that while Not Cleared is on, ticked checks are in hidden_ and not in checks_.
void ReconcileScreen::setAsideTicked(int position)
{
    if (!notCleared_)
        return;
    std::vector<ReconItem> rows = checks_.rows();
    // With nothing ticked the list is not reassigned, so the current row is left alone.
    if (std::ranges::none_of(rows, [](const ReconItem& item) { return bool(item.ok); }))
        return;
    std::ranges::copy_if(rows, std::back_inserter(hidden_), [](const ReconItem& item) { return bool(item.ok); });
    std::erase_if(rows, [](const ReconItem& item) { return bool(item.ok); });
    // Ticking the last of five rows, position 4, leaves four, and the position is clamped to 3;
    // after ticking position 1 it stays 1, now the next check. An empty list is skipped because
    // clamp needs an upper bound that is not below the lower one.
    checks_.assign(rows);
    // The row that took the ticked one's place is current, so that the next can be ticked in turn.
    if (!rows.empty())
        checks_.moveTo(std::clamp(position, 0, int(rows.size()) - 1));
}

ReconLists ReconcileScreen::lists() const
{
    // Saving and posting go through here, as checks_ alone would lose the checks standing aside.
    // Those are added at the end, not in seq order.
    ReconLists all{deposits_.rows(), checks_.rows()};
    all.checks.insert(all.checks.end(), hidden_.begin(), hidden_.end());
    return all;
}

ReconFigures ReconcileScreen::figures() const
{
    // Sums the lists afresh instead of using sums_, so the result does not depend on a refresh
    // having run.
    return figuresOf(lists(), statement_, book_, interest_, service_);
}

ReconFigures ReconcileScreen::shownFigures() const
{
    // The tally fills just the four list totals; the typed amounts and the book balance are put in
    // from the members at each call, so they are current even between tallies.
    ReconFigures shown = sums_;
    shown.statement = statement_;
    shown.book = book_;
    shown.interest = interest_;
    shown.service = service_;
    return shown;
}

void ReconcileScreen::tally()
{
    sums_ = {};
    const auto add = [](Cursor<ReconItem>& items, Decimal& cleared, Decimal& outstanding) {
        for (int position = 0; position < items.count(); ++position) {
            const auto& item = static_cast<const ReconItem&>(items.at(position));
            (item.ok ? cleared : outstanding) += item.amount;
        }
    };
    add(deposits_, sums_.clearedDeposits, sums_.outstandingDeposits);
    add(checks_, sums_.clearedChecks, sums_.outstandingChecks);
    // Checks standing aside count too: with 50 ticked and 30 unticked in the list and 20 ticked
    // aside, cleared is 70 and outstanding 30, the same as with all of them shown.
    for (const ReconItem& item : hidden_)
        (item.ok ? sums_.clearedChecks : sums_.outstandingChecks) += item.amount;
}

void ReconcileScreen::pickDate()
{
    ending_ = datepick(station(), ending_);
}

void ReconcileScreen::pickAccount(Picked& account, const AccountType& type)
{
    if (const Pick picked = locgl(*this, account.number, type))
        account = *picked;
}

void ReconcileScreen::printList(bool checks)
{
    // Prints what the screen shows: with Not Cleared on, the ticked checks are left out.
    std::vector<ReconItem> items = checks ? checks_.rows() : deposits_.rows();
    if (checks && notCleared_)
        std::erase_if(items, [](const ReconItem& item) { return item.ok; });
    const PrintTarget target = askPrintTarget();
    if (!target.isNowhere())
        printTo(target, qrecdep(items, checks ? "CHECKS" : "DEPOSITS"));
}

void ReconcileScreen::clearRange(bool ticked)
{
    const auto [start, end] = ckrange(checks_.rows());
    if (!confirm("Are you sure you want to clear this check range",
                 "From Check " + trimmed(start) + " -- " + "To Check " + trimmed(end)))
        return;
    const std::int64_t low = checkValue(start), high = checkValue(end);
    std::vector<ReconItem> rows = checks_.rows();
    for (ReconItem& item : rows) {
        const std::int64_t value = checkValue(item.check_no);
        // Checks whose number reads as 0 are skipped, or a range from 0 would also take entries
        // without a number. With 100 to 110, "105" is set, while "99" and a blank one are not. A
        // start above the end matches nothing.
        if (value != 0 && low <= value && value <= high)
            item.ok = ticked;
    }
    checks_.assign(rows);
    checks_.first();
    setAsideTicked(0);
}

void ReconcileScreen::save()
{
    if (!confirm("Are you sure you want to save?", "Save Work?"))
        return;
    // The lists include the checks standing aside, so the saved work is whole whichever way Not
    // Cleared is set. The book balance is not part of it.
    saveReconciliation(db(), account_,
                       {.statement = statement_,
                        .interest = interest_,
                        .service = service_,
                        .ending = ending_,
                        .interestAccount = interestAccount_,
                        .serviceAccount = serviceAccount_,
                        .lists = lists()});
}

void ReconcileScreen::restore()
{
    if (!confirm("Are you sure you want to restore?", "Restore Work?"))
        return;
    // When nothing is saved for the account the screen stays as it is, since no member is
    // overwritten before this is known.
    const std::optional<SavedReconciliation> work = restoreReconciliation(db(), account_);
    if (!work)
        return;
    statement_ = work->statement;
    interest_ = work->interest;
    service_ = work->service;
    ending_ = work->ending;
    interestAccount_ = work->interestAccount;
    serviceAccount_ = work->serviceAccount;
    // The checks aside belong to the work being replaced; if kept, showNotCleared() would merge
    // them into the restored list.
    hidden_.clear();
    deposits_.assign(work->lists.deposits);
    checks_.assign(work->lists.checks);
    deposits_.first();
    // Restored checks may include ticked ones, so the list is arranged for the present setting of
    // Not Cleared.
    showNotCleared();
}

void ReconcileScreen::post()
{
    // The whole list is brought back before posting. If postReconciliation() throws, close() is
    // not reached and the screen stays open with the ticked checks in view again.
    notCleared_ = false;
    showNotCleared();
    postReconciliation(db(), lists(),
                       {.account = account_,
                        .ending = ending_,
                        .interest = interest_,
                        .service = service_,
                        .interestAccount = interestAccount_,
                        .serviceAccount = serviceAccount_},
                       today());
    close();
}

} // namespace talvs::banking
