#pragma once

#include "data/payables.h"
#include "platform/printing/report.h"

// One payee's transactions, as its history shows them.
namespace talvs::payables {

/// A row of a payee's history. `currcrd` holds the running balance after it, and an empty `ledname` is filled with the
/// payee's default expense account.
struct HistoryRow : Aptrans {
    DERIVED_RECORD(HistoryRow, Aptrans);
    COLUMN(amtdisc, Money); // the discount that the rate gives on the amount
    COLUMN(code, Text<3>);
    COLUMN(text, Text<40>);         // of the code
    COLUMN(cknumber2, Integer<12>); // the leading number of the check number, for its order
};

/// The leading whole number of a check number; 0 when it has none.
std::int64_t checkNumberValue(std::string_view cknumber);

/// The payee's rows by date, a charge before a payment of the same day (codes descending), then by invoice.
std::vector<HistoryRow> payeeHistory(const Database& db, const Apcustmr& payee);

/// What a payee's rows, or the whole ledger's, come to by the ranges of the codes.
struct PayableFigures {
    Decimal payments; // codes 0-299 and 700-799
    Decimal charges;  // codes 300-699
    Date lastPayment;
    Date lastCharge;

    void add(const Aptrans& row);
    Decimal balance() const { return charges - payments; }
};
PayableFigures figuresOf(const std::vector<HistoryRow>& rows);
/// Over every row of the ledger.
PayableFigures ledgerFigures(const Database& db);

/// The history's rows of the period, in the order given.
Report apprt(const Apcustmr& payee, const std::vector<HistoryRow>& rows, DateRange period);

/// The employees with a deduction paid to the payee, by name, each once.
std::vector<std::string> deductionPayers(const Database& db, const std::string& payee);

} // namespace talvs::payables
