/*
 * Holds the year-end screens that make the W2 totals, print forms and year-to-date reports and
 * write the federal W2 file, together with the pickers and prompts they call. FederalMagMediaForm
 * fills w2tot, W2PrintForm prints from it, and W2FedForm turns it into the lines of w2report,
 * which can then be corrected, copied and summarised. The screens reach one another through screen
 * keys and hand their results on in tables, not in memory, so each command reads the tables
 * afresh.
 */
#include "yearend/forms/w2_forms.h"

#include "data/company.h"
#include "platform/core/text.h"
#include "platform/forms/kit.h"
#include "platform/forms/picker.h"
#include "platform/printing/report.h"
#include "platform/store/query.h"
#include "quarterly/registers.h"
#include "quarterly/widgets/drive_a.h"
#include "shell/screens/quarterly.h"
#include "yearend/federal_w2.h"
#include "yearend/forms/year_end_form.h"
#include "yearend/tables.h"
#include "yearend/w2_fields.h"

#include <set>

namespace talvs::yearend {

namespace {

/// A row of the all-localities grid.
struct LocalList : Record {
    RECORD(LocalList);
    COLUMN(emp_lctax, Text<4>);
    COLUMN(locallimit, Number<9, 2>);
};

/// A row of `allfield`, the list of the field picker: an entry of the field set and its place in it.
struct AllField : Record {
    RECORD(AllField);
    COLUMN(caption, Text<41>);
    COLUMN(code, Text<11>);
    // The entry's index in the field set, by which locw2fld starts the picker and finds the picked
    // entry again.
    COLUMN(place, Integer<4>);
};

/// The grid of `local_list`: only the limits can be changed, and it stays until it is closed.
class LocalListForm : public Form {
public:
    // The list is filled before the contents are set, with one row for each code in the order
    // given.
    explicit LocalListForm(const std::vector<std::string>& codes) : Form("Local Tax Codes")
    {
        std::vector<LocalList> rows;
        for (const std::string& code : codes)
            rows.push_back({.emp_lctax = code});
        list_.assign(rows);
        setContents(
            Column{Label{"Type each locality's wage limit; its report follows when this list is closed."}.wrapped(),
                   Grid{list_,
                        {column("Tax Code", &LocalList::emp_lctax).readOnly(),
                         column("Wage Limit", &LocalList::locallimit).editable()}}
                       .rows(12)});
        setOpeningSize(360, 0);
    }
    // Meant to be read after exec() has returned, when the rows hold the limits that were typed.
    std::vector<LocalList> rows() const { return list_.rows(); }

private:
    // Bound to the form and to no table, so the limits last only as long as the form.
    Cursor<LocalList> list_{*this};
};

} // namespace

// ---- yearend

MagMediaW2Form::MagMediaW2Form(Workstation& station) : Screen(station, "Year End Processing")
{
    setContents(Column{
        Label{"W2s, the W2 files and the local year-to-date reports."}.tone(Tone::Muted),
        Tiles{2,
              {Button{"Federal Mag Media/W2's", [this] { open(screens::magw201fd); }}.primary(),
               Button{"Print Local YTD Report",
                      [this] {
                          // The plain click asks for the locality alone and reports with a zero
                          // limit; the right click asks for the locality and the limit together.
                          const std::string code = call(screens::getlocal, std::string());
                          localReport(code, Decimal());
                      }}
                   .onRightClick("Local YTD Report With A Wage Limit",
                                 [this] {
                                     const screens::LocalLimit asked = call(screens::getlocalcdi, {});
                                     localReport(asked.m_lname, asked.m_limit);
                                 }),
               Button{"State Mag Media", [this] { open(screens::choose_mag_media_w2); }},
               Button{"Print All Local YTD Reports", [this] { allLocalReports(); }},
               Button{"Year 2000 and Prior W2s", [this] { open(screens::year2000w2); }},
               Button{"PA Local Mag Media", [this] { open(screens::magw2locpa); }}}},
    });
    setOpeningSize(480, 0);
}

void MagMediaW2Form::localReport(const std::string& m_lname, Decimal m_limit)
{
    print(localYtd2001(db(), m_lname, m_limit));
}

void MagMediaW2Form::allLocalReports()
{
    const std::vector<std::string> codes = localCodes(db());
    LocalListForm list(codes);
    // The result of exec() is not looked at: however the list is closed, a report follows for each
    // code with the limit its row then holds. Three codes give three reports, and no codes give
    // none.
    list.exec();
    for (const LocalList& row : list.rows())
        localReport(row.emp_lctax, row.locallimit);
}

// ---- choose_mag_media_w2

ChooseMagMediaW2Form::ChooseMagMediaW2Form(Workstation& station) : Screen(station, "W2 MAGNETIC MEDIA")
{
    // CustomizeWindowHint drops the default window buttons, so only the title and the close button
    // named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The states offered are those that have a row in w2_mag_media, in the order of their codes.
    db().from(w2_mag_media).orderBy({&QtrMagMedia::state}).each([this](const QtrMagMedia& row) {
        states_.push_back(row.state);
    });
    Choices choices;
    for (const std::string& state : states_)
        choices.push_back({state, state});
    setContents(Column{
        Label{"Choose the Appropriate State "}.heading(),
        Fields{{"State", field(state_, Unstored::Search).choices(choices).characters(6)}},
        Row{Stretch{}, Button{"RUN", [this] { run(); }}.primary(), Stretch{}},
        Label{"*If your state is not listed,"}.tone(Tone::Muted),
        Label{"please contact technical support."}.tone(Tone::Muted),
    });
    setOpeningSize(320, 0);
}

void ChooseMagMediaW2Form::run()
{
    if (isBlank(state_)) {
        showMessage({.text = "You Must Select a State", .title = "Select a State", .icon = Icon::Warning});
        return;
    }
    // The screen's key is made from the state, so "PA" opens "magw201PA". The text is kept in a
    // member because the key is built from a bare pointer into it, which must stay valid while the
    // key is in use.
    chosen_ = "magw201" + replaced(state_, " ", "");
    open(ScreenKey<>{chosen_.c_str()});
}

// ---- magw201fd

FederalMagMediaForm::FederalMagMediaForm(Workstation& station)
    : Screen(station, "Federal Mag Media/W2's"), year_(std::to_string(proposedYear(station.db(), station.today())))
{
    // year_ already holds the proposed year here, so the source can be proposed for it. The source
    // is kept as an int for the radio buttons and cast back to W2Source in create().
    source_ = static_cast<int>(proposedSource(db(), std::stoi(year_)));
    setContents(Column{
        Fields{
            {"Payment Year", field(year_, Unstored::QuerySetting).digitsOnly().limit(4).characters(6).onChange([this] {
                 // A source is proposed only once the year has four digits, so nothing is looked
                 // up while "200" stands in the box. A new proposal replaces a source that was
                 // picked by hand, so the year should be typed first.
                 if (year_.size() == 4)
                     source_ = static_cast<int>(proposedSource(db(), std::stoi(year_)));
             })},
            {"Checks Of The Year",
             field(source_).radios({{static_cast<int>(W2Source::History), "This year's check history"},
                                    {static_cast<int>(W2Source::YearFolder), "The year folder of the payment year"},
                                    {static_cast<int>(W2Source::YearCopy), "The year copy that the purge left"}})}},
        Label{[this] { return status(); }}.wrapped().tone(Tone::Muted),
        Row{Button{"Create W2 Data", [this] { create(); }}.primary(),
            Button{"Federal W2 File", [this] { open(screens::w2fed); }},
            Button{"W2 Forms", [this] { open(screens::year2000w2); }}, Stretch{}},
    });
    setOpeningSize(520, 0);
}

std::string FederalMagMediaForm::status() const
{
    // The rows are counted only once the tables are known to exist.
    if (!w2TablesCreated(db()))
        return "The W2 totals have not been made in this data directory.";
    return "The W2 totals hold " + std::to_string(db().from(w2tot).count()) + " employees.";
}

void FederalMagMediaForm::create()
{
    // The box lets through digits only, but possibly fewer than four, and std::stoi would throw on
    // an empty text.
    if (year_.size() != 4)
        throw Refusal("Enter the payment year as four digits.", "Create W2 Data");
    // Declared outside the block, so that the progress window is closed before the message that
    // shows the count.
    std::int64_t employees = 0;
    {
        ProgressWindow wait("Please Wait While Working");
        employees = createW2Data(db(), std::stoi(year_), static_cast<W2Source>(source_));
    }
    inform("The W2 totals of " + year_ + " were made for " + std::to_string(employees) + " employees.",
           "Create W2 Data");
}

// ---- year2000w2 and yearmenu

W2PrintForm::W2PrintForm(Workstation& station, bool yearly)
    : Screen(station, yearly ? "Yearly Processing" : "Year 2000 and prior W2s")
{
    variables_.m_ltax = 0;
    // A missing FICA row does not keep the screen from opening. hasFica_ carries the news to
    // onOpen, which shows the message once the screen is there, and w2() looks for the row again
    // before it prints.
    if (const auto fica = ficaFigures(db())) {
        hasFica_ = true;
        variables_.m_ficalmt = fica->m_ficalmt;
        variables_.m_ficamax = fica->m_ficamax;
        variables_.m_taxpcnt = fica->m_taxpcnt;
    }
    onOpen([this] {
        if (!hasFica_)
            showMessage({.text = noFicaRecord, .title = windowTitle().toStdString(), .icon = Icon::Stop});
    });
    // These buttons appear on both versions of the page. Each version moves the list into its own
    // group, which is sound because the short page returns before the yearly one is built.
    std::vector<Item> reports{
        Button{"Print Federal YTD Report", [this] { federalYtd(); }},
        Button{"Print State YTD Report", [this] { stateYtd(false); }}.onRightClick("W2 Listing Of The State",
                                                                                   [this] { stateYtd(true); }),
        Button{"Create Federal W2 Disk", [this] { open(screens::w2fed); }},
        Button{"Print Local YTD Report", [this] { localYtd(); }},
    };
    if (!yearly) {
        setContents(Column{Group{"Year-To-Date Reports", Tiles{2, std::move(reports)}},
                           Group{"W2 Forms", w2Buttons("formw2", "formw2", "formw2")}});
        setOpeningSize(460, 0);
        return;
    }
    setContents(Column{
        Group{"The Year", Tiles{2,
                                {Button{"Yearly Initialization", [this] { initialize(); }},
                                 Button{"Yearly Employee Purge", [this] { purge(); }},
                                 Button{"Federal Mag Media/W2's", [this] { open(screens::magw201fd); }},
                                 Button{"State Mag Media", [this] { open(screens::choose_mag_media_w2); }},
                                 Button{"Year 2000 and Prior W2s", [this] { open(screens::year2000w2); }}}}},
        Group{"Year-To-Date Reports", Tiles{2, std::move(reports)}},
        Group{"W2 Forms 2001", w2Buttons("formw2_2001a", "formw2_2001", "formw2_2001")},
        Group{"W2 Forms 2000 And Prior", w2Buttons("formw2", "formw2", "formw2")},
    });
    setOpeningSize(520, 0);
}

// Takes one layout for each button: by name, by number and for everyone. The 2001 group passes
// "formw2_2001a" for the first and "formw2_2001" for the others, while the older forms use
// "formw2" throughout. The right clicks ignore these names and print "listw2". The names are
// captured by value, since the buttons outlive the call.
Item W2PrintForm::w2Buttons(const std::string& nameLayout, const std::string& numberLayout,
                            const std::string& allLayout)
{
    return Row{Button{"1 W2 Name", [this, nameLayout] { w2(Who::ByName, nameLayout); }}.onRightClick(
                   "W2 Listing Of The Employee", [this] { w2(Who::ByName, "listw2"); }),
               Button{"1 W2 #", [this, numberLayout] { w2(Who::ByNumber, numberLayout); }}.onRightClick(
                   "W2 Listing Of The Employee", [this] { w2(Who::ByNumber, "listw2"); }),
               Button{"All W2 Forms", [this, allLayout] { w2(Who::Everyone, allLayout); }}.onRightClick(
                   "W2 Listing Of Every Employee", [this] { w2(Who::Everyone, "listw2"); }),
               Stretch{}};
}

void W2PrintForm::federalYtd()
{
    w2totRows(db()); // the message of missing W2 totals before the questions
    const quarterly::FederalRates found = quarterly::federalRates(db());
    FederalYtdRates rates;
    // The limit and the rate count as a pair. If the tables hold a limit but no rate, both are
    // asked for, so a stored limit is never combined with a typed rate. The Medicare rate is
    // settled on its own below.
    if (found.m_ficlmt && found.m_ficarate) {
        rates.m_ficlmt = *found.m_ficlmt;
        rates.m_ficarate = *found.m_ficarate;
    } else {
        rates.m_ficlmt = call(screens::get_var, {"FICA Limit not Found, Enter FICA limit! i.e. 60600.99", {}});
        rates.m_ficarate = call(screens::get_var, {"FICA Rate not Found, Enter FICA rate! i.e. 6.2", {}});
    }
    rates.mmedrate = found.mmedrate
                         ? *found.mmedrate
                         : call(screens::get_var, {"Medicare rate not Found, Enter Medicare rate ! i.e. 1.45", {}});
    // The namespace is needed because the member function of the same name hides the free one;
    // stateYtd and localYtd do the same.
    print(yearend::federalYtd(db(), rates));
}

std::optional<StateAnswer> W2PrintForm::askState()
{
    w2totRows(db()); // the message of missing W2 totals before the question
    const Prclient company = readCompany(db());
    // The prompt starts with a blank state and the company's own limit and rate. It can be left
    // only with OK, so an answer comes back each time.
    const screens::StateReport answer = call(screens::getstate, {"  ", company.clt_slmt, company.clt_srate});
    return StateAnswer{answer.m_sname, answer.m_stlmt, answer.m_srate};
}

void W2PrintForm::stateYtd(bool listing)
{
    const std::optional<StateAnswer> state = askState();
    if (!state)
        return;
    print(listing ? stateList(db(), *state) : yearend::stateYtd(db(), *state));
}

void W2PrintForm::localYtd()
{
    // Called for its refusal when the totals are missing, so that the clerk is not asked for a
    // locality in vain.
    w2totRows(db());
    const std::string code = call(screens::getlocal, std::string());
    print(yearend::localYtd(db(), code));
}

void W2PrintForm::w2(Who who, const std::string& layout)
{
    // Read again at each printing and copied into variables_, so a FICA row added or changed while
    // the screen stands open is used.
    const std::optional<FicaFigures> fica = ficaFigures(db());
    if (!fica) {
        showMessage({.text = noFicaRecord, .title = windowTitle().toStdString(), .icon = Icon::Stop});
        return;
    }
    variables_.m_ficalmt = fica->m_ficalmt;
    variables_.m_ficamax = fica->m_ficamax;
    variables_.m_taxpcnt = fica->m_taxpcnt;
    // Totals that exist but hold no rows end the command without a message.
    if (w2totRows(db()).empty())
        return;
    // For everyone the number stays blank, and the last argument of w2Forms tells it that no
    // single employee was picked.
    std::string ww(9, ' ');
    if (who != Who::Everyone) {
        // Both keys lead to locempw, which lists by name or by number. An empty pick ends the
        // command before w2var has run.
        const Pick picked = call(who == Who::ByName ? screens::locempw : screens::locempw_number);
        if (!picked)
            return;
        ww = picked->number;
    }
    w2var(variables_);
    print(w2Forms(db(), layout, ww, variables_, who == Who::Everyone));
}

void W2PrintForm::initialize()
{
    archiveYear(*this, true);
}

void W2PrintForm::purge()
{
    purgeEmployees(*this);
}

// ---- w2fed

namespace {

/// The lines of `w2report`, which the clerk may correct.
class BrowseW2ReportForm : public Screen {
public:
    explicit BrowseW2ReportForm(Workstation& station) : Screen(station, "w2report")
    {
        // The grid cannot be sorted, because the order of its rows is the order of the file's
        // lines.
        setContents(Column{Grid{lines_, {column("Line", &Wsreport::rfeild).editable().fixedPitch().characters(130)}}
                               .rows(20)
                               .unsorted()
                               .whenEmpty("No lines: generate the W2 disk first")});
        setOpeningSize(1300, 600);
    }

private:
    // Row order is the order in which generateW2Disk stored the lines, and the one in which
    // w2reportLines reads them.
    Cursor<Wsreport> lines_{*this, w2report, {rowId()}};
};

} // namespace

W2FedForm::W2FedForm(Workstation& station)
    : Screen(station, "Year-End Cycle - W2 Form To Disk File"), inputs_(federalInputs(station.db(), station.today()))
{
    // The boxes edit inputs_ directly, so generate() passes on whatever they hold at that moment.
    setContents(Column{
        Fields{
            {"ENTER THE PAYMENT YEAR: ", field(inputs_.m_date, Unstored::Export).digitsOnly().limit(4).characters(6)},
            {"ENTER BEGINNING CONTROL NUMBER: ", field(inputs_.m_cntrl).limit(7).characters(9)},
            {"ENTER EMPLOYER IDENTIFICATION NUMBER (no dashes)",
             field(inputs_.m_ein, Unstored::Export).limit(20).characters(14)},
            {"ENTER THE MANUFACTURER OF YOUR COMPUTER: ",
             field(inputs_.m_comp, Unstored::Export).upperCase().limit(8).characters(10)},
            {"SELECT TYPE OF EMPLOYMENT:",
             Column{field(inputs_.m_typemp, Unstored::Export).choices({"R", "A", "H", "M", "Q", "X"}).characters(4),
                    Stretch{}},
             Column{Label{"A - AGRICULTURE"}.tone(Tone::Muted), Label{"H - HOUSEHOLD"}.tone(Tone::Muted),
                    Label{"M - MILTARY"}.tone(Tone::Muted),
                    Label{"Q - MEDICARE QUALIFIED GOVERNMENT EMPLOYMENT\n'X - RAILROAD\nR - REGULAR (ALL OTHERS)"}.tone(
                        Tone::Muted)}},
            {"ENTER INCOME TAX WITHHELD BY THIRD-PARTY PAYER:",
             field(inputs_.m_3rdpar, Unstored::Export).digitsOnly().limit(12).characters(14).onLeave([this] {
                 // Fills the amount to its full width with zeros when the box is left: "1500"
                 // becomes "000000001500", and an empty box becomes twelve zeros.
                 inputs_.m_3rdpar = paddedLeft(trimmed(inputs_.m_3rdpar), 12, '0');
             })}},
        Label{[this] { return made_; }}.tone(Tone::Muted),
        Tiles{3,
              {Button{"GENERATE W2 DISK", [this] { generate(); }}.primary(),
               Button{"COPY THE FILE TO DISKETTE", [this] { copyToDiskette(); }},
               Button{"PAPER  REPORT SUMMARY", [this] { paperSummary(); }},
               Button{"BROWSE REPORT", [this] { browse(); }}, Button{"EXIT", [this] { cancel(); }}}},
    });
    setOpeningSize(760, 0);
}

void W2FedForm::generate()
{
    // The old totals are cleared first. If the generation is then refused, variables_ stays
    // cleared, while the control number and the text of the last run remain.
    resetmag(variables_);
    const w2file::File file = generateW2Disk(db(), inputs_);
    // The box takes over the file's next control number, so a second run goes on from there and
    // not from the number first typed.
    inputs_.m_cntrl = file.nextControl;
    // These totals come straight from the file just built, whereas paperSummary() reads its own
    // back from w2report and so includes later corrections.
    variables_.m_totfgrs = file.totals.fgrs;
    variables_.m_totgrs = file.totals.gross;
    variables_.m_totfica = file.totals.fica;
    variables_.m_totfed = file.totals.fed;
    variables_.m_teic = file.totals.eic;
    variables_.m_tben = file.totals.bene;
    variables_.m_tz = file.totals.dedz;
    variables_.m_tmedw = file.totals.medwage;
    variables_.m_tmedt = file.totals.medtax;
    variables_.m_totcnt = file.totals.employees;
    // Shown by the label on the screen, which fetches the text through its lambda.
    made_ = "w2report holds " + std::to_string(file.lines.size()) + " lines for " +
            std::to_string(file.totals.employees) + " employees; the next control number is " +
            std::to_string(file.nextControl) + ".";
}

void W2FedForm::copyToDiskette()
{
    // The lines are read from w2report at this point, so corrections made in the browse window are
    // copied too. At 10800 lines to a diskette, 25000 lines take three, the last with 3400.
    quarterly::copyToDiskettesAsked(
        station(), w2reportLines(db()),
        {.doneTitle = "W2 -- Federal", .diskTitle = "Federal W2 Mag Media Diskette", .linesPerDiskette = 10800});
}

void W2FedForm::paperSummary()
{
    // Read once for both the printed lines and the totals, so that the two agree.
    const std::vector<std::string> lines = w2reportLines(db());
    std::vector<Wsreport> rows;
    for (const std::string& line : lines)
        rows.push_back({.rfeild = line});
    const W2FileSummary summary = summaryOf(lines);
    Report report{"W2ASCII", rows};
    report.with("company", std::vector<Prclient>{readCompany(db())})
        .set("thelines", summary.lines)
        .set("employees", summary.employees)
        .set("fgrs", summary.fgrs)
        .set("gross", summary.gross)
        .set("fica", summary.fica)
        .set("fed", summary.fed)
        .set("eic", summary.eic)
        .set("bene", summary.bene)
        .set("dedz", summary.dedz)
        .set("medwage", summary.medwage)
        .set("medtax", summary.medtax);
    print(std::move(report));
}

void W2FedForm::browse()
{
    openModal<BrowseW2ReportForm>();
}

// ---- The pickers and the state prompt

Pick locempw(const Database& db, bool byNumber)
{
    std::vector<W2Total> rows = w2totRows(db);
    std::vector<W2Total> listed;
    std::set<std::string> seen;
    for (const W2Total& row : rows) {
        // insert() reports false for a key already seen, so the first row stands for its key.
        // Three rows with one number make one line in the list by number, and rows that share a
        // name make one line in the list by name.
        if (seen.insert(byNumber ? row.snp_number : row.emp_name).second)
            listed.push_back(row);
    }
    std::ranges::stable_sort(listed, [byNumber](const W2Total& a, const W2Total& b) {
        return byNumber ? a.snp_number < b.snp_number : a.emp_name < b.emp_name;
    });
    // The column that the list is sorted on also leads the grid.
    GridColumns columns = byNumber
                              ? GridColumns{column("Number", &W2Total::snp_number), column("Name", &W2Total::emp_name)}
                              : GridColumns{column("Name", &W2Total::emp_name), column("Number", &W2Total::snp_number)};
    const std::optional<W2Total> picked =
        Picker{"Locate An Employee", listed, std::move(columns)}.closingSelects().pick();
    if (!picked)
        return {};
    return Picked{picked->snp_number, picked->emp_name};
}

Pick locempm(const std::vector<Picked>& rows)
{
    std::vector<W2Total> listed;
    for (const Picked& row : rows) {
        // The caller's rows are put into W2Total records only so that the grid can show them.
        // Their order is kept and repeats are not removed. The reference is used up within the
        // turn, because the next emplace_back may move the rows.
        W2Total& line = listed.emplace_back();
        line.snp_number = row.number;
        line.emp_name = row.name;
    }
    const std::optional<W2Total> picked =
        Picker{
            "Locate An Employee", listed, {column("Name", &W2Total::emp_name), column("Number", &W2Total::snp_number)}}
            .closingSelects()
            .pick();
    if (!picked)
        return {};
    return Picked{picked->snp_number, picked->emp_name};
}

screens::StateReport getstate(const screens::StateReport& asked)
{
    // The boxes edit this copy, so the caller's question stays unchanged.
    screens::StateReport answer = asked;
    Form form("State Report Information");
    // The window has no close button, and closing is refused until chosen is set, which leaves OK
    // as the way out. OK is enabled once the limit and the rate are both above zero; the state is
    // not tested, so it may come back blank.
    form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    bool chosen = false;
    form.closeOnlyIf([&chosen] { return chosen; });
    form.setContents(Column{
        Fields{
            {"2 - CHARACTER STATE ABBREVIATION:",
             field(answer.m_sname, Unstored::Search).mask("AA", Literals::Dropped).upperCase().limit(2).characters(6)},
            {"STATE UNEMPLOYMENT LIMIT:", Label{"$"}, field(answer.m_stlmt).characters(14)},
            {"STATE UNEMPLOYMENT RATE:", field(answer.m_srate).characters(8), Label{"%"}}},
        Row{Stretch{}, Button{"OK",
                              [&] {
                                  // Must be set before accept(), since the form asks for it when
                                  // it is about to close.
                                  chosen = true;
                                  form.accept();
                              }}
                           .primary()
                           .enabledIf([&answer] { return answer.m_stlmt > 0 && answer.m_srate > 0; })}});
    form.setOpeningSize(420, 0);
    form.exec();
    // The caller gets two characters in any case: "P" comes back as "P" and a blank.
    answer.m_sname = padded(answer.m_sname, 2);
    return answer;
}

std::string locw2fld(const screens::W2FieldQuestion& asked)
{
    // The code that came in is also the answer when the picker is closed without a choice.
    std::string theans = asked.code;
    const std::vector<W2Field> set = w2FieldSet(asked.kind);
    std::vector<AllField> allfield;
    std::optional<std::int64_t> current;
    for (const W2Field& entry : set) {
        const auto place = static_cast<std::int64_t>(allfield.size());
        allfield.push_back({.caption = entry.caption, .code = entry.code, .place = place});
        // Case and trailing blanks do not count, so "abc " finds "ABC". The first match wins if a
        // code occurs more than once.
        if (!current && upper(trimmedRight(entry.code)) == upper(trimmedRight(asked.code)))
            current = place;
    }
    Picker picker{"Select A W2 Data Field",
                  allfield,
                  {column("Field", &AllField::caption).characters(41), column("Code", &AllField::code).characters(12)}};
    // A code that is not in the set leaves the picker at its own starting place.
    if (current)
        picker.startAt(&AllField::place, *current);
    // The places were numbered from 0 as the set was walked, so a picked place is a valid index
    // into it.
    if (const std::optional<std::int64_t> picked = picker.pick(&AllField::place))
        theans = set[static_cast<std::size_t>(*picked)].code;
    return theans;
}

std::string getw2cd()
{
    // Two blanks are the answer when the form is closed without pressing a button.
    std::string wwstat = "  ";
    Form form("Select A Status");
    std::vector<Item> buttons;
    for (const std::string_view code : w2RecordIdentifiers) {
        // The code is captured by value because the loop variable changes with each turn. The form
        // and wwstat can be captured by reference, since exec() returns before they go out of
        // scope.
        buttons.push_back(Button{std::string(code), [&form, &wwstat, code] {
                                     wwstat = std::string(code);
                                     form.accept();
                                 }});
    }
    form.setContents(Column{Tiles{6, std::move(buttons)}});
    form.setOpeningSize(360, 0);
    form.exec();
    return wwstat;
}

} // namespace talvs::yearend
