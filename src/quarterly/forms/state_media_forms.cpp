/*
 * Builds the windows that turn a quarter's payroll into state wage files, paper summaries and
 * reconciliations, and the window that lists new hires. Data passes through the database:
 * askAndMerge() asks for the state and the directories and runs the merge, and the later buttons
 * read the rows of msq afresh, so they work on whatever the last merge left there. A state form
 * adds its own employer data, format and switches to those rows; the reconciliation window
 * receives figures already computed from them and posts differences to payables. The new-hire
 * window keeps its own order: printing stores the list that the file is later made from.
 */
#include "quarterly/forms/state_media_forms.h"

#include "data/company.h"
#include "data/payables.h"
#include "data/settings.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/forms/kit.h"
#include "platform/printing/report.h"
#include "platform/store/query.h"
#include "quarterly/forms/prompts.h"
#include "quarterly/forms/state_lists_forms.h"
#include "quarterly/nevada/records.h"
#include "quarterly/new_hires.h"
#include "quarterly/quarter_totals.h"
#include "quarterly/tables.h"
#include "quarterly/widgets/drive_a.h"
#include "reports/new_hires.h"
#include "shell/dates.h"

#include <QScopedValueRollback>

namespace talvs::quarterly {

namespace {

// Blanks at the ends and dashes are removed, while blanks inside the text stay: " 12-3456789 "
// becomes "123456789".
std::string withoutDashes(const std::string& text)
{
    return replaced(trimmed(text), "-", "");
}

// Keeps the digits in their order and drops everything else, so "(555) 010-0199" gives
// "5550100199". The cast is needed because std::isdigit is undefined for a negative char, which an
// accented letter can be.
std::string digitsOf(const std::string& text)
{
    std::string digits;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    }
    return digits;
}

// Empty when the state has no row of its own. The constructor then falls back on the company's
// values, and stateInformation() leaves the form as it stands.
std::optional<MagStateInfo> stateInfo(const Database& db, const std::string& state)
{
    return db.find(magStateInfo, &MagStateInfo::stateid, state);
}

} // namespace

// Shared by the state forms and MagMediaForm. An empty result means that no merge was run: closing
// the state question ends it silently, while cancelling the directory list also shows a message.
// Callers must keep their earlier request in both cases.
std::optional<StateRequest> askAndMerge(Screen& screen, const screens::StateQuestion& defaults)
{
    const std::optional<screens::StateQuestion> asked = screen.call(screens::geqstate, defaults);
    if (!asked)
        return std::nullopt;
    if (!screen.call(screens::sqpaths)) {
        showMessage({.text = "Merge data has been cancelled!", .title = "Aborted!", .icon = Icon::Stop});
        return std::nullopt;
    }
    // The values are given by position, so their order must match the members of StateRequest:
    // state, wage limit, rate, quarter.
    const StateRequest request{asked->m_sname, asked->m_stlmt, asked->m_srate, asked->m_qtr};
    {
        // The block ends the progress window's life before the function returns, so it is gone by
        // the time a caller shows its summary or the list of errors.
        ProgressWindow wait("Please wait while working...");
        camag(screen.db(), request, wait);
    }
    return request;
}

// ---- The base of the state forms

StateMediaForm::StateMediaForm(Workstation& station, int, StateMediaSettings settings,
                               std::shared_ptr<const StateFormat> format)
    : Screen(station, settings.caption), settings_(std::move(settings)), format_(std::move(format))
{
    // The company record supplies the starting values, and the state's own row, where there is
    // one, overrides the state number, the wage limit and the rate. These are copies that the
    // pages edit; the pages are built last because their fields start from these members.
    const Prclient company = readCompany(db());
    const std::optional<MagStateInfo> info = stateInfo(db(), settings_.thedata);
    federalNumber_ = withoutDashes(company.clt_fid);
    employer_.m_ein = federalNumber_;
    // A number from the state's row is only trimmed and keeps its dashes, whereas the company's
    // number loses them. A row whose number is blank counts as having none, although its limit and
    // rate are still used below.
    employer_.m_sin = info && !isBlank(info->statenum) ? trimmed(info->statenum) : withoutDashes(company.clt_sid);
    employer_.trname = trimmed(company.clt_name);
    employer_.traddr = trimmed(company.clt_addr);
    employer_.trcity = trimmed(company.clt_city);
    employer_.trstate = company.clt_state;
    employer_.trzip1 = left(company.clt_zip, 5);
    employer_.trzip6 = trimmed(mid(company.clt_zip, 6, 4));
    // The quarter starts blank and is filled by createData(). Until then quarterDigit() works it
    // out from the rows already in msq.
    request_ = {
        settings_.thedata, info ? info->statuilim : company.clt_slmt, info ? info->statuirate : company.clt_srate, {}};
    folder_ = station.home.get(statefiles::folder);
    // A blank setting falls back on the workstation's home directory, so the File page opens with
    // a folder filled in.
    if (trimmed(folder_).empty())
        folder_ = station.home.directory().string();

    std::vector<Page> pages;
    // The list sets both which pages exist and the order of their tabs: {3, 1, 4} gives Quarter,
    // Employer, File and no Transmitter page. A number outside 1 to 4 adds nothing. Leaving a page
    // out removes its fields but not their values, which still reach the file as the constructor
    // set them.
    for (const int page : settings_.pageOrder) {
        switch (page) {
        case 1:
            pages.push_back({"Employer", employerPage()});
            break;
        case 2:
            pages.push_back({"Transmitter", transmitterPage()});
            break;
        case 3:
            pages.push_back({"Quarter", quarterPage()});
            break;
        case 4:
            pages.push_back({"File", filePage()});
            break;
        }
    }
    setContents(Column{Pages{std::move(pages)}});
    setOpeningSize(760, 0);
}

Item StateMediaForm::employerPage()
{
    std::vector<Labelled> lines;
    if (settings_.fullEmployerPage) {
        lines.push_back({"Federal ID Number",
                         field(federalNumber_, Unstored::Export).digitsOnly().limit(9).characters(12).onChange([this] {
                             // The field edits federalNumber_, but employer() copies employer_.
                             // Without this line a corrected number would show on the page and be
                             // missing from the file.
                             employer_.m_ein = federalNumber_;
                         })});
    }
    lines.push_back({"State ID Number", field(employer_.m_sin, Unstored::Export).limit(20).characters(22)});
    lines.push_back({"Unemployment Account Number",
                     field(employer_.mag_stunpnum, Unstored::Export).mask("999999999").limit(9).characters(12),
                     Label{settings_.accountHint}.tone(Tone::Muted)});
    // The contact's name and telephone are bound to stored settings whose key includes the state's
    // code, so each state has its own contact. They are not held in employer_; employer() reads
    // them back when a file or summary is made.
    lines.push_back({"Contact Person", field(db(), statefiles::contact(settings_.thedata, "contact")).characters(28)});
    lines.push_back(
        {"Contact Telephone", field(db(), statefiles::contact(settings_.thedata, "telephone")).characters(16)});
    if (settings_.fullEmployerPage) {
        lines.push_back({"Control Number", field(controlNumber_, Unstored::Export).limit(10).characters(12)});
        lines.push_back({"Computer Maker", field(computerMaker_, Unstored::Export).limit(20).characters(22)});
        lines.push_back({"Type of Employment", field(employmentType_, Unstored::Export).limit(1).characters(4)});
        // This box and the next are bound to settings_ itself and not to settings_.switches.
        // createFile() copies both across, so another box of this kind needs the same copy there.
        lines.push_back({"", field(settings_.negnum).caption("Negative Amounts")});
        lines.push_back({"", field(settings_.cafeteriaplan_ui).caption("Cafeteria Plan Subject To UI")});
    }
    return Column{Fields{std::move(lines)}, Row{Button{"State Information", [this] { stateInformation(); }}, Stretch{}},
                  Stretch{}};
}

// Edits go into employer_, which the constructor filled from the company record, and from there
// into the next file. Nothing here writes them back to the company.
Item StateMediaForm::transmitterPage()
{
    return Column{
        Fields{{"Name", field(employer_.trname, Unstored::Export).limit(57).characters(40)},
               {"Street Address", field(employer_.traddr, Unstored::Export).limit(22).characters(24)},
               {"City", field(employer_.trcity, Unstored::Export).limit(22).characters(24)},
               {"State", field(employer_.trstate, Unstored::Export).upperCase().limit(2).characters(4)},
               {"ZIP Code", field(employer_.trzip1, Unstored::Export).digitsOnly().limit(5).characters(7),
                field(employer_.trzip6, Unstored::Export).digitsOnly().limit(4).characters(6).named("ZIP Extension")}},
        Stretch{}};
}

// The summary is supplied through a lambda, so the label can show what createData() writes into
// summary_ after the page has been built.
Item StateMediaForm::quarterPage()
{
    return Column{Label{"The quarter's wages of " + settings_.lastdata +
                        ", merged over the data directories of the list into the quarter and year totals."}
                      .wrapped(),
                  Row{Button{"Create Data", [this] { createData(); }}.primary(), Stretch{}},
                  Label{[this] { return summary_; }}.wrapped(), Stretch{}};
}

Item StateMediaForm::filePage()
{
    // The folder is remembered on the workstation whether it is typed or chosen. The chooser
    // assigns folder_ in code and not through the field, so it stores the setting itself; a
    // cancelled choice changes nothing. The file name lives in settings_ and is not stored here.
    return Column{
        Fields{{"Folder", field(folder_, Unstored::FileName).characters(50).onChange([this] {
                    station().home.set(statefiles::folder, folder_);
                }),
                Button{"Choose...",
                       [this] {
                           const auto chosen = chooseFile({.kind = FileQuestion::Kind::Folder,
                                                           .title = "The folder of the file",
                                                           .start = folder_});
                           if (chosen) {
                               folder_ = chosen->string();
                               station().home.set(statefiles::folder, folder_);
                           }
                       }}},
               {"File Name", field(settings_.w2file, Unstored::FileName).characters(20)},
               {"", field(settings_.switches.usechr13).caption("A carriage return and line feed after each record")}},
        Row{Button{"Create File", [this] { createFile(); }}.primary(),
            Button{"Paper Summary", [this] { paperSummary(); }},
            Button{"Reconcile", [this] { reconcile(false); }}.onRightClick("Unemployment Reconciliation",
                                                                           [this] { reconcile(true); }),
            Stretch{}},
        Stretch{}};
}

// The callback reads the state's row again so that changes made there reach this form. A blank
// state number leaves the one on the page alone, but the limit and rate are replaced whenever the
// row exists. The new rate affects contribution() at once; the new limit becomes the default for
// the next merge.
void StateMediaForm::stateInformation()
{
    open(screens::magstateinfo, {}, [this] {
        if (const auto info = stateInfo(db(), settings_.thedata)) {
            if (!isBlank(info->statenum))
                employer_.m_sin = trimmed(info->statenum);
            request_.m_stlmt = info->statuilim;
            request_.m_srate = info->statuirate;
        }
    });
}

void StateMediaForm::createData()
{
    // The question is offered the current state, limit and rate but no quarter. request_ is
    // replaced only after a merge, so a cancelled question leaves the earlier request and summary
    // in place.
    const auto merged = askAndMerge(*this, {request_.m_sname, request_.m_stlmt, request_.m_srate, {}});
    if (!merged)
        return;
    request_ = *merged;
    const std::vector<MergedTotals> rows = quarterRows();
    // The rate is a percentage, so a rate of 100 gives back the wages themselves. One employee
    // with 7,000.00 under the limit yields 7,000.00 here and 189.00 as the contribution at a rate
    // of 2.7.
    summary_ = std::to_string(rows.size()) + " employees of " + request_.m_sname + " in quarter " + request_.m_qtr +
               ": wages under the limit " + unemploymentContribution(rows, 100).grouped() + ", contribution " +
               contribution().grouped() + ".";
    // The codes are checked after the merge and over the listed directories, not over msq. Errors
    // are shown for information: the merged rows and the summary stay as they are.
    const std::vector<StateErr> errors = stateCodeErrors(listedDirectories(db()), request_.m_qtr);
    if (!errors.empty()) {
        std::vector<screens::StateError> shown;
        for (const StateErr& error : errors)
            shown.push_back({error.emp_sttax, error.snp_number});
        open(screens::errstate, shown);
    }
}

// Read from the table on each call, so a form opened without "Create Data" still works on the rows
// of an earlier merge. The order by employee number carries into the file and the paper summary.
std::vector<MergedTotals> StateMediaForm::quarterRows() const
{
    return db().from(msq).orderBy({&MergedTotals::snp_number}).all();
}

// The quarter answered in this session wins. Otherwise the check date of the first row decides for
// all of them, and with no rows the result is empty, which callers must expect.
std::string StateMediaForm::quarterDigit() const
{
    if (!isBlank(request_.m_qtr))
        return request_.m_qtr;
    const auto first = db().from(msq).orderBy({&MergedTotals::snp_number}).first();
    return first ? quarterText(first->snp_ckdate) : std::string();
}

// The year also comes from the first row alone. With no row, or a row without a check date,
// today's year is used.
int StateMediaForm::payYear() const
{
    const auto first = db().from(msq).orderBy({&MergedTotals::snp_number}).first();
    return first && !first->snp_ckdate.empty() ? first->snp_ckdate.year() : today().year();
}

Decimal StateMediaForm::contribution() const
{
    return unemploymentContribution(quarterRows(), request_.m_srate);
}

// Works on a copy and adds the quarter, year and contact at the moment of use, so employer_ cannot
// hold outdated ones. The telephone is cut down to its digits, as the user may type it with
// punctuation.
MediaEmployer StateMediaForm::employer() const
{
    MediaEmployer employer = employer_;
    employer.theqtr = quarterDigit();
    employer.payyear = payYear();
    employer.trconta = trimmed(db().get(statefiles::contact(settings_.thedata, "contact")));
    employer.trcontaph = digitsOf(db().get(statefiles::contact(settings_.thedata, "telephone")));
    return employer;
}

// The name passes through bareFileName() before it is joined to the folder, because joining an
// absolute path with "/" would discard folder_ altogether. A name that comes out empty is refused.
std::filesystem::path StateMediaForm::outputFile() const
{
    const std::string name = bareFileName(trimmed(settings_.w2file));
    if (name.empty())
        throw Refusal("Give the file a name.");
    return std::filesystem::path(trimmed(folder_)) / name;
}

// The whole text is built in memory and the path is checked before anything is written, so a
// refusal at either step leaves the disk untouched. The switches are copied first and then take
// the two page settings.
void StateMediaForm::createFile()
{
    MediaSwitches switches = settings_.switches;
    switches.negnum = settings_.negnum;
    switches.cafeteriaplan_ui = settings_.cafeteriaplan_ui;
    const std::string file =
        stateMediaFile(*format_, switches, employer(), mediaEmployees(quarterRows(), settings_.cafeteriaplan_ui));
    const std::filesystem::path path = outputFile();
    // Only a failed write is handled here. The return matters: without it the success message
    // would follow the complaint.
    try {
        writeFile(path, file);
    } catch (const FileError& failure) {
        complain(failure.beneath("The file could not be written; the one that was there is as it was."));
        return;
    }
    inform("The file " + path.string() + " has been written.", settings_.caption);
}

void StateMediaForm::paperSummary()
{
    const std::vector<MergedTotals> rows = quarterRows();
    // The amount due is worked out before the payment question, which is given it. The report
    // prints both the amount due and the amount answered, and they may differ.
    const Decimal taxesdue = contribution();
    const Decimal sendin = call(screens::getpayment, {.taxesdue = taxesdue});
    const MediaTotals totals = mediaTotals(mediaEmployees(rows, settings_.cafeteriaplan_ui));
    const MediaEmployer from = employer();
    Report report{settings_.reponame, std::vector<MergedTotals>(rows)};
    report.with("company", std::vector<Prclient>{readCompany(db())})
        .set("thedata", settings_.thedata)
        .set("theqtr", from.theqtr)
        .set("payyear", from.payyear)
        .set("m_sin", from.m_sin)
        .set("mag_stunpnum", from.mag_stunpnum)
        .set("numemploy", totals.numemploy)
        .set("fqstugrs", totals.fqstugrs)
        .set("fqelunp", totals.fqelunp)
        .set("qm1", totals.qm1)
        .set("qm2", totals.qm2)
        .set("qm3", totals.qm3)
        .set("m_srate", request_.m_srate)
        .set("taxesdue", taxesdue)
        .set("sendin", sendin);
    print(std::move(report));
}

// Everything is derived from the quarter's last month. For month 6 the quarter is 6 / 3 = 2, the
// range runs from month 4 to month 6, and the cutoff is June 1 plus one month less one day, June
// 30. Month 0 means that no quarter could be found, so it is refused before any date is built. A
// right click on the button passes true and opens the unemployment-only window.
void StateMediaForm::reconcile(bool unemploymentOnly)
{
    const std::vector<MergedTotals> rows = quarterRows();
    const std::string digit = quarterDigit();
    const int lastMonth = lastMonthOf(digit);
    if (lastMonth == 0)
        throw Refusal("Create the data of a quarter first.");
    const int year = payYear();
    screens::StateReconInputs inputs{.m_sname = request_.m_sname,
                                     .empstat = stateWithholding(rows),
                                     .ourunp = contribution(),
                                     .chosenqtr = lastMonth / 3,
                                     .begmo = lastMonth - 2,
                                     .selmo = lastMonth,
                                     .cutoffdate = Date(year, lastMonth, 1).plusMonths(1) - 1,
                                     .myyear = year};
    open(unemploymentOnly ? screens::qrecscrsu : screens::qrecscrs, inputs);
}

// Supplies settings and a record format; the base class does the work. As fullEmployerPage is
// false, the federal number and the two wage options cannot be changed on the page, and their
// starting values go into the file.
NevadaForm::NevadaForm(Workstation& station, int qmonth)
    : StateMediaForm(station, qmonth,
                     {.caption = "Magnetic Media Creator -- Federal & State -- Nevada",
                      .w2file = "W2REPORT",
                      .thedata = "NV",
                      .lastdata = "STATE NV",
                      .reponame = "magqtr99nv",
                      .switches = nevada::switches(),
                      .fullEmployerPage = false,
                      .pageOrder = {3, 1, 4},
                      .accountHint = "Omit decimal, hyphen, & check digit (i.e., 123456.00-7 = 12345600)"},
                     std::make_shared<nevada::Format>())
{
}

// ---- magmedia

MagMediaForm::MagMediaForm(Workstation& station, int) : Screen(station, "Quarterly Mag Media State")
{
    // The number keeps the focus while it holds a dash, by Tab or by a click elsewhere in the window; the window's
    // close box still closes it, since nothing of the box is kept.
    const Field employerNumber = field(inputs_.m_ein, Unstored::Export)
                                     .limit(12)
                                     .characters(14)
                                     .named("Employer Number")
                                     .accept([this](const Value& typed) {
                                         const auto problem = employerNumberProblem(typed.text());
                                         if (problem && !closing_)
                                             warn(*problem, "Employer Number");
                                         return !problem || closing_;
                                     })
                                     .as(einBox_);
    // This is the company's state number just as it is stored, dashes included, so generate()
    // checks it even if the user never touches the field.
    inputs_.m_ein = readCompany(db()).clt_sid;
    setContents(Column{
        Fields{
            {"ENTER THE PAYMENT MONTH/YEAR: (i.e 0397)",
             field(inputs_.m_date, Unstored::Export).mask("9999").characters(6)},
            {"ENTER EMPLOYER IDENTIFACTION NUMBER:(no dashes)", employerNumber},
            {"SELECT WAGE PLAN CODE: (CA only)",
             field(inputs_.m_wage, Unstored::Export).choices({" ", "S", "U", "J", "L", "R", "A", "P"}).characters(4)}},
        Tiles{2,
              {Button{"CREATE DATA", [this] { createData(); }},
               Button{"PAPER  REPORT SUMMARY", [this] { paperSummary(); }},
               Button{"GENERATE W2 STATE DISK", [this] { generate(); }}.primary(),
               Button{"COPY THE FILE TO DISKETTE", [this] { copyToDiskette(); }},
               Button{"BROWSE REPORT", [this] { browse(); }}, Button{"EXIT", [this] { cancel(); }}}},
    });
    setOpeningSize(620, 0);
}

// Leaving the number field while the window closes would otherwise raise the dash warning and hold
// the focus. The rollback restores closing_ when the function ends, also by an exception, so the
// check applies again if the window stays open.
void MagMediaForm::closeEvent(QCloseEvent* event)
{
    const QScopedValueRollback closing(closing_, true);
    Screen::closeEvent(event);
}

void MagMediaForm::createData()
{
    const Prclient company = readCompany(db());
    askAndMerge(*this, {company.clt_state, company.clt_slmt, company.clt_srate, {}});
}

// The question is asked again, but the rows are those of the last merge. The answers do not select
// rows: they go onto the report as given, and the rate also determines the contribution.
void MagMediaForm::paperSummary()
{
    const Prclient company = readCompany(db());
    const auto asked = call(screens::geqstate, {company.clt_state, company.clt_slmt, company.clt_srate, {}});
    if (!asked)
        return;
    const std::vector<MergedTotals> rows = db().from(msq).orderBy({&MergedTotals::snp_number}).all();
    const diskette::Totals totals = diskette::totalsOf(rows);
    Report report{"mqsta", std::vector<MergedTotals>(rows)};
    report.with("company", std::vector<Prclient>{company})
        .set("m_sname", asked->m_sname)
        .set("m_stlmt", asked->m_stlmt)
        .set("m_srate", asked->m_srate)
        .set("m_qtr", asked->m_qtr)
        .set("thecount", totals.employees)
        .set("unpwages", totals.unemploymentWages)
        .set("contribution", unemploymentContribution(rows, asked->m_srate))
        .set("withheld", totals.withheld)
        .set("sitwages", totals.incomeTaxWages);
    print(std::move(report));
}

void MagMediaForm::generate()
{
    if (employerNumberProblem(inputs_.m_ein)) {
        einBox_.focus();
        throw Refusal(*employerNumberProblem(inputs_.m_ein));
    }
    try {
        const std::vector<std::string> lines = g12a12e(db(), inputs_);
        inform(std::to_string(lines.size()) + " lines are ready to copy to diskette.", "W2 -- State");
    } catch (const Refusal& refusal) {
        // This refusal is recognised by its exact text, so its wording must match the place that
        // throws it. All other refusals are thrown on unchanged.
        if (std::string(refusal.what()) == "*** NO FICA TAX RECORD ***") {
            showMessage({.text = refusal.what(), .title = "W2 -- State", .icon = Icon::Stop});
            return;
        }
        throw;
    }
}

void MagMediaForm::copyToDiskette()
{
    // The lines come from the database and not from the result of generate(), so they can be
    // copied without generating them again.
    copyToDiskettesAsked(station(), wsreportLines(db()), "W2 -- State");
}

namespace {

class BrowseReportForm : public Screen {
public:
    explicit BrowseReportForm(Workstation& station) : Screen(station, "wsreport")
    {
        // Rows follow their row id and the grid cannot be sorted, since the order of the lines is
        // part of the report. The fixed pitch keeps the columns within each line aligned.
        setContents(Column{Grid{lines_, {column("Line", &Wsreport::rfeild).readOnly().fixedPitch().characters(130)}}
                               .rows(20)
                               .unsorted()
                               .whenEmpty("No lines: generate the state disk first")});
        setOpeningSize(1300, 600);
    }

private:
    Cursor<Wsreport> lines_{*this, wsreport, {rowId()}};
};

} // namespace

void MagMediaForm::browse()
{
    openModal<BrowseReportForm>();
}

// ---- qrecscrs and qrecscrsu

StateReconciliationForm::StateReconciliationForm(Workstation& station, const screens::StateReconInputs& inputs,
                                                 bool unemploymentOnly)
    : Screen(station, "Quarterly Reconciliation State")
{
    // recon_ has to be complete before statePostedSums() is called, since the sums are computed
    // from it. The state is trimmed and put in capitals because it is also the key under which the
    // payees are looked up and saved.
    recon_.m_sname = upper(trimmed(inputs.m_sname));
    recon_.empstat = inputs.empstat;
    recon_.ourunp = inputs.ourunp;
    recon_.mwhqtr = inputs.chosenqtr;
    recon_.myyear = inputs.myyear;
    recon_.unemploymentOnly = unemploymentOnly;
    recon_.begmo = inputs.begmo;
    recon_.selmo = inputs.selmo;
    recon_.cutoffdate = inputs.cutoffdate;
    addReversalCode(db(), apcode::quarterlyReconciliation);
    recon_.whmeth = readCompany(db()).fedeposit;
    // Payees are kept in two places: one set without a state for the unemployment-only window, and
    // one per state otherwise. choosePayee() must save to the place read here.
    recon_.payees = unemploymentOnly ? qsrstuffPayees(db()) : qtrinfoPayees(db(), recon_.m_sname);
    sums_ = statePostedSums(db(), recon_);

    const bool both = !unemploymentOnly;
    // Amounts are passed as functions and not as values, so that what is shown can follow recon_
    // and sums_ when they change.
    const auto money = [this](const char* caption, std::function<Decimal()> amount) {
        return Labelled{caption, shown(std::move(amount)).characters(12).named(caption)};
    };
    std::vector<Labelled> liabilities;
    if (both)
        liabilities.push_back(money("Employee State Withheld", [this] { return recon_.empstat.cents(); }));
    liabilities.push_back(money("Employer Unemployment Contribution", [this] { return recon_.ourunp.cents(); }));
    if (both)
        liabilities.push_back(money("Total Amount To Pay", [this] { return stateTotalToPay(recon_); }));

    // The table is assembled by columns so that each column takes its own width. Every heading
    // spans two lines, even the blank ones above the buttons, or the rows beside them would not
    // line up.
    std::array<Items, 6> columns{Items{Label{"\n"}},
                                 Items{Label{"\nPayee"}.bold()},
                                 Items{Label{"\nQTR Total"}.bold()},
                                 Items{Label{"\nBalance"}.bold()},
                                 Items{Label{"Actually\nOwe"}.bold()},
                                 Items{Label{"\n"}}};
    const std::pair<StateRow, const char*> rows[] = {{StateRow::Withholding, "ST. W/H"},
                                                     {StateRow::Unemployment, "Unemploy"}};
    for (const auto& [row, caption] : rows) {
        if (!both && row == StateRow::Withholding)
            continue;
        const std::string name = caption;
        // The lambdas outlive this constructor, so they capture copies of the row and its name and
        // not references to the local array.
        const StateRow which = row;
        const auto amount = [this, which, name](const char* heading, Decimal RowFigures::*figure) {
            return Item(shown([this, which, figure] { return figures(which).*figure; })
                            .characters(10)
                            .named(name + " " + heading));
        };
        Items cells{Button{caption, [this, which] { choosePayee(which); }}.characters(9),
                    shown([this, which] { return recon_[which].name; }).characters(24).named(name + " payee"),
                    amount("QTR Total", &RowFigures::due),
                    amount("Balance", &RowFigures::balance),
                    amount("Owe", &RowFigures::owed),
                    Button{"Tran", [this, which] { transfer(which); }}
                        .characters(6)
                        .named(name + " Tran")
                        .enabledIf([this, which] { return canPost(which, recon_); })};
        // Each table row must hold as many cells as there are columns, in the same order, because
        // they are matched by index alone.
        for (std::size_t column = 0; column < columns.size(); ++column)
            columns[column].push_back(std::move(cells[column]));
    }
    Items block;
    for (Items& column : columns)
        block.push_back(Column{std::move(column)});

    Items heading{Label{"STATE - " + recon_.m_sname}.heading()};
    if (both)
        heading.push_back(Label{"For Quarter Ending: " + recon_.cutoffdate.text()}.bold());
    setContents(Column{
        Row{std::move(heading)},
        Row{Group{"Quarter Liabilities", Fields{std::move(liabilities)}},
            Group{"Payees", Row{std::move(block)}.shares({0, 1, 0, 0, 0, 0})}}
            .shares({0, 1}),
        Row{Stretch{}, Button{"Get Balances", [this] { sums_ = statePostedSums(db(), recon_); }},
            Button{"Print", [this] { printReconciliation(); }}},
    });
    onActivate([this] { refresh(); });
    setOpeningSize(1100, 0);
}

void StateReconciliationForm::choosePayee(StateRow row)
{
    const Pick picked = call(screens::get_qapc, db());
    if (!picked)
        return;
    recon_[row] = {picked->number, picked->name};
    if (recon_.unemploymentOnly)
        saveQsrstuffPayees(db(), recon_.payees);
    else
        saveQtrinfoPayee(db(), recon_.m_sname, row, recon_[row]);
}

// The posted sums are read again just before posting, so the amount rests on what payables hold
// now and not on what the window last showed. Nothing owed ends it before a date is asked for. The
// date offered is the quarter's last day, or today in the unemployment-only window. The final
// reading brings the posting into the figures.
void StateReconciliationForm::transfer(StateRow row)
{
    if (!canPost(row, recon_))
        return;
    sums_ = statePostedSums(db(), recon_);
    if (figures(row).owed == 0)
        return;
    const Date date = datepick(*this, recon_.unemploymentOnly ? today() : recon_.cutoffdate);
    postStateDifference(db(), row, recon_, date);
    sums_ = statePostedSums(db(), recon_);
}

// The unemployment-only window uses another report, which is not given a cutoff date. The posted
// sums are those last read, by "Get Balances" or a transfer.
void StateReconciliationForm::printReconciliation()
{
    Report report{recon_.unemploymentOnly ? "qtrrec2U" : "qtrrec2", std::vector<Prclient>{readCompany(db())}};
    report.set("m_sname", recon_.m_sname)
        .set("mwhqtr", recon_.mwhqtr)
        .set("myyear", recon_.myyear)
        .set("empstat", recon_.empstat.cents())
        .set("ourunp", recon_.ourunp.cents())
        .set("wepaidst", sums_.wepaidst)
        .set("wepaidus", sums_.wepaidus)
        .set("mstname", recon_[StateRow::Withholding].name)
        .set("musname", recon_[StateRow::Unemployment].name)
        .set("whmeth", recon_.whmeth);
    if (!recon_.unemploymentOnly)
        report.set("cutoffdate", recon_.cutoffdate);
    print(std::move(report));
}

// ---- gamag

NewHireForm::NewHireForm(Workstation& station)
    : Screen(station, "GA Employee New Hire List"), sdate_(station.today() - 6), fdate_(station.today())
{
    setContents(Column{
        Label{"CREATE DATA"}.heading(),
        Row{Label{"Enter Date Range of the Search:"}, dateField(station, field(sdate_).named("From")), Label{"To"},
            dateField(station, field(fdate_).named("To")), Stretch{}},
        Row{Button{"Print Report", [this] { printReport(); }}.primary(), Stretch{}},
        Label{"CREATE MAG MEDIA DISKETTE"}.heading(),
        Fields{{"Name of File:", field(w2file_, Unstored::FileName).characters(40)}},
        Row{Button{"Create File", [this] { createFile(); }}, Stretch{}},
        Label{"A name without a folder is written to " + station.home.directory().string()}.wrapped().tone(Tone::Muted),
    });
    setOpeningSize(640, 0);
}

void NewHireForm::printReport()
{
    if (fdate_ < sdate_)
        throw Refusal("The second date of the range lies before the first.");
    std::vector<newhire::NewHire> hires;
    {
        ProgressWindow progress;
        progress.phase("Set Up -- Phase I");
        progress.phase("Process Data -- Phase III");
        hires = selectNewHires(db(), sdate_, fdate_);
    }
    // The list is kept before it is moved into the report below; after the move the vector no
    // longer holds it. createFile() depends on this copy.
    keepList(station().home.directory(), hires);
    // The list is the one that the employee reports print, over the rows of this file.
    Report report{"lastempl", std::move(hires)};
    report.set("sdate", sdate_).set("fdate", fdate_);
    print(std::move(report));
}

void NewHireForm::createFile()
{
    // The file is made from the last printed list, so changing the dates has no effect until the
    // report is printed again. A missing list is refused, but a kept list with no hires in it is
    // not.
    const std::optional<std::vector<newhire::NewHire>> hires = keptList(station().home.directory());
    if (!hires)
        throw Refusal("No new-hire list has been printed on this workstation yet: print the report first.");
    const std::string typed = trimmed(w2file_);
    if (typed.empty())
        throw Refusal("Give the file a name.");
    std::filesystem::path file = typed;
    // A name alone goes into the home directory, while a name with a folder is used as typed.
    if (isBareFileName(typed))
        file = station().home.directory() / typed;
    const std::string content = newHireFile(db(), *hires, today());
    try {
        writeFile(file, content);
    } catch (const FileError& failure) {
        complain(failure.beneath("Cannot open or create output file"));
        return;
    }
    showMessage({.text = "All finished - Thank you", .title = "Process Complete", .icon = Icon::Stop});
}

} // namespace talvs::quarterly
