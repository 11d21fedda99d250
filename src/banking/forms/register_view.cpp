/*
 * Shows one account's register in a grid, with the current row's details above it and buttons that
 * print, void and reconcile. Rows reach the cursor through restock, which reworks the balances
 * first, so the grid and the account balance agree. The detail fields read the cursor through
 * closures and so follow the current row. Voiding edits the rows in memory, while closing a
 * reconciliation reads them from the database again.
 */
#include "banking/forms/register_view.h"

#include "platform/forms/kit.h"
#include "shell/dates.h"
#include "shell/screens/banking.h"

namespace talvs::banking {
namespace {

using R = RegisterRow;

/// `cktransm`: the description of one register row, to read.
class DescriptionViewer : public Form {
public:
    explicit DescriptionViewer(std::string text) : Form("Transaction Description"), text_(std::move(text))
    {
        setContents(
            Column{shown([this] { return text_; }).lines(14).named("Description"), Row{Stretch{}, CloseButton{}}});
        setOpeningSize(560, 380);
    }

private:
    // Kept by the form itself, since the shown field's closure reads it for as long as the window
    // is up.
    std::string text_;
};

} // namespace

// An account that is not found still opens: it gets a record holding just the number, and the
// detail group is then titled "Transaction" for want of a name.
RegisterView::RegisterView(Workstation& station, const std::string& account)
    : Screen(station, "Bank Transactions"),
      account_(db().find(cacct, &Cacct::number, account).value_or(Cacct{.number = account}))
{
    restock(registerRows(db(), account));
    rows_.last();
    setContents(Column{currentRow(), rows(), buttons()});
    setOpeningSize(1100, 680);
}

// The balances are worked out before the move, since `rows` is given up to the cursor afterwards.
// Callers choose the current row themselves after this call.
void RegisterView::restock(std::vector<RegisterRow> rows)
{
    balance_ = rebalance(rows);
    rows_.assign(std::move(rows));
}

Item RegisterView::currentRow()
{
    // A row counts as a check when its transcode has the value 0. For other rows, and when no row
    // is current, the payee captions and fields stay blank.
    const auto onCheck = [this] { return rows_.hasRow() && val(rows_->transcode) == 0; };
    const auto ifCheck = [this, onCheck](const ColumnRef& column) {
        return shown([this, onCheck, column]() -> std::string {
            return onCheck() ? trimmed(rows_.get(column).text()) : std::string();
        });
    };
    const auto caption = [onCheck](const char* text) {
        return Label{[onCheck, text] { return onCheck() ? std::string(text) : std::string(); }}.tone(Tone::Muted);
    };
    const auto checkNumber = [this] { return rows_.hasRow() ? checkNumberShown(rows_->cknumber) : std::string(); };
    const auto zip = [this, onCheck]() -> std::string {
        if (!onCheck())
            return {};
        const std::string zip = trimmed(rows_->zip);
        // Nine digits such as 123456789 read 12345 6789; five or fewer characters are shown
        // unchanged.
        return length(zip) > 5 ? left(zip, 5) + " " + mid(zip, 5) : zip;
    };
    return Row{
        Group{account_.name.empty() ? std::string("Transaction") : trimmed(account_.name),
              Fields{{"Transdate", field(rows_, &R::ckdate).readOnly()},
                     {"Amount", field(rows_, &R::amount).readOnly()},
                     {Label{[checkNumber] { return checkNumber().empty() ? std::string() : std::string("Ck#"); }},
                      shown(checkNumber).named("Ck#").characters(12)},
                     {"", shown([this] { return rows_.hasRow() ? std::string(rows_->typelabel) : std::string(); })
                              .named("Type")
                              .characters(10)
                              .bold()},
                     {"Acct Balance", shown([this] { return balance_; }).named("Acct Balance")}}},
        Group{"Account", Fields{{caption("Name"), ifCheck(&R::name).named("Name").characters(36)},
                                {caption("Address1"), ifCheck(&R::addr1).named("Address1").characters(36)},
                                {caption("Address2"), ifCheck(&R::addr2).named("Address2").characters(36)},
                                {caption("City"), ifCheck(&R::city).named("City").characters(24), caption("State"),
                                 ifCheck(&R::state).named("State").characters(3), caption("Zip"),
                                 shown(zip).named("Zip").characters(11)}}},
    }
        .shares({2, 3});
}

Item RegisterView::rows()
{
    // Check numbers sort by ckorder, with cknumber deciding among equals. Any new sort makes the
    // last row current, as on opening.
    return Grid{rows_,
                {column("Date", &R::ckdate), column("Check #", &R::cknumber).sortedBy({&R::ckorder, &R::cknumber}),
                 column("Acct/Desc", &R::aname).characters(30),
                 column("Deposit", &R::amtdep)
                     .blankZero()
                     .onRightClick("the checks of the deposit", [this] { showDeposits(); }),
                 column("Check", &R::amtpaid).blankZero(), column("Balance", &R::currcrd), column("Clr", &R::cleared),
                 column("Des", &R::isdesc)}}
        .afterSort([this] { rows_.last(); })
        .whenEmpty("The account has no transactions.");
}

Item RegisterView::buttons()
{
    return Row{
        Button{"View Description", [this] { viewDescription(); }}.tip("The row's description").needsRow(rows_),
        Navigator{rows_}.evenWithoutRow().withoutRow([this] { return anyRows(); }),
        Stretch{},
        Button{"Print", [this] { print(); }}.tip("Print the rows of a period"),
        Button{"Void", [this] { voidCheck(); }}
            .tip("Void this posted AP check")
            .needs(Right::VoidBankCheck)
            .needsRow(rows_),
        Button{"Recon", [this] { reconcile(); }}
            .tip("Reconcile the account with a bank statement")
            .needs(Right::BankReconciliation),
    };
}

bool RegisterView::anyRows()
{
    if (rows_.rows().empty()) {
        complain("There are no records for this customer!", "Error");
        return false;
    }
    return true;
}

void RegisterView::viewDescription()
{
    DescriptionViewer viewer(rows_->desc);
    viewer.exec();
}

void RegisterView::print()
{
    const PrintTarget target = askPrintTarget();
    const std::vector<RegisterRow> rows = rows_.rows();
    const DateRange period = drange(station());
    // Both ends of the period are required. This is tested before the target, so a missing date is
    // refused even when nothing would be printed.
    if (period.first.empty() || period.last.empty())
        throw Refusal("Sorry no records or dates chosen!!!", "No Report To Generate");
    if (target.isNowhere())
        return;
    printTo(target, ckprt(account_, rows, period));
    rows_.first();
}

void RegisterView::voidCheck()
{
    // A copy, so that the row voided and the row taken out of the list are the same one, whatever
    // the cursor does during the questions.
    const RegisterRow row = *rows_;
    if (!row.canBeVoided()) {
        confirm("This transaction can not be voided automatically! - " + trimmed(row.transcode), "Void This Check");
        return;
    }
    if (!confirm("Are you sure you want to void this check?", "Void This Check"))
        return;
    // The qualifier is needed: inside the class the plain name finds this method. The void comes
    // before the print question, so printing nowhere drops the log and not the void.
    const VoidedCheck voided = banking::voidCheck(db(), account_, row);
    const PrintTarget target = askPrintTarget();
    if (!target.isNowhere())
        printTo(target, voidLog(voided.log));
    std::vector<RegisterRow> rows = rows_.rows();
    // The voided row leaves the list by its regrow, and restock then works out the balances
    // without a new read.
    std::erase_if(rows, [&](const RegisterRow& kept) { return kept.regrow == row.regrow; });
    restock(std::move(rows));
    rows_.first();
}

void RegisterView::reconcile()
{
    const Date ending = datepick(station(), today(), "Enter Ending Date From Bank Statement");
    // Back to the built order (date, then check number), whatever heading ordered the grid.
    std::vector<RegisterRow> rows = rows_.rows();
    rebalance(rows);
    rows_.setOrder({});
    // Passed as a copy, not moved: balanceOn reads the same rows below for the register balance at
    // the ending date.
    restock(rows);
    // The posting clears rows and adds the charges and interest, so the register is read again when it closes.
    open(screens::qreconcile,
         screens::ReconcileArgs{
             .account = trimmed(account_.number), .ending = ending, .registerBalance = balanceOn(rows, ending)},
         [this] {
             restock(registerRows(db(), account_.number));
             rows_.last();
         });
    rows_.last();
}

// Passes the current row's date but not its amount or number, so the window is asked for a day and
// not for one deposit. With no current row the click does nothing.
void RegisterView::showDeposits()
{
    if (rows_.hasRow())
        open(screens::deparcks, screens::DepositDay{.account = trimmed(account_.number), .day = rows_->ckdate});
}

} // namespace talvs::banking
