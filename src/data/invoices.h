#pragma once

#include "data/settings.h"
#include "platform/store/table.h"

namespace talvs {

/// The `transcode` of the summary rows that follow an invoice's time lines, in this order.
namespace invoicecode {
inline constexpr auto subtotal = "TT";
inline constexpr auto nonTaxable = "NT";
inline constexpr auto taxable = "TX";
inline constexpr auto salesTax = "ST";
} // namespace invoicecode

/// The `emplname` of the summary rows, which sorts them after the time lines.
namespace invoicesort {
inline constexpr auto subtotal = "ZZZZ";
inline constexpr auto taxParts = "ZZZZZ";
inline constexpr auto salesTax = "ZZZZZZZZZ";
} // namespace invoicesort

/// The places to which the register keeps an amount: the "NT" and "TX" amounts are not rounded to cents.
inline constexpr int registerPlaces = 6;

/// A time line or a summary row of an invoice.
struct Arinvrcd : Record {
    RECORD(Arinvrcd);
    COLUMN(invcenbr, Integer<10>);                // the invoice number
    COLUMN(batchdate, Date);                      // the day of the run
    COLUMN(timecard, Text<12>);                   // the timecard line's number
    COLUMN(number, Text<10>);                     // client
    COLUMN(joborder, Text<10>);                   // job number
    COLUMN(ponumber, Text<40>);                   // the purchase order, which gets an invoice of its own
    COLUMN(place, Text<20>);                      // the pay rate as text
    COLUMN(rate, Text<20>);                       // "TX": the taxable fraction; "ST": the tax rate in percent
    COLUMN(transcode, Text<3>);                   // pay code, or an invoicecode on a summary row
    COLUMN(skillcode, Text<4>);                   // skill code
    COLUMN(payrate, Money);                       // the line's pay rate
    COLUMN(billrate, Number<18, registerPlaces>); // a summary row's amount
    COLUMN(units, Number<13, 6>);                 // "ST": the tax rate as a fraction
    COLUMN(wkenddate, Date);                      // week-ending date
    COLUMN(emplname, CutText<20>);                // employee name, cut to the register's width; or an invoicesort
    COLUMN(emp_number, Text<9>);                  // the employee
    COLUMN(tookit, Text<25>);                     // the staffer who took the order
    COLUMN(reference, Text<40>);                  // printed under "Reference"
    COLUMN(c_name, Text<40>);                     // client name
    COLUMN(pay_bill, Flag);                       // printed, but outside the total
    COLUMN(dedser, Text<18>);                     // the timecard line's run stamp
    COLUMN(printed, Flag);                        // written false; the invoice list's Skip mark starts from it
    COLUMN(tramt, Money);                         // the line's amount, written only by the invoice editors

    bool isSummary() const { return emplname.find(invoicesort::subtotal) != std::string::npos; }
    /// Of a time line.
    Decimal billAmount() const { return (units * billrate).cents(); }
};

/// The invoices of the latest run.
extern const Table<Arinvrcd> arinvrcd;
/// The invoices of all earlier runs.
extern const Table<Arinvrcd> arinvbak;

} // namespace talvs
