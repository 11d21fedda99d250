/*
 * Shows the chart of accounts in boxes and a grid, and adds, deletes, finds and prints accounts.
 * The cursor `accounts_` holds the group being shown, and the chart print, the run over all
 * T-accounts and the find list take their rows from it, so they cover that group only. The rules
 * for numbers, classes and T-account lines come from the functions in `ledger/chart.h`; this code
 * asks the questions and lays out the reports. `browgl` and `getmseq` serve other callers and work
 * on the whole chart, apart from any open editor.
 */
#include "ledger/forms/chart_editor.h"

#include "data/company.h"
#include "ledger/chart.h"
#include "ledger/tables.h"
#include "platform/core/progress_caption.h"
#include "platform/forms/messages.h"
#include "platform/forms/picker.h"
#include "platform/forms/prompt.h"
#include "platform/printing/output/print.h"
#include "platform/printing/report.h"
#include "platform/store/query.h"
#include "shell/dates.h"

#include <algorithm>

namespace talvs::ledger {
namespace {

using namespace accounts;

/// The find list's rows: the accounts with the numeric value of their sequence.
std::vector<Gl> findOrder(std::vector<Gl> rows)
{
    // Compares the sequence by value, so that "5" comes before "10", which text order would
    // reverse. Accounts of one sequence follow by name.
    std::ranges::stable_sort(
        rows, [](const Gl& a, const Gl& b) { return std::pair(val(a.seq), a.name) < std::pair(val(b.seq), b.name); });
    return rows;
}

// Shared by the Find button and `browgl`, so both offer the same columns in the same order.
// Leaving without a choice gives nullopt.
std::optional<Gl> browseAccounts(const std::vector<Gl>& rows)
{
    const GridColumns columns{column("Type", &Gl::gltype).characters(26), column("Name", &Gl::name),
                              column("Balance", &Gl::balance)};
    return Picker{"Select Ledger Account", findOrder(rows), columns}.choosingOnClick().pick();
}

// For type "ASSET" and name "CASH" this gives "ASSET ----- CASH".
std::string heading(const Gl& account)
{
    return trimmed(account.gltype) + " ----- " + trimmed(account.name);
}

} // namespace

ChartEditor::ChartEditor(Workstation& station) : Screen(station, "Edit GL Accounts")
{
    // Sets the workstation's report dates to the current month up to today. The T-account prints
    // don't start from these dates: they ask for their range on their own.
    station.reportDates = {today().firstOfMonth(), today()};
    // The handlers hold a reference to `type` and run long after this call, so the type passed in
    // must outlive the screen; a temporary would not do.
    const auto group = [this](const char* caption, const AccountType& type) {
        return Button{caption, [this, &type] { showGroup(type.holds(&Gl::glno), false); }}.onRightClick(
            "Without A Class", [this, &type] { showGroup(type.holds(&Gl::glno), true); });
    };
    const Tiles groups{3,
                       {group("ASSETS", assets), group("LIABILITIES", liabilities), group("EQUITY", equity),
                        group("EXPENSES", expenses), group("DEPREC", depreciation), group("INCOME", income),
                        group("DRAWING", drawing), group("ACU DEPRE", accumulatedDepreciation),
                        Button{"ALL", [this] { showGroup({}, false); }}.onRightClick("Without A Class",
                                                                                     [this] { showGroup({}, true); })}};
    // Reads the account that is current when the list is asked for, since the classes depend on
    // its number. A choice reads "1000  CURRENT ASSETS", with the code alone as its value; the
    // blank entry gets no caption.
    const auto classes = [this] {
        Choices list;
        if (accounts_.hasRow()) {
            for (const auto& [code, caption] : classChoices(accounts_->glno))
                list.push_back(Choice(Value(code), code.empty() ? std::string() : code + "  " + caption));
        }
        return list;
    };
    const Fields boxes{
        {"TYPE", field(accounts_, &Gl::gltype).upperCase().skipped()},
        {"NAME", field(accounts_, &Gl::name).upperCase().as(name_)},
        {"LEDGER #", field(accounts_, &Gl::glno).readOnly()},
        {"CONTROL #", field(accounts_, &Gl::crename)},
        {"BALANCE", field(accounts_, &Gl::balance).readOnly()},
        {"Class", field(accounts_, &Gl::classtype).suggestions({}).choices(classes)}, // or typed
    };
    // The numbers are text, so the No column sorts by their value; as text, 1000 would come before
    // 999.
    const Grid grid{accounts_,
                    {column("Seq", &Gl::seq).editable(), column("No", &Gl::glno).sortedBy({val(col(&Gl::glno))}),
                     column("Ledger #", &Gl::crename).editable().characters(10), column("Type", &Gl::gltype).editable(),
                     column("Name", &Gl::name), column("Balance", &Gl::balance), column("Class", &Gl::classtype)}};
    setContents(Column{Row{Column{boxes, Navigator{accounts_}}, Stretch{}, Group{"Show", groups}}, grid,
                       Row{tick("Balance", dobalance_), tick("Beg Bal", begBal_), Stretch{},
                           Button{"Add", [this] { add(); }}.primary(),
                           Button{"Delete", [this] { erase(); }}.needsRow(accounts_),
                           Button{"Chart", [this] { printChart(false); }}
                               .needsRow(accounts_)
                               .tip("The accounts shown -- Right Click only those with a balance")
                               .onRightClick("With A Balance", [this] { printChart(true); }),
                           Button{"T Acct", [this] { printTAccount(); }}
                               .needsRow(accounts_)
                               .tip("This account -- Right Click every account shown")
                               .onRightClick("Every Account", [this] { printAllTAccounts(); }),
                           Button{"Find", [this] { find(false); }}
                               .tip("Right Click only those with a balance")
                               .onRightClick("With A Balance", [this] { find(true); }),
                           CloseButton{}}});
    setOpeningSize(900, 620);
}

// An empty term shows the whole chart. The restriction stays until another group is chosen or
// `add` lifts it.
void ChartEditor::showGroup(const Term& accounts, bool withoutClass)
{
    Term shown = accounts;
    if (withoutClass)
        shown = shown && trimmed(col(&Gl::classtype)) == "";
    accounts_.restrict(shown);
    accounts_.first();
}

void ChartEditor::add()
{
    // A new account may lie outside the group shown, where the cursor could not go to it, so the
    // restriction is lifted first and the current account found again. This comes before the
    // question, so the whole chart stays on show even if the answer is no.
    const std::optional<RowId> current = accounts_.hasRow() ? std::optional(accounts_.key()) : std::nullopt;
    accounts_.restrict({});
    if (current)
        accounts_.goTo(*current);
    if (!confirm("Do you want to add a new account?", "Add a New Account"))
        return;
    std::vector<std::string> captions;
    for (const NewAccountType& type : newAccountTypes())
        captions.push_back(type.caption);
    const std::optional<std::string> chosen =
        pickText("Select Account Type", "Type", captions, captions.front(), RowClick::Chooses);
    if (!chosen || chosen->empty())
        return;
    // The captions offered were taken from this same list, and the result is used without a test
    // for the end; the picker must therefore go on offering exactly these captions.
    const auto type =
        std::ranges::find_if(newAccountTypes(), [&](const NewAccountType& each) { return each.caption == *chosen; });
    const Gl added = addAccount(db(), *type);
    // The account was inserted through the database, so the cursor reads its rows again before it
    // goes to the new one.
    accounts_.requery();
    accounts_.goTo(added.rowId);
    name_.focus();
}

void ChartEditor::erase()
{
    // An account without a number is removed at once, with no question and no test for use:
    // `accountInUse` would take its blank number as matching blank settings of the company.
    if (isBlank(accounts_->glno)) {
        accounts_.remove();
        accounts_.first();
        return;
    }
    // Tested before the question, so the user isn't asked to confirm a deletion that is then
    // refused.
    if (accountInUse(db(), accounts_->glno))
        throw Refusal("This Account Has Activity", "Unable To Delete This Account");
    if (confirm("Do you want to delete this record?", "Erase This Record"))
        accounts_.remove();
    accounts_.first();
}

// Filters a copy of the rows, so the grid keeps showing the whole group. Only a balance of exactly
// zero is left out; negative ones are printed. The Balance tick is passed on to the report and
// does not choose rows.
void ChartEditor::printChart(bool withBalanceOnly)
{
    const RowId current = accounts_.key();
    std::vector<Gl> rows = accounts_.rows();
    if (withBalanceOnly)
        std::erase_if(rows, [](const Gl& account) { return account.balance == 0; });
    print(Report{"CHARTbal", rows}.set("dobalance", dobalance_));
    accounts_.goTo(current);
}

void ChartEditor::printTAccount()
{
    // Copied before the dialogs open, so the report and the return to the row at the end use the
    // account that was current when the button was pressed.
    const Gl account = *accounts_;
    const PrintTarget target = askPrintTarget();
    const DateRange range = drange(*this); // on today, whatever the report dates hold
    const std::vector<Gj> journal = db().from(gj).orderBy({&Gj::date}).all();
    // The Beg Bal tick decides whether earlier lines are brought forward. A beginning balance of
    // zero adds no line here, so an account without any activity gives no report.
    const TAccount lines = tAccount(journal, account, readCompany(db()).glstart, range.first, begBal_, false);
    if (lines.anyLine) {
        printTo(target, Report{"tacct", lines.lines}
                            .set("mlednamet", heading(account))
                            .set("account", trimmedRight(account.glno))
                            .set("sdate", range.first)
                            .set("fdate", range.last));
    }
    accounts_.goTo(account.rowId);
}

// Lays out a T-account for each account shown and prints them together as one job. The journal and
// the ledger's start date are read once, before the loop, and serve all accounts.
void ChartEditor::printAllTAccounts()
{
    const RowId current = accounts_.key();
    const PrintTarget target = askPrintTarget();
    const DateRange range = drange(*this); // on today, whatever the report dates hold
    // Tested before the journal is read, so a run without a target does none of the work.
    if (target.isNowhere()) {
        accounts_.goTo(current);
        return;
    }
    const std::vector<Gj> journal = db().from(gj).orderBy({&Gj::date}).all();
    const Date ledgerStart = readCompany(db()).glstart;
    const std::vector<Gl> shown = accounts_.rows();
    LaidOutReports reports(db().directory());
    { // Escape stops the run after the account in hand; laying out its pages is the long part of the work
        ProgressWindow progress("T-Accounts");
        progress.phase("", shown.size());
        EscapeKey escape;
        for (const Gl& account : shown) {
            progress.step();
            // The braces are placeholders, left in the text for the progress window's counts; the
            // number and name are put in here.
            const std::string caption =
                "Account {done} of {steps}: " + trimmed(account.glno) + " " + trimmed(account.name);
            const std::string hint = "\nEscape stops after this account";
            recaption(progress, caption + hint);
            // With the last argument true, the beginning balance is added even when it is zero, so
            // an account without journal lines still has a line dated at the ledger's start.
            const TAccount lines = tAccount(journal, account, ledgerStart, range.first, begBal_, true);
            station().layOut(
                reports,
                Report{"tacct", lines.lines}
                    .set("mlednamet", heading(account))
                    .set("account", trimmedRight(account.glno))
                    .set("sdate", range.first)
                    .set("fdate", range.last),
                [&](std::size_t pages) { recaption(progress, caption + ", page " + std::to_string(pages) + hint); });
            // Tested once the account is laid out, so no report is cut off in the middle. The
            // accounts finished so far are still printed after the loop.
            if (escape.pressed())
                break;
        }
    }
    station().printTo(target, reports); // with the binding gone, as the preview and the print dialog want the user
    accounts_.goTo(current);
}

// Searches the rows of the group shown; with `withBalanceOnly`, accounts whose balance is zero are
// left off the list. If nothing is chosen, or the number is not found, the cursor returns to the
// row it was on.
void ChartEditor::find(bool withBalanceOnly)
{
    if (!accounts_.hasRow())
        return;
    std::vector<Gl> rows = accounts_.rows();
    if (withBalanceOnly)
        std::erase_if(rows, [](const Gl& account) { return account.balance == 0; });
    const RowId current = accounts_.key();
    const std::optional<Gl> chosen = browseAccounts(rows);
    if (!chosen || !accounts_.find(col(&Gl::glno) == Term(chosen->glno)))
        accounts_.goTo(current);
}

// Offers the whole chart, whatever group an open editor shows. The result is the account's number,
// or an empty string without a choice.
std::string browgl(Workstation& station)
{
    const std::optional<Gl> chosen = browseAccounts(station.db().from(gl).all());
    return chosen ? chosen->glno : "";
}

// Asks until it has a number in the range that no account uses; closing the dialog is the way out
// and gives an empty string. The number is not reserved, as nothing is stored here.
std::string getmseq(Workstation& station, const screens::LedgerRange& range)
{
    const std::string text =
        "Enter the ledger number from " + std::to_string(range.low) + " to " + std::to_string(range.high);
    for (;;) {
        std::int64_t number = 0;
        const Field box = field(number).named("Ledger Number").accept([&](Value& value) {
            const std::int64_t typed = value.as<std::int64_t>();
            // Zero is the box's starting value, so it is let through to keep the box from being
            // refused before anything is typed. The loop then asks again.
            return typed == 0 || (range.low <= typed && typed <= range.high);
        });
        if (!dialog("Enter Ledger Number", Column{Label{range.caption}.bold(), Label{text}, box}))
            return "";
        if (number == 0)
            continue;
        // Compares by value, so an account stored with blanks around its number still counts as
        // taken.
        if (station.db().from(gl).where(val(col(&Gl::glno)) == number).exists()) {
            complain("Number already exists!", "Try Again!");
            continue;
        }
        return std::to_string(number);
    }
}

} // namespace talvs::ledger
