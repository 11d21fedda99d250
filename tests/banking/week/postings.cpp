// The postings of the banking area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "banking/reconciliation.h"
#include "banking/register.h"
#include "data/company.h"
#include "payables/check_queue.h"
#include "shell/screens/banking.h"
#include "week/nothing_lost/steps.h"

namespace talvs::nothing_lost {
namespace {

// Finds the check by its number among the register rows, as the user does by clicking its row. The
// number is trimmed before it is compared, so padding does not matter. If no row has the number,
// nothing is voided and no error is raised.
void voidApCheck(Clerk& clerk)
{
    const Cacct bank = payrollBank(clerk.db());
    for (const banking::RegisterRow& row : banking::registerRows(clerk.db(), bank.number))
        if (trimmed(row.cknumber) == "9001")
            banking::voidCheck(clerk.db(), bank, row);
}

/// A second checking account, to transfer to.
void openSavings(Clerk& clerk)
{
    // Number and name must agree with the entry of the transfer and with the bank picked on the
    // screen.
    clerk.db().insert(cacct, {.number = "2000", .name = "SAVINGS ACCOUNT", .lednum = "110"});
}

// Holds the same choices that the screen steps of BankTransfer make, so that both ways post the
// same transfer. For a transfer, the ledger field names the receiving bank account, 2000, and not
// that account's own ledger, 110.
banking::BankEntry transferEntry()
{
    return {.code = "700",
            .codeText = "TRANSFER OUT",
            .ledger = {"2000", "SAVINGS ACCOUNT"},
            .amount = 125,
            .date = wednesday,
            .comment = "Same Office Bank Transfer"};
}

void transferToSavings(Clerk& clerk)
{
    banking::postTransfer(clerk.db(), payrollBank(clerk.db()), transferEntry());
}

void depositReceivedChecks(Clerk& clerk)
{
    // Takes every received check, as the All button does on the screen. The checks come from the
    // batch that the preparation saves and posts.
    std::vector<RowId> ticked;
    for (const Cashrecp& check : clerk.db().from(cashrecp).all())
        ticked.push_back(check.rowId);
    banking::depositChecks(clerk.db(), payrollBank(clerk.db()), ticked, wednesday);
}

/// The payroll account, as the reconciliation screen finds it on opening.
void stampBankRows(Clerk& clerk)
{
    // Stands in the preparation because a direct call opens no screen that would do the stamping
    // first.
    banking::stampRows(clerk.db());
}

/// Every item of the payroll account up to the day cleared, with a service charge of 12.50.
void reconcilePayrollBank(Clerk& clerk)
{
    const Database& db = clerk.db();
    const std::string account = readCompany(db).payacct;
    banking::ReconLists lists = banking::gatherItems(db, account, wednesday);
    // The loop goes over pointers because a braced list of the vectors themselves would hold
    // copies, and the ticks would never reach the lists that are posted.
    for (auto* list : {&lists.deposits, &lists.checks})
        for (banking::ReconItem& item : *list)
            item.ok = true;
    // The charge and its account are the ones entered on the screen, 12.50 to BANK CHARGES. The
    // same day serves as the ending date and as the last argument.
    banking::postReconciliation(
        db, lists,
        {.account = account, .ending = wednesday, .service = 12.50_d, .serviceAccount = {"5230", "BANK CHARGES"}},
        wednesday);
}

/// "Save" on the reconciliation: the work so far, for any workstation to go on with.
void saveReconciliationWork(Clerk& clerk)
{
    const Database& db = clerk.db();
    const std::string account = readCompany(db).payacct;
    // The items go in just as gathered, with none ticked here; the statement balance of 100 is the
    // one typed on the screen.
    banking::saveReconciliation(
        db, account, {.statement = 100, .ending = wednesday, .lists = banking::gatherItems(db, account, wednesday)});
}

void depositToPayrollBank(Clerk& clerk)
{
    // Needs no preparation, unlike the other postings in the list.
    banking::postBankEntry(clerk.db(), payrollBank(clerk.db()), depositEntry());
}

ScreenCall onPayrollBank(ScreenKey<std::string> key, const Database& db)
{
    // The account is read from the database given at the time of the call, so the screen opens on
    // the payroll account of that very database. The string is built before the temporary company
    // record ends.
    return ScreenCall::to(key, std::string(readCompany(db).payacct), {});
}

const AreaPostings bankingPostings{[] {
    // Each posting is described twice: press calls the banking code directly, and way does the
    // same through the screen. In way, the second list is pressed before the function fills in the
    // screen and the third after it: Select Transcode opens the list from which the function
    // picks, and Post & Exit ends the work. The tables in writes are those that the posting
    // changes, so a posting that comes to write another table needs it added there.
    return std::vector<Posting>{
        {.name = "ApCheckVoid",
         .preparation = {printApCheck, postApChecks},
         .press = voidApCheck,
         .way = {{},
                 {},
                 {"Void", "OK"},
                 [](const Database& db) { return onPayrollBank(screens::cktrans, db); },
                 [](Driver& ui) { ui.grid().click(ui.grid().rowOf("9001")); }},
         .writes = {"aptrans", "voidapck", "apvdhist"},
         .lock = &payables::bankRegisterLock},
        {.name = "BankTransfer",
         .preparation = {openSavings},
         .press = transferToSavings,
         .way = {{},
                 {"Same Office Bank Transfer", "Select Transcode"},
                 {"Post & Exit"},
                 [](const Database& db) { return onPayrollBank(screens::bkmisc, db); },
                 [](Driver& ui) {
                     // Answers the list that Select Transcode has already opened.
                     ui.pick("TRANSFER OUT");
                     ui.click("Select Receiving Bank");
                     // Offers this account only because openSavings has added it.
                     ui.pick("SAVINGS ACCOUNT");
                     ui.type("Amount", "125.00");
                 }},
         .writes = {"apsnpsht"}},
        {.name = "DepositFromChecks",
         .preparation = {saveBatch, postSavedBatch},
         .press = depositReceivedChecks,
         .way = {{},
                 {"Deposit from Checks", "close box", "All"},
                 {"Close"},
                 [](const Database& db) { return onPayrollBank(screens::bkmisc, db); }},
         .writes = {"cashdep", "apsnpsht"},
         .lock = &banking::depositLock},
        {.name = "BankReconciliation",
         .preparation = {stampBankRows},
         .press = reconcilePayrollBank,
         .way = {{},
                 {"Recon", "close box"},
                 {"Post Cleared and Exit"},
                 [](const Database& db) { return onPayrollBank(screens::cktrans, db); },
                 [](Driver& ui) {
                     // Ticks just the first item, while the direct call ticks them all.
                     ui.grid("Checks/Debits").click(0, "Ok");
                     ui.type("Service Charge", "12.50");
                     // A right click, not a left one, brings up the accounts to pick from.
                     ui.rightClick("Service Charge Acct");
                     ui.pick("BANK CHARGES");
                 }},
         .writes = {"apsnpsht"}},
        {.name = "SavedReconciliation",
         .preparation = {stampBankRows},
         .press = saveReconciliationWork,
         .way = {{},
                 {"Recon", "close box"},
                 {"Save", "OK"},
                 [](const Database& db) { return onPayrollBank(screens::cktrans, db); },
                 [](Driver& ui) { ui.type("Statement Balance", "100"); }},
         .writes = {"recmemo", "recitem"}},
        {.name = "BankDeposit",
         .press = depositToPayrollBank,
         .way = {{},
                 {"Deposit From AR/Asset"},
                 {"Post & Exit"},
                 [](const Database& db) { return onPayrollBank(screens::bkmisc, db); },
                 [](Driver& ui) {
                     // Here the function opens the list of codes itself, since the buttons pressed
                     // before it end at Deposit From AR/Asset.
                     ui.click("Select Transcode");
                     ui.pick("DEPOSIT FROM AR/ASSET");
                     ui.click("Select Ledger Account");
                     ui.pick("ACCOUNTS RECEIVABLE");
                     ui.type("Amount", "300.00");
                 }},
         .writes = {"apsnpsht"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
