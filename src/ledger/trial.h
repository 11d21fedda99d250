#pragma once

#include "ledger/journal.h"
#include "ledger/tables.h"

// The stand-alone trial balances, run by name: `gettgl`, which closes the journal at a cut-off with one profit-or-loss
// line and one owners'-equity line, and `gettbal`, which rebuilds it with two-sided lines and the month's automatic
// depreciation. Their rebuild, balance and closing routines live apart from the live ones of Create Data.
namespace talvs::ledger::trial {

/// The chart rows that the trial balance's rebuild adds when no account has their numeric value.
std::vector<Gl> missingTrialAccounts(const std::vector<Gl>& chart);

/// `gjarbal`: the receivables control line at the cut-off, from the rows of clients on file by their batch date.
Gj gjarbal(const Registers& registers, Date start, Date cutoff);
/// `gjapbal`: one credit line per liability account whose open payables do not total 0.
std::vector<Gj> gjapbal(const Registers& registers, Date start, Date cutoff);
/// `gjbkbal`: one debit line per checking account, on its ledger account, of its balance in the window.
std::vector<Gj> gjbkbal(const Registers& registers, Date start, Date cutoff);

/// `gjget`: the journal from the ledger's start to the cut-off, closed by a profit-or-loss line and an owners'-equity
/// line at the cut-off.
std::vector<Gj> gjget(const Registers& registers, Date cutoff, Progress& progress);

/// `newglbal`: every balance as of the date, from the opening balance and the journal; drawing is debit-normal here.
void balancesAsOf(std::vector<Gl>& chart, std::vector<Gj>& journal, Date asOf, Progress& progress);
bool isDebitNormal(std::string_view account);

/// `glrecre` and `glmonth`: the same balances posted line by line from zero, each line once, on the first chart row of
/// each account; a line whose two accounts are the same posts nothing.
void glrecre(std::vector<Gl>& chart, std::vector<Gj>& journal, Date asOf);

/// The income and expense totals that `currincadj` works out: before the period, in it, and both together. The owner's
/// equity program closes `grannet` into equity.
struct IncomeAdjustment {
    Decimal previnc, prevexp, prevnet;
    Decimal currinc, currexp, currnet;
    Decimal graninc, granexp, grannet;
};
/// `currincadj`: restates the profit or loss of the period on the journal's profit-or-loss line and the chart rows
/// 5999 and 8999, and the income and expense balances to the opening balance and the period alone. Chart rows that
/// it removes are taken out of `chart` and their row ids put in `removed`.
IncomeAdjustment currincadj(std::vector<Gl>& chart, std::vector<Gj>& journal, DateRange period,
                            std::vector<RowId>& removed);

/// The journal's rebuild of `gettbal` and the depreciation entries written on the way.
struct FullRebuild {
    std::vector<Gj> journal;
    std::vector<Gjadj> depreciation; // new entries, in `gjadj` too
    std::vector<Asset> assets;       // every asset, with `depamt` and the month marks as the run leaves them
};
/// `gengj` with `gengadj`: every register row from the ledger's start on, two-sided, and the stored entries with
/// the month's depreciation entries dated `ddate`.
FullRebuild rebuildJournal(const Registers& registers, std::vector<Asset> assets, Date ddate, Progress& progress);

/// What `gettgl` leaves: the chart as written and the totals of its profit adjustment.
struct Gettgl {
    std::vector<Gl> chart;
    IncomeAdjustment income;
};
/// `gettgl` after its questions, under the journal lock: when `regenerate`, the journal is rebuilt to the cut-off
/// and replaces `gj`; then the balances as of the cut-off, restated by `currincadj` over `period`, all in one
/// transaction.
Gettgl runGettgl(const Database& db, Date cutoff, bool regenerate, DateRange period, Progress& progress);
/// `gettbal` after its questions, under the journal lock: when `regenerate`, the journal is rebuilt with the
/// depreciation entries dated `ddate`; then the balances as of `asOf`, in one transaction. Returns the chart.
std::vector<Gl> runGettbal(const Database& db, Date ddate, bool regenerate, Date asOf, Progress& progress);
/// `glrecre` and `glmonth` on the stored journal and chart, in one transaction.
void runGlrecre(const Database& db, Date asOf);

/// The trial balance's order: the numeric value of the sequence, the type, the name; accounts without a balance out.
std::vector<Gl> trialBalanceRows(std::vector<Gl> chart);

} // namespace talvs::ledger::trial
