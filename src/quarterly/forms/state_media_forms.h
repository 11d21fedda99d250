#pragma once

#include "quarterly/state_diskette.h"
#include "quarterly/state_media.h"
#include "quarterly/state_merge.h"
#include "quarterly/state_reconciliation.h"
#include "quarterly/tables.h"
#include "shell/screen.h"
#include "shell/screens/quarterly.h"

// The state quarterly wage forms: the base form with its Nevada settings, the state wage diskette and the browse of
// its lines.
namespace talvs::quarterly {

/// What a state's form gives the base.
struct StateMediaSettings {
    std::string caption;
    std::string w2file;   // the output file's name
    std::string thedata;  // the state abbreviation
    std::string lastdata; // the state label
    std::string reponame; // the paper summary's layout
    bool negnum = false;
    bool cafeteriaplan_ui = false;
    MediaSwitches switches;
    bool fullEmployerPage = true; // false: the employer page shows the state's boxes alone
    std::vector<int> pageOrder{1, 2, 3, 4};
    std::string accountHint; // beside the nine-digit box
};

/// The base of the state quarterly wage forms: employer, transmitter, quarter and file, on four pages.
class StateMediaForm : public Screen {
public:
    StateMediaForm(Workstation& station, int qmonth, StateMediaSettings settings,
                   std::shared_ptr<const StateFormat> format);

private:
    Item employerPage();
    Item transmitterPage();
    Item quarterPage();
    Item filePage();
    void stateInformation();
    void createData();
    void createFile();
    void paperSummary();
    void reconcile(bool unemploymentOnly);
    MediaEmployer employer() const;
    std::vector<MergedTotals> quarterRows() const;
    std::string quarterDigit() const;
    int payYear() const;
    Decimal contribution() const;
    std::filesystem::path outputFile() const;

    StateMediaSettings settings_;
    std::shared_ptr<const StateFormat> format_;
    MediaEmployer employer_;
    std::string federalNumber_, controlNumber_, computerMaker_, employmentType_;
    StateRequest request_; // from the last "Create Data", else the state's information
    std::string folder_;   // where the file goes, as the workstation remembers it
    std::string summary_;  // what the last merge found
};

/// `magqtr99NV` and `magqtr03nv`: the base with the Nevada settings and records.
class NevadaForm : public StateMediaForm {
public:
    NevadaForm(Workstation& station, int qmonth);
};

/// `magmedia` (`magqtr99CA`), "Quarterly Mag Media State".
class MagMediaForm : public Screen {
public:
    MagMediaForm(Workstation& station, int qmonth);

private:
    void createData();
    void paperSummary();
    void generate();
    void copyToDiskette();
    void browse();
    void closeEvent(QCloseEvent* event) override;

    diskette::Screen inputs_;
    Handle einBox_;
    bool closing_ = false;
};

/// Runs the merge as "Create Data" does: the state question, the list of directories, then `camag`. Nothing when
/// the clerk cancelled.
std::optional<StateRequest> askAndMerge(Screen& screen, const screens::StateQuestion& defaults);

/// `qrecscrs` and `qrecscrsu`, "Quarterly Reconciliation State".
class StateReconciliationForm : public Screen {
public:
    StateReconciliationForm(Workstation& station, const screens::StateReconInputs& inputs, bool unemploymentOnly);

private:
    void choosePayee(StateRow row);
    void transfer(StateRow row);
    void printReconciliation();
    RowFigures figures(StateRow row) const { return stateFigures(row, recon_, sums_); }

    StateReconciliation recon_;
    StatePostedSums sums_;
};

/// `gamag`, "GA Employee New Hire List".
class NewHireForm : public Screen {
public:
    explicit NewHireForm(Workstation& station);

private:
    void printReport();
    void createFile();

    Date sdate_, fdate_;
    std::string w2file_ = "filename.txt";
};

} // namespace talvs::quarterly
