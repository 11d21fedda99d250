/*
 * Shows one invoice for correction: a grid of its time lines, a PO number box and a panel of
 * totals. The lines are edited through the cursor lines_, while invoice_ works out the amounts and
 * stores them with the ledger entry. The panel reads totals_, which is replaced as a whole by what
 * invoice_ returns. An action that changes a line therefore ends in recompute(), or the panel and
 * the ledger would lag behind the grid. The run chosen at construction decides which table both
 * members work on.
 */
#include "invoicing/forms/invoice_editor.h"

#include "invoicing/forms/timecard_dialog.h"
#include "shell/locators.h"

namespace talvs::invoicing {
namespace {

// The constructor calls this for invoice_ and again for lines_, so that the amounts and the grid
// come from the same table.
const Table<Arinvrcd>& tableOf(EditedRun run)
{
    return run == EditedRun::Latest ? arinvrcd : arinvbak;
}

/// Picks a billing code; blank when none was pressed.
std::string loctrans()
{
    // Nine codes, laid out three to a row below. The second text of each pair is only the button's
    // tip; the first is what the caller gets.
    constexpr std::pair<const char*, const char*> codes[] = {{paycode::regular, "Regular"},
                                                             {paycode::overtime, "Overtime"},
                                                             {paycode::doubleTime, "Double time"},
                                                             {paycode::otherPay, "Other pay"},
                                                             {paycode::nonTaxable, "Non-taxable"},
                                                             {paycode::vacation, "Vacation"},
                                                             {paycode::sick, "Sick"},
                                                             {paycode::placement, "Permanent placement"},
                                                             {paycode::holiday, "Holiday"}};

    Form picker("Billing Codes");
    std::string picked;
    Items buttons;
    // Each button keeps its own copy of the code, as the loop variable is gone when it is pressed.
    // Capturing picked and picker by reference is enough, because exec() returns before they go
    // out of scope.
    for (const auto& [code, meaning] : codes)
        buttons.push_back(Button{code, [&, pressed = code] { picked = pressed, picker.accept(); }}.tip(meaning));
    picker.setContents(Tiles{3, buttons});
    picker.exec();
    return picked;
}

// The box keeps a reference, not the amount, so it follows totals_ when that is assigned anew.
// Pass only a member that outlives the window; a temporary would leave the reference dangling.
Field amountBox(const Decimal& amount)
{
    return shown([&amount] { return amount; });
}

} // namespace

// The order of the members in the class matters: totals_ calls invoice_, so invoice_ must be
// declared before it. The amounts are thus brought up to date in the database before the cursor on
// the lines is made.
InvoiceEditor::InvoiceEditor(Workstation& station, std::int64_t number, EditedRun run)
    : Screen(station, "Invoice Editor"),
      invoice_(db(), tableOf(run), number),
      totals_(invoice_.dototal()),
      lines_(*this, tableOf(run), {}, invoice_.timeLines())
{
    // Shows the number of the current line, but what is typed goes to changePurchaseOrder(), which
    // changes all the time lines of the invoice.
    const Field purchaseOrder =
        field([this] { return lines_->ponumber; }, [this](const Value& typed) { changePurchaseOrder(typed.text()); },
              lines_.type()[&Arinvrcd::ponumber])
            .characters(24)
            .needsRow(lines_);

    setContents(Column{
        Row{Label{[this] { return "Invoice " + std::to_string(invoice_.number()) + "   " + lines_->c_name; }}.heading(),
            Stretch{}, Fields{{"PO#", purchaseOrder}}},
        lines(run), lineButtons(), totals(run)});
    setOpeningSize(1080, 600);
    onOpen([this] { employee_.focus(); });
    onDeactivate([this] { recompute(); }); // the window behind may print the invoice, or move it to the history
    onClose([this] { recompute(); });
}

Item InvoiceEditor::lines(EditedRun run)
{
    return Grid{lines_,
                {column("Bill", &Arinvrcd::pay_bill).tip("Ticked: pay no bill. The line is printed but not charged."),
                 column("Employee Name", &Arinvrcd::emplname)
                     .as(employee_)
                     .onRightClick("Pick the employee", [this] { pickEmployee(); }),
                 column("Code", &Arinvrcd::transcode).onRightClick("Pick the code", [this] { pickCode(); }),
                 column("Hrs", &Arinvrcd::units).limit(9).places(2),
                 // A line's rates take a sign, so that a line can credit what another billed.
                 column("Bill Rate", &Arinvrcd::billrate).limit(12).places(2).withSign(),
                 column("Total", &Arinvrcd::tramt).readOnly(), column("Reference", &Arinvrcd::reference).characters(18),
                 column(run == EditedRun::Latest ? "Pay Rate" : "Payrate", &Arinvrcd::payrate).withSign(),
                 column("Staffer", &Arinvrcd::tookit).characters(10), column("Skillcode", &Arinvrcd::skillcode)}}
        .editable()
        .unsorted()
        .whenEmpty(run == EditedRun::Latest ? "This invoice has no lines."
                                            : "This invoice has no lines in the history. One of the latest run is "
                                              "edited under Invoice Processing.");
}

Item InvoiceEditor::lineButtons()
{
    // Makes a button's action from the function that finds the time, so that both clicks share the
    // check for a current line. Without a line there is nothing to look up.
    const auto showTime = [this](auto find) {
        return [this, find] {
            if (lines_.hasRow())
                openModal<TimecardDialog>(find(db(), *lines_));
        };
    };
    return Row{Button{"C&opy Card", [this] { copyLine(); }}, Button{"&Delete Card", [this] { deleteLine(); }},
               Button{"&Timecards", showTime(BilledTime::ofInvoiceLine)}
                   .tip("The timecard lines behind this line")
                   .onRightClick("The lines of the same pay run", showTime(BilledTime::ofPayRun)),
               Stretch{}, Button{"&Calculate", [this] { recompute(); }}.primary()};
}

// The two tax boxes stay read-only until editSalesTax() unlocks them. Leaving a box locks it again
// and stores its value.
Item InvoiceEditor::totals(EditedRun run)
{
    // The non-taxable part is below zero on an invoice that credits more than it bills.
    const Field nonTaxable = field(totals_.nonTaxable)
                                 .withSign()
                                 .as(nonTaxable_)
                                 .readOnlyIf([this] { return !editingNonTaxable_; })
                                 .onLeave([this] {
                                     editingNonTaxable_ = false;
                                     // The typed amount is already in totals_ here. It is stored
                                     // in the invoice's row, and the recomputed totals then
                                     // replace it together with the others.
                                     totals_ = invoice_.setNonTaxable(totals_.nonTaxable);
                                 });
    const Field taxRate = field(totals_.taxRate)
                              .places(4)
                              .atLeast(0)
                              .tip("As a fraction: 0.0600 is 6%")
                              .readOnlyIf([this] { return !editingTaxRate_; })
                              .onLeave([this] {
                                  editingTaxRate_ = false;
                                  totals_ = invoice_.setTaxRate(totals_.taxRate);
                              });
    // An invoice without a ledger entry has no amount here; it becomes 0 and shows as blank.
    const Field onLedger = shown([this] { return totals_.onLedger.value_or(0); })
                               .blankZero()
                               .tip("The invoice's amount in the client's account");

    // The total is worked out by a call, so it has a lambda of its own where the stored amounts
    // use amountBox().
    return Row{Group{"Sales tax", Row{Fields{{"Non Taxable", nonTaxable},
                                             {"Sales Tax %", taxRate},
                                             {"Taxable", amountBox(totals_.taxable)}},
                                      Column{Button{"&Edit/Create Sales Tax", [this] { editSalesTax(); }},
                                             Button{"Delete &Sales Tax", [this] { deleteSalesTax(); }}}}},
               Group{"Invoice", Fields{{"Sub Total", amountBox(totals_.subtotal)},
                                       {"Sales Tax", amountBox(totals_.salesTax)},
                                       {"Total", shown([this] { return totals_.total(); })}}},
               Group{"Receivables", Fields{{run == EditedRun::Latest ? "Total" : "Total On Statement", onLedger}}}};
}

void InvoiceEditor::pickCode()
{
    // An empty code means the picker was closed without a choice, and the line keeps the code it
    // had.
    if (const std::string code = loctrans(); !code.empty())
        lines_.set(&Arinvrcd::transcode, code);
    recompute();
}

void InvoiceEditor::pickEmployee()
{
    // Number and name are set in one edit, so that a line does not pair one employee's number with
    // another's name.
    if (const Pick employee = locemp(*this, lines_->emp_number)) {
        lines_.edit([&](Arinvrcd& line) {
            line.emp_number = employee->number;
            line.emplname = employee->name;
        });
    }
    recompute();
}

void InvoiceEditor::copyLine()
{
    if (lines_.hasRow()) {
        // The copy keeps the invoice number and so stays on this invoice. Its name is blank, which
        // is why the cursor goes to that cell.
        lines_.append(copyCard(*lines_));
        employee_.focus();
    }
    recompute();
}

void InvoiceEditor::deleteLine()
{
    if (lines_.hasRow() && confirmDeleteCard())
        lines_.remove();
    recompute();
}

void InvoiceEditor::changePurchaseOrder(const std::string& typed)
{
    // Both sides are trimmed, so that "A12" typed over "A12  " counts as no change and raises no
    // question.
    const std::string before = trimmed(lines_->ponumber);
    const std::string after = trimmed(typed);
    if (before == after)
        return;
    // Agreeing changes the lines and the ledger entry and brings new totals. Declining writes the
    // old number, trimmed, to all the time lines and leaves the ledger and the totals alone.
    if (confirm("Do you want to change the PO# From: " + before + " To: " + after, "Alert"))
        totals_ = invoice_.changePurchaseOrder(after);
    else
        invoice_.setLinesPurchaseOrder(before);
    lines_.first();
}

// Adds the missing tax rows, unlocks both boxes and goes to the first. The rows must exist before
// a box is left, because storing its value updates a row and does not create one. The totals are
// not recomputed here; that comes when a box is left.
void InvoiceEditor::editSalesTax()
{
    if (!confirmGravely("Are you sure you want to Add/Edit sales tax information", "Add/Edit Sales Tax"))
        return;
    invoice_.addSalesTaxRows();
    editingNonTaxable_ = editingTaxRate_ = true;
    nonTaxable_.focus();
}

void InvoiceEditor::deleteSalesTax()
{
    // Both branches give new totals, so a refusal also refreshes the panel.
    if (confirmGravely("Are you sure you want to delete sales tax information", "Delete Sales Tax"))
        totals_ = invoice_.deleteSalesTax();
    else
        recompute();
}

} // namespace talvs::invoicing
