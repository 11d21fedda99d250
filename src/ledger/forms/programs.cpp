/*
 * Runs the stand-alone ledger programs: each one asks for its dates or month, has the figures
 * worked out elsewhere, and lays them out as a report. They pass results to one another through
 * station.ledger, above all myincome and incomeWorkedOut, which gettgl() and the class income
 * statements set and getequ() reads. The pryes flags there decide whether the trial balance,
 * income and equity reports print, while the work behind them is done either way.
 * registerPrograms() ties every program to the name it is run by.
 */
#include "ledger/forms/programs.h"

#include "ledger/standalone.h"
#include "ledger/tables.h"
#include "ledger/trial.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "platform/printing/report.h"
#include "platform/store/query.h"
#include "shell/dates.h"
#include "shell/registry.h"
#include "shell/screens/ledger.h"

namespace talvs::ledger {
namespace {

/// An account of the trial balance, its balance on its side.
struct TrialLine : Gl {
    DERIVED_RECORD(TrialLine, Gl);
    COLUMN(debit, Money);
    COLUMN(credit, Money);
};

void printTrialBalance(Workstation& station, const std::vector<Gl>& chart, Date asOf)
{
    // The flag stops only the printing; the callers have finished their run by the time they get
    // here.
    if (!station.ledger.pryes1)
        return;
    std::vector<TrialLine> lines;
    for (const Gl& account : trial::trialBalanceRows(chart)) {
        // On a debit-normal account, 150.00 prints as a debit of 150.00 and -40.00 as a credit of
        // 40.00. On a credit-normal one, 200.00 prints as a credit and -30.00 as a debit of 30.00.
        TrialLine& line = lines.emplace_back();
        static_cast<Gl&>(line) = account;
        // A balance against the account's normal side goes to the other column
        const bool onDebit = trial::isDebitNormal(account.glno) == (account.balance > 0);
        (onDebit ? line.debit : line.credit) = account.balance.abs();
    }
    station.print(Report{"tBALANC", lines}.set("asof", asOf));
}

/// A line of a statement by class as it prints: the caption and the three columns, with the rules under them as
/// lines of their own.
struct ClassLine : Record {
    RECORD(ClassLine);
    COLUMN(caption, Text<60>);
    COLUMN(col1, Text<16>);
    COLUMN(col2, Text<16>);
    COLUMN(col3, Text<16>);
    COLUMN(centred, Flag);
};

// Turns the statement's numeric rows into printable text. One row gives one line, or two when any
// of its columns is ruled.
std::vector<ClassLine> classLines(const ClassStatement& statement)
{
    std::vector<ClassLine> lines;
    const auto figure = [](Decimal amount) { return amount.grouped(2); };
    for (const ClassRow& row : statement.rows) {
        if (row.newseq == 0)
            continue; // a row that no section places
        ClassLine& line = lines.emplace_back();
        line.centred = !isBlank(row.cenfield);
        // The centred heading wins over the left caption, and a row with neither prints its name
        // indented by two blanks.
        line.caption = line.centred ? row.cenfield : !isBlank(row.leftfield) ? row.leftfield : "  " + row.name;
        const bool account = !isBlank(row.glno);
        // A row without an account counts as a total when its third figure is set. Otherwise the
        // caption decides, which is how a total that comes to zero is still recognised.
        const bool total = !account && row.field3 != 0
                               ? true
                               : trimmed(row.leftfield).starts_with("TOTAL") || trimmed(row.leftfield) == "NET INCOME";
        if (row.field1 != 0)
            line.col1 = figure(row.field1);
        // An account whose three figures are all zero still prints a zero here, so its line isn't
        // left without a figure.
        if (row.field2 != 0 || (account && row.field1 == 0 && row.field3 == 0))
            line.col2 = figure(row.field2);
        // A total of zero prints its zero in this column, while an account's own zero leaves it
        // empty.
        if (row.field3 != 0 || (total && !account))
            line.col3 = figure(row.field3);
        const bool single[] = {row.sinline1, row.sinline2, row.sinline3};
        const bool twice[] = {row.dblline1, row.dblline2, row.dblline3};
        if (std::ranges::any_of(single, std::identity{}) || std::ranges::any_of(twice, std::identity{})) {
            // Adding a line can move the vector's storage, so the reference called line must not
            // be used from here on. The pointers below are taken only after the new line exists.
            ClassLine& rule = lines.emplace_back();
            std::string* columns[] = {&rule.col1, &rule.col2, &rule.col3};
            for (std::size_t i = 0; i < 3; ++i) {
                // The double rule is tested first, so a column flagged for both gets the double
                // one.
                if (twice[i])
                    *columns[i] = "============";
                else if (single[i])
                    *columns[i] = "------------";
            }
        }
    }
    return lines;
}

void printClassStatement(Workstation& station, const PrintTarget& target, const ClassStatement& statement)
{
    station.printTo(target, Report{"classinc", classLines(statement)}
                                .set("reporttitle", statement.reporttitle)
                                .set("repordate", statement.repordate));
}

/// The class income statements' period: from the first of the year to the working date, as the user leaves it.
DateRange classPeriod(Workstation& station)
{
    // The year comes from today's date but the end from the working date, and both are only what
    // drange() starts from.
    station.reportDates = {Date(station.today().year(), 1, 1), station.workingDate};
    return drange(station);
}

ClassStatement workOutClassIncome(Workstation& station, ClassForm form, DateRange period)
{
    std::vector<Gl> chart;
    std::vector<Gj> journal;
    // Chart and journal are loaded in one reading block, so the statement works on two lists
    // fetched together.
    station.db().reading([&] {
        chart = station.db().from(gl).orderBy({rowId()}).all();
        journal = station.db().from(gj).orderBy({&Gj::date, rowId()}).all();
    });
    ClassStatement statement = classIncome(form, chart, journal, period);
    // Left for getequ(), which closes this income into the equity and skips working it out again
    // once the flag is set.
    station.ledger.myincome = statement.grannet;
    station.ledger.incomeWorkedOut = true;
    return statement;
}

void classIncomeProgram(Workstation& station, ClassForm form)
{
    const DateRange period = classPeriod(station);
    const PrintTarget target = station.askPrintTarget();
    printClassStatement(station, target, workOutClassIncome(station, form, period));
}

std::vector<Gl> storedChart(const Database& db)
{
    return db.from(gl).orderBy({rowId()}).all();
}

void operationsProgram(Workstation& station, Operations member, int month)
{
    // Run by name without a month, it asks for one
    if (month == 0)
        month = getmon(station);
    std::vector<Gj> journal = station.db().from(gj).orderBy({&Gj::date, rowId()}).all();
    OperationsStatement statement;
    // Newstop runs without the progress window; the other three members make the same call behind
    // it.
    if (member == Operations::Newstop)
        statement = operations(member, journal, month, station.workingDate);
    else {
        ProgressWindow progress("Please Wait While Working");
        progress.phase("Extract Monthly Expenses And Income", 4);
        statement = operations(member, journal, month, station.workingDate);
        progress.phase("Prepare Account Numbers");
        progress.phase("Total The Income");
        progress.phase("Total The Expenses");
    }
    // Kept on the station as well as handed to the report, so the totals outlast this run.
    station.ledger.dinc = statement.dinc;
    station.ledger.dexp = statement.dexp;
    // Stopy and Getstop share the yearly layout, Stop and Newstop the other one.
    const bool year = member == Operations::Stopy || member == Operations::Getstop;
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, Report{year ? "stopery" : "STOPER", statement.rows}
                                .set("month", statement.month)
                                .set("dinc", statement.dinc)
                                .set("dexp", statement.dexp));
}

/// `getmon`: twelve buttons, one a month.
class MonthForm : public Form {
public:
    explicit MonthForm(Workstation& station) : Form(station.db(), "Month")
    {
        static constexpr const char* captions[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        Items buttons;
        // The month is captured by value, so each button keeps its own number; captions count from
        // 0, hence the month - 1.
        for (int month = 1; month <= 12; ++month)
            buttons.push_back(Button{captions[month - 1], [this, month] {
                                         month_ = month;
                                         accept();
                                     }});
        setContents(Group{"Month", Tiles{6, buttons}});
    }
    int result() const { return month_; }

private:
    // Stays 0 when the form closes without a button being pressed, and getmon() passes that 0 on.
    int month_ = 0;
};

} // namespace

void getinc(Workstation& station)
{
    // The date picked becomes the station's working date, so later programs start from it too.
    station.workingDate = datepick(station, station.workingDate);
    const StoredIncome income = ledger::getinc(storedChart(station.db()));
    // The totals are this run's, and the layout prints them
    station.ledger.trev = income.trev;
    station.ledger.texp = income.texp;
    if (station.ledger.pryes2)
        station.print(Report{"INCOME", income.rows}
                          .set("trev", income.trev)
                          .set("texp", income.texp)
                          .set("ddate", station.workingDate));
}

void getequ(Workstation& station)
{
    // Runs the two-section statement only for its income, without printing it, when no earlier
    // program has left one in myincome.
    if (!station.ledger.incomeWorkedOut)
        workOutClassIncome(station, ClassForm::TwoSections, classPeriod(station));
    // Empty until closeIntoEquity() fills it; the report prints this list.
    std::vector<Gl> chart;
    const OwnersEquity equity = closeIntoEquity(station.db(), station.ledger.myincome, chart);
    // Each missing item is reported, but none of them stops the report below.
    for (const std::string& message : equity.missing)
        complain(message, "Error");
    if (station.ledger.pryes3)
        station.print(Report{"OWNEQUI", chart}
                          .set("mcurequ", equity.mcurequ)
                          .set("mcurdra", equity.mcurdra)
                          .set("capname", equity.capname)
                          .set("drawname", equity.drawname)
                          .set("myincome", station.ledger.myincome));
}

void getbal(Workstation& station)
{
    const PrintTarget target = station.askPrintTarget();
    station.printTo(target, Report{"BALANCE", ledger::getbal(storedChart(station.db()))});
}

int getmon(Workstation& station)
{
    MonthForm form(station);
    form.exec();
    // The choice is stored even when it is 0, so a closed form replaces the month picked before.
    station.ledger.mymon = form.result();
    return form.result();
}

void classbal(Workstation& station)
{
    const ClassStatement statement = ledger::classBalanceSheet(storedChart(station.db()), station.workingDate);
    const PrintTarget target = station.askPrintTarget();
    printClassStatement(station, target, statement);
}

void gettgl(Workstation& station)
{
    // A reference, so the date picked is written straight into station.ledger and is still there
    // after the run.
    Date& cutoff = station.ledger.m_oldcut;
    cutoff = datepick(station, station.today(), "Please enter the End Date:");
    const bool regenerate = confirm("Do you want to recreate the General Journal", "Create General Journal");
    station.workingDate = cutoff;
    station.reportDates = {Date(station.today().year(), 1, 1), cutoff};
    const DateRange period = drange(station);
    trial::Gettgl run;
    {
        ProgressWindow progress("Please Wait While Working");
        run = trial::runGettgl(station.db(), cutoff, regenerate, period, progress);
    }
    // The owner's equity program closes this net income, as it would a class income statement's
    station.ledger.myincome = run.income.grannet;
    station.ledger.incomeWorkedOut = true;
    printTrialBalance(station, run.chart, cutoff);
}

void gettbal(Workstation& station)
{
    const bool regenerate = confirm("Do you want to recreate the General Journal", "Create General Journal");
    // The earlier working date is kept apart from the date picked because runGettbal() takes both.
    // Unlike gettgl(), this program leaves the working date unchanged.
    const Date before = station.workingDate;
    const Date asOf = datepick(station, before);
    std::vector<Gl> chart;
    {
        ProgressWindow progress("Please Wait While Working");
        chart = trial::runGettbal(station.db(), before, regenerate, asOf, progress);
    }
    printTrialBalance(station, chart, asOf);
}

void glrecre(Workstation& station, Date asOf)
{
    // Run by name without a date, it asks for one
    if (asOf.empty())
        asOf = datepick(station, station.workingDate);
    trial::runGlrecre(station.db(), asOf);
}

void registerPrograms(ScreenRegistry& registry)
{
    registry.function(screens::gettgl, gettgl);
    registry.function(screens::gettbal, gettbal);
    registry.function(screens::glrecre, glrecre);
    // Two names start the same program.
    registry.function(screens::glmonth, glrecre);
    // The name getinc also belongs to the function that takes a chart, as getbal does, so a lambda
    // settles which one is meant.
    registry.function(screens::getinc, [](Workstation& s) { getinc(s); });
    registry.function(screens::getequ, [](Workstation& s) { getequ(s); });
    registry.function(screens::getbal, [](Workstation& s) { getbal(s); });
    registry.function(screens::getmon, getmon);
    // The four names share one program and differ in the member passed; a month of 0 makes it ask.
    registry.function(screens::stop, [](Workstation& s, int month) { operationsProgram(s, Operations::Stop, month); });
    registry.function(screens::stopy,
                      [](Workstation& s, int month) { operationsProgram(s, Operations::Stopy, month); });
    registry.function(screens::getstop,
                      [](Workstation& s, int month) { operationsProgram(s, Operations::Getstop, month); });
    registry.function(screens::newstop,
                      [](Workstation& s, int month) { operationsProgram(s, Operations::Newstop, month); });
    registry.function(screens::classinc, [](Workstation& s) { classIncomeProgram(s, ClassForm::TwoSections); });
    registry.function(screens::classinx, [](Workstation& s) { classIncomeProgram(s, ClassForm::Classic); });
    registry.function(screens::classbal, [](Workstation& s) { classbal(s); });
}

} // namespace talvs::ledger
