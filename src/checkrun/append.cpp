/*
 * Reads the open run into memory once and lets the phases post from that copy, so they still see
 * the checks after the table of open checks has been emptied. appendChecks() takes the lock and
 * opens the transaction; append() then runs the phases in turn. They share one Postings, which is
 * saved at the end. Net pay, earned-income credit and advances are posted separately for temps and
 * staff, the taxes and deductions through one LiabilityPosting.
 */
#include "checkrun/append.h"

#include "checkrun/liability_posting.h"
#include "checkrun/tables.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::checkrun {

namespace {

void announce(Progress& progress, int phase, const std::string& caption)
{
    constexpr int phases = 10;
    progress.phase(caption, phases);
    // Makes as many steps as the phase has in its number, so phase 3 stands at three of ten.
    for (int step = 0; step < phase; ++step)
        progress.step();
}

void moveChecksToHistory(const Database& db, OpenRun& run, Postings& postings)
{
    // Bank account and quarter are filled in before the inserts below, so that both copies of a
    // check carry them. The account depends on whether the check is a staff check.
    for (Check& check : run.checks) {
        check.bank_acct = check.staff ? run.company.spayacct : run.company.payacct;
        check.qtrnum = quarterText(check.snp_ckdate);
    }
    // The copies of the last real run outlast an Append that finds nothing to do.
    if (!run.checks.empty()) {
        // prsnap2 is emptied first and so holds this run alone, while prsnpsht grows from run to
        // run. The open checks are removed last, once both copies exist.
        db.from(prsnap2).remove();
        db.insertAll(prsnap2, run.checks);
        db.insertAll(prsnpsht, run.checks);
        db.from(prsnapc).remove();
    }
    postings.log("Made Backup Of Temporary Checks");
    postings.log("Created perm checks and deleted current");
}

/// One row of the bank register for each check date, which lists the checks in the order of their employees.
void postNetPay(const OpenRun& run, const RunSide& side, Postings& postings)
{
    constexpr int numberWidth = 14;
    std::vector<const Check*> checks;
    for (const Check& check : run.checks) {
        if (check.staff == side.isStaff)
            checks.push_back(&check);
    }
    // Sorted before grouping, because the description is built in this order. The sort is stable,
    // so several checks of one employee keep the order of the run.
    std::ranges::stable_sort(checks, {}, &Check::snp_number);

    // Checks of 100.00 and 50.00 with the same date become one row of 150.00, whose description
    // holds both check numbers, padded to 14 characters each.
    std::map<Date, Apsnpsht> byDate;
    for (const Check* check : checks) {
        Apsnpsht& row = byDate[check->snp_ckdate];
        row.amount += check->snp_net;
        row.desc += padded(check->snp_check, numberWidth);
    }

    const SideAccounts accounts = accountsOf(run.company, side.isStaff);
    for (auto& [date, row] : byDate) {
        // A date whose checks add up to zero or less gets neither a bank row nor a log line.
        if (row.amount <= 0)
            continue;
        row.transcode = bankcode::payroll;
        row.ckdate = date;
        row.name = accounts.caption + " Payroll";
        row.bank_acct = accounts.bank;
        row.bank_name = accounts.bankName;
        row.lednum = accounts.payExpense.number;
        row.ledname = accounts.payExpense.name;
        postings.log(trimmed(accounts.bankName) +
                         (side.isStaff ? " -- Staff Net Pay -- AMOUNT " : " -- Temps Net Pay -- AMOUNT "),
                     row.amount);
        postings.bank(std::move(row));
    }
}

void postEarnedIncomeCredit(const OpenRun& run, const RunSide& side, Postings& postings)
{
    const Decimal amount = side.totals.snp_dede;
    if (amount <= 0)
        return;
    // The credit account comes first and the pay expense second. postAdvanceRepayments() passes
    // its accounts the other way round, with the expense first.
    postings.journal(creditAccount(run.company), accountsOf(run.company, side.isStaff).payExpense, amount,
                     side.isStaff ? "EIC - STAFF PAYROLL CREDIT" : "EIC - TEMPS PAYROLL CREDIT");
    postings.log(trimmed(run.company.eicname) +
                     (side.isStaff ? " -- Staff Eic -- AMOUNT " : " -- Temps Eic -- AMOUNT "),
                 amount);
}

void postAdvanceRepayments(const OpenRun& run, const RunSide& side, Postings& postings)
{
    const Decimal amount = advanceRepayments(side.totals);
    if (amount <= 0)
        return;
    postings.journal(accountsOf(run.company, side.isStaff).payExpense, advanceAccount(run.company), amount,
                     side.isStaff ? "STAFF PAYROLL ADVANCES" : "TEMPS PAYROLL ADVANCES");
    postings.log(trimmed(run.company.advname) +
                     (side.isStaff ? " -- Staff Advanced Pay -- AMOUNT " : " -- Temps Advanced Pay -- AMOUNT "),
                 amount);
}

void moveDeductionsToHistory(const Database& db, const OpenRun& run, Postings& postings)
{
    for (const Deduback& deduction : run.deductions)
        postings.list(deduction);
    // Checks alone are enough to get here: a run without deductions still empties dedu2, so that
    // it doesn't keep the deductions of an earlier run beside the new checks in prsnap2.
    if (!run.checks.empty() || !run.deductions.empty()) {
        db.from(dedu2).remove();
        // Copied from table to table, not from the run in memory, so both copies must be made
        // before deduback is emptied. dedu2 is replaced, deduhist is added to.
        db.from(deduback).copyTo(dedu2);
        db.from(deduback).copyTo(deduhist);
        db.from(deduback).remove();
        db.from(dedvisit).remove();
    }
    postings.log("Deleted Temporary Deduction Detail");
}

Appended append(const Database& db, Postings& postings, Progress& progress)
{
    announce(progress, 1, "Creating  Bank Transactions for Net Pay-- Phase 1");
    OpenRun run = readOpenRun(db);
    // Else the log of the last real run would give way to that of an empty one.
    if (run.checks.empty() && run.deductions.empty())
        return {};
    // Calls a posting function once for each side of the run, with the same Postings, so temps and
    // staff get separate entries.
    const auto forBothSides = [&](auto post) {
        for (const RunSide* side : run.sides())
            post(run, *side, postings);
    };
    LiabilityPosting liabilities(run, postings);

    moveChecksToHistory(db, run, postings);
    forBothSides(postNetPay);
    announce(progress, 2, "Creating  FICA Transactions and Checks -- Phase 2");
    liabilities.fica();
    announce(progress, 3, "Creating  Medicare Transactions and Checks -- Phase 3");
    liabilities.medicare();
    announce(progress, 4, "Creating  Federal Withholding Transactions and Checks -- Phase 4");
    liabilities.federal();
    announce(progress, 5, "Creating  EIC -- Phase 5");
    forBothSides(postEarnedIncomeCredit);
    announce(progress, 6, "Advance Pay -- Phase 6");
    forBothSides(postAdvanceRepayments);
    announce(progress, 7, "Creating  State Withholding Transactions and Checks -- Phase 7");
    liabilities.state();
    announce(progress, 8, "Creating  Local Withholding Transactions and Checks -- Phase 8");
    liabilities.local();
    announce(progress, 9, "Creating  Employee Unemployment Withholding Transactions and Checks -- Phase 9");
    liabilities.unemployment();
    announce(progress, 10, "Creating  MISC Deductions Transactions and Checks -- Phase 10");
    liabilities.deductions();
    liabilities.benefits();
    announce(progress, 6, "Deleting Temporary Deduction Detail Ledger -- Phase 6");
    moveDeductionsToHistory(db, run, postings);

    // The old log goes only now, when the run is known to have something to post, and before the
    // save, so that the log holds one run.
    db.from(pay_append_log).remove();
    postings.save();
    return {run.checks.size(), postings.logRows(), liabilities.errors()};
}

} // namespace

Appended appendChecks(const Database& db, const PayDates& dates, DateTime now, Progress& progress,
                      std::optional<DateTime> opened)
{
    if (dates.weekEnding.empty() || dates.checkDate.empty())
        throw Refusal("The Append needs a week ending date and a check date.", "Append All Checks");
    // Declared outside the transaction, so the lock is released only after the commit. Another
    // Append can't read the run while this one is still moving it.
    const Lock lock = db.lock(payCycleLock);
    Appended appended;
    db.transaction([&] {
        // Without an opening time, `now` stands in for it.
        Postings postings(db, dates, now, opened.value_or(now));
        appended = append(db, postings, progress);
    });
    return appended;
}

} // namespace talvs::checkrun
