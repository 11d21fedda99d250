#pragma once

#include "data/payables.h"
#include "platform/core/decimal.h"

#include <array>

// The federal quarterly reconciliation: the quarter's federal payroll taxes set beside what the payables ledger
// charged the tax payees in the quarter, and the difference posted to each payee as a "575" row.
namespace talvs::quarterly {

/// The six liabilities of a quarter, as the federal quarterly report works them out.
struct QuarterLiabilities {
    Decimal empfedwh; // federal income tax withheld, with the additional withholding
    Decimal empfica;  // FICA withheld from the employees
    Decimal empmed;   // Medicare withheld from the employees
    Decimal ourfica;  // the employer's FICA
    Decimal ourmed;   // the employer's Medicare
    Decimal ourun;    // the employer's federal unemployment tax
};

/// A payee as the reconciliation remembers it.
struct SavedPayee {
    std::string code; // the payee number; blank when none is chosen
    std::string name;
};

/// The four rows of the reconciliation, in the order of the screen.
enum class ReconRow { Federal, Fica, Medicare, Unemployment };
inline constexpr std::array<ReconRow, 4> reconRows{ReconRow::Federal, ReconRow::Fica, ReconRow::Medicare,
                                                   ReconRow::Unemployment};

/// The payees of the four rows and the one picked last, which every workstation of the data directory shares.
struct ReconPayees {
    std::array<SavedPayee, 4> rows;
    SavedPayee lastPick;

    SavedPayee& operator[](ReconRow row) { return rows[static_cast<std::size_t>(row)]; }
    const SavedPayee& operator[](ReconRow row) const { return rows[static_cast<std::size_t>(row)]; }
};
ReconPayees savedPayees(const Database& db);
void savePayees(const Database& db, const ReconPayees& payees);

/// What the payables ledger charged the row payees in the quarter: codes "500" to "589" dated in the quarter of
/// the check year. In the combined mode the FICA and Medicare payees are not read.
struct PostedSums {
    Decimal wepaidfd;
    Decimal wepaidfi;
    Decimal wepaidmd;
    Decimal wepaidun;
    std::array<Decimal, 3> wepaid{}; // wepaid01 to wepaid03: the federal rows, by month of the quarter

    Decimal of(ReconRow row) const;
};

/// What the reconciliation works on.
struct Reconciliation {
    QuarterLiabilities liabilities;
    int mwhqtr = 0;      // the quarter, 1 to 4; 0 when there are no quarter totals
    int myyear = 0;      // the check year
    bool whmeth = false; // the combined federal deposit
    ReconPayees payees;
};

/// `qtrrecon`: the posted sums of the quarter.
PostedSums qtrrecon(const Database& db, const Reconciliation& recon);

/// One row's figures on the screen.
struct RowFigures {
    Decimal due;     // "QTR Total"
    Decimal balance; // the posted sum
    Decimal owed;    // due less posted

    friend bool operator==(const RowFigures&, const RowFigures&) = default;
};
/// Each liability rounded to cents on its own.
QuarterLiabilities rounded(const QuarterLiabilities& liabilities);
Decimal ficaTotal(const QuarterLiabilities& liabilities);
Decimal medicareTotal(const QuarterLiabilities& liabilities);
Decimal totalToPay(const QuarterLiabilities& liabilities);
RowFigures figuresOf(ReconRow row, const Reconciliation& recon, const PostedSums& sums);

/// The text of a row's posting, with the quarter digit: "FICA QTR RECON -- 2".
std::string reconText(ReconRow row, int quarter);

/// Whether a row can post at all: it has a payee, and FICA and Medicare are apart.
bool canPost(ReconRow row, const Reconciliation& recon);

/// "Tran": in one transaction, works out the row's difference from the ledger as it stands and posts it to the
/// row's payee, dated `date`. Posts nothing when the difference is 0.00 or the row cannot post. Returns what was
/// posted.
std::optional<Aptrans> postDifference(const Database& db, ReconRow row, const Reconciliation& recon, Date date);
/// The "575" charge of a reconciliation's difference to its payee, written through the books; called inside the
/// posting's transaction.
Aptrans chargeReconciliation(const Database& db, const SavedPayee& payee, Decimal owed, const std::string& text,
                             Date date);

} // namespace talvs::quarterly
