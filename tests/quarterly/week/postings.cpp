// The postings of the quarterly area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "checkrun/period_totals.h"
#include "data/company.h"
#include "quarterly/registers.h"
#include "quarterly/state_reconciliation.h"
#include "shell/screens/quarterly.h"

namespace talvs::nothing_lost {
namespace {

/// The quarter's totals are up to date, and the unemployment row of the federal reconciliation has its payee.
void readyReconciliation(Clerk& clerk)
{
    Progress silent;
    checkrun::rebuildTotals(clerk.db(), 2, 6, silent);
    quarterly::ReconPayees payees = quarterly::savedPayees(clerk.db());
    payees[quarterly::ReconRow::Unemployment] = {"1000000004", "US TREASURY - FUTA"};
    quarterly::savePayees(clerk.db(), payees);
}

/// The quarter's totals, whose check counts are still to be made.
void rebuildQuarter(Clerk& clerk)
{
    Progress silent;
    checkrun::rebuildTotals(clerk.db(), 2, 6, silent);
}

void countQuarterChecks(Clerk& clerk)
{
    quarterly::getnowks(clerk.db());
}

/// "Tran" on the unemployment row, which no pay run charges.
void reconcileUnemployment(Clerk& clerk)
{
    const Database& db = clerk.db();
    const quarterly::FederalRates rates = quarterly::federalRates(db);
    const quarterly::FederalQuarter federal =
        quarterly::federalQuarter(db, rates.m_ficlmt.value(), rates.m_ficarate.value(), rates.mmedrate.value());
    const quarterly::Reconciliation recon{.liabilities = federal.liabilities,
                                          .mwhqtr = federal.mwhqtr,
                                          .myyear = federal.myyear,
                                          .whmeth = readCompany(db).fedeposit,
                                          .payees = quarterly::savedPayees(db)};
    quarterly::postDifference(db, quarterly::ReconRow::Unemployment, recon, wednesday);
}

/// The state reconciliation of the second quarter in Pennsylvania: 50.00 of unemployment contribution, which no pay
/// run charges, owed to the unemployment payee.
const screens::StateReconInputs stateQuarter{.m_sname = "PA",
                                             .empstat = 0,
                                             .ourunp = 50,
                                             .chosenqtr = 2,
                                             .begmo = 4,
                                             .selmo = 6,
                                             .cutoffdate = {2026, 6, 30},
                                             .myyear = 2026};

void readyStateReconciliation(Clerk& clerk)
{
    quarterly::saveQtrinfoPayee(clerk.db(), "PA", quarterly::StateRow::Unemployment,
                                {"1000000004", "US TREASURY - FUTA"});
}

/// "Tran" on the unemployment row of the state reconciliation.
void reconcileStateUnemployment(Clerk& clerk)
{
    const Database& db = clerk.db();
    quarterly::StateReconciliation recon{.m_sname = stateQuarter.m_sname,
                                         .empstat = stateQuarter.empstat,
                                         .ourunp = stateQuarter.ourunp,
                                         .mwhqtr = stateQuarter.chosenqtr,
                                         .myyear = stateQuarter.myyear,
                                         .begmo = stateQuarter.begmo,
                                         .selmo = stateQuarter.selmo,
                                         .cutoffdate = stateQuarter.cutoffdate};
    recon.payees = quarterly::qtrinfoPayees(db, "PA");
    quarterly::postStateDifference(db, quarterly::StateRow::Unemployment, recon, wednesday);
}

const AreaPostings quarterlyPostings{[] {
    return std::vector<Posting>{
        {.name = "QuarterCheckCount",
         .preparation = {rebuildQuarter},
         .press = countQuarterChecks,
         .way = {screens::quarter, {}, {"Print Federal Quarterly Report", "Cancel"}},
         .writes = {"sq"}},
        {.name = "QuarterReconciliation",
         .preparation = {readyReconciliation},
         .press = reconcileUnemployment,
         .way = {screens::quarter, {"Print Federal Quarterly Report", "Screen"}, {"Unemploy Tran", "close box"}},
         .writes = {"aptrans"}},
        {.name = "StateQuarterReconciliation",
         .preparation = {readyStateReconciliation},
         .press = reconcileStateUnemployment,
         .way = {.screen = {},
                 .approach = {},
                 .button = {"Unemploy Tran", "close box"},
                 .call = [](const Database&) { return ScreenCall::to(screens::qrecscrs, stateQuarter, {}); }},
         .writes = {"aptrans"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
