#pragma once

#include "data/ledger.h"
#include "ledger/tables.h"

namespace talvs::ledger {

/// The two periods of the comparative income statement; the current period's end is also the balance sheet's date.
struct Periods {
    Date start2, end2; // prior
    Date start3, end3; // current
};

/// "March  5, 2026": the month's name, the day in two places, the year.
std::string statementDate(Date date);
/// "March  1, 2026 TO March 31, 2026".
std::string statementRange(Date from, Date to);

/// An account as the income statement prints it.
struct IncomeLine : Gl {
    DERIVED_RECORD(IncomeLine, Gl);
    COLUMN(getexp1, Number<12, 2>); // its prior amount as a percentage of the prior income
};

/// The comparative income statement: the chart with the two periods' amounts, and its copy in print order.
struct IncomeStatement {
    std::vector<Gl> chart;        // every account, with `period1` and `period2` set and the rest 0
    std::vector<IncomeLine> rows; // `mygl` in print order, 5999 and 8999 left out
    Decimal totalinc1, totalinc2, totalexp1, totalexp2, totalnet1, totalnet2;
    Decimal per1; // the expense accounts' share of the prior income, summed
};
IncomeStatement incomeStatement(const std::vector<Gl>& chart, const std::vector<Gj>& journal, const Periods& periods);
/// The account's prior amount as a percentage of the prior income total, to two places.
Decimal getexp1(Decimal period2, Decimal totalinc2);

/// An account as the balance sheet prints it. `period1` keeps the amount as the chart holds it, a drawing's debit
/// balance among them; the sheet prints what the account adds to its side, so that its rows add up to every total.
struct BalanceLine : Gl {
    DERIVED_RECORD(BalanceLine, Gl);
    COLUMN(sideamt, Money); // `period1`, but a drawing's debit balance taken off the liabilities and equity
};

enum class BalanceOrder { ByName, ByControlNumber };
struct BalanceSheet {
    std::vector<Gl> chart;         // every account, with `period1` the amount at the date and the rest 0
    std::vector<BalanceLine> rows; // `mygl` in balance-sheet order
    Decimal totalass1;             // the liabilities-and-equity side, less the drawing
    Decimal totallia1;             // the assets side
};
BalanceSheet balanceSheet(const std::vector<Gl>& chart, const std::vector<Gj>& journal, Date asOf, BalanceOrder order);

/// Writes the statement's figures into the chart, the period record and `mergepl`, in one transaction.
void saveIncomeStatement(const Database& db, const IncomeStatement& statement, const Periods& periods);
/// Writes the balance sheet's figures into the chart and `mergegl`, in one transaction.
void saveBalanceSheet(const Database& db, const BalanceSheet& sheet);

} // namespace talvs::ledger
