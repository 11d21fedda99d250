/*
 * Shows one client's ledger rows with the figures of the whole account and of the current row's
 * invoice. The constructor reads the account once and hands it to `show`, which replaces the rows
 * and both sets of figures together. The panels read those members through callbacks, so they
 * follow the current row and any later `show`. After an invoice has been edited elsewhere,
 * `rereadInvoice` brings that one row up to date in the copy and shows the account again.
 */
#include "receivables/forms/account_view.h"

#include "data/code_tables.h"
#include "receivables/forms/prompts.h"
#include "shell/dates.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/receivables.h"

namespace talvs::receivables {

AccountView::AccountView(Workstation& station, const Picked& client)
    : Screen(station, trimmed(client.name) + "-" + trimmed(client.number) + "  -- AR Transactions"),
      who_(client),
      client_(*this, arcustmr, {}, col(&Arcustmr::number) == client.number)
{
    // The figures for the invoice depend on the current row, so they are worked out again at each
    // move.
    rows_.onMove([this] { invoice_ = figuresOfInvoice(account_, rows_->invoicenbr); });
    {
        // The block ends the progress window's life before the contents are laid out.
        ProgressWindow progress;
        progress.phase("Retrieving Data -- Please Wait");
        // The first text wins if a code is listed twice.
        for (const TransactionCode& code : db().from(artrnscd).all())
            codeTexts_.try_emplace(code.code, code.text);
        std::vector<Artrans> account = readAccount(db(), client.number);
        // The panels and `show` read the current row without asking whether there is one, so an
        // empty account gets a blank row that carries just the client's number.
        if (account.empty())
            account.push_back({.number = client.number});
        show(std::move(account));
    }
    setContents(Column{Label{client.name}.heading(), transactions(),
                       Row{currentRow(), dates(), totals()}.shares({1, 0, 0}), buttons()});
    setOpeningSize(1100, 660);
}

Item AccountView::transactions()
{
    // Rows marked as payments are tinted. After a sort the view goes to the first row, and the
    // panels below go with it.
    return Grid{rows_,
                {column("Date", &Artrans::transdate),
                 column("Inv #", &Artrans::invoicenbr)
                     .blankZero()
                     .needs(Right::EditInvoice)
                     .onRightClick("Edit the invoice", [this] { editInvoice(); }),
                 column("Code", &Artrans::transcode), column("Amount", &Artrans::amount),
                 column("On Stm.", &Artrans::app_onstmt), column("Paid", &Artrans::paid),
                 column("PO", &Artrans::po_or_ref)}}
        .rowTone([](const Artrans& row) { return row.payment ? Tone::Good : Tone::Normal; })
        .afterSort([this] { rows_.first(); });
}

/// A payment shows the amounts of the invoice that it pays.
Item AccountView::currentRow()
{
    // On a payment row of 200.00 for an invoice of 1,000.00, Amt Due is 1,000.00, Amt Paid 200.00
    // and Balance 800.00. On the invoice row itself, with `am_paid` 300.00, the balance is 700.00.
    // A payment without an invoice row is set against a blank one.
    const auto owed = [this]() -> const Artrans& { return rows_->payment ? invoice_.billing : *rows_; };
    const auto paid = [this] { return rows_->payment ? rows_->amount : rows_->am_paid; };
    const auto stored = [this](const ColumnRef& column) { return field(rows_, column).readOnly(); };
    constexpr int textWidth = 18;
    // Looking up a code that has no text adds an empty entry to `codeTexts_`, so the box stays
    // blank and nothing fails.
    return Group{"Transaction",
                 Fields{{"Transdate", stored(&Artrans::transdate)},
                        {"Amt Due", shown([owed] { return owed().amount; })},
                        {"Invoice #", stored(&Artrans::invoicenbr)},
                        {"Sales Tax", shown([owed] { return owed().satax; })},
                        {"Po or Ref", stored(&Artrans::po_or_ref).characters(textWidth)},
                        {"Sub.Total", shown([owed] { return owed().amount - owed().satax; })},
                        {"Transcode", stored(&Artrans::transcode),
                         shown([this] { return codeTexts_[rows_->transcode]; }).named("Code text").characters(30)},
                        {"Amt Paid", shown(paid)},
                        {"Reference", stored(&Artrans::reference).characters(textWidth)},
                        {"Balance", shown([owed, paid] { return owed().amount - paid(); })}}
                     .across(2)};
}

Item AccountView::dates()
{
    const auto daysSince = [this](Date day) { return std::to_string(today() - day); };
    // The callbacks keep a reference to the figures, not a copy. They must therefore be given
    // members of the view, which `show` assigns to in place.
    const auto column = [](const char* heading, const AccountFigures& figures, std::function<std::string()> days) {
        return Group{heading, Fields{{"Payment Date", shown([&figures] { return figures.lastPayment; })},
                                     {"Charge Date", shown([&figures] { return figures.lastCharge; })},
                                     {"Days without payment", shown(std::move(days)).characters(5)}}
                                  .labelsAbove()};
    };
    // The two day counts start from different dates: the left one from the invoice's oldest unpaid
    // date, the right one from the account's last payment, with "N/A" when there has been none.
    return Row{column("This Invoice", invoice_, [=, this] { return daysSince(invoice_.oldestUnpaid); }),
               column("Last Invoice", whole_,
                      [=, this] { return whole_.lastPayment.empty() ? "N/A" : daysSince(whole_.lastPayment); })};
}

Item AccountView::totals()
{
    return Group{"Account", Fields{{"Charges", shown([this] { return whole_.charges; })},
                                   {"Payments", shown([this] { return whole_.payments; })},
                                   {"Balance", shown([this] { return whole_.balance(); })},
                                   {"Sales Tax", shown([this] { return whole_.salesTax; })},
                                   {"Credit", shown([this] { return client_->parpay; }).named("Credit balance")}}};
}

Item AccountView::buttons()
{
    const auto age = [this] {
        return "This clients oldest unpaid invoice was mailed " + std::to_string(today() - whole_.oldestUnpaid) +
               " days ago.";
    };
    return Row{Navigator{rows_},
               Label{age},
               Stretch{},
               tick("Do Not Service", client_, &Arcustmr::overcred).enabledWith(Right::DoNotService),
               Button{"C&redit", [this] { adjustCredit(*this, who_.number); }}
                   .tip("Add to the client's credit balance")
                   .needs(Right::ClientCredit),
               Button{"C&ollect", [this] { open(screens::arcollect, who_); }}
                   .tip("The collections log")
                   .needs(Right::ClientCredit),
               Button{"&Print", [this] { printTransactions(); }}};
}

void AccountView::show(std::vector<Artrans> account)
{
    ProgressWindow progress;
    // The account comes in by value because `rereadInvoice` passes `account_` itself: the move
    // then takes from a copy and not from the member that it replaces.
    account_ = std::move(account);
    whole_ = figuresOf(account_, progress);
    rows_.assign(account_);
    // Must come after the rows are assigned, since it asks the new current row for its invoice
    // number.
    invoice_ = figuresOfInvoice(account_, rows_->invoicenbr);
}

void AccountView::printTransactions()
{
    const PrintTarget target = askPrintTarget();
    // Giving up at the printer question ends it before a period is asked for.
    if (target.isNowhere())
        return;
    // The report gets the rows as the grid has them, so it follows the order chosen on the screen
    // and not that of `account_`.
    printTo(target, arprt(db(), who_.number, rows_.rows(), drange(*this)));
    rows_.first();
}

void AccountView::editInvoice()
{
    // The number is copied now because the callback runs later, when another row may be current.
    const std::int64_t number = rows_->invoicenbr;
    open(screens::einvedit, number, [this, number] { rereadInvoice(number); });
}

void AccountView::rereadInvoice(std::int64_t number)
{
    const auto edited =
        db().from(artrans).where(&Artrans::invoicenbr, number).where(&Artrans::transcode, arcode::invoice).first();
    // Both misses end as `end()`: the invoice is no longer in the ledger, or its row is not among
    // those read at opening. The view is then left as it was.
    const auto copy = edited ? std::ranges::find(account_, edited->rowId, &Artrans::rowId) : account_.end();
    if (copy == account_.end())
        return;
    // Just these three columns are brought over; the row's other columns, and the other rows, stay
    // as they were read at opening.
    copy->amount = edited->amount;
    copy->satax = edited->satax;
    copy->po_or_ref = edited->po_or_ref;

    // The list's copies are new after show(): the row is found again by the ledger row that it copies.
    const RowId current = rows_->rowId;
    // The whole account is shown again because a new amount changes the totals as well as the row.
    show(account_);
    rows_.find(rowId() == current);
}

} // namespace talvs::receivables
