/*
 * Runs the screens for writing AP checks by hand, choosing the invoices a check pays and editing
 * the deductions owed to a payee. CheckWriter works through one cursor, checks_, which its boxes,
 * buttons and find list share, so moving it changes what they show and act on. Adding a check goes
 * from a payee pick to a modal InvoiceSelectionView, whose closing hands its selection to
 * finishAdd. In that view selection_ holds the state and the grid shows copies, so a change goes
 * to selection_ first and show() then copies it back.
 */
#include "payables/forms/check_writer.h"

#include "checkrun/advance_checks.h"
#include "checkrun/amount_words.h"
#include "data/banking.h"
#include "data/deductions.h"
#include "payables/check_queue.h"
#include "platform/core/text.h"
#include "platform/forms/end_stops.h"
#include "shell/dates.h"
#include "shell/locators.h"
#include "shell/screens/payables.h"

namespace talvs::payables {

CheckWriter::CheckWriter(Workstation& station, RowId start) : Screen(station, "Check Writer")
{
    setContents(Column{check(), Row{payee(), options()}.shares({3, 2}), commands()});
    if (start == 0 || !checks_.goTo(start))
        checks_.first();
    // Set only after the first positioning above, so opening leaves digitsShown_ true and the sum
    // line starts in digits. A later move switches it to words.
    checks_.onMove([this] { digitsShown_ = false; });
    onActivate([this] { checks_.requery(); });
    setOpeningSize(1000, 700);
}

Item CheckWriter::check()
{
    // An emptied date becomes today, and a typed one is replaced by what within90Days returns. The
    // result goes back through typed, and the true accepts it.
    const auto checkDate = [this](Value& typed) {
        typed = typed.empty() ? today() : within90Days(*this, typed.date());
        return true;
    };
    return Group{
        "",
        Fields{{"Check Number", box(&Acccheck::cknumber).trimmed()},
               {"Check Date", postingDateField(*this, box(&Acccheck::ckdate).acceptChange(checkDate)).as(dateBox_)},
               {"Amount", box(&Acccheck::amount).characters(12).onLeave([this] { digitsShown_ = false; })}}
            .across(3),
        Label{[this] { return amountInWords(); }}.bold().named("Words"),
        Fields{{"", shown([this] {
                        if (!checks_.hasRow())
                            return std::string();
                        // digitsShown_ starts true and is only ever turned off: by leaving the
                        // amount, by a move or by finishAdd. From then on this box repeats the
                        // words of the label above.
                        return digitsShown_ ? checkrun::sumLine(checks_->amount) : amountInWords();
                    }).named("THE SUM OF")}},
        Fields{{"Memo", box(&Acccheck::desc).lines(7).fixedPitch()}}};
}

std::string CheckWriter::amountInWords() const
{
    if (!checks_.hasRow())
        return "Press Add to write a check.";
    return "THE SUM OF " + checkrun::num2word(checks_->amount, [](const std::string& text, const std::string& title) {
               warn(text, title);
           });
}

Item CheckWriter::payee()
{
    // The name is looked up in cacct by the check's account number, not taken from the check's own
    // bank_name. A number with no account there shows as blank.
    const auto bankName = [this] {
        if (!checks_.hasRow())
            return std::string();
        const auto account = db().find(cacct, &Cacct::number, std::string(checks_->bank_acct));
        return account ? std::string(account->name) : std::string();
    };
    return Group{
        "Pay To",
        Fields{{"Name", box(&Acccheck::name).skipped()},
               {"Address1", box(&Acccheck::addr1).skipped()},
               {"Address2", box(&Acccheck::addr2).skipped()},
               {"City, St, Zip", box(&Acccheck::city).skipped().characters(20),
                box(&Acccheck::state).upperCase().skipped().named("State"), box(&Acccheck::zip).skipped().named("Zip")},
               {"Bank", box(&Acccheck::bank_acct).readOnly(), shown(bankName).named("Bank Name").characters(26)}}};
}

// void_ is the flag behind the invoice-when-paid tick. That tick is read-only: a double click on
// it, or the button beside it, leads to invoiceWhenPaid, which acts only while the flag is set.
Item CheckWriter::options()
{
    return Group{"Check",
                 Button{"?", [this] { chooseBank(); }}
                     .needs(Right::ApCheckBank)
                     .needsRow(checks_)
                     .tip("Draw the check on another account"),
                 tick("Invoice when paid (Expenses only!)", checks_, &Acccheck::void_)
                     .readOnly()
                     .onDoubleClick([this] { invoiceWhenPaid(); })
                     .tip("Double click to enter the invoice's amount and number"),
                 Button{"Invoice Amount/Number", [this] { invoiceWhenPaid(); }}.needsRow(checks_).enabledIf(
                     [this] { return checks_.hasRow() && bool(checks_->void_); }),
                 tick("Check Printed", checks_, &Acccheck::printit)
                     .enabledWith(Right::ApCheckPrinted)
                     .tip("Check has been paid/Printed to paper"),
                 tick("Print Memo", checks_, &Acccheck::ptext).tip("Include Memo on check")};
}

Item CheckWriter::commands()
{
    return Row{
        navigatorStoppingAtEnds(checks_).tips({"First Record", "Previous Record", "Next Record", "Last Record"}),
        Stretch{},
        Button{"Add", [this] { add(); }}
            .primary()
            .tip("Left click to add a check -- Right click to create transactions")
            .onRightClick("Create transactions",
                          [this] {
                              // This right belongs to the right click alone, so it is asked for
                              // here and not set on the button, where it would bar a plain Add as
                              // well.
                              require(Right::ApCheckPayments);
                              open(screens::apinppay);
                          }),
        Button{"Del", [this] { erase(); }}.needsRow(checks_).tip("Delete this check"),
        Button{"Find", [this] { find(); }}.needsRow(checks_).tip("Locate a check"),
        Button{"AP", [this] { open(screens::payable_from_check_writer, checks_->number); }}.needsRow(checks_).tip(
            "View the Master Payable Record"),
        Button{"List", [this] { deductionList(); }}.needsRow(checks_).tip("View/Print Employee list for this check"),
        CloseButton{}};
}

// Only collects the answers: confirmation, payee, then invoices. The check is written when the
// invoice view closes and finishAdd runs, so backing out of the first two steps leaves the queue
// as it was.
void CheckWriter::add()
{
    if (!confirm("Are your sure you want to add a new check?", "Add a check?"))
        return;
    const std::vector<CheckPayee> payees = checkPayees(db());
    std::vector<Apcustmr> offered;
    for (const CheckPayee& payee : payees)
        offered.push_back(payee.payee);
    const std::optional<Apcustmr> chosen =
        Picker{"Select Account ",
               offered,
               {column("Name", &Apcustmr::name).characters(32), column("Number", &Apcustmr::number),
                column("City", &Apcustmr::city).characters(16), column("Bank", &Apcustmr::bank_name).characters(20)}}
            .closingSelects()
            .pick();
    if (!chosen)
        return;
    // Goes back from the picked row to its full CheckPayee, which writeCheck needs. The
    // dereference rests on the pick coming from offered, and so from payees.
    const CheckPayee payee =
        *std::ranges::find_if(payees, [&](const CheckPayee& offer) { return offer.payee.rowId == chosen->rowId; });
    InvoiceSelectionView& selection = openModal<InvoiceSelectionView>(std::string(payee.payee.number));
    // The payee is captured by value because add() may have returned before the view closes. The
    // selection is read from the view itself, so this handler must run while the view still
    // exists.
    selection.onClose([this, payee, &selection] { finishAdd(payee, selection.selection()); });
}

// Runs on every close of the invoice view, which has no separate cancel. The rows are reread
// before goTo so that it can find the new check, and lock() then applies to that row.
void CheckWriter::finishAdd(const CheckPayee& payee, const InvoiceSelection& selection)
{
    const std::optional<Acccheck> written = writeCheck(db(), payee, selection, today());
    checks_.requery();
    if (!written)
        return;
    checks_.goTo(written->rowId);
    checks_.lock();
    digitsShown_ = false;
    dateBox_.focus();
}

void CheckWriter::erase()
{
    if (!confirm("Are you sure you want to delete this check?", "Delete This Check?"))
        return;
    checks_.remove();
    // Removing a check can leave the cursor on no row, and the first check then becomes current.
    // If the queue is now empty, the label shows the prompt from amountInWords instead.
    if (!checks_.hasRow())
        checks_.first();
}

// The list runs on checks_ itself, not on a cursor of its own. The row selected there is therefore
// the check that the writer shows afterwards, and edits in the grid change the same records.
void CheckWriter::find()
{
    Form list("Accounts Payable Checks");
    CellHandle numberCell;
    list.setContents(Column{
        Grid{checks_,
             {column("Done", &Acccheck::printit).editable(),
              buttonColumn("Print", "Print",
                           [this, &numberCell] {
                               require(Right::PrintApChecks);
                               // The number is text and goes through val, so 1 is the lowest that
                               // prints. Anything that reads as 0 or less puts the cursor in the
                               // CK # cell and prints nothing.
                               if (val(checks_->cknumber).whole() <= 0) {
                                   numberCell.focus();
                                   return;
                               }
                               printFromList();
                           }),
              column("Name", &Acccheck::name).editable().characters(30), column("Amount", &Acccheck::amount).editable(),
              column("CK #", &Acccheck::cknumber).editable().trimmed().as(numberCell)}}
            .unsorted()
            .rows(12),
        Row{Stretch{}, CloseButton{}},
    });
    list.setOpeningSize(720, 420);
    list.exec();
}

void CheckWriter::printFromList()
{
    // A copy, so the row id, number and date handed to the print belong to the check on which
    // Print was pressed, whatever the cursor does while the target is asked for.
    const Acccheck current = *checks_;
    const PrintTarget target = askPrintTarget();
    if (target.isNowhere())
        return;
    ApCheckPrint run = ApCheckPrint::single(db(), current.rowId, val(current.cknumber).whole(), current.ckdate, target);
    // record is told whether the print went out, so it has to follow printTo. The requery then
    // brings what it changed into the list.
    run.record(printTo(target, run.report()).printed);
    checks_.requery();
}

// Number and name are set in one edit, so the check does not pair one account's number with
// another's name. It reads the current check at once, which is why its button needs a row.
void CheckWriter::chooseBank()
{
    const Pick chosen = locbank(*this, checks_->bank_acct);
    if (!chosen)
        return;
    checks_.edit([&](Acccheck& check) {
        check.bank_acct = chosen->number;
        check.bank_name = chosen->name;
    });
}

void CheckWriter::invoiceWhenPaid()
{
    // The button is already disabled in these cases, but the double click on the tick leads here
    // without that condition.
    if (!checks_.hasRow() || !checks_->void_)
        return;
    Form dialog("Enter Invoice Amount/Number");
    dialog.setContents(
        Column{Fields{{"Amount", field(checks_, &Acccheck::ainvamt)}, {"#", field(checks_, &Acccheck::invoicenbr)}},
               Row{Stretch{}, OkButton{}}});
    dialog.exec();
}

void CheckWriter::deductionList()
{
    // Copied because this function may end before the list closes. The copy supplies both the
    // printout and the row to return to.
    const Acccheck current = *checks_;
    DeductionList& list = openModal<DeductionList>(std::string(current.number));
    list.onClose([this, current] {
        if (confirm("Do you want to print this list?", "Print List"))
            print(palist(db(), current));
        checks_.goTo(current.rowId);
    });
}

InvoiceSelectionView::InvoiceSelectionView(Workstation& station, const std::string& payee)
    : Screen(station, "Select Invoices To Pay"), selection_(InvoiceSelection::of(station.db(), payee))
{
    // stmtprc is the tick for paying an invoice. An amount can be typed only while it is off, so a
    // ticked row has to be unticked before its amount changes.
    const auto ticked = [](const SelectionRow& row) { return bool(row.stmtprc); };
    setContents(Column{Grid{rows_,
                            {column("Pay", ticked,
                                    [this](const Value& on) {
                                        // The row id is noted first because show() replaces the
                                        // rows of the list, after which the cursor has to be put
                                        // back on the same invoice.
                                        const RowId row = rows_->rowId;
                                        selection_.tick(current(), on.flag());
                                        show(row);
                                    })
                                 .editable(),
                             column("Invoice#", &SelectionRow::invoicenbr).readOnly(),
                             column("Balance", &SelectionRow::am_paid).readOnly(),
                             // An overpaid invoice's amount is below zero, and lowers the check.
                             column("Amount", &SelectionRow::amount)
                                 .withSign()
                                 .editableIf([](const SelectionRow& row) { return !row.stmtprc; })
                                 .accept([this](Value& typed) {
                                     const RowId row = rows_->rowId;
                                     selection_.setAmount(current(), typed.number());
                                     show(row);
                                     return true;
                                 }),
                             column("Trans Date", &SelectionRow::transdate).readOnly(),
                             column("Due Date", &SelectionRow::duedate).readOnly(),
                             column("Comment", &SelectionRow::comment).readOnly().characters(24)}}
                           .named("Invoices")
                           .whenEmpty("This payee has no open invoice.")
                           .afterSort([this] { rows_.first(); }),
                       figures(),
                       Row{Button{"Pay All Unpaid Invoices",
                                  [this] {
                                      // An empty list gives 0, which matches no invoice, so show()
                                      // falls back to the first row.
                                      const RowId row = rows_.hasRow() ? rows_->rowId : 0;
                                      selection_.payAll();
                                      show(row);
                                  }}
                               .tip("Right click to clear every tick")
                               .onRightClick("Clear every tick",
                                             [this] {
                                                 const RowId row = rows_.hasRow() ? rows_->rowId : 0;
                                                 selection_.clearAll();
                                                 show(row);
                                             }),
                           Button{"Split Overpayment", [this] { split(); }}.enabledIf(
                               [this] { return rows_.hasRow() && rows_->amount < 0; }),
                           Stretch{}, CloseButton{}}});
    show();
    setOpeningSize(1000, 560);
}

Item InvoiceSelectionView::figures()
{
    // Takes a pointer to a SelectionRow member, so one lambda serves the charges, payments and
    // balance of the current invoice, each 0 with no row. The check amount and the totals come
    // from selection_ and do not depend on the current row.
    const auto ofRow = [this](Decimal SelectionRow::*figure) {
        return shown([this, figure] { return rows_.hasRow() ? (*rows_).*figure : Decimal(); });
    };
    return Row{
        Fields{{"Amount Of Check", shown([this] { return selection_.amountOfCheck(); }).bold()}},
        Group{"TOTAL", Fields{{"Charges", shown([this] { return selection_.charges(); })},
                              {"Payments", shown([this] { return selection_.payments(); })},
                              {"Balance", shown([this] { return selection_.balance(); })}}
                           .across(3)},
        Group{"INVOICE #",
              Fields{{"Invoice", shown([this] { return rows_.hasRow() ? std::to_string(rows_->invoicenbr) : ""; })},
                     {"Invoice Charges", ofRow(&SelectionRow::tcharges)},
                     {"Invoice Payments", ofRow(&SelectionRow::tpaid)},
                     {"Invoice Balance", ofRow(&SelectionRow::tbalance)}}
                  .across(2)}};
}

// Turns the list's current row into an index into selection_, which tick, setAmount and split
// expect. The search goes by row id because sorting reorders the list only: with ids 11, 12 and 13
// in selection_ and 13 sorted to the top, that top row gives 2. The list must have a current row.
std::size_t InvoiceSelectionView::current() const
{
    const RowId row = rows_->rowId;
    const std::vector<SelectionRow>& rows = selection_.rows();
    return static_cast<std::size_t>(
        std::ranges::find_if(rows, [&](const SelectionRow& listed) { return listed.rowId == row; }) - rows.begin());
}

// Changes to selection_ have to end here, since the grid's copies do not follow it by themselves.
// With no row given, or one that has left the list, the first row becomes current.
void InvoiceSelectionView::show(std::optional<RowId> row)
{
    rows_.assign(selection_.rows());
    // The rows carry the ledger's row ids, which are not the keys that the list gives its copies.
    if (!row || !rows_.find(rowId() == *row))
        rows_.first();
}

void InvoiceSelectionView::split()
{
    if (!rows_.hasRow() || rows_->amount >= 0)
        throw Refusal("Not an overpayment!", "Error");
    if (!confirm("Are you sure you want to continue?", "Split This Overpayment?"))
        return;
    // The other invoices take the overpayment in the order that the list shows, however a heading sorted it.
    std::vector<RowId> shown;
    for (const SelectionRow& listed : rows_.rows())
        shown.push_back(listed.rowId);
    const RowId overpaid = rows_->rowId;
    selection_.split(db(), current(), shown);
    // The invoice that is still overpaid stays current; a settled one leaves the list, which goes to its first row
    // in the order that it shows.
    const bool stays =
        std::ranges::any_of(selection_.rows(), [&](const SelectionRow& row) { return row.rowId == overpaid; });
    show(stays ? std::optional(overpaid) : std::nullopt);
}

DeductionList::DeductionList(Workstation& station, const std::string& payee)
    : Screen(station, "Edit Employee Deduction List"),
      payee_(payee),
      list_(*this, aplist, {&Aplist::ded_name, &Aplist::ckdate}, col(&Aplist::apcode) == Term(payee))
{
    // An amount is below zero where a limit's excess went back to the employee.
    setContents(
        Column{Grid{list_,
                    {column("Employee #", &Aplist::ded_empnum), column("Name", &Aplist::ded_name).characters(28),
                     column("Date", &Aplist::ckdate), column("Text", &Aplist::ap_text).characters(24),
                     column("Amount", &Aplist::ded_amount).withSign()}}
                   .editable()
                   .whenEmpty("No deduction is owed to this payee."),
               Row{navigatorStoppingAtEnds(list_), SortBar{list_}, Stretch{},
                   Button{"Add",
                          [this] {
                              // The new record starts with only the payee's code filled in.
                              // Without that code it would not match the list's filter on apcode
                              // and would not show here.
                              if (confirm("Are your sure you want to add a record?", "Add New Record?"))
                                  list_.append(Aplist{.apcode = payee_});
                          }}
                       .tip("Add an employee record"),
                   Button{"Del",
                          [this] {
                              if (confirm("Are your sure you want to erase this record?", "Erase this record?"))
                                  list_.remove();
                          }}
                       .needsRow(list_)
                       .tip("Delete employee's record"),
                   CloseButton{}}});
    list_.first();
    setOpeningSize(860, 480);
}

} // namespace talvs::payables
