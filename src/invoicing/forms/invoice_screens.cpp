/*
 * Builds the two invoice screens on the shared list: one for the latest run, which also bills
 * posted time, and one for the history. Each hands the base class a Source with its table, editor
 * and rights, then lays out its own controls. In the run screen totals_ feeds the labels; it
 * starts from the saved totals and is replaced by generate().
 */
#include "invoicing/forms/invoice_screens.h"

#include "invoicing/invoice_run.h"
#include "shell/dates.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/profitability.h"

namespace talvs::invoicing {
namespace {

constexpr auto runDateLabel = "TODAY'S DATE";

std::string amountText(Decimal amount)
{
    return fixed(amount, 10, 2);
}

// The screen uses the default width of 0 for the count, while the summary window passes a width.
std::string invoicesLine(const RunTotals& totals, int countWidth = 0)
{
    return fixed(totals.invoices, countWidth) + " INVOICES GENERATED FOR $" + amountText(totals.billed);
}

// The count is of lines marked pay no bill, not of whole invoices.
std::string payNoBillLine(const RunTotals& totals, int countWidth = 0)
{
    return fixed(totals.payNoBillLines, countWidth) + " PAY NO BILL INVOICES FOR " + amountText(totals.payNoBill);
}

/// A line that ends in an amount, set so that the amounts stand under each other.
Item totalLine(const Label& line)
{
    return Row{Stretch{}, line};
}

/// The summary of a run.
void invinf(const RunTotals& totals)
{
    Form summary("Invoice Total Window");
    summary.setContents(
        Column{Group{"", totalLine(Label{invoicesLine(totals, 6)}.bold()), totalLine(Label{payNoBillLine(totals, 3)}),
                     totalLine(Label{" SALES TAX  " + amountText(totals.salesTax)})},
               Row{Stretch{}, OkButton{}}});
    summary.exec();
}

} // namespace

// The saved totals of the last run are read at opening, so the labels have figures before anything
// is generated.
InvoiceRunScreen::InvoiceRunScreen(Workstation& station)
    : InvoiceListScreen(station, {.title = "Invoice Printer",
                                  .lines = arinvrcd,
                                  .editor = screens::invedit,
                                  .grossMargin = screens::gmgpin,
                                  .grossMarginRight = Right::InvoiceRunGrossMargin,
                                  .sortable = false}),
      totals_(savedRunTotals(db()))
{
    // The date is replaced by whatever within90Days() returns, and the true after the comma then
    // accepts the change in every case.
    const auto questionFarDate = [this](Value& date) { return date = within90Days(*this, date.date()), true; };
    layOut(Column{
        Group{"Bill the posted time",
              Fields{{runDateLabel,
                      postingDateField(*this,
                                       field(runDate_).tip("The date of the invoices").acceptChange(questionFarDate))}},
              Tiles{2,
                    {Button{"&QUALIFYING TRANSACTION", [this] { printQualifyingTime(); }}
                         .tip("Prints the time that waits to be billed")
                         .needs(Right::QualifyingTransactions),
                     Button{"&GENERATE INVOICES", [this] { generate(); }}.primary()}}},
        Group{"Latest run", totalLine(Label{[this] { return invoicesLine(totals_); }}.bold()),
              totalLine(Label{[this] { return payNoBillLine(totals_); }}),
              totalLine(Label{[this] { return "SALES TAX " + amountText(totals_.salesTax); }}),
              totalLine(Label{[this] { return "TAXABLE AMOUNT IS $" + amountText(totals_.taxable); }})}});
}

void InvoiceRunScreen::printQualifyingTime()
{
    PayDates dates = savedPayDates(db());
    // If either date is missing both are asked for again, as they belong together. The check date
    // picker starts from the week ending just chosen, and saving the pair spares the question at
    // the next print.
    if (dates.weekEnding.empty() || dates.checkDate.empty()) {
        dates.weekEnding = datepick(*this, today(), "Select Week Ending Date");
        dates.checkDate = datepick(*this, dates.weekEnding, "Select Check Date");
        savePayDates(db(), dates);
    }
    print(arqual(db(), dates));
}

// The question and the check of the right both come before any billing. After that the order is
// bill, list, refresh, and then the summary.
void InvoiceRunScreen::generate()
{
    if (!confirm("Are you ready to generate the new invoices?", "Generate Invoices!"))
        return;
    require(Right::GenerateInvoices);
    {
        // The inner block ends the progress window before the screen is refreshed and the summary
        // opens.
        ProgressWindow progress;
        totals_ = makeinv(db(), runDate_, station().clock, station().random, progress);
        // Only the new run is shown: if its first invoice is 5001, the list starts at 5001.
        listFrom(totals_.firstInvoice);
    }
    // The labels read totals_ through lambdas, so a refresh is enough to show the new figures
    // behind the summary.
    refresh();
    invinf(totals_);
}

// The base constructor has already listed the history from number 0, so only the date is added
// here. Unlike the run screen, this one lets the list be sorted and takes the date without the 90
// day question.
InvoiceHistoryScreen::InvoiceHistoryScreen(Workstation& station)
    : InvoiceListScreen(station, {.title = "Historical Invoice Printer",
                                  .lines = arinvbak,
                                  .editor = screens::einvedit,
                                  .grossMargin = screens::gmgphin,
                                  .grossMarginRight = Right::InvoiceHistoryGrossMargin,
                                  .sortable = true})
{
    layOut(Group{"", Fields{{runDateLabel, dateField(*this, field(runDate_))}}});
}

} // namespace talvs::invoicing
