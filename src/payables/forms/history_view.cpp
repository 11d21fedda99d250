/*
 * Reads one payee's transactions into memory and shows them as a grid, a read-only panel of the
 * current row and two groups of totals; a second window lists the employees whose deductions go to
 * a payee. The history constructor does the reading, so the grid, the panel and the printout share
 * the same rows without another query for them. The payee's totals are worked out from these rows,
 * while the totals of all payables are fetched separately. Both windows fill their cursor before
 * they build their contents.
 */
#include "payables/forms/history_view.h"

#include "shell/dates.h"

namespace talvs::payables {
HistoryView::HistoryView(Workstation& station, const Picked& payee)
    : Screen(station, payee.name.empty() ? std::string("AP Transactions") : trimmed(payee.name))
{
    // Declared outside the block because the rows outlive it; the block ends the progress window
    // before a refusal can be thrown or the contents are built.
    std::vector<HistoryRow> rows;
    {
        ProgressWindow progress;
        progress.phase("Retrieving Data -- Please Wait");
        // A number without a master row still yields a payee: a record made of the picked number
        // and name takes its place, so the heading and the history query have something to work
        // with.
        payee_ = db().find(apcustmr, &Apcustmr::number, payee.number)
                     .value_or(Apcustmr{.number = payee.number, .name = payee.name});
        rows = payeeHistory(db(), payee_);
        ledger_ = ledgerFigures(db());
    }
    // Thrown from the constructor, so no window comes into being for a payee without rows, and the
    // code below can count on at least one.
    if (rows.empty())
        throw Refusal("This Client has no Transactions!", "No Assignments on Record!");
    payee_figures_ = figuresOf(rows);
    rows_.assign(rows);
    // The window opens on the last row, and afterSort in the grid goes back to the last row after
    // each new sort.
    rows_.last();

    setContents(Column{Row{Label{"Account"}.tone(Tone::Muted), Label{payee_.name}.heading(), Stretch{}}, transactions(),
                       Row{currentRow(), totals()}.shares({3, 2}),
                       Row{Navigator{rows_}, Stretch{},
                           Button{"Print", [this] { printHistory(); }}.tip("Print the history of a period")}});
    setOpeningSize(1240, 700);
}

Item HistoryView::transactions()
{
    // Balance is a value held in each row, so sorting moves it along with its row and does not
    // recompute it: sorted by amount, the column no longer reads as a running total. Ck# displays
    // cknumber but sorts by cknumber2.
    return Grid{rows_,
                {column("Date", &HistoryRow::transdate), column("Code", &HistoryRow::text).characters(16),
                 column("Amount", &HistoryRow::amount), column("Balance", &HistoryRow::currcrd),
                 column("Ck#", &HistoryRow::cknumber).sortedBy({&HistoryRow::cknumber2}),
                 column("Bank", &HistoryRow::bank_name).characters(16),
                 column("inv#", &HistoryRow::invoicenbr).blankZero(), column("Disc Date", &HistoryRow::disdate),
                 column("Disc", &HistoryRow::disc), column("Amt Disc", &HistoryRow::amtdisc),
                 column("Due Date", &HistoryRow::duedate), column("Paid", &HistoryRow::paid),
                 column("Ledger", &HistoryRow::ledname).characters(16),
                 column("Comment", &HistoryRow::comment).characters(18)}}
        .afterSort([this] { rows_.last(); });
}

Item HistoryView::currentRow()
{
    // Binds a box to the cursor and not to one record, so the panel follows the row chosen in the
    // grid.
    const auto stored = [this](const ColumnRef& column) { return field(rows_, column).readOnly(); };
    return Group{"Transaction",
                 Fields{{"Transdate", stored(&HistoryRow::transdate)},
                        {"Due Date", stored(&HistoryRow::duedate)},
                        {"Transcode", stored(&HistoryRow::transcode),
                         shown([this] { return std::string(rows_->text); }).named("Code text").characters(24)},
                        {"Disc Date", stored(&HistoryRow::disdate)},
                        {"Amount", stored(&HistoryRow::amount)},
                        {"Discount ", stored(&HistoryRow::amtdisc).named("Discount")},
                        {"CK#", stored(&HistoryRow::cknumber)}}
                     .across(2)};
}

Item HistoryView::totals()
{
    // Counts from the last payment to today: paid on 1 March and seen on 11 March gives 10. The
    // empty date has to be caught first, as there is no day to subtract.
    const auto daysWithout = [this]() -> std::string {
        const Date last = payee_figures_.lastPayment;
        return last.empty() ? "N/A" : std::to_string(today() - last);
    };
    return Row{Group{"This payee", Fields{{"Payments", shown([this] { return payee_figures_.payments; })},
                                          {"Charges", shown([this] { return payee_figures_.charges; })},
                                          {"Balance", shown([this] { return payee_figures_.balance(); })},
                                          {"Last Payment Date", shown([this] { return payee_figures_.lastPayment; })},
                                          {"Last Charge Date", shown([this] { return payee_figures_.lastCharge; })},
                                          {"Days w/o payment", shown(daysWithout).characters(6)}}},
               Group{"All payables", Fields{{"AP Payments", shown([this] { return ledger_.payments; })},
                                            {"AP Charges", shown([this] { return ledger_.charges; })},
                                            {"AP Balance", shown([this] { return ledger_.balance(); })}}}};
}

void HistoryView::printHistory()
{
    const PrintTarget target = askPrintTarget();
    const DateRange period = drange(*this);
    // Only a range left open is refused; a range without rows prints the layout with none.
    if (period.first.empty() || period.last.empty())
        throw Refusal("Sorry no records or dates chosen!!!", "No Report To Generate");
    // The rows are handed over whole with the period beside them; nothing here narrows the list to
    // the dates.
    const std::vector<HistoryRow> rows = rows_.rows();
    if (target.isNowhere())
        return;
    printTo(target, apprt(payee_, rows, period));
}

DeductionPayers::DeductionPayers(Workstation& station, const std::string& payee)
    : Screen(station, "Employee Deduction List")
{
    // The names arrive as plain strings, while the grid shows columns of records, so each name is
    // wrapped in a row. An empty list is no refusal here: the window opens and the grid shows its
    // message.
    std::vector<EmployeeName> rows;
    for (const std::string& name : deductionPayers(db(), payee))
        rows.push_back({.emp_name = name});
    names_.assign(rows);
    setContents(Column{Grid{names_, {column("Employee Name", &EmployeeName::emp_name).characters(36)}}.whenEmpty(
                           "No employee's deduction is paid to this payee."),
                       Row{Stretch{}, CloseButton{}}});
    setOpeningSize(420, 420);
}

} // namespace talvs::payables
