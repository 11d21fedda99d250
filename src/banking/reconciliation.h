#pragma once

#include "banking/tables.h"
#include "data/banking.h"
#include "platform/printing/report.h"
#include "platform/store/column_from.h"
#include "shell/picked.h"

// The reconciliation of a checking account with a bank statement.
namespace talvs::banking {

/// An item of the statement not cleared yet: a register row, a payroll check, or a check of an earlier year. All its
/// columns but the last are those in which the saved work of a reconciliation (`recitem`) keeps it.
struct ReconItem : Record {
    RECORD(ReconItem);
    COLUMN_FROM(ok, Recitem); // ticked as cleared
    COLUMN_FROM(check_no, Recitem);
    COLUMN_FROM(date, Recitem);
    COLUMN_FROM(amount, Recitem);
    COLUMN_FROM(payee, Recitem);
    COLUMN_FROM(comment, Recitem);
    COLUMN_FROM(transcode, Recitem); // the bank code; a payroll check's mail code
    COLUMN_FROM(cleared, Recitem);
    COLUMN_FROM(camefrom, Recitem);  // "apsnpsht", "prsnpsht" or "prevpay"
    COLUMN_FROM(r, Recitem);         // the source row's id
    COLUMN_FROM(seq, Recitem);       // its place in the list as gathered
    COLUMN(checkvalue, Integer<12>); // the check number's value, for the "Check No" order
};

struct ReconLists {
    std::vector<ReconItem> deposits; // "Deposits/Credits"
    std::vector<ReconItem> checks;   // "Checks/Debits"
};

/// Gives each item the value of its check number.
void valueChecks(ReconLists& lists);
/// Stamps `r` with the row's id on the rows of the register and the check history whose `r` differs.
void stampRows(const Database& db);
/// The account's uncleared items dated on or before the ending date.
ReconLists gatherItems(const Database& db, const std::string& account, Date ending);

struct ReconFigures {
    Decimal statement, book, interest, service;
    Decimal clearedDeposits, outstandingDeposits, clearedChecks, outstandingChecks;

    Decimal adjustedBank() const { return statement + outstandingDeposits - outstandingChecks; }
    Decimal adjustedBook() const { return book + interest - service; }
    Decimal difference() const { return adjustedBank() - adjustedBook(); }
};
/// The sums of the ticked and unticked items of both lists, with the typed figures.
ReconFigures figuresOf(const ReconLists& lists, Decimal statement, Decimal book, Decimal interest, Decimal service);

struct ReconPosting {
    std::string account;
    Date ending; // the date of the created rows
    Decimal interest, service;
    Picked interestAccount, serviceAccount;
};
/// Marks the ticked items cleared on `today`, and adds the interest ("210") and the service charge ("310") as cleared
/// rows, in one transaction. Refuses an interest or a service charge without its ledger account, writing nothing.
void postReconciliation(const Database& db, const ReconLists& lists, const ReconPosting& posting, Date today);

/// A reconciliation's saved work: its typed figures, its accounts and both lists.
struct SavedReconciliation {
    Decimal statement, interest, service;
    Date ending;
    Picked interestAccount, serviceAccount;
    ReconLists lists;
};
/// Replaces the account's saved work, shared by every workstation.
void saveReconciliation(const Database& db, const std::string& account, const SavedReconciliation& work);
/// The account's saved work, if any was saved since its last posting.
std::optional<SavedReconciliation> restoreReconciliation(const Database& db, const std::string& account);

/// `qrecdep`: one list, under its heading.
Report qrecdep(const std::vector<ReconItem>& items, const std::string& heading);
/// `qreconcile`: the summary.
Report qreconcile(const std::string& account, Date ending, const ReconFigures& figures);

} // namespace talvs::banking
