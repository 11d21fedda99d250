#pragma once

#include "data/code_range.h"
#include "platform/core/clock.h"
#include "platform/store/database.h"

namespace talvs {

/// What a payee is (`code`). A vendor's is blank.
namespace payeekind {
inline constexpr auto federal = "FW";
inline constexpr auto fica = "FI";
inline constexpr auto medicare = "MD";
/// These three name their tax in `taxcode`: a state, a local code, an unemployment code.
inline constexpr auto state = "SW";
inline constexpr auto local = "LW";
inline constexpr auto unemployment = "UN";
inline constexpr auto salesTax = "SA";
/// The twin row of a checking account, which payee lists leave out.
inline constexpr auto bankTwin = "BK";
} // namespace payeekind

/// A payee's `ctype`.
namespace payeetype {
inline constexpr auto ordinary = "E";
/// Paid for employee deductions; its checks post under apcode::deductionPayment.
inline constexpr auto deductions = "P";
} // namespace payeetype

/// A payee: a vendor, a tax agency or the twin of a checking account. No balance is kept: it is worked out from
/// `aptrans` by the ranges of apcode.
struct Apcustmr : Record {
    RECORD(Apcustmr);
    COLUMN(number, Text<10>); // ten random digits; a twin row has its checking account's number
    COLUMN(name, Text<40>);   // unique among payees

    // The mailing address, copied onto every AP check queued for the payee
    COLUMN(address1, Text<40>);
    COLUMN(address2, Text<40>);
    COLUMN(city, Text<30>);
    COLUMN(state, Text<2>);
    COLUMN(zipcode, Text<10>);

    // Two contacts and their telephones, and the fax, as "(999)999-9999"
    COLUMN(cname1, Text<40>);
    COLUMN(cphone1, Text<13>);
    COLUMN(cname2, Text<40>);
    COLUMN(cphone2, Text<13>);
    COLUMN(faxnumber, Text<13>);

    COLUMN(acctno, Text<30>); // the agency's account with the payee
    COLUMN(start, Date);      // when the payee was added
    COLUMN(code, Text<2>);    // payeekind
    COLUMN(taxcode, Text<4>); // the tax that a state, local or unemployment payee collects
    COLUMN(ctype, Text<1>);   // payeetype

    // What the entry screen proposes for the payee's invoices
    COLUMN(netdays, Integer<3>); // days to an invoice's discount date
    COLUMN(due, Integer<3>);     // days to its due date
    COLUMN(disc, Number<5, 4>);  // discount, as a fraction: 0.0200 is two per cent

    // The automatic check
    COLUMN(pauto, Flag);           // gets an automatic check of `autoamt` each time its period's checks are made
    COLUMN(invoice, Flag);         // that check books its own "501" invoice, so it leaves the balance as it was
    COLUMN(autoamt, Number<9, 2>); // its amount
    COLUMN(autocode, Text<1>);     // its period: "W"eekly (or blank), "M"onthly, "Q"uarterly
    COLUMN(creafpay, Flag);        // the payroll append writes the payee's charges but queues no check for them

    COLUMN(bank_acct, Text<10>); // the checking account (`cacct.number`) that its checks are drawn on
    COLUMN(bank_name, Text<40>); // that account's name, rewritten from the account when the payee screen opens
    COLUMN(lednum, Text<4>);     // default expense account: of charges that name none and of automatic invoices
    COLUMN(ledname, Text<40>);   // its name
    COLUMN(llednum, Text<4>);    // liability account of the payee's rows in the journal; blank is 3999
    COLUMN(lledname, Text<40>);  // its name
    COLUMN(cdata, Memo);         // notes
    COLUMN(currchg, Money);      // charges up to the date of the last AP balance report, kept for its layout
    COLUMN(currcrd, Money);      // payments up to that date

    // Blank when a payee is added, and carried along for the pickers and the history; no rule reads them
    COLUMN(salesman, Text<10>);
    COLUMN(csalesman, Text<10>);
    COLUMN(type, Text<1>);
    COLUMN(expdate, Date);
    COLUMN(typename_, Text<40>);
    COLUMN(ytdpay, Money);
    COLUMN(parpay, Money);
    COLUMN(balance, Money);
    COLUMN(stmtdate, Date);
    COLUMN(nmwp, Integer<4>);
    COLUMN(nbrdaysold, Integer<4>);
    COLUMN(delinquent, Flag);
    COLUMN(statement, Flag);
    COLUMN(lchrgdate, Date);
    COLUMN(nchrgdate, Date);
    COLUMN(lcodeused, Text<3>);
    COLUMN(ncodeused, Text<3>);
    COLUMN(newbalance, Money);
    COLUMN(financechg, Flag);
    COLUMN(chgdaysold, Integer<4>);
    COLUMN(lpaydate, Date);
    COLUMN(prstate, Text<2>);
    COLUMN(cstatus, Text<10>);
    COLUMN(potential, Text<10>);
    COLUMN(callback, Date);
    COLUMN(salestax, Flag);
    COLUMN(fchgrt, Number<7, 4>);
    COLUMN(drate, Number<7, 4>);
    COLUMN(dterm, Integer<3>);
};
extern const Table<Apcustmr> apcustmr;

/// The transaction codes of the payables ledger.
namespace apcode {
inline constexpr auto checkPayment = "100";
inline constexpr auto voidedCheck = "110";
inline constexpr auto discount = "200";
inline constexpr auto interest = "300";
inline constexpr auto invoice = "500";
/// The invoice that an automatic check books for itself.
inline constexpr auto automaticInvoice = "501";
inline constexpr auto voidedPaycheck = "505";
/// Only a row of the code table; no transaction has it.
inline constexpr auto voidedCheckCharge = "506";
inline constexpr auto quarterlyReconciliation = "575";
inline constexpr auto depositFromPayables = "599";
inline constexpr auto assetPurchase = "602";
inline constexpr auto deductionPayment = "700";

inline constexpr CodeRange payments{0, 299};
inline constexpr CodeRange charges{300, 699};
inline constexpr CodeRange deductionPayments{700, 799};
} // namespace apcode

/// One charge, payment or adjustment of a payee. A reversal is negative; otherwise the code gives the sign. Rows are
/// appended and never changed: a payment is tied to the charge that it pays by the shared `invoicenbr`.
struct Aptrans : Record {
    RECORD(Aptrans);
    COLUMN(number, Text<10>);        // payee
    COLUMN(c_name, Text<40>);        // its name when the row was written; some writers leave it blank
    COLUMN(transdate, Date);         // what every date range and as-of date selects on
    COLUMN(transcode, Text<3>);      // apcode, compared by its value; its text is in `aptrnscd`
    COLUMN(amount, Money);           // positive for a charge or payment, negative for a reversal
    COLUMN(am_paid, Money);          // always 0
    COLUMN(paid, Flag);              // always false; "Paid" in the history
    COLUMN(am_updated, Flag);        // always false
    COLUMN(app_onstmt, Flag);        // always false
    COLUMN(batchdate, Date);         // the day it was written
    COLUMN(batchnbr, Text<6>);       // "Purge" on the purge's summary rows
    COLUMN(invoicenbr, Integer<10>); // a payment carries that of the charge it pays
    COLUMN(duedate, Date);           // of an invoice
    COLUMN(disdate, Date);           // last day of its discount
    COLUMN(disc, Number<5, 4>);      // its discount, as a fraction
    COLUMN(bank_acct, Text<10>);     // the checking account of a payment
    COLUMN(bank_name, Text<60>);     // its name, or a description that the writer puts there
    COLUMN(cknumber, Text<10>);      // the check that made a payment; "Purge" on summary rows
    COLUMN(lednum, Text<4>);         // the account the row is booked against; blank is the payee's expense account
    COLUMN(ledname, Text<40>);       // its name
    COLUMN(llednum, Text<4>);        // liability or bank account, from the entry screen
    COLUMN(lledname, Text<40>);      // its name
    COLUMN(reference, Text<40>);     // "ADJ" on a paycheck void, "HIRE ACT DISCOUNT", "Vd Ap Ck -- " and a check number
    COLUMN(po_or_ref, Text<40>);     // the text of a quarterly reconciliation ("575")
    COLUMN(comment, Text<80>);       // the entry screen's comment, or where an overpayment was moved from
    COLUMN(expense, Flag);           // left out of the journal's expense lines, despite the name
    COLUMN(stmtprc, Flag);           // ticked in the check writer's own copy
    COLUMN(currcrd, Money);          // zeroed on summary rows; nothing reads it

    // Carried and shown by the history; no writer fills them
    COLUMN(salesman, Text<10>);
    COLUMN(pay_bill, Flag);
    COLUMN(payment, Flag);
    COLUMN(o_t_date, Date);
    COLUMN(satax, Money);

    /// What the row adds to the amount owed.
    Decimal owed() const;
};
/// The payables ledger.
extern const Table<Aptrans> aptrans;

/// Adds the code table's row, when it is missing, for one of the codes that voids and reconciliations write.
void addReversalCode(const Database& db, const std::string& code);

/// What the agency owes a payee, in all or on one invoice.
Decimal payeeBalance(const Database& db, const std::string& payee, std::optional<std::int64_t> invoice = {});
/// The payees that screens and pickers show: all but the twins of the checking accounts.
Term shownPayees();
/// Whether another shown payee has exactly this name. Wherever a payee's name is typed it is refused so, in the words
/// of namesake, and the payee screen keeps names unique.
bool hasNamesake(const Database& db, const Apcustmr& payee);
namespace namesake {
inline constexpr auto message = "This name is already in the system!";
inline constexpr auto title = "Use A Unique payable Name";
} // namespace namesake
/// Whether a transaction, a queued check or a bank row names the payee, which then cannot be deleted.
bool payeeInUse(const Database& db, const std::string& payee);
/// Ten random digits that no payee has. Draw it inside the transaction that adds the payee.
std::string newPayeeNumber(const Database& db, Random& random);
/// The payee of sales tax, which is added when there is none.
Apcustmr salesTaxPayee(const Database& db, Random& random);
/// The invoice number that all rows and checks of one automatic run share: MMDDYYHHMM.
std::int64_t timeStampInvoiceNumber(DateTime moment);

} // namespace talvs
