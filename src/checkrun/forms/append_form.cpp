/*
 * Shows the totals of the open run and starts the Append. readRun() fills run_ and the grid of
 * figures from it; most other fields are functions that read run_ when they are shown, so one call
 * brings the window up to date. append() reads the run again before it asks appendChecks() to
 * post, and that reads it once more under its lock, so the figures on the screen are never what is
 * posted. Runs with direct deposits must pass through handleDeposits() first, which needsdir()
 * guards.
 */
#include "checkrun/forms/append_form.h"

#include "checkrun/append.h"
#include "checkrun/forms/liability_detail_form.h"
#include "platform/core/text.h"
#include "platform/printing/report.h"
#include "shell/screens/benefits.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/directdeposit.h"
#include "timecards/widgets/pay_cycle.h"

namespace talvs::checkrun {

namespace {

constexpr auto appendTitle = "Append All Checks";
constexpr int amountCharacters = 12;

} // namespace

// The opening time is kept from here on, because append() hands it over for the invoice number of
// the run.
AppendForm::AppendForm(Workstation& station) : Screen(station, "Append Checks"), opened_(station.clock.now())
{
    // Comes before readRun(), because the run is split into temps and staff by this mark.
    markStaffChecks(db());
    // Must come before the contents are built: the grid takes its height from the number of
    // figures.
    readRun();
    setContents(
        Column{accounts(), federalTaxes(),
               Grid{figures_,
                    {column("Other Amounts", &Figure::caption), column("Account", &Figure::account),
                     column("Temps", &Figure::temps), column("Staff", &Figure::staff), column("Total", &Figure::total)}}
                   .unsorted()
                   .rows(figures_.count()),
               commands()});
    setOpeningSize(1080, 580);
    // Waits until the window is open, so the messages about missing payees appear over it. They
    // come from the reading in the constructor.
    onOpen([this] {
        for (const std::string& message : run_.missingPayees)
            complain(message, "Error");
    });
}

Item AppendForm::accounts()
{
    // The amounts are given as functions, not values, so they follow run_ when it is read again.
    return Row{Group{"Expenses", Fields{account("Temps Expense", &Prclient::payled, &Prclient::paylname,
                                                [this] { return run_.temps.totals.snp_gross; }),
                                        account("Staff Expense", &Prclient::slednum, &Prclient::sledname,
                                                [this] { return run_.staff.totals.snp_gross; }),
                                        account("Employer Fica Expense", &Prclient::popled, &Prclient::poplname,
                                                [this] { return run_.totals.snp_fica; }),
                                        account("Employer Medicare Expense", &Prclient::pmdled, &Prclient::pmdlname,
                                                [this] { return employerMedicare(run_.totals); })}},
               Group{"Paid From", Fields{account("Temps Bank Acct", &Prclient::payacct, &Prclient::payname),
                                         account("Staff Bank Acct", &Prclient::spayacct, &Prclient::spayname),
                                         {"Checks", shown([this] { return run_.checks.size(); })}}}}
        .shares({3, 2});
}

Labelled AppendForm::account(const char* caption, std::string Prclient::*number, std::string Prclient::*name,
                             std::function<Decimal()> amount)
{
    // The members are passed as pointers and looked up in run_.company at each call, so a changed
    // ledger account shows after the next readRun().
    Labelled line{caption, shown([this, number, name] {
                               return joinedFilled({run_.company.*number, run_.company.*name}, "  ");
                           }).characters(30)};
    // The bank account lines pass no amount and therefore get only the account box.
    if (amount)
        line.items.push_back(shown(amount).characters(amountCharacters).named(std::string(caption) + " amount"));
    return line;
}

Item AppendForm::federalTaxes()
{
    // Builds one tax line. The total comes from a function of the whole run, not from adding the T
    // and S boxes here.
    const auto line = [this](const std::string& caption, std::string Prclient::*payee,
                             Decimal (*ofSide)(const RunSide&), Decimal (*total)(const OpenRun&)) {
        const auto name = [this, payee] {
            const Apcustmr* found = run_.payee(run_.company.*payee);
            // A payee that is not on file shows as "Error" in place of its name.
            return found ? found->name : "Error";
        };
        const auto amount = [&](const char* whose, std::function<Decimal()> value) {
            return Fields{{whose, shown(value).characters(amountCharacters).named(caption + " " + whose)}};
        };
        return Labelled{caption, shown(name).characters(40), amount("T", [this, ofSide] { return ofSide(run_.temps); }),
                        amount("S", [this, ofSide] { return ofSide(run_.staff); }),
                        amount("Tot", [this, total] { return total(run_); })};
    };
    return Group{
        "Federal Taxes, for Temps (T) and Staff (S)",
        Fields{line(
                   "F/W Liability", &Prclient::pfwap, [](const RunSide& side) { return federalTax(side.totals); },
                   [](const OpenRun& run) { return federalTax(run.totals); }),
               line(
                   "FICA Liability", &Prclient::pfiap, [](const RunSide& side) { return side.fica(); },
                   [](const OpenRun& run) { return run.fica(); }),
               line(
                   "Medi Liability", &Prclient::pmdap, [](const RunSide& side) { return side.totals.snp_locwh; },
                   [](const OpenRun& run) { return run.medicare(); })}};
}

Item AppendForm::commands()
{
    // The Ledger button passes readRun() along to be called afterwards, since accounts changed
    // there alter what this window shows.
    return Row{
        Button{"Ledger", [this] { open(screens::payled, {}, [this] { readRun(); }); }}.enabledWith(Right::AppendLedger),
        Button{"Details", [this] { openModal<LiabilityDetailForm>(run_.temps, run_.staff); }}.enabledWith(
            Right::AppendDetails),
        calculatorButton("Vac Calc", screens::payfigvac),
        calculatorButton("Sick Calc", screens::payfigsick),
        Stretch{},
        Label{"This run has direct deposits. See to them first."}.tone(Tone::Alert).visibleIf([this] {
            return needsdir();
        }),
        Button{"DirDep", [this] { handleDeposits(); }}
            .enabledIf([this] { return !run_.hasdirdep.empty(); })
            .needs(Right::PayrollDirectDeposit)
            .tone([this] { return needsdir() ? Tone::Alert : Tone::Normal; }),
        Button{"Append", [this] { append(); }}.primary().enabledIf([this] { return !needsdir(); }),
        CloseButton{},
    };
}

Button AppendForm::calculatorButton(const char* caption, ScreenKey<> calculator)
{
    return Button{caption, [this, calculator] {
                      // Module and right are checked at the click, in this order and before the
                      // screen opens. The button itself stays enabled.
                      requireModule(db(), Module::VacationAndSickPay);
                      require(Right::PayCalculator);
                      open(calculator);
                  }};
}

void AppendForm::readRun()
{
    // The figures are plain values computed from run_, so they must be rebuilt each time it
    // changes. A caller that set run_ alone would leave the grid with the old sums.
    run_ = readOpenRun(db());
    figures_.assign(figures());
    figures_.leaveRow();
}

std::vector<AppendForm::Figure> AppendForm::figures() const
{
    // Applies one function to both sides and adds the results: 120.00 for temps and 30.00 for
    // staff give a total of 150.00. Rows that pass {} as their account leave that column blank.
    const auto figure = [this](const char* caption, const LedgerAccount& account, Decimal (*of)(const RunSide&)) {
        const Decimal temps = of(run_.temps);
        const Decimal staff = of(run_.staff);
        return Figure{{}, caption, joinedFilled({account.number, account.name}, "  "), temps, staff, temps + staff};
    };
    return {figure("Advanced EIC Asset Increase", creditAccount(run_.company),
                   [](const RunSide& side) { return side.totals.snp_dede; }),
            figure("Advanced Pay Asset Deduction", advanceAccount(run_.company),
                   [](const RunSide& side) { return advanceRepayments(side.totals); }),
            figure("State WH", {}, [](const RunSide& side) { return stateTax(side.totals); }),
            figure("Misc Deduct", {}, [](const RunSide& side) { return side.miscDeductions(); }),
            figure("NonCash", {}, [](const RunSide& side) { return side.nonCash(); }),
            figure("Net Pay", {}, [](const RunSide& side) { return side.totals.snp_net; })};
}

void AppendForm::handleDeposits()
{
    // Read before the deposit screen opens, so that the set remembered as handled is a current one
    // and not that of the window's opening.
    readRun();
    // Remembers the deposits themselves instead of a mere yes, so that a later run with other
    // deposits can be told apart.
    open(screens::nacha, {}, [this] { depositsHandled_ = run_.hasdirdep; });
}

void AppendForm::append()
{
    if (!confirm("Are you ready to append all your checks?", appendTitle))
        return;
    const PayDates dates = timecards::PayCycle(*this).ensureDates();
    // Noted before the second reading, to tell a run that vanished from one that never had checks.
    // With 12 checks before and none now, the Append is refused; with none before, it goes on, as
    // there may still be deductions to post.
    const bool hadChecks = !run_.checks.empty();
    readRun();
    if (hadChecks && run_.checks.empty())
        throw Refusal("These checks have been appended or deleted at another workstation.", appendTitle);
    // Tested on the fresh run: a check with direct deposit that was added while the window was
    // open stops the Append here.
    if (needsdir())
        throw Refusal("The checks with direct deposit have changed. Use DirDep first.", appendTitle);

    // The progress window lives only inside this function, so it is gone before messages or the
    // log report appear, and also when the Append throws.
    const Appended appended = [&] {
        ProgressWindow progress;
        return appendChecks(db(), dates, station().clock.now(), progress, opened_);
    }();
    // An empty log is how appendChecks() tells that it found neither checks nor deductions. The
    // refusal leaves the window open.
    if (appended.log.empty())
        throw Refusal("There are no checks to append. Nothing was posted.", appendTitle);
    // These postings were left out, but the rest of the run is already stored, so the messages
    // only inform and don't stop the steps below.
    for (const std::string& error : appended.errors)
        complain(error, "Error");
    // The run is posted, so the window closes even when its log cannot be printed.
    guard(appendTitle, [&] {
        print(Report{"PAY_LOG", appended.log}.set("cc_wkend", dates.weekEnding).set("cc_check", dates.checkDate));
    });
    accept();
}

} // namespace talvs::checkrun
