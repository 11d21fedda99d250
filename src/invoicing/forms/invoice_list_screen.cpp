/*
 * Lists invoices, narrows the list by filters and prints what it shows. listFrom() reads the list
 * once into invoices_; after that show() and showOne() only restrict those rows, and the prints of
 * the whole list take their invoice numbers from listed(). ticked_ holds what the check boxes say
 * and inForce_ the filter applied, which differ after a search or a press of ALL INVOICES. A
 * derived screen must call layOut() in its constructor, since this one reads the list but sets no
 * contents.
 */
#include "invoicing/forms/invoice_list_screen.h"

#include "shell/alternate_form.h"

namespace talvs::invoicing {
namespace {

// Ten digits reach 9,999,999,999, beyond 32 bits, which the 64-bit invoice numbers can hold.
constexpr int invoiceDigits = 10;

}

InvoiceListScreen::InvoiceListScreen(Workstation& station, const Source& source)
    : Screen(station, source.title), runDate_(today()), source_(source)
{
    listFrom(0);
}

void InvoiceListScreen::layOut(const Item& own)
{
    setContents(Row{list(), Column{own, filters(), prints(), Stretch{}}}.shares({1, 0}));
    setOpeningSize(1000, 620);
}

Item InvoiceListScreen::list()
{
    // The right is checked before the editor opens. Which editor that is comes from source_, so
    // the same list serves both tables.
    const auto edit = [this] {
        require(Right::EditInvoice);
        open(source_.editor, invoices_->invcenbr);
    };
    Grid grid{invoices_,
              {buttonColumn("Print", "Print", [this] { printInvoices({invoices_->invcenbr}); })
                   .onRightClick("Edit the invoice", edit),
               column("Name", &Invlist::c_name), column("Invoice", &Invlist::invcenbr),
               column("Skip", &Invlist::printed).editable().unsorted()}};
    grid.whenEmpty("No invoices to show").afterSort([this] { invoices_.last(); });
    if (!source_.sortable)
        grid.unsorted();
    return Column{Label{"Left Click Printer Icon To Print One Invoice -- Right Click To Edit?"}.tone(Tone::Muted),
                  grid};
}

Item InvoiceListScreen::filters()
{
    const auto followTicks = [this] { show(ticked_); };
    // A new start number counts only while the filter in force uses it. After ALL INVOICES or a
    // search, typing one leaves the list as it is.
    const auto followStart = [this] {
        if (inForce_.fromStart)
            show(inForce_);
    };
    // Called for the choices of the search box, it offers only the invoices that the present
    // filter shows.
    const auto numbers = [this] {
        Choices choices;
        for (const std::int64_t number : listed())
            choices.emplace_back(std::to_string(number));
        return choices;
    };
    // ALL INVOICES applies an empty filter but leaves the ticks as they are; they take effect
    // again at the next change of a tick.
    return Group{
        "Show",
        tick("Activate Skip", ticked_.skipping).tip("Leaves out the invoices marked Skip").onChange(followTicks),
        Row{tick("Display Invoices From:", ticked_.fromStart)
                .tip("Uncheck To Display All Invoices")
                .onChange(followTicks),
            field(start_).named("First invoice").limit(invoiceDigits).onChange(followStart)},
        Row{Fields{{"ONE INVOICE", field([this] { return chosen_; },
                                         [this](const Value& typed) { showOne(typed.text()); }, Unstored::Search)
                                       .digitsOnly()
                                       .limit(invoiceDigits)
                                       .suggestions({})
                                       .choices(numbers)}},
            Button{"&ALL INVOICES", [this] { show({}); }}}};
}

Item InvoiceListScreen::prints()
{
    const auto printListed = [this] {
        printInvoices(listed());
        invoices_.setOrder({});
    };
    const auto openGrossMargin = [this] {
        open(source_.grossMargin);
        show({});
    };
    return Group{"Print",
                 Tiles{2,
                       {Button{"&PRINT INVOICES", printListed}.tip("Every invoice in the list"),
                        Button{"PRINT INV &REG", [this] { printRegister(invreg(db(), source_.lines, listed())); }}.tip(
                            "The invoice register, line by line"),
                        Button{"PRINT INV &SUM", [this] { printRegister(invregs(db(), source_.lines, listed())); }}.tip(
                            "The invoice register, one line an invoice"),
                        Button{"PRINT G&MGP", openGrossMargin}
                            .tip("Gross margin and gross profit")
                            .needs(source_.grossMarginRight)}}};
}

// start_ must be set before show(), which builds its condition from it. The filter given here has
// skipping off, so a new run is listed in full even when Activate Skip is ticked.
void InvoiceListScreen::listFrom(std::int64_t invoice)
{
    invoices_.assign(invlist(db(), source_.lines));
    start_ = invoice;
    show({.fromStart = true});
}

void InvoiceListScreen::show(Filter filter)
{
    inForce_ = filter;
    chosen_.clear();
    // An empty Term sets no condition. With both filters on and a start of 5000, the list keeps
    // invoices numbered 5000 or higher whose Skip box is clear.
    invoices_.restrict((filter.skipping ? !col(&Invlist::printed) : Term()) &&
                       (filter.fromStart ? col(&Invlist::invcenbr) >= start_ : Term()));
    invoices_.first();
}

// Clearing the box goes back to what the check boxes say, a known number shows that invoice alone,
// and an unknown one brings a message and then the whole list.
void InvoiceListScreen::showOne(const std::string& typed)
{
    const Term isChosen = col(&Invlist::invcenbr) == val(typed);
    if (typed.empty()) {
        show(ticked_);
    } else if (invoices_.find(isChosen)) {
        // With no filter in force, a change of the start number cannot replace the invoice found.
        // show() is not used here because it would clear chosen_.
        inForce_ = {};
        chosen_ = typed;
        invoices_.restrict(isChosen);
    } else {
        complain("Invoice Number Was Not Found", "Error");
        show({});
    }
}

InvoiceNumbers InvoiceListScreen::listed() const
{
    InvoiceNumbers numbers;
    for (const Invlist& invoice : invoices_.rows())
        numbers.insert(invoice.invcenbr);
    return numbers;
}

void InvoiceListScreen::printInvoices(const InvoiceNumbers& invoices)
{
    // The target is asked for before the report is built. The report is printed only if
    // chooseForm() agrees, and it is moved away then, so it cannot be used afterwards.
    const PrintTarget target = askPrintTarget();
    Report report = invoice2(db(), source_.lines, invoices);
    if (chooseForm(*this, FormFamily::Invoice, report))
        printTo(target, std::move(report));
}

void InvoiceListScreen::printRegister(Report report)
{
    print(std::move(report));
    invoices_.setOrder({});
}

} // namespace talvs::invoicing
