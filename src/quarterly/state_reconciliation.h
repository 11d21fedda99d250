#pragma once

#include "data/payables.h"
#include "quarterly/reconciliation.h"

#include <array>

// The state quarterly reconciliation: the state income tax withheld and the employer's state unemployment
// contribution set beside what the payables ledger charged the state's tax payees, and each difference posted to its
// payee as a "575" row.
namespace talvs::quarterly {

enum class StateRow { Withholding, Unemployment };
inline constexpr std::array<StateRow, 2> stateRows{StateRow::Withholding, StateRow::Unemployment};

/// What the screen works on.
struct StateReconciliation {
    std::string m_sname;              // the state code
    Decimal empstat;                  // state income tax withheld in the period
    Decimal ourunp;                   // the employer's state unemployment contribution
    int mwhqtr = 0;                   // the quarter, 1 to 4
    int myyear = 0;                   // the check year
    bool unemploymentOnly = false;    // `qrecscrsu`: the whole quarter, the unemployment row alone
    int begmo = 0, selmo = 0;         // `qrecscrs`: the months summed
    Date cutoffdate;                  // `qrecscrs`: no posting is dated later
    bool whmeth = false;              // the company's combined federal deposit, for the layout
    std::array<SavedPayee, 2> payees; // mstcode/mstname, muscode/musname

    SavedPayee& operator[](StateRow row) { return payees[static_cast<std::size_t>(row)]; }
    const SavedPayee& operator[](StateRow row) const { return payees[static_cast<std::size_t>(row)]; }
};

/// `wepaidst` and `wepaidus`: charges "500" to "589" of the payees in the check year, in the months `begmo` to
/// `selmo` or, for the unemployment screen, in the quarter (`qtrrecos`).
struct StatePostedSums {
    Decimal wepaidst;
    Decimal wepaidus;
    Decimal of(StateRow row) const { return row == StateRow::Withholding ? wepaidst : wepaidus; }
};
StatePostedSums statePostedSums(const Database& db, const StateReconciliation& recon);

/// The row's "QTR Total", "Balance" and what is owed, in cents.
RowFigures stateFigures(StateRow row, const StateReconciliation& recon, const StatePostedSums& sums);
/// "Total Amount To Pay".
Decimal stateTotalToPay(const StateReconciliation& recon);
/// "STATE QTR RECON -- 2", "UNEMP QTR RECON -- 2".
std::string stateReconText(StateRow row, int quarter);

/// Whether the row can post: it has a payee, and on the unemployment screen it is the unemployment row.
bool canPost(StateRow row, const StateReconciliation& recon);
/// The date a posting gets: the chosen one, but never after the cut-off date on the full screen.
Date postingDate(const StateReconciliation& recon, Date chosen);

/// "Tran": in one transaction, works the row's difference out from the ledger as it stands and posts it to the
/// row's payee; nothing when it is 0.00 or the row cannot post. Returns what was posted.
std::optional<Aptrans> postStateDifference(const Database& db, StateRow row, const StateReconciliation& recon,
                                           Date chosen);

/// The state's payees in `qtrinfo`, found whatever the case of the code; blank without a row.
std::array<SavedPayee, 2> qtrinfoPayees(const Database& db, const std::string& state);
/// Stores a row's payee in the state's `qtrinfo` row, appending the row when the state has none.
void saveQtrinfoPayee(const Database& db, const std::string& state, StateRow row, const SavedPayee& payee);

/// The payees of the unemployment screen, one pair for every state.
std::array<SavedPayee, 2> qsrstuffPayees(const Database& db);
void saveQsrstuffPayees(const Database& db, const std::array<SavedPayee, 2>& payees);

} // namespace talvs::quarterly
