#pragma once

#include "data/ar_payments.h"
#include "data/banking.h"

// The tables that only the bank register uses: the voided AP checks' rows, the deposits and the saved reconciliations.
namespace talvs {

/// The register rows that AP check voids removed, each with its running balance at the void in `currcrd`.
extern const Table<Apsnpsht> voidapck;

/// The received checks that deposits took to the bank, each with the account in `bank_acct`; ordered by client and
/// invoice.
extern const Table<Cashrecp> cashdep;

/// The figures of a reconciliation saved for later, one row for each checking account.
struct Recmemo : Record {
    RECORD(Recmemo);
    COLUMN(bank_acct, Text<10>);  // the checking account
    COLUMN(bankstate, Money);     // the statement balance
    COLUMN(bankint, Money);       // the interest earned
    COLUMN(bankdate, Date);       // the ending date
    COLUMN(bankincnum, Text<4>);  // the interest's income account number
    COLUMN(bankincome, Text<40>); // the interest's income account
    COLUMN(bankser, Money);       // the service charge
    COLUMN(bankexpnum, Text<4>);  // the service charge's expense account number
    COLUMN(bankexp, Text<40>);    // the service charge's expense account
};
extern const Table<Recmemo> recmemo;

/// An item of a saved reconciliation's lists.
struct Recitem : Record {
    RECORD(Recitem);
    COLUMN(bank_acct, Text<10>); // the checking account
    COLUMN(list, Text<1>);       // "D" deposits and credits, "C" checks and debits
    COLUMN(ok, Flag);            // ticked as cleared in the reconciliation
    COLUMN(check_no, Text<10>);  // the check or register number
    COLUMN(date, Date);          // the check's or register row's date
    COLUMN(amount, Money);       // its amount; a payroll check's net pay
    COLUMN(payee, Text<60>);     // the payee or employee
    COLUMN(comment, Text<254>);  // the register row's comment, or a payroll check's timecard company
    COLUMN(transcode, Text<10>); // the bank code, or a payroll check's mail code
    COLUMN(cleared, Flag);       // the cleared flag of the row it came from
    COLUMN(camefrom, Text<8>);   // the table it came from: apsnpsht, prsnpsht or prevpay
    COLUMN(r, Integer<12>);      // the key of the row it came from
    COLUMN(seq, Integer<8>);     // its place in its list
};
extern const Table<Recitem> recitem;

} // namespace talvs
