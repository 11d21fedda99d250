#pragma once

#include "data/rights.h"
#include "platform/core/clock.h"
#include "platform/printing/print_target.h"
#include "platform/store/database.h"
#include "shell/screen_call.h"

namespace talvs {

class LaidOutReports;
class Report;
class ScreenRegistry;

/// The options of the company record that are read once, when its data directory is opened.
struct CompanyOptions {
    bool usener = false;    // job orders mark "NER" and texting states
    bool c_invoice = false; // c_ prints with an alternate layout
    bool p_invoice = false; // and p_ asks first
    bool c_paycheck = false;
    bool p_paycheck = false;
    bool c_timecard = false;
    bool p_timecard = false;
    std::int64_t lump = 0; // ending an assignment longer than this many days sets the unemployment flag
};

/// What the stand-alone ledger programs hand on to each other, from log-in on.
struct LedgerValues {
    Date m_oldcut;                // the cut-off of the last trial balance's rebuild
    Decimal myincome;             // the net income of the last class income statement or trial balance's adjustment
    bool incomeWorkedOut = false; // one of those has run since log-in
    Decimal trev, texp;           // the income statement's totals
    Decimal dinc, dexp;           // the statement of operations' totals
    int mymon = 0;                // the month picked last
    bool pryes1 = true, pryes2 = true, pryes3 = true; // print the trial balance, income statement, owner's equity
};

/// Where a print was sent and what became of it.
struct PrintOutcome {
    PrintTarget target;
    Printed printed = Printed::No;

    bool happened() const { return printed != Printed::No; }
    bool onPaper() const { return printed == Printed::OnPaper; }
};

/// All that lasts while the program runs. Windows, dialogs and menu actions are handed this one record.
class Workstation {
public:
    /// Opens the workstation's own database in `homeFolder`, making it when it is missing.
    Workstation(const std::filesystem::path& homeFolder, const ScreenRegistry& screens);
    Workstation(const Workstation&) = delete;

    /// This workstation's own tables and settings. Files written under a bare name go into its directory().
    const Database home;
    const ScreenRegistry& screens;
    QWidget* mainWindow = nullptr;
    Clock clock;
    Random random; // `irand` is random.between()

    std::string user;     // `uname`, in upper case
    std::string initials; // `linitial`; blank for the master log-in
    Rights rights;
    bool loggedIn = false;                 // the last log-in was accepted
    std::filesystem::path documentsFolder; // `myreso`: resumes, letters and images

    CompanyOptions options;
    PrintTarget printTarget; // `prnt`, as the print dialog last left it
    DateRange reportDates;   // `sdate` and `fdate`
    Date workingDate;        // `ddate`, as a date dialog last left it
    LedgerValues ledger;

    /// The agency's tables; its directory() is `mypath`. A window uses its own db(), which owns its locks.
    const Database& db() const;
    bool hasData() const { return db_.has_value(); }
    /// Turns to a data directory and reads its company options.
    void useData(Database db);

    Date today() const { return clock.today(); }
    bool can(Right right) const { return rights.has(right); }
    /// Throws the common refusal when the user lacks the right.
    void require(Right right) const;

    // Printing. Every report gets the company's heading and the date.

    /// Asks for the target and prints there; several reports go out as one job.
    PrintOutcome print(Report report);
    PrintOutcome print(std::vector<Report> reports);
    /// The dialog `to_print`, for a caller that has work to do between the question and the print.
    PrintTarget askPrintTarget();
    PrintOutcome printTo(const PrintTarget& target, Report report) const;
    PrintOutcome printTo(const PrintTarget& target, std::vector<Report> reports) const;
    /// For a run that the user may cut short between its reports: each one's pages are laid out now, while the run
    /// is at work, and printTo then sends those laid out so far.
    void layOut(LaidOutReports& reports, Report report,
                const std::function<void(std::size_t pages)>& eachPage = {}) const;
    PrintOutcome printTo(const PrintTarget& target, LaidOutReports& reports) const;

    // Screens, as Screen opens them, with the main window as the caller.

    template <class Args, class Result>
    void open(ScreenKey<Args, Result> key, std::type_identity_t<Args> args = {},
              std::type_identity_t<Continuation<Result>> then = {})
    {
        open(ScreenCall::to(key, std::move(args), std::move(then)));
    }
    /// By name alone: open({"employee"}). Throws Refusal when nothing is registered under it.
    void open(ScreenCall call);

    /// For a key that is registered as a function: runs it and returns its result.
    template <class Args, class Result>
    Result call(ScreenKey<Args, Result> key, std::type_identity_t<Args> args = {})
    {
        return std::any_cast<Result>(call({key.name, std::move(args)}));
    }

private:
    std::any call(ScreenCall call);

    std::optional<Database> db_;
};

} // namespace talvs
