#pragma once

#include "data/code_range.h"
#include "platform/store/table.h"

namespace talvs {

/// The transaction codes of the receivables ledger.
namespace arcode {
inline constexpr auto payment = "100";
inline constexpr auto partialPayment = "101";
/// Taken from the client's credit balance; no cash is received.
inline constexpr auto fromCredit = "150";
inline constexpr auto discount = "250";
inline constexpr auto addedCharge = "300";
inline constexpr auto financeCharge = "499";
/// The one row of an invoice that holds its total.
inline constexpr auto invoice = "500";

inline constexpr CodeRange payments{100, 199};
inline constexpr CodeRange badDebts{200, 249};
inline constexpr CodeRange discounts{250, 299};
inline constexpr CodeRange addedCharges{300, 399};
inline constexpr CodeRange financeCharges{400, 499};
inline constexpr CodeRange invoices{500, 599};
/// Everything that lowers an invoice's balance.
inline constexpr CodeRange reductions{100, 299};
/// What adds to an invoice until it is folded into the invoice row.
inline constexpr CodeRange charges{300, 499};
} // namespace arcode

/// One transaction of a client on one invoice. Amounts are positive; the code gives the sign.
struct Artrans : Record {
    RECORD(Artrans);
    COLUMN(number, Text<10>);        // client
    COLUMN(c_name, Text<40>);        // the client's name, refreshed by the invoice run and the statement update
    COLUMN(invoicenbr, Integer<10>); // the invoice the row belongs to; unique across clients
    COLUMN(transcode, Text<3>);      // its range gives the row's meaning and sign; texts in `artrnscd`
    COLUMN(transdate, Date);         // the date of the transaction
    COLUMN(batchdate, Date);         // the posting date, which statements select by
    COLUMN(batchnbr, Text<6>);       // "9999" on an invoice row, "499" on a finance charge
    COLUMN(o_t_date, Date);          // the invoice's date
    COLUMN(po_or_ref, Text<40>);     // an invoice's purchase order; otherwise the client's check number
    COLUMN(reference, Text<40>);     // the invoice's reference text, from its timecard lines
    COLUMN(amount, Money);           // invoice row: with sales tax and the charges folded in
    COLUMN(am_paid, Money);          // invoice row: the payments on accepted statements
    COLUMN(satax, Money);            // the invoice's sales tax
    COLUMN(bank_name, Text<40>);     // the invoice's total as text, despite the name
    COLUMN(salesman, Text<10>);      // the client's salesperson when the invoice was made
    COLUMN(pay_bill, Flag);          // carried from the invoice's timecard lines
    COLUMN(lednum, Text<4>);         // income account
    COLUMN(ledname, Text<40>);       // its name
    COLUMN(dedser, Text<18>);        // run stamp of the invoice's timecard lines
    COLUMN(payment, Flag);           // reduces its invoice; set by the statement update
    COLUMN(am_updated, Flag);        // a charge is folded into the invoice row; a payment is counted in its `am_paid`
    COLUMN(app_onstmt, Flag);        // has been on an accepted statement
    COLUMN(paid, Flag);              // settled, and no longer on statements
    COLUMN(stmtprc, Flag);           // written false by the invoice run; nothing sets it
};
/// The receivables ledger.
extern const Table<Artrans> artrans;

} // namespace talvs
