// The postings of the ledger area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "ledger/assets.h"
#include "ledger/chart.h"
#include "ledger/entries.h"
#include "ledger/journal.h"
#include "ledger/standalone.h"
#include "ledger/trial.h"
#include "shell/screens/ledger.h"

namespace talvs::nothing_lost {
namespace {

/// The journal made afresh up to the day, and every balance.
void createData(Clerk& clerk)
{
    Progress silent;
    const Lock lock = ledger::lockJournal(clerk.db());
    ledger::createData(clerk.db(), {.cutoff = wednesday, .currentStart = wednesday.firstOfMonth()}, true, silent);
}

/// A van that the ledger depreciates each month.
void addVan(Clerk& clerk)
{
    clerk.db().insert(asset, {.number = "10000001",
                              .name = "VAN",
                              .start = wednesday,
                              .lednum = "7500",
                              .ledname = "VEHICLES",
                              .cost = 2400,
                              .usemonths = 24,
                              .created = true});
}

/// The full rebuild with the month's depreciation, and every balance.
void fullTrialBalance(Clerk& clerk)
{
    Progress silent;
    ledger::trial::runGettbal(clerk.db(), wednesday, true, wednesday, silent);
}

/// The journal closed at the day, and the year's profit restated.
void closingTrialBalance(Clerk& clerk)
{
    Progress silent;
    ledger::trial::runGettgl(clerk.db(), wednesday, true, {Date(wednesday.year(), 1, 1), wednesday}, silent);
}

/// Ten dollars of pay, taken from the checking account.
void postManualEntry(Clerk& clerk)
{
    ledger::ManualEntry entry{.date = wednesday};
    entry.debits[0] = {"5000", "Temporary Employee Pay", 10};
    entry.credits[0] = {"7000", "Checking Account", 10};
    ledger::postEntry(clerk.db(), entry);
}

void keyManualEntry(Driver& ui)
{
    ui.rightClick("d1");
    ui.pick("TEMPORARY EMPLOYEE PAY");
    ui.type("da1", "10");
    ui.rightClick("c1");
    ui.pick("CHECKING ACCOUNT");
    ui.type("ca1", "10");
}

const AreaPostings ledgerPostings{[] {
    const Work post = &Clerk::postTimecards;
    const Work calculate = &Clerk::calculatePay;
    const Work print = &Clerk::printChecks;
    const Work bill = &Clerk::invoice;

    return std::vector<Posting>{
        {.name = "CreateData",
         .preparation = {post, calculate, print, bill},
         .press = createData,
         .way = {screens::plcalc, {}, {"Create Data", "close box", "OK"}},
         .writes = {"gj", "gl"},
         .lock = &ledger::generalJournalLock},
        {.name = "ManualEntry",
         .press = postManualEntry,
         .way = {screens::mgjcre, {}, {"Post this Transaction", "OK"}, {}, keyManualEntry},
         .writes = {"gjadj"}},
        {.name = "FullTrialBalance",
         .preparation = {post, calculate, print, bill, addVan},
         .press = fullTrialBalance,
         .way = {screens::gettbal, {}, {"OK", "close box", "Cancel"}},
         .writes = {"gj", "gl", "gjadj", "asset"},
         .lock = &ledger::generalJournalLock},
        {.name = "ClosingTrialBalance",
         .preparation = {post, calculate, print, bill},
         .press = closingTrialBalance,
         .way = {screens::gettgl, {}, {"close box", "OK", "OK", "Cancel"}},
         .writes = {"gj", "gl"},
         .lock = &ledger::generalJournalLock},
        {.name = "LineByLineBalances",
         .preparation = {post, calculate, print, bill, createData},
         .press = [](Clerk& clerk) { ledger::trial::runGlrecre(clerk.db(), wednesday); },
         .way = {{}, {}, {}, [](const Database&) { return ScreenCall::to(screens::glrecre, wednesday, {}); }},
         .writes = {"gl"},
         .lock = &ledger::generalJournalLock},
        {.name = "NewAsset",
         .press =
             [](Clerk& clerk) {
                 Random random(42); // the same number in every run, for the comparisons
                 ledger::addAsset(clerk.db(), random, wednesday);
             },
         .way = {screens::asset, {}, {"Add", "OK"}},
         .writes = {"asset"}},
        {.name = "OwnersEquity",
         .preparation = {post, calculate, print, bill, createData},
         .press =
             [](Clerk& clerk) {
                 std::vector<Gl> chart;
                 ledger::closeIntoEquity(clerk.db(), 0, chart);
             },
         .way = {screens::getequ, {}, {"OK", "OK", "Cancel"}}, // the sample's drawing 9000 has no equity 4000
         .writes = {"gl"}},
        {.name = "NewLedgerAccount",
         .press = [](Clerk& clerk) { ledger::addAccount(clerk.db(), ledger::newAccountTypes().front()); },
         .way = {.screen = screens::editgl,
                 .act =
                     [](Driver& ui) {
                         ui.click("Add");
                         ui.answer("OK");
                         ui.pick(ledger::newAccountTypes().front().caption);
                     }},
         .writes = {"gl"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
