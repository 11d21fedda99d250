/*
 * Runs the bank transaction menu, its entry dialogs, the picker of checks to deposit and the list
 * of checks already deposited. A menu button hands its Kind to enter(), which opens an EntryDialog
 * and posts the result through postBankEntry() or postTransfer(). A deposit of checks asks for a
 * date, lets ChecksPicker collect row ids and passes them to depositChecks(). Both check lists
 * work on copies of stored rows and use `validrec` as their tick mark. The picker itself stores
 * nothing, while the deposited list stores an edited cell when it changes.
 */
#include "banking/forms/bank_menu.h"

#include "banking/forms/misc_check.h"
#include "banking/tables.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/ledger.h"
#include "platform/forms/kit.h"
#include "platform/printing/report.h"
#include "platform/store/query.h"
#include "shell/dates.h"
#include "shell/locators.h"
#include "shell/screens/banking.h"
#include "shell/workstation.h"

namespace talvs::banking {
namespace {

/// The family of entry dialogs: an amount against a ledger account, a transfer to another bank, and a check.
class EntryDialog : public Form {
public:
    // A null `accounts` makes this a transfer, which offers banks in place of ledger accounts. The
    // account is kept by reference, so the caller's object must outlive the dialog.
    EntryDialog(Workstation& station, const Cacct& account, Date date, std::string title, CodeRange codes,
                const AccountType* accounts, bool asCheck)
        : Form("Enter Transaction "),
          station_(station),
          account_(account),
          title_(std::move(title)),
          codes_(codes),
          accounts_(accounts)
    {
        entry_.date = date;
        // The title is only the starting text of the comment, and the user can type over it.
        entry_.comment = title_;
        const bool transfer = accounts == nullptr;
        std::vector<Labelled> fields{
            {"", shown([this] { return title_; }).named("Title").characters(30).bold()},
            {"Date", postingDateField(station, field(entry_.date).acceptChange([this](Value& date) {
                 // The comma first replaces the typed date with the one within90Days() returns and
                 // then accepts the change, so this handler turns no date down by returning false.
                 return date = within90Days(station_, date.date()), true;
             }))},
            {"Amount", field(entry_.amount).mask("-99,999,999.99").named("Amount")},
            {Button{"Select Transcode", [this, transfer, asCheck] { chooseCode(transfer || asCheck); }},
             shown([this] { return entry_.codeText; }).named("Code text").characters(30)},
            {Button{transfer ? "Select Receiving Bank" : "Select Ledger Account",
                    [this, transfer] { transfer ? chooseBank() : chooseLedger(); }},
             shown([this] { return entry_.ledger.name; }).named("Account name").characters(30)},
            {"Comment", field(entry_.comment, &Apsnpsht::comment).characters(40).named("Comment")},
        };
        if (asCheck)
            fields.push_back({"Check #", field(entry_.cknumber, &Apsnpsht::cknumber).characters(10).named("Check #"),
                              Button{"Print Check", [this] {
                                         // The writer gets the date, amount and number as they are
                                         // when the button is pressed. Printing does not post the
                                         // entry: "Post & Exit" still has to be pressed.
                                         MiscCheckWriter writer(station_, {.date = entry_.date,
                                                                           .amount = entry_.amount,
                                                                           .cknumber = entry_.cknumber});
                                         writer.exec();
                                     }}});
        setContents(Column{Fields(fields),
                           Row{Stretch{}, CancelButton{}, Button{"Post & Exit", [this] { accept(); }}.enabledIf([this] {
                                   return entry_.complete();
                               })}});
    }

    /// The entry, when "Post & Exit" closed the dialog.
    std::optional<BankEntry> ask()
    {
        // The entry is tested again, so the caller gets a complete one whichever way the dialog
        // was accepted.
        if (!exec() || !entry_.complete())
            return std::nullopt;
        return entry_;
    }
    /// The date as the dialog left it, posted or not.
    Date date() const { return entry_.date; }

private:
    void chooseCode(bool clearAccount)
    {
        // The old code goes before the list opens. Closing the list without a choice therefore
        // leaves no code text, and "Post & Exit" stays disabled until a code is picked.
        entry_.code.clear();
        entry_.codeText.clear();
        // For a transfer or a check the chosen account goes too and must be picked again after the
        // code. The plain amount dialog keeps it.
        if (clearAccount)
            entry_.ledger = {}, entry_.receiving = {};
        if (const Pick code = getnapcd(station_, bktrnscd, codes_)) {
            entry_.code = code->number;
            entry_.codeText = code->name;
        }
        refresh();
    }
    void chooseLedger()
    {
        // `accounts_` is null for a transfer, so this may run only in the other dialogs; the
        // constructor's button sees to that. Closing the list without a choice keeps the earlier
        // account.
        if (const Pick ledger = locgl(station_, entry_.ledger.number, *accounts_))
            entry_.ledger = *ledger;
        refresh();
    }
    void chooseBank()
    {
        entry_.receiving = {};
        Database db = station_.db();
        // Counts the accounts other than the sending one, so that the user is told at once when
        // there is nothing to choose from.
        if (db.from(cacct).where(col(&Cacct::number) != std::string(account_.number)).count() == 0)
            throw Refusal("You have only one bank in your system!", "No Other Bank!");
        if (const auto bank = locb(station_, account_.number)) {
            entry_.ledger = bank->account;
            entry_.receiving = bank->ledger;
        }
        refresh();
    }

    Workstation& station_;
    const Cacct& account_;
    std::string title_;
    CodeRange codes_;
    const AccountType* accounts_;
    BankEntry entry_;
};

} // namespace

// Reads the account once and keeps that copy for the life of the menu. A number that is not on
// file still gives an account, with nothing but the number filled in.
BankMenu::BankMenu(Workstation& station, const std::string& account)
    : BankMenu(station,
               [opened = station.db().find(cacct, &Cacct::number, account).value_or(Cacct{.number = account})] {
                   return opened;
               })
{
}

// `current` is called again for the heading and for each entry, so the menu follows a caller whose
// account changes while the menu is open.
BankMenu::BankMenu(Workstation& station, std::function<Cacct()> current)
    : Screen(station, "Bank Transaction"), current_(std::move(current)), date_(station.today())
{
    using Entry = std::pair<Kind, std::optional<Right>>;
    // A row holds the button's caption, the dialog's title and kind, the range of bank codes, the
    // ledger accounts on offer and the right that is needed, if any. The null in the transfer row
    // is what makes EntryDialog offer banks, so it must go together with Dialog::Transfer. A range
    // such as {198, 198} admits a single code.
    static const std::vector<Entry> kinds{
        Entry{{"Deposit From AR/Asset", "Deposit From AR", Dialog::Amount, bankcode::deposits, &accounts::assets}, {}},
        Entry{{"Deposit From AP", "Deposit From AP", Dialog::Amount, bankcode::depositsFromPayables,
               &accounts::liabilities},
              {}},
        Entry{{"Deposit From Investment", "Bank Deposit Investment", Dialog::Amount, bankcode::depositsFromInvestment,
               &accounts::equity},
              {}},
        Entry{{"Deposit Income", "Bank/Other Interest Income", Dialog::Amount, bankcode::income, &accounts::income},
              Right::DepositIncome},
        Entry{{"Bank Charges", "Bank Charges", Dialog::Amount, bankcode::charges, &accounts::expenses},
              Right::BankCharges},
        Entry{{"Same Office Bank Transfer", "Same Office Bank Transfer", Dialog::Transfer, bankcode::transfersOut,
               nullptr},
              Right::BankTransfer},
        Entry{{"Withdraw From Equity", "Withdraw From Equity", Dialog::Check, {198, 198}, &accounts::drawing},
              Right::WithdrawFromEquity},
        Entry{{"Check Direct To AP", "Check Direct To AP", Dialog::Check, {197, 197}, &accounts::liabilities},
              Right::CheckDirectToAp},
    };
    Items buttons;
    for (const auto& [kind, right] : kinds) {
        Button button = entryButton(kind);
        if (right)
            button.needs(*right);
        buttons.push_back(std::move(button));
    }
    setContents(Column{
        Label{[this] {
            const Cacct shown = current_();
            // Without an account the heading is empty, where the pattern would otherwise leave a
            // bare pair of parentheses.
            return isBlank(shown.number) ? std::string() : trimmed(shown.name) + " (" + trimmed(shown.number) + ")";
        }}.heading()
            .named("Account"),
        Group{"Entries", Column{std::move(buttons)}},
        Button{"Deposit from Checks", [this] { depositFromChecks(); }}.tip("Take received client checks to the bank")});
    setOpeningSize(380, 460);
}

Button BankMenu::entryButton(const Kind& kind)
{
    return Button{kind.caption, [this, kind] { enter(kind); }};
}

Cacct BankMenu::account() const
{
    Cacct current = current_();
    // Both callers ask for the account first, so without one they stop here before a dialog opens.
    if (isBlank(current.number))
        throw Refusal("There is no checking account on the Checking Accounts screen.", "No Account");
    return current;
}

void BankMenu::enter(const Kind& kind)
{
    // This copy serves the dialog and the posting alike, so the entry goes to the account for
    // which the dialog was opened, even if current_() would by now return another.
    const Cacct account = this->account();
    EntryDialog dialog(station(), account, date_, kind.title, kind.codes, kind.accounts, kind.dialog == Dialog::Check);
    const std::optional<BankEntry> entry = dialog.ask();
    // The date is taken over before the test for an entry, so a date changed in a cancelled dialog
    // still carries over to the next one.
    date_ = dialog.date();
    if (!entry)
        return;
    // A check is posted like a plain amount; only a transfer needs two rows.
    if (kind.dialog == Dialog::Transfer)
        postTransfer(db(), account, *entry);
    else
        postBankEntry(db(), account, *entry);
}

void BankMenu::depositFromChecks()
{
    const Cacct account = this->account();
    // The picker starts from today and not from the last date used, but its answer becomes the
    // starting date of later entries.
    const Date day = date_ = datepickf(station(), today());
    std::vector<RowId> ticked;
    {
        ChecksPicker picker(station(), account);
        // The result is not tested: whatever is ticked when the picker closes is deposited. With
        // nothing ticked, depositChecks() refuses because the total is zero. The block ends the
        // picker before the deposit starts to write.
        picker.exec();
        ticked = picker.ticked();
    }
    depositChecks(db(), account, ticked, day);
}

ChecksPicker::ChecksPicker(Workstation& station, const Cacct& account)
    : Screen(station, "Select Checks To Deposit"), account_(account)
{
    std::vector<DepositLine> lines;
    for (const Cashrecp& check : db().from(cashrecp).all()) {
        DepositLine line;
        // Copies the stored check into the line through its base, row id included, which ticked()
        // later hands back. The company name is not part of the check and is filled in below.
        static_cast<Cashrecp&>(line) = check;
        // Only the copy is cleared, so the list opens with nothing ticked whatever the table
        // holds.
        line.validrec = false;
        // One lookup for each check. When the client is not on file, the company name keeps its
        // default.
        if (const auto client = db().find(arcustmr, &Arcustmr::number, std::string(check.number)))
            line.company = client->name;
        lines.push_back(line);
    }
    checks_.assign(lines);
    checks_.first();
    setContents(
        Column{Grid{checks_,
                    {column("Yes", &DepositLine::validrec).editable(),
                     column("Check Info", &DepositLine::po_or_ref).readOnly(),
                     column("Amount", &DepositLine::amount).readOnly(),
                     column("Company Name", &DepositLine::company).readOnly().characters(30),
                     column("Transdate", &DepositLine::transdate).readOnly(),
                     column("Invoice", &DepositLine::invoicenbr).readOnly()}}
                   .whenEmpty("No received check waits for a deposit."),
               Row{Button{"All", [this] { tickAll(true); }}, Button{"None", [this] { tickAll(false); }},
                   Button{"Print", [this] { print(); }}, Stretch{}, Label{"Total Amount To Deposit"}.tone(Tone::Muted),
                   shown([this] { return total(); }).named("Total Amount To Deposit"), CloseButton{}}});
    setOpeningSize(820, 520);
}

std::vector<RowId> ChecksPicker::ticked() const
{
    std::vector<RowId> rows;
    // Only row ids are returned. depositChecks() reads the checks again by them, so the amounts in
    // this list do not decide what is posted.
    for (const DepositLine& line : checks_.rows())
        if (line.validrec)
            rows.push_back(line.rowId);
    return rows;
}

void ChecksPicker::tickAll(bool ticked)
{
    // The change is made on a copy that then replaces the whole list, and so the cursor is set on
    // the first row again.
    std::vector<DepositLine> lines = checks_.rows();
    for (DepositLine& line : lines)
        line.validrec = ticked;
    checks_.assign(lines);
    checks_.first();
}

void ChecksPicker::print()
{
    std::vector<DepositLine> lines = checks_.rows();
    // Takes the unticked lines out of the copy alone; the list on the screen keeps them.
    std::erase_if(lines, [](const DepositLine& line) { return !line.validrec; });
    const PrintTarget target = askPrintTarget();
    if (!target.isNowhere())
        printTo(target, ckdeposit(account_, lines));
    checks_.first();
}

Decimal ChecksPicker::total() const
{
    Decimal sum;
    // With checks of 100, 50 and 25 and the first two ticked, this gives 150.
    for (const DepositLine& line : checks_.rows())
        if (line.validrec)
            sum += line.amount;
    return sum;
}

// An account that is no longer on file is stood in for by its number, so its deposited checks can
// still be listed.
DepositedChecks::DepositedChecks(Workstation& station, const screens::DepositDay& deposit)
    : Screen(station, "Deposited Checks"),
      account_(db().find(cacct, &Cacct::number, deposit.account).value_or(Cacct{.number = deposit.account}))
{
    std::vector<DepositLine> lines;
    for (const Cashrecp& check : db().from(cashdep)
                                     .where(&Cashrecp::bank_acct, deposit.account)
                                     .where(&Cashrecp::transdate, deposit.day)
                                     .orderBy({&Cashrecp::number, &Cashrecp::invoicenbr})
                                     .all()) {
        DepositLine line;
        static_cast<Cashrecp&>(line) = check;
        // The list opens with each check ticked, so the total and the report cover the whole list
        // until the user takes a tick away. The ticks are not stored.
        line.validrec = true;
        if (const auto client = db().find(arcustmr, &Arcustmr::number, std::string(check.number)))
            line.company = client->name;
        lines.push_back(line);
    }
    checks_.assign(lines);
    checks_.first();
    // An edit goes to the deposited check, or for the company name to the client; the mark is the list's own.
    const auto store = [this](const ColumnRef& column) {
        // The handler outlives this call, so it takes the column by value. One handler is made for
        // each editable column of the check.
        return [this, column] {
            const DepositLine& line = *checks_;
            db().transaction([&] {
                // The check is read again inside the transaction, and only the edited column is
                // written, so what others have changed in its other columns stays. If the row is
                // gone, nothing is written.
                if (auto stored = db().reread(cashdep, line.rowId)) {
                    recordType<Cashrecp>()[column].set(*stored, checks_.get(column));
                    db().update(cashdep, *stored, {column});
                }
            });
        };
    };
    const auto storeName = [this] {
        const DepositLine& line = *checks_;
        // The client is found by the number on the line. When no client has that number, the
        // update touches nothing.
        db().from(arcustmr)
            .where(&Arcustmr::number, std::string(line.number))
            .update({{&Arcustmr::name, line.company}});
    };
    setContents(
        Column{Grid{checks_,
                    {column("Yes", &DepositLine::validrec).editable(),
                     column("Check Info", &DepositLine::po_or_ref).editable().onChange(store(&Cashrecp::po_or_ref)),
                     column("Amount", &DepositLine::amount).editable().onChange(store(&Cashrecp::amount)),
                     column("Company Name", &DepositLine::company).editable().onChange(storeName).characters(30),
                     column("Transdate", &DepositLine::transdate).editable().onChange(store(&Cashrecp::transdate)),
                     column("Invoice", &DepositLine::invoicenbr).editable().onChange(store(&Cashrecp::invoicenbr))}}
                   .whenEmpty("No check was deposited to this account on that day."),
               Row{Button{"Print", [this] { print(); }}, Stretch{}, Label{"Total Amount To Deposit"}.tone(Tone::Muted),
                   shown([this] { return total(); }).named("Total Amount To Deposit")}});
    setOpeningSize(820, 520);
}

void DepositedChecks::print()
{
    std::vector<DepositLine> lines = checks_.rows();
    // As in the picker, only ticked lines are printed, and the list on the screen is left as it
    // is.
    std::erase_if(lines, [](const DepositLine& line) { return !line.validrec; });
    const PrintTarget target = askPrintTarget();
    if (!target.isNowhere())
        printTo(target, ckdeposit(account_, lines));
}

Decimal DepositedChecks::total() const
{
    Decimal sum;
    // Adds up the list's own lines, so the sum follows the ticks and the amounts as edited here.
    for (const DepositLine& line : checks_.rows())
        if (line.validrec)
            sum += line.amount;
    return sum;
}

// Shared by the picker and the deposited list. It prints each line it is given, so the callers
// take out the unticked ones first.
Report ckdeposit(const Cacct& account, const std::vector<DepositLine>& checks)
{
    return Report{"ckdeposit", checks}
        .set("bankname", trimmed(account.name))
        .set("banknumber", trimmed(account.number));
}

} // namespace talvs::banking
