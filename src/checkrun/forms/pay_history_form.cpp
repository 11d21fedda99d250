/*
 * Shows the pay history in two windows, one for a single employee and one for everybody. The first
 * reads the checks and the year's row of `sy` once, in its constructor; its check figures then
 * follow the cursor, while the year's figures stay the same. Both of its pages share `checks_`, so
 * they stand on the same check. Its tables are flat lists of cells, which `addFigures` extends two
 * at a time, and the number of headings decides where a row ends.
 */
#include "checkrun/forms/pay_history_form.h"

#include "data/deductions.h"
#include "paycalc/deduction_registers.h"
#include "platform/core/text.h"
#include "shell/dates.h"

namespace talvs::checkrun {

namespace {

// Makes the top row of a table. Callers take the number of captions as the cells in a row, so a
// new heading needs a new cell in each line below it.
Items headings(std::initializer_list<const char*> captions)
{
    Items cells;
    for (const char* caption : captions)
        cells.push_back(Label{caption}.tone(Tone::Muted));
    return cells;
}

} // namespace

// `year_` stays empty when `sy` has no row for the employee, and the code that shows the year's
// figures allows for that.
PayHistoryForm::PayHistoryForm(Workstation& station, const screens::EmployeeRef& employee)
    : Screen(station, "Employee Pay Record  --  " + trimmed(employee.emp_name)),
      name_(employee.emp_name),
      year_(db().find(sy, &Check::snp_number, employee.emp_number))
{
    checks_.assign(payHistory(db(), employee.emp_number));
    setContents(Pages{Page{"Check Detail", detail()}, Page{"Pay Summary", summary()}});
    // The message waits until the window opens and does not close it, so the rest of the form must
    // work without a check.
    onOpen([this] {
        if (!checks_.hasRow())
            complain("This employee has no pay history", "No Data");
    });
}

Item PayHistoryForm::detail()
{
    // Has no false result: it returns true or throws, so a navigator used without a check answers
    // with the message.
    const auto hasHistory = [this] {
        if (!checks_.hasRow())
            throw Refusal("There is no pay history for this employee!", "Error");
        return true;
    };
    // "Med W/H" is `snp_locwh` and "Local" is `locwh`; the similar names are easily swapped. The
    // three "Add" lines are deduction columns shown among the taxes.
    const Item taxes = amounts("Taxes", {{"FICA", &Check::snp_fica},
                                         {"Fed W/H", &Check::snp_fedwh},
                                         {"St W/H", &Check::snp_statwh},
                                         {"Med W/H", &Check::snp_locwh},
                                         {"Local", &Check::locwh},
                                         {"Unemp", &Check::snp_dedu},
                                         {"Add Fed W/H", &Check::snp_dedf},
                                         {"Add St W/H", &Check::snp_deds},
                                         {"Add Med W/H", &Check::snp_dedl},
                                         {"EIC", &Check::snp_dede}});
    return Column{
        Row{Fields{{"Check", field(checks_, &Check::snp_check).readOnly()},
                   {"Check Date", field(checks_, &Check::snp_ckdate).readOnly()},
                   {"Wk", field(checks_, &Check::snp_wkend).readOnly()}}
                .across(3),
            Stretch{}, Label{"C is the current check, Y the year to date"}.tone(Tone::Muted)},
        Row{earnings(), taxes, deductions("ABCWXYZOT"), deductions("123456789")},
        exemptions(),
        Row{Navigator{checks_}.evenWithoutRow().withoutRow(hasHistory), Stretch{},
            Button{"Register", [this] { printRegister("PAYPRT"); }},
            Button{"SumReg", [this] { printRegister("PAYsum"); }}, CloseButton{}},
    };
}

Item PayHistoryForm::earnings()
{
    const Line lines[] = {
        {"Regular", &Check::snp_regpay, &Check::snp_reghrs},
        {"Overtime", &Check::snp_otpay, &Check::snp_othrs},
        {"Double", &Check::snp_dtpay, &Check::snp_dthrs},
        {"Sick", &Check::snp_skpay, &Check::snp_skhrs},
        {"Vac", &Check::snp_vcpay, &Check::snp_vchrs},
        {"Hol", &Check::holpay, &Check::holhrs},
        {"Other", &Check::snp_othpay},
        {"NonTax", &Check::snp_nontax},
        {"Gross", &Check::snp_gross},
        {"Net", &Check::snp_net},
    };
    Items cells = headings({"", "Hours C", "Hours Y", "Dollars C", "Dollars Y"});
    const int across = static_cast<int>(cells.size());
    for (const Line& line : lines) {
        cells.push_back(Label{line.caption});
        // Five headings mean five cells to a line: the caption, two for hours and two for dollars.
        // "Other" has no hours, so two empty labels hold their place; without them its dollars
        // would stand under the hours and all later cells would shift by two.
        if (line.hours)
            addFigures(cells, line.caption + " hours", line.hours);
        else
            cells.insert(cells.end(), 2, Label{""});
        addFigures(cells, line.caption, line.amount);
    }
    return Group{"Pay", Tiles{across, cells}};
}

Item PayHistoryForm::amounts(const char* title, const std::vector<Line>& lines)
{
    Items cells = headings({"", "Current", "Y"});
    const int across = static_cast<int>(cells.size());
    for (const Line& line : lines) {
        cells.push_back(Label{line.caption});
        addFigures(cells, line.caption, line.amount);
    }
    return Group{title, Tiles{across, cells}};
}

Item PayHistoryForm::deductions(std::string_view codes)
{
    std::vector<Line> lines;
    // The caption also becomes part of the boxes' names. Code '3' gives "Ded3" without a space,
    // where '4' gives "Ded 4". Each letter passed in must be a known code, as the result is used
    // untested.
    for (const char& code : codes)
        lines.push_back({code == '3' ? "Ded3" : std::string("Ded ") + code, findDeductionCode({&code, 1})->amount});
    return amounts("Deductions", lines);
}

// Adds exactly two cells, the current check's figure and then the year's, in the order of the
// headings.
void PayHistoryForm::addFigures(Items& cells, const std::string& name, Decimal Check::*column)
{
    constexpr int characters = 8;
    // Without a row for the year the function gives 0, and `blankZero` below then leaves the box
    // empty. With a row, a true zero is shown as a figure. The choice can be made once, here,
    // because `year_` is set before the pages are built and does not change afterwards.
    Field year = shown([this, column] { return year_ ? *year_.*column : 0; }).characters(characters);
    cells.push_back(field(checks_, column).readOnly().skipped().characters(characters).named(name + " current"));
    cells.push_back((year_ ? year : year.blankZero()).skipped().named(name + " year"));
}

Item PayHistoryForm::exemptions()
{
    // The code comes before the count. Both are plain column references, so the compiler would not
    // notice a swap.
    const auto line = [this](const char* caption, const ColumnRef& code, const ColumnRef& count) {
        return Labelled{caption, field(checks_, code).readOnly().skipped(), field(checks_, count).readOnly().skipped()};
    };
    return Group{"EXEMPTIONS", Fields{line("Federal", &Check::emp_fedtax, &Check::emp_fedded),
                                      line("State", &Check::emp_sttax, &Check::emp_sttded),
                                      line("Local", &Check::emp_lctax, &Check::emp_lctded),
                                      line("Unemp", &Check::emp_uetax, &Check::emp_ueded)}
                                   .across(4)};
}

Item PayHistoryForm::summary()
{
    // "Fed", "State" and "MiscDedu" are taken from fields of `PaidCheck`, whereas the detail page
    // shows `snp_fedwh` and `snp_statwh` for the first two.
    const std::pair<const char*, ColumnRef> figures[] = {
        {"Net", &Check::snp_net},    {"Gross", &Check::snp_gross},    {"FICA", &Check::snp_fica},
        {"MEDI", &Check::snp_locwh}, {"Fed", &PaidCheck::fedwh},      {"State", &PaidCheck::statwh},
        {"Local", &Check::locwh},    {"Reg", &Check::snp_reghrs},     {"Ot", &Check::snp_othrs},
        {"Dt", &Check::snp_dthrs},   {"Sck", &Check::snp_skhrs},      {"Vac", &Check::snp_vchrs},
        {"Hol", &Check::holhrs},     {"SKpay", &Check::snp_skpay},    {"VCpay", &Check::snp_vcpay},
        {"HLpay", &Check::holpay},   {"MiscDedu", &PaidCheck::totded}};
    GridColumns columns{column("Check#", &Check::snp_check), column("Ck Date", &Check::snp_ckdate),
                        column("WK Date", &Check::snp_wkend)};
    for (const auto& [heading, figure] : figures)
        columns.push_back(column(heading, figure).characters(7));
    return Grid{checks_, columns}.unsorted().whenEmpty("No checks this year");
}

// Prints from the checks read when the window opened, so the period can narrow them but bring in
// no others. The year's row goes along whole, whatever period is chosen.
void PayHistoryForm::printRegister(const char* layout)
{
    const DateRange period = drange(*this);
    Report report{layout, checks_.rows()};
    report.where(col(&Check::snp_ckdate).within(period))
        .with("sy", year_)
        .set("emp_name", name_)
        .set("sdate", period.first)
        .set("fdate", period.last);
    for (const auto& [variable, text] : paycalc::gdedtxt(db()))
        report.set(variable, text);
    print(std::move(report));
}

HistoryListForm::HistoryListForm(Workstation& station) : Screen(station, "Pay History")
{
    std::vector<Emppay> checks = emppay(db());
    // Staff checks are dropped before the cursor receives the list, so without the right they are
    // never in the grid.
    std::erase_if(checks, [this](const Emppay& check) { return check.staff && !can(Right::ViewStaff); });
    checks_.assign(checks);
    // The columns are those of `Check`. The employee's name belongs to `Emppay` and has to be
    // added by hand, in front.
    GridColumns columns = allColumns(recordType<Check>());
    columns.insert(columns.begin(), column("emp_name", &Emppay::emp_name));
    setContents(Grid{checks_, columns}.rows(20));
}

} // namespace talvs::checkrun
