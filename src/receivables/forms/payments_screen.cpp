/*
 * Lets the user enter payments, credits, discounts and charges against open invoices, client by
 * client, and post them in one batch. The grid `entries_` holds either one client's invoices or
 * the batch itself, as `showsBatch_` tells, while `pending_` holds the marked rows that are out of
 * sight. Rows travel between the two: `moveMarkedToBatch` takes them out of the grid, `showBatch`
 * puts them back. Finding a client, saving, restoring and posting all start with that move, since
 * marked rows would otherwise be lost when the grid is refilled.
 */
#include "receivables/forms/payments_screen.h"

#include "data/clients.h"
#include "data/code_tables.h"
#include "receivables/forms/prompts.h"
#include "receivables/tables.h"
#include "shell/dates.h"
#include "shell/locators.h"

namespace talvs::receivables {
namespace {

constexpr auto screenName = "Select Client Invoices To Pay/Credit";

std::string captionOf(const std::string& name, const std::string& number)
{
    return trimmed(name) + " -- " + trimmed(number);
}

bool confirmReplacing(const Entries& saved)
{
    // Needs at least one saved entry, as it names the client of the first.
    return confirm("A batch from another window or user is already saved (invoices: " + std::to_string(saved.size()) +
                       ", first client: " + saved.front().c_name + ").\nDo you want to replace it?",
                   "Save Work?", Preselect::Second);
}

} // namespace

PaymentsScreen::PaymentsScreen(Workstation& station)
    : Screen(station, screenName), saved_(db()), date_(today()), caption_(screenName)
{
    // The title follows the current row, because in the batch neighbouring rows may belong to
    // different clients. Without a row it falls back on the caption.
    setTitle([this] { return entries_.hasRow() ? captionOf(entries_->c_name, entries_->number) : caption_; });
    setContents(Column{finders(), grid(), figures(), commands()});
    setOpeningSize(1120, 660);
}

Item PaymentsScreen::finders()
{
    // The marked rows are moved before the search opens. A search that is given up therefore
    // leaves an empty grid, with the marks kept in the batch.
    const auto findClient = [this](By by) {
        moveMarkedToBatch();
        const Pick client = locclient(*this, client_, by);
        loadClient(client ? std::optional(client->number) : std::nullopt);
    };
    const auto findInvoice = [this] {
        moveMarkedToBatch();
        loadClient(locateinv(*this));
    };
    // The comma expression stores what `within90Days` returns and then accepts it, so the date may
    // be replaced but is not refused here.
    const auto questionFarDate = [this](Value& typed) { return typed = within90Days(*this, typed.date()), true; };
    const auto heading = [this] { return showsBatch_ ? "Pending batch" : client_.empty() ? "" : caption_; };
    return Row{
        searchButton("&Find Client", findClient),
        Button{"Find &Invoice", findInvoice}.onRightClick("The same, and set DATE back to today",
                                                          [=, this] { date_ = today(), findInvoice(); }),
        Label{heading}.heading(), Stretch{},
        Fields{{"DATE", postingDateField(*this, field(date_).tip("The posting date").acceptChange(questionFarDate))}}};
}

Item PaymentsScreen::grid()
{
    // The entry is completed before the totals are taken, so that they include what the completion
    // fills in.
    const auto marked = [this] {
        entries_.edit(completeEntry);
        retotal();
    };
    const auto amount = [](const char* heading, const ColumnRef& stored) { return column(heading, stored).atLeast(0); };
    const auto codes = [](CodeRange range) { return range.holds(&TransactionCode::code); };
    // An empty grid does not mean that nothing is marked: rows from earlier clients may be
    // waiting, and their number is given so that they are not forgotten.
    const auto whenEmpty = [this]() -> std::string {
        if (showsBatch_)
            return "No invoices are marked for posting.";
        return pending_.empty() ? "Find a client or an invoice."
                                : "Invoices waiting in the batch: " + std::to_string(pending_.size()) +
                                      ". Find the next client, or post them.";
    };
    // A marked row is locked except for its Pay box, so its amounts cannot change behind the
    // totals; it has to be unmarked first. The wash warns of a row whose balance has gone below
    // zero.
    return Grid{
        entries_,
        {column("Pay", &Arpayment::payit)
             .editable()
             .as(payBox_)
             .onChange(marked)
             .tip("Enter the amounts first: a marked row cannot be changed"),
         column("Invoice#", &Arpayment::invoicenbr).readOnly(), column("Balance", &Arpayment::mybalance).readOnly(),
         amount("Amount", &Arpayment::amount),
         codeColumn(paymentCode, codes(arcode::payments) && col(&TransactionCode::code) != arcode::fromCredit),
         column("CK#", &Arpayment::checknum), amount("W/Credit", &Arpayment::credit),
         amount("Discount", &Arpayment::tdiscount), codeColumn(discountCode, codes(discountCode.allowed)),
         amount("Charges", &Arpayment::addamount), codeColumn(chargeCode, codes(arcode::addedCharges)),
         column("Client", &Arpayment::c_name).readOnly().characters(18).visibleIf([this] { return showsBatch_; })}}
        .editableIf([](const Arpayment& entry) { return !entry.payit; })
        .rowWash([](const Arpayment& entry) { return entry.tbalance() < 0 ? Tone::Alert : Tone::Normal; })
        .whenEmpty(whenEmpty)
        .afterSort([this] { entries_.first(); });
}

GridColumn PaymentsScreen::codeColumn(const CodeKind& kind, Term offered)
{
    // A code that the check refuses is blanked as well, so no invalid text is left in the cell.
    // `offered` narrows the pick list alone: a typed code is held to the range of its kind.
    const auto isInRange = [&kind](Value& code) {
        if (guard("Code", [&] { kind.check(code.text()); }))
            return true;
        code = "";
        return false;
    };
    return column("Code", kind.member)
        .accept(isInRange)
        .enabledIf([](const Arpayment& entry) { return !entry.payit; })
        .onRightClick("Pick the " + std::string(kind.name) + " code",
                      [this, &kind, offered] { pickCode(kind, offered); });
}

Item PaymentsScreen::figures()
{
    // With a credit balance of 500.00 and 120.00 of it used in the totals, 380.00 is available.
    // Below zero the figure turns to the alert tone. The batch shows 0, as its rows may belong to
    // several clients and no single balance applies.
    const auto available = [this] { return showsBatch_ ? 0 : credit_ - totals_.credit; };
    return Row{Group{"This invoice",
                     Fields{{"INVOICE #", shown([this] { return entries_->invoicenbr; }).limit(10).blankZero()},
                            {"Charges", shown([this] { return entries_->tcharges(); })},
                            {"Payments", shown([this] { return entries_->tpaid(); })},
                            {"Balance", shown([this] { return entries_->tbalance(); })}}},
               Group{"All listed invoices", Fields{{"Charges", shown([this] { return totals_.charges(); })},
                                                   {"Payments", shown([this] { return totals_.payments(); })},
                                                   {"Balance", shown([this] { return totals_.balance(); })},
                                                   {"Credit Avl", shown(available).tone([available] {
                                                        return available() < 0 ? Tone::Alert : Tone::Normal;
                                                    })}}},
               Group{"Marked invoices", Fields{{"Amount Of Check", shown([this] { return totals_.check; })},
                                               {"Amount Of Discount", shown([this] { return totals_.discount; })},
                                               {"Amount Of Charges", shown([this] { return totals_.added; })},
                                               {"Amount Of Credit", shown([this] { return totals_.credit; })}}}};
}

Item PaymentsScreen::commands()
{
    // The Credit button adds the result of `adjustCredit` to `credit_`, so the available credit is
    // right without loading the client again.
    return Row{
        Button{"Pay &All Unpaid Invoices", [this] { markAll(true); }}.onRightClick("Unmark them all",
                                                                                   [this] { markAll(false); }),
        Button{"&Credit", [this] { credit_ += adjustCredit(*this, client_); }}
            .tip("Add to the client's credit balance")
            .needs(Right::ArCredit),
        Button{"Repor&t", [this] { printEntries(); }}.tip("Print the list"),
        Stretch{},
        Button{"A&ll Posted", [this] { moveMarkedToBatch(), showBatch(); }}.tip("Show every invoice marked so far"),
        Button{"&Save", [this] { save(); }}.tip("Keep the batch for later, without posting it"),
        Button{"&Restore", [this] { restore(); }}.tip("Bring the saved batch back"),
        Button{"&Post Transactions", [this] { post(); }}.primary()};
}

void PaymentsScreen::show(const Entries& entries)
{
    // The sort order of the previous list is dropped first, so the new rows appear in the order
    // given.
    entries_.setOrder({});
    entries_.assign(entries);
    retotal();
}

void PaymentsScreen::moveMarkedToBatch()
{
    // Unmarked rows are not copied and go when the grid is emptied, along with amounts typed in
    // them. A second call in a row adds nothing, because the grid is empty by then.
    std::ranges::copy_if(entries_.rows(), std::back_inserter(pending_), &Arpayment::payit);
    showsBatch_ = false;
    show({});
}

void PaymentsScreen::loadClient(const std::optional<std::string>& number)
{
    // Without a number, the current client and its credit stay as they are.
    if (!number || number->empty())
        return;
    client_ = *number;
    const std::optional<Arcustmr> client = findClient(db(), client_);
    credit_ = client ? client->parpay : 0;
    if (client)
        caption_ = captionOf(client->name, client->number);
    // `pending_` is handed over too, so the marked rows must have been moved before this call.
    show(openInvoices(db(), client_, pending_));
    refresh();
    // The totals are those that `show` has just taken, so this test must follow it.
    if (totals_.balance() == 0)
        inform("This Client Has No Balance Due!", "Zero Balance!");
    if (entries_.hasRow())
        payBox_.focus();
}

/// The batch's rows stand in the grid until they are moved again.
void PaymentsScreen::showBatch()
{
    showsBatch_ = true;
    client_.clear();
    credit_ = 0;
    caption_ = screenName;
    // The exchange leaves `pending_` empty, so a row is never in both places and cannot be posted
    // twice. A row unmarked while the batch is on show drops out at the next move.
    show(std::exchange(pending_, {}));
}

void PaymentsScreen::pickCode(const CodeKind& kind, const Term& offered)
{
    const std::optional<std::string> code = getarcode(db(), offered, (*entries_).*kind.member);
    if (!code)
        return;
    // The plain payment code is a shortcut: it pays the balance, clears the credit and the charge,
    // and marks the row. Another payment code empties the amount for the user to type, while a
    // discount or charge code is just stored.
    entries_.edit([&](Arpayment& entry) {
        entry.*kind.member = *code;
        if (*code == arcode::payment) {
            payBalance(entry);
            entry.credit = entry.addamount = 0;
            entry.payit = true;
        } else if (kind.member == paymentCode.member) {
            entry.amount = 0;
        }
    });
    retotal();
}

void PaymentsScreen::markAll(bool marked)
{
    entries_.editAll([marked](Arpayment& entry) {
        // Amounts that the user has typed are kept: the balance is paid only on unmarked rows with
        // nothing entered. Unmarking clears the mark and leaves the amounts.
        if (marked && !entry.payit && hasNothingEntered(entry))
            payBalance(entry);
        entry.payit = marked;
    });
    retotal();
}

void PaymentsScreen::printEntries()
{
    // Sorted by client name and number before the rows are read, so a batch prints client by
    // client. The grid keeps this order afterwards.
    entries_.setOrder({&Arpayment::c_name, &Arpayment::number});
    print(paymentList(db(), entries_.rows(), date_));
}

void PaymentsScreen::save()
{
    if (!confirm("Are you sure you want to save?", "Save Work?"))
        return;
    moveMarkedToBatch();
    // `pending_` is not cleared after saving, so the same batch can still be shown and posted from
    // this window.
    if (saved_.save(pending_, confirmReplacing))
        notify("The batch has been saved.");
}

void PaymentsScreen::restore()
{
    if (!confirm("Are you sure you want to restore?", "Restore Work?"))
        return;
    // A saved batch takes the place of `pending_`, including the rows moved there a line before;
    // the two are not joined. If nothing was saved, the pending rows are kept and shown.
    Entries restored = saved_.restore();
    moveMarkedToBatch();
    if (!restored.empty())
        pending_ = std::move(restored);
    showBatch();
}

void PaymentsScreen::post()
{
    if (!confirm("Are you sure you want to post these transactions?", "Attention"))
        return;
    // The right is checked before any row moves, so a refusal leaves the grid as it was.
    require(Right::PostArTransactions);
    // Moving and then showing gathers earlier clients' rows and the current marks in the grid.
    // With 3 rows waiting and 2 of 4 marked on screen, 5 are posted and the 2 unmarked ones are
    // left out.
    moveMarkedToBatch();
    showBatch();
    // The grid is cleared after this call and not before: if posting throws, the batch is still on
    // the screen. The count in the message also has to be read before the clearing.
    postPayments(db(), entries_.rows(), date_);
    notify("Invoices posted: " + std::to_string(entries_.count()));
    showsBatch_ = false;
    show({});
}

} // namespace talvs::receivables
