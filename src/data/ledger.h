#pragma once

#include "data/code_range.h"
#include "platform/store/database.h"

namespace talvs {

/// A kind of ledger account. Its numbers lie in one range of the three-digit plan and one of the four-digit plan.
struct AccountType {
    const char* caption;  // `gltype`
    const char* sequence; // `seq`
    CodeRange shortPlan;
    CodeRange longPlan;
    bool debitNormal; // the side on which the balances count it

    bool contains(std::string_view account) const { return shortPlan.contains(account) || longPlan.contains(account); }
    Term holds(const ColumnRef& column) const { return shortPlan.holds(column) || longPlan.holds(column); }
};

// The one table of account types. Numbers in no range (below 100, 700-799, 1100-1999) have no type; the routines
// below that group accounts otherwise are variants of this table, each named for the routine whose test it is.
namespace accounts {
inline constexpr AccountType assets{"ASSET", "10", {100, 299}, {7000, 7999}, true};
inline constexpr AccountType accumulatedDepreciation{
    "ACCUMULATED DEPRECIATION", "15", {1000, 1099}, {2000, 2999}, false};
inline constexpr AccountType liabilities{"LIABILITIES", "20", {300, 399}, {3000, 3999}, false};
inline constexpr AccountType equity{"STOCKHOLDERS' EQUITY", "30", {400, 499}, {4000, 4999}, false};
inline constexpr AccountType drawing{"DRAWING", "40", {900, 999}, {9000, 9999}, false};
inline constexpr AccountType income{"INCOME", "50", {800, 899}, {8000, 8999}, false};
inline constexpr AccountType expenses{"EXPENSE", "60", {500, 599}, {5000, 5999}, true};
inline constexpr AccountType depreciation{"DEPRECIATION", "70", {600, 699}, {6000, 6999}, true};

/// The liability of every payee that names none of its own.
inline constexpr auto payable = "3999";
inline constexpr auto ownerEquity = "400";
inline constexpr auto currentIncome = "499";
inline constexpr auto retainedEarnings = "498";
/// The trial balance's own two accounts, which closing sums and the income statement leave out.
inline constexpr auto profit = "5999";
inline constexpr auto loss = "8999";
} // namespace accounts

/// Null for a number in no range.
const AccountType* accountTypeOf(std::string_view account);
/// Whether debits raise the account's balance, in the balance computation: its type's side; a number of no type is
/// debit-normal below 100 only.
bool isDebitNormal(std::string_view account);
/// Whether the account is one of the trial balance's own closing accounts 5999 and 8999.
bool isProfitOrLoss(std::string_view account);
/// The type under which the journal's closing sums count the account; null when they leave it out. They count
/// accumulated depreciation with the liabilities and depreciation with the expenses, and stop short of 5999, 6999
/// and 8999.
const AccountType* closingTypeOf(std::string_view account);

/// Where the statements put an account. They go by its first character alone: "7" stands with the assets, and a
/// drawing account ("9") on the liabilities-and-equity side, lowering it by its debit balance.
enum class StatementSide { Income, Expense, Assets, LiabilitiesAndEquity, Drawing, None };
StatementSide statementSideOf(std::string_view account);

/// The income and expense of the statement programs that are run by name and of the trial balance's profit
/// adjustment: depreciation counts with the expenses, and the numbers 700-799, of no type, as income.
enum class IncomeKind { Income, Expense, None };
IncomeKind standaloneKindOf(std::string_view account);
/// The caption of a statement class (`classtype`).
std::string getclass(std::string_view classtype);

/// A ledger account.
struct Gl : Record {
    RECORD(Gl);
    COLUMN(glno, Text<4>);        // three or four digits, whose range gives the type; unique by value
    COLUMN(name, Text<40>);       // in capitals
    COLUMN(gltype, Text<30>);     // the type's caption; the statements' copies hold the class's caption
    COLUMN(classtype, Text<4>);   // the statement class (getclass)
    COLUMN(seq, Text<3>);         // the type's sequence: "10" assets to "70" depreciation
    COLUMN(crename, Text<10>);    // the user's own control number
    COLUMN(begbal, Money);        // on the ledger's start date, in the account's normal direction
    COLUMN(balance, Money);       // at the last cut-off
    COLUMN(period1, Money);       // the last statement's figure: the current period's, or the balance at its cut-off
    COLUMN(period2, Money);       // the prior period's, on the income statement
    COLUMN(period3, Money);       // set to 0 by each statement
    COLUMN(period4, Money);       // likewise
    COLUMN(theindex, Integer<6>); // print order
    COLUMN(glex, Text<1>);        // side of the balance sheet: "1" assets, "3" liabilities and equity
};
/// The chart of accounts.
extern const Table<Gl> gl;

/// The four accounts that the journal itself posts to, in the order in which they are looked for.
std::vector<Gl> fixedAccounts();
/// Adds those of the four accounts that the journal itself posts to which the chart lacks.
void addFixedAccounts(const Database& db);

/// A debit side, a credit side or both. An absent side has no account and no amount.
struct JournalLine : Record {
    RECORD(JournalLine);
    COLUMN(date, Date); // of the line

    // The debit side: its account (blank for none), the name written with it, the amount and its text
    COLUMN(dacct, Text<4>);
    COLUMN(dname, Text<40>);
    COLUMN(damount, Money);
    COLUMN(dtext, Text<60>);

    // The credit side, likewise
    COLUMN(cacct, Text<4>);
    COLUMN(cname, Text<40>);
    COLUMN(camount, Money);
    COLUMN(ctext, Text<60>);
};

struct Gjadj : JournalLine {
    DERIVED_RECORD(Gjadj, JournalLine);
    COLUMN(anumber, Text<10>); // the fixed asset that it depreciates
    COLUMN(depre, Flag);       // a depreciation line, whose credits add up to the asset's accumulated depreciation
};
/// The stored entries: manual ones, and those of the Append and of voids.
extern const Table<Gjadj> gjadj;

/// A fixed asset of the agency, depreciated straight-line.
struct Asset : Record {
    RECORD(Asset);
    COLUMN(number, Text<8>);       // the asset's number
    COLUMN(name, Text<40>);        // what it is
    COLUMN(start, Date);           // its date: the day it was added, unless typed over
    COLUMN(lednum, Text<4>);       // its asset account
    COLUMN(ledname, Text<40>);     // that account's name
    COLUMN(cost, Money);           // what it cost
    COLUMN(rvalue, Money);         // residual value
    COLUMN(usemonths, Integer<4>); // useful life in months
    COLUMN(depamt, Money);         // a month's depreciation
    COLUMN(predepre, Money);       // taken before the ledger kept it
    COLUMN(accdepre, Money);       // taken through the ledger
    COLUMN(remdepre, Money);       // remaining: cost less what was taken before and through the ledger
    COLUMN(created, Flag);         // takes part in the monthly depreciation entries

    // One for each month of the year: that month's depreciation entry has been written.
    COLUMN(jan, Flag);
    COLUMN(feb, Flag);
    COLUMN(mar, Flag);
    COLUMN(apr, Flag);
    COLUMN(may, Flag);
    COLUMN(jun, Flag);
    COLUMN(jul, Flag);
    COLUMN(aug, Flag);
    COLUMN(sep, Flag);
    COLUMN(oct, Flag);
    COLUMN(nov, Flag);
    COLUMN(dec, Flag);
};
extern const Table<Asset> asset;

struct LedgerAccount {
    std::string number;
    std::string name;
};
/// An entry with the same amount and text on both sides.
Gjadj journalEntry(Date date, const LedgerAccount& debit, const LedgerAccount& credit, Decimal amount,
                   const std::string& text);

} // namespace talvs
