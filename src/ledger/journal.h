#pragma once

#include "data/ar_payments.h"
#include "data/banking.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/company.h"
#include "data/ledger.h"
#include "data/payables.h"
#include "data/receivables.h"
#include "ledger/tables.h"
#include "platform/core/progress.h"

#include <map>

namespace talvs::ledger {

/// Held while the journal is regenerated, and by the rebuilds of the trial balances.
inline const LockName generalJournalLock{"general journal"};

/// What the journal reads of a receivables or cash receipts row: the columns that its steps use, so that a year of
/// the rows stays small in memory.
struct ReceivableLine {
    std::string number; // the client
    std::string c_name;
    std::int64_t invoicenbr = 0;
    std::string transcode;
    Date transdate;
    Date batchdate;
    Decimal amount;
    std::string lednum;
    std::string ledname;
    bool am_updated = false;
    std::string bank_acct; // of a cash receipt
};

/// What the journal is made from, read on one state of the data.
struct Registers {
    Prclient company;
    std::vector<Gl> chart;
    std::vector<Gjadj> stored;
    std::vector<ReceivableLine> receivables; // every row, whatever its date
    std::map<std::string, Arcustmr, std::less<>> clients;
    std::vector<ReceivableLine> receipts;
    std::vector<Cacct> checking;
    std::vector<Apsnpsht> bank;
    std::vector<Aptrans> payables;
    std::map<std::string, Apcustmr, std::less<>> payees;
    std::map<std::string, std::string, std::less<>> arCodes;
    std::map<std::string, std::string, std::less<>> apCodes;
    std::map<std::string, std::string, std::less<>> bankCodes;
};
/// The registers from the ledger's start date on; the receivables whole.
Registers loadRegisters(const Database& db);

/// The cut-off, and the first day of the current period, which parts retained from current earnings.
struct Cutoff {
    Date cutoff;
    Date currentStart;
};

/// The fixed accounts that the chart lacks, compared by numeric value.
std::vector<Gl> missingFixedAccounts(const std::vector<Gl>& chart);

/// The journal made afresh from the stored entries and the registers: the steps in their order, then the three closing
/// lines at the cut-off.
std::vector<Gj> gjget(const Registers& registers, const Cutoff& run, Progress& progress);

/// `newglbal`: the balance of every account as of the date, from the journal. A line meets an account only by its exact
/// number. An account's balance grows by its debits when `debitNormal` says so, otherwise by its credits.
void balancesAsOf(std::vector<Gl>& chart, std::vector<Gj>& journal, Date asOf, Progress& progress,
                  bool (*debitNormal)(std::string_view account) = isDebitNormal);

/// Sums of one journal over a range of dates, both ends included.
Decimal earnings(const std::vector<Gj>& journal, Date from, Date to);

/// Takes the journal lock that keeps two rebuilds apart; refused while another workstation has it.
Lock lockJournal(const Database& db);
/// The journal lock and the whole journal, for a run that replaces it: refused, holding neither, while another
/// workstation has the lock or holds any line, before anything is changed.
std::vector<Lock> lockJournalToRebuild(const Database& db);

/// Create Data after its questions, with the journal lock held. When `regenerate`, the journal is made afresh and
/// replaces `gj`; otherwise `gj` stays as it is. Either way every balance is written as of the cut-off, in the same one
/// transaction, and the journal that the balances came from is returned.
std::vector<Gj> createData(const Database& db, const Cutoff& run, bool regenerate, Progress& progress);

/// The twelve steps of the generation from "Cash Receipts Balance" to "AP Transactions 200", over the registers'
/// rows from `start` to `cutoff`, both included; their lines are added to `journal`.
void sharedSteps(const Registers& registers, Date start, Date cutoff, Progress& progress, std::vector<Gj>& journal);
/// The payables from `start` on with their payee's name in `c_name` and its liability account in `llednum` and
/// `lledname`; "3999" and "ACCOUNTS PAYABLE" stand in, each on its own, for a blank account or name.
std::vector<Aptrans> payeeLiabilities(const Registers& registers, Date start);

/// Numbers of the registers: the value without leading blanks or zeros, "0" when empty.
std::string accountValue(std::string_view account);
/// Whether the line's account is the account: the same text, trailing blanks aside.
bool sameAccount(std::string_view a, std::string_view b);

} // namespace talvs::ledger
