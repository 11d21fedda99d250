#pragma once

#include "data/payables.h"

namespace talvs {

/// Where a queued check came from (`autocode`).
namespace checkorigin {
/// An automatic payment run, or the payroll Append.
inline constexpr auto automatic = "AU";
/// AP transaction entry; also a check that the check writer is still adding.
inline constexpr auto entry = "XX";
inline constexpr auto checkWriter = "2A";
inline constexpr auto salesTax = "SA";
/// A pay advance, which is printed like these checks but never queued.
inline constexpr auto advance = "AV";
} // namespace checkorigin

/// The `ded_code` of a check to a payee of payeetype::deductions.
inline constexpr auto deductionPayeeMark = "9";

/// An accounts-payable check that waits to be printed and posted. Posting takes the printed ones whose amount is
/// above zero to the bank register and the payables ledger, and takes them out of the queue.
struct Acccheck : Record {
    RECORD(Acccheck);
    COLUMN(number, Text<10>); // payee; several queued checks may name the same one
    COLUMN(name, Text<40>);   // printed on the check: the payee's name, which the check writer may change

    // The payee's address, printed on the check
    COLUMN(addr1, Text<40>);
    COLUMN(addr2, Text<40>);
    COLUMN(city, Text<30>);
    COLUMN(state, Text<2>);
    COLUMN(zip, Text<10>);

    COLUMN(amount, Money);           // only a check above zero is posted
    COLUMN(ckdate, Date);            // the day it was queued, until printing stamps the run's check date
    COLUMN(cknumber, Text<10>);      // digits without leading blanks; blank until stamped or typed
    COLUMN(bank_acct, Text<10>);     // the checking account that it is drawn on, the payee's
    COLUMN(bank_name, Text<40>);     // that account's name, which the bank choice of check processing filters on
    COLUMN(printit, Flag);           // printed
    COLUMN(ptext, Flag);             // print the memo
    COLUMN(pmemo, Flag);             // `ptext` cannot be changed
    COLUMN(void_, Flag);             // books an invoice of `ainvamt` when posted; on an advance, is repaid from pay
    COLUMN(ainvamt, Money);          // the amount of that "501" invoice
    COLUMN(invoicenbr, Integer<10>); // of the whole payment, unless the memo lists invoices; also the "501" invoice's
    COLUMN(autocode, Text<2>);       // checkorigin; nothing branches on it
    COLUMN(ded_code, Text<1>);       // deductionPayeeMark, and the payments post under apcode::deductionPayment
    COLUMN(expense, Flag);           // copied into the "501" invoice row; no writer sets it
    COLUMN(dedser, Text<18>);        // a pay run's stamp, copied into the bank register row
    COLUMN(desc, Memo);              // the memo (checkmemo), whose invoice block says which invoices it pays
};
/// The queue of AP checks.
extern const Table<Acccheck> acccheck;

/// An unprinted check to the payee's address, drawn on the payee's bank account, with its memo to be printed.
Acccheck checkTo(const Apcustmr& payee, Decimal amount, Date date, std::string origin);

/// So much of a check, paid on one invoice.
struct InvoiceItem {
    std::int64_t invoice = 0;
    Decimal amount;

    bool operator==(const InvoiceItem&) const = default;
};

/// What a memo's first lines say. `ledgerNumber` is the `crename` of the ledger account.
struct MemoHeading {
    std::string ledgerNumber;
    std::string ledgerName;
    std::string payee;
    Date date;
};

/// A memo is lines ended by carriage returns: a heading in the form of its writer, then for most an invoice block.
namespace checkmemo {
/// Its ledger number stands as the run gives it, ten blanks included.
std::string automaticPayment(const MemoHeading& heading, const InvoiceItem& item);
std::string checkWriter(const MemoHeading& heading, const std::vector<InvoiceItem>& items);
std::string transactionEntry(const MemoHeading& heading, const std::string& comment, const InvoiceItem& item);
std::string payrollLiability(const MemoHeading& heading);
/// One check for the three federal taxes; FICA and Medicare with the employer's share.
std::string federalDeposit(const MemoHeading& heading, Decimal fica, Decimal medicare, Decimal federal,
                           Date weekEnding);
std::string salesTax(const MemoHeading& heading);

/// The memo with one more item at the end of its invoice block, which is added when there is none.
std::string withItem(const std::string& memo, const InvoiceItem& item);
/// The items of the invoice block, in order.
std::vector<InvoiceItem> items(std::string_view memo);
} // namespace checkmemo

/// The payments that posting writes: the memo's items when they add up to the check, else one of the whole amount.
std::vector<InvoiceItem> paymentsOf(const Acccheck& check);

} // namespace talvs
