#pragma once

#include "data/ledger.h"
#include "ledger/tables.h"

// The statements printed outside the statements screen, by programs run by name: from the chart's stored balances
// (`getinc`, `getequ`, `getbal`), from the journal (the statement of operations), and by statement class
// (`classinc`, `classinx`, `classbal`).
namespace talvs::ledger {

// Income statement `getinc`

struct StoredIncome {
    std::vector<Gl> rows; // `Getinc`: accounts 500-699, 800-899, 5000-6999 and 8000-8999 with a balance
    Decimal trev, texp;
};
StoredIncome getinc(const std::vector<Gl>& chart);

// Owner's equity `getequ`

struct OwnersEquity {
    Decimal mcurequ, mcurdra, mpreequ, mpredra;
    std::string capname, drawname;
    std::vector<std::string> missing; // the messages of the equity accounts not found, in order
};
/// Closes the income, expense and drawing balances into equity in `chart` (in account order) and adds `myincome` to
/// account 400.
OwnersEquity getequ(std::vector<Gl>& chart, Decimal myincome);
/// The same on the stored chart, in one transaction; `chart` is left as written.
OwnersEquity closeIntoEquity(const Database& db, Decimal myincome, std::vector<Gl>& chart);

// Balance sheet `getbal`

struct SheetRow : Record {
    RECORD(SheetRow);
    COLUMN(seq, Text<3>);
    COLUMN(glno, Text<4>);
    COLUMN(gltype, Text<40>);
    COLUMN(name, Text<40>);
    COLUMN(mname, Text<40>); // the section's caption
    COLUMN(balance, Number<10, 2>);
};
std::vector<SheetRow> getbal(const std::vector<Gl>& chart);

// Statement of operations

enum class Operations { Stop, Stopy, Getstop, Newstop };
struct OperationsStatement {
    std::vector<Gj> rows; // `stoper`: each line's account, name, signed amount and text on its debit side
    Decimal dinc, dexp;
    Date month; // the first of the month given, in the year of the working date; empty for a month outside 1-12
};
OperationsStatement operations(Operations member, const std::vector<Gj>& journal, int month, Date ddate);

// Statements by class

/// A row of the work table `classtype`: an account, or a heading or total added for the statement.
struct ClassRow : Record {
    RECORD(ClassRow);
    COLUMN(glno, Text<4>);
    COLUMN(seq, Text<3>);
    COLUMN(name, Text<40>);
    COLUMN(balance, Money);
    COLUMN(classtype, Text<4>);
    COLUMN(field1, Number<12, 2>); // the inner column
    COLUMN(field2, Number<12, 2>); // the middle column
    COLUMN(field3, Number<12, 2>); // the outer column: totals
    COLUMN(newseq, Integer<5>);    // printing position; 0 for a row that no section places
    COLUMN(cenfield, Text<40>);    // a centred heading
    COLUMN(leftfield, Text<40>);   // a caption at the left
    COLUMN(sinline1, Flag);
    COLUMN(sinline2, Flag);
    COLUMN(sinline3, Flag);
    COLUMN(dblline1, Flag);
    COLUMN(dblline2, Flag);
    COLUMN(dblline3, Flag);
};

struct ClassStatement {
    std::vector<ClassRow> rows; // in printing order, position 0 first
    std::string reporttitle, repordate;
    Decimal previnc, prevexp, prevnet, currinc, currexp, currnet, graninc, granexp, grannet;
    // classinx
    Decimal inc1, curr1, curr2, curr3, gprofit, nonop, inctax;
    // classbal
    Decimal totcurass, totass, totcurlia, totlia, thetotal;
};
enum class ClassForm { TwoSections, Classic };
ClassStatement classIncome(ClassForm form, const std::vector<Gl>& chart, const std::vector<Gj>& journal,
                           DateRange period);
/// `classbal`: the balance sheet by class as of `ddate`.
ClassStatement classBalanceSheet(const std::vector<Gl>& chart, Date ddate);

/// "March  5, 2026".
std::string classDate(Date date);

} // namespace talvs::ledger
