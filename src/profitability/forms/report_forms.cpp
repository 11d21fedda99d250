/*
 * Asks for the codes, dates, clients and staff of the profitability reports and passes the answers
 * to the functions that gather the lines and make the printouts. Each form keeps its answers in
 * members that its fields are bound to, and its print method reads them when a button is pressed.
 * The forms gather the lines before they ask for a print target, and a target of nowhere ends the
 * print without output. The functions at the end are run straight through: they ask in dialogs and
 * then print, except newsales, which leaves a modeless form open for its user.
 */
#include "profitability/forms/report_forms.h"

#include "data/users.h"
#include "platform/forms/messages.h"
#include "platform/forms/picker.h"
#include "platform/store/query.h"
#include "profitability/comp_by_check.h"
#include "profitability/gross_sales.h"
#include "profitability/staffer_productivity.h"
#include "shell/dates.h"
#include "shell/filters.h"
#include "shell/report_by.h"
#include "shell/screens/documents.h"
#include "shell/screens/profitability.h"

#include <algorithm>

namespace talvs::profitability {
namespace {

constexpr auto codesPrompt = "Select the following transaction codes to be\nincluded in the report:";
constexpr auto startCaption = "Choose A Starting Date";
constexpr auto endCaption = "Choose An Ending Date";

// Reads the boxes as they stand at the call. With nothing ticked the set is empty, and it is
// passed on like that.
Codes chosen(const CodeBoxes& boxes)
{
    Codes codes;
    for (const CodeBox& box : boxes)
        if (box.ticked)
            codes.insert(box.code);
    return codes;
}

// Each tick is bound to the flag of its box, so the boxes must outlive the screen, and the vector
// must not grow or shrink afterwards. The forms pass their own codes_ member for this.
Item ticks(CodeBoxes& boxes, int across = 3)
{
    Items items;
    for (CodeBox& box : boxes)
        items.push_back(tick(box.caption, box.ticked));
    return Tiles{across, std::move(items)};
}

/// The nine boxes of the sales reports: REG, OT and DT ticked.
CodeBoxes salesCodes()
{
    // A box without a third value starts unticked.
    return {{"REG", paycode::regular, true}, {"OT", paycode::overtime, true}, {"DT", paycode::doubleTime, true},
            {"PERM", paycode::placement},    {"VAC", paycode::vacation},      {"SICK", paycode::sick},
            {"OPY", paycode::otherPay},      {"NTX", paycode::nonTaxable},    {"HOL", paycode::holiday}};
}

/// The boxes of the gross margin reports, in the order of their codes; the report of the latest run ticks more.
/// The daily report shows holiday last.
CodeBoxes grossMarginCodes(LineSource source)
{
    // True for the latest run, where vacation, holiday, sick, other pay and non-taxable start
    // ticked as well; only PERM is then left unticked among these nine.
    const bool run = source == LineSource::CurrentRun;
    if (source == LineSource::DailyTime)
        return {{"REG", paycode::regular, true}, {"OT", paycode::overtime, true}, {"DT", paycode::doubleTime, true},
                {"PERM", paycode::placement},    {"VAC", paycode::vacation},      {"SICK", paycode::sick},
                {"OPY", paycode::otherPay},      {"NTX", paycode::nonTaxable},    {"HOL", paycode::holiday}};
    return {{"REG", paycode::regular, true}, {"OT", paycode::overtime, true}, {"DT", paycode::doubleTime, true},
            {"PERM", paycode::placement},    {"VAC", paycode::vacation, run}, {"HOL", paycode::holiday, run},
            {"SICK", paycode::sick, run},    {"OPY", paycode::otherPay, run}, {"NTX", paycode::nonTaxable, run}};
}

/// The ticked codes as the chart's query reads them: three characters each, in the fixed order of the codes
/// whatever the order of the boxes.
std::string codeSlots(const CodeBoxes& boxes)
{
    // Also lists the deductions, which have boxes only in the form of the latest run. A code
    // without a box counts as unticked.
    static constexpr const char* slotOrder[] = {paycode::regular,    paycode::overtime,   paycode::doubleTime,
                                                paycode::placement,  paycode::deductionA, paycode::deductionB,
                                                paycode::deductionC, paycode::vacation,   paycode::holiday,
                                                paycode::sick,       paycode::otherPay,   paycode::nonTaxable};
    std::string filled;
    for (const std::string_view code : slotOrder) {
        const bool ticked =
            std::ranges::any_of(boxes, [&](const CodeBox& box) { return box.ticked && box.code == code; });
        // Pads with blanks to three characters: a one-character code gets two. Unticked codes
        // leave no gap, so three ticked codes of up to three characters give a text of nine. The
        // size is compared first because 3 - size is unsigned and would wrap round for a longer
        // code.
        if (ticked)
            filled += std::string(code) + std::string(code.size() < 3 ? 3 - code.size() : 0, ' ');
    }
    return filled;
}

// Binds straight to the caller's dates, which must live as long as the screen.
Item dateBoxes(Workstation& station, Date& start, Date& end)
{
    return Fields{{"Start Date", dateField(station, field(start), startCaption)},
                  {"End Date", dateField(station, field(end), endCaption)}};
}

/// A row of the "Report By" list: a user, "BLANK", or one of the buttons.
struct StaffChoice : Record {
    RECORD(StaffChoice);
    COLUMN(name, Text<25>);
    COLUMN(intial, Text<3>);
    COLUMN(commision, Number<9, 4>);
    COLUMN(mode, Integer<1>); // a SalesMode, for the buttons and the rows alike
};

/// "Report By" (`getstaff`): the mode and, for one staffer, the name. Nothing when it was closed without a choice.
std::optional<StaffChoice> getstaff(Workstation& station)
{
    // Every user becomes a row in order of name, and each row means a report on that one staffer.
    std::vector<StaffChoice> rows;
    for (const Datadict& user : station.db().from(datadict).orderBy({&Datadict::name}).all())
        rows.push_back({.name = user.name,
                        .intial = user.intial,
                        .commision = user.commision,
                        .mode = static_cast<int>(SalesMode::OneStaffer)});
    // Added after the sorted users, so it closes the list. It too asks for one staffer, with
    // blankStaffer as the name.
    rows.push_back({.name = blankStaffer, .mode = static_cast<int>(SalesMode::OneStaffer)});
    // What a button returns in place of a row. Its text takes the place of a name and later heads
    // the title of the sales report form.
    const auto answer = [](const char* theans, SalesMode mode) {
        return StaffChoice{.name = theans, .mode = static_cast<int>(mode)};
    };
    return Picker{
        "Report By", rows, {column("Initials", &StaffChoice::intial), column("By Staff Member", &StaffChoice::name)}}
        .button("One Sales Person", answer("One Sales Persons", SalesMode::OneSalesperson))
        .button("All Sales Persons", answer("All Sales Persons", SalesMode::AllSalespeople))
        .button("All Staff Persons", answer("All Staff Persons", SalesMode::AllStaffers))
        .closingCancels()
        .pick();
}

} // namespace

GrossMarginForm::GrossMarginForm(Workstation& station, LineSource source)
    : Screen(station, "GMGP"), source_(source), codes_(grossMarginCodes(source))
{
    // The last seven days, today included. The workstation gets the same dates as the form.
    startdate_ = today() - 6;
    enddate_ = today();
    station.workingDate = startdate_;
    station.reportDates = {startdate_, enddate_};
    // Position 4 lies between PERM and VAC, the same place the deductions have in codeSlots.
    if (source == LineSource::CurrentRun) {
        // The inputted deductions are offered nowhere: their boxes stay empty and out of sight.
        codes_.insert(codes_.begin() + 4,
                      {{"DED A", paycode::deductionA}, {"DED B", paycode::deductionB}, {"DED C", paycode::deductionC}});
    }
    Items boxes;
    // Runs after the deductions are inserted, because each tick keeps hold of its box in codes_,
    // and a later insertion would move the boxes.
    for (CodeBox& box : codes_) {
        // The length is tested as well, since find alone would also accept an empty code or one
        // such as "AB".
        const bool deduction = box.code.size() == 1 && std::string_view("ABC").find(box.code) != std::string_view::npos;
        Field item = tick(box.caption, box.ticked);
        if (deduction)
            item.visibleIf([] { return false; }).enabledIf([] { return false; });
        boxes.push_back(std::move(item));
    }
    const char* tip = "Right Click For Summary";
    Button printButton = Button{"Print", [this] { print(false); }}.primary();
    // The tip and the right click must be set before the button is copied into the row below. The
    // latest run gets neither, so it has no summary.
    if (source != LineSource::CurrentRun)
        printButton.tip(tip).onRightClick("summary", [this] { print(true); });
    Items buttons{Stretch{}, printButton};
    // The chart is offered for posted and daily time. A right click here prints the same summary
    // as one on "Print".
    if (source == LineSource::PostedTime || source == LineSource::DailyTime)
        buttons.push_back(
            Button{"Graph", [this] { graph(); }}.tip(tip).onRightClick("summary", [this] { print(true); }));
    buttons.push_back(CloseButton{});
    setContents(Column{
        Label{"GROSS MARGIN GROSS PROFIT"}.heading(),
        Group{"Codes", Label{codesPrompt}, Tiles{3, std::move(boxes)}},
        Group{"Period and Client", Fields{{"Start Date", dateField(station, field(startdate_), startCaption)},
                                          {"End Date", dateField(station, field(enddate_), endCaption)},
                                          clientNumberLine(station, cust_)}},
        Row{std::move(buttons)},
    });
}

void GrossMarginForm::print(bool summary)
{
    // The daily report needs the same right, for its summary from "Graph" too.
    if (source_ == LineSource::Invoices || source_ == LineSource::DailyTime)
        require(Right::GrossMarginFromInvoices);
    // Read at each print, so factors changed while the form was open are taken into account.
    const Factors factors = Factors::of(db());
    // Gathered by source and codes alone; the period and the client go to grossMarginReport
    // together with the lines.
    std::vector<Cusjob> lines = grossMarginLines(db(), source_, chosen(codes_));
    const PrintTarget target = askPrintTarget();
    // Kept on the workstation even if no target is chosen.
    station().reportDates = {startdate_, enddate_};
    if (target.isNowhere())
        return;
    // Only posted and daily time use the layout "gmgprsum". A summary from invoices keeps "gmgprs"
    // and relies on summaryOnly.
    const bool posted = source_ == LineSource::PostedTime || source_ == LineSource::DailyTime;
    const char* layout = summary && posted ? "gmgprsum" : "gmgprs";
    printTo(target,
            grossMarginReport(layout, std::move(lines), factors, {startdate_, enddate_}, cust_).summaryOnly(summary));
}

void GrossMarginForm::graph()
{
    // The dates are not among the values passed below, so they are put on the workstation before
    // the chart's screen opens.
    station().reportDates = {startdate_, enddate_};
    // The chart's query and expressions may use the ticked codes, the client and the factors.
    const std::string grsale = codeSlots(codes_);
    const Factors factors = Factors::of(db());
    open(screens::talvcrht, {.chartFile = "gmgp.chr",
                             .values = {{"grsale", grsale},
                                        {"cust", cust_},
                                        {"addbperc", factors.addbperc},
                                        {"addperc", factors.addperc},
                                        {"adddoll", factors.adddoll}}});
}

// Starts with the dates saved under the workstation's home instead of the last seven days, as the
// other forms here do.
GrossSalesForm::GrossSalesForm(Workstation& station, LineSource source)
    : Screen(station, "Gross Earnings By Trans Type"),
      source_(source),
      codes_(salesCodes()),
      dates_(savedSalesDates(station.home))
{
    setContents(Column{
        Label{"GROSS EARNINGS BY TRANSACTION TYPE"}.heading(),
        Group{"Codes", Label{codesPrompt}, ticks(codes_)},
        Group{"Period", dateBoxes(station, dates_.first, dates_.last)},
        Row{Stretch{}, Button{"Print", [this] { print(); }}.primary(), CloseButton{}},
    });
    // Saves on closing, not on printing, so dates that were typed but never printed are kept too.
    // The workstation is captured by reference and must outlive the form.
    onClose([this, &station] { saveSalesDates(station.home, dates_); });
}

void GrossSalesForm::print()
{
    // The dates play no part in the gathering; they are handed to grossSalesReport with the lines.
    std::vector<GrossSalesLine> lines = grossSalesLines(db(), source_, chosen(codes_));
    const PrintTarget target = askPrintTarget();
    if (target.isNowhere())
        return;
    printTo(target, grossSalesReport(std::move(lines), dates_));
}

// The title copies the answer out of the request before the request is moved into its member, as
// the base is initialised first. "All Staff Persons" gives "All Staff Persons -- Sales Report"; an
// empty answer gives just "Sales Report".
SalesReportForm::SalesReportForm(Workstation& station, SalesRequest request)
    : Screen(station,
             [theans = trimmed(request.theans)] { return theans + (theans.empty() ? "" : " -- ") + "Sales Report"; }),
      request_(std::move(request)),
      codes_(salesCodes())
{
    // this-> is needed, because the variable being declared already hides the method of the same
    // name.
    const Date today = this->today();
    // Replaces any period that came with the request.
    request_.period = {today - 6, today};
    station.reportDates = request_.period;
    station.workingDate = today - 6;
    // Shows the mode chosen beforehand as a disabled box. Its state is taken once, when the form
    // is built, since nothing in the form changes the mode.
    const auto mode = [this](const char* caption, SalesMode mode) {
        const bool is = request_.mode == mode;
        return shown([is] { return is; }).caption(caption).enabledIf([] { return false; });
    };
    setContents(Column{
        Group{"Codes", Label{codesPrompt}, ticks(codes_)},
        Group{"Period and Client",
              Fields{{"Start Date", dateField(station, field(request_.period.first), startCaption)},
                     {"End Date", dateField(station, field(request_.period.last), endCaption)},
                     clientNumberLine(station, request_.client)}},
        Group{"Report By", Tiles{2,
                                 {mode("Individual Salesperson", SalesMode::OneSalesperson),
                                  mode("All Salespeople", SalesMode::AllSalespeople),
                                  mode("Individual Staffer", SalesMode::OneStaffer),
                                  mode("All Staffer's", SalesMode::AllStaffers)}}},
        Row{Stretch{}, Button{"Full Report", [this] { print(false); }}.primary(),
            Button{"Summary Report", [this] { print(true); }}, CloseButton{}},
    });
}

void SalesReportForm::print(bool summary)
{
    const Factors factors = Factors::of(db());
    // Works on a copy, so that the summary choice and the codes of one print do not stay in the
    // form's request. The period and client are already in it through the bound fields.
    SalesRequest request = request_;
    request.summary = summary;
    request.codes = chosen(codes_);
    // Only a selection without any line is refused; lines of other staffers or salespeople print an empty report.
    std::optional<std::vector<SalesLine>> lines = salesLines(db(), request, factors);
    // No value means that the selection had no lines at all, whereas an empty vector goes on to
    // print. The refusal comes before the user is asked for a target.
    if (!lines)
        throw Refusal("No Information To Report", "No Matching Data");
    const PrintTarget target = askPrintTarget();
    station().reportDates = request.period;
    if (target.isNowhere())
        return;
    printTo(target, salesReport(std::move(*lines), request, factors));
}

void newsales(Workstation& station)
{
    const std::optional<StaffChoice> choice = getstaff(station);
    if (!choice)
        return;
    // The mode was stored in the row as an integer, and is turned back into a SalesMode here.
    SalesRequest request{.mode = static_cast<SalesMode>(choice->mode), .theans = choice->name};
    if (request.mode == SalesMode::OneSalesperson) {
        Pick salesperson = getsman(station);
        // Closing the list without a choice does not end the report: the first salesperson by name
        // is taken.
        if (!salesperson) {
            if (const auto first = station.db().from(arslsman).orderBy({&Arslsman::name}).first())
                salesperson = Picked{first->code, first->name};
        }
        // Without any salesperson on file the form still opens, and its title keeps the text of
        // the button.
        if (salesperson) {
            request.mycode = salesperson->number;
            request.myname = salesperson->name;
            request.theans = salesperson->name;
        }
    }
    (new SalesReportForm(station, std::move(request)))->openModeless();
}

void stafferProductivity(Workstation& station, LineSource source)
{
    const Database& db = station.db();
    const Factors factors = Factors::of(db);
    // The week is proposed as the report dates, but the dialog opens on today as every date-range dialog does.
    station.reportDates = proposedWeek(db, station.today());
    const DateRange period = drange(station);
    // Must come before productivity, which then reads the database as this call leaves it.
    upperCaseStaffers(db);
    Productivity made = productivity(db, source, period);
    station.print(tooksumm(std::move(made), factors, period));
}

// Proposes today alone as the period and gathers the lines before asking how to print them.
// compByCheck also returns checks whose code is not found, without a rate or costs, so they appear
// in the report too.
void wcpay(Workstation& station)
{
    station.reportDates = {station.today(), station.today()};
    const DateRange period = drange(station);
    std::vector<WcpayLine> lines = compByCheck(station.db(), period);
    const PrintTarget target = station.askPrintTarget();
    // The result is the position of the button, so 0 is "OK" and asks for the summary. "Cancel"
    // does not stop the print but gives the detail. The question comes up even when no target was
    // chosen, as that is tested after it.
    const bool summary = showMessage({.text = "Do you want the summary report",
                                      .title = "Click OK For No Detail Information",
                                      .icon = Icon::Question,
                                      .buttons = {"OK", "Cancel"}}) == 0;
    if (target.isNowhere())
        return;
    // In both forms of the report total_employees counts each snp_number once, so two checks of
    // one employee add 1.
    station.printTo(target, wcpayReport(std::move(lines), period, summary));
}

} // namespace talvs::profitability
