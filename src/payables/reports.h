#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"

// The report runs of the AP menu. Each makes its rows in memory and hands them to its layout.
namespace talvs::payables {

/// AP Balance Report: every payee's charges and payments up to the day, stored in the payee where they changed. The
/// grand totals count every row of the ledger up to the day, whatever its payee.
Report openap(const Database& db, Date asOf);

/// One open invoice of the aged analysis: the fields of its last row, with its balance, its oldest date (no later than
/// today) and the earliest due date of its bills.
struct AgedInvoice {
    std::string number;
    std::string c_name; // the payee's name now; blank when it is gone
    std::int64_t invoicenbr = 0;
    Decimal amount; // charges less payments
    Date transdate;
    Date duedate;
    int age = 0; // days from the oldest date to the report date
};
/// AP Aged Analysis: one line per payee and invoice up to the day, in payee name order, those that balance included.
std::vector<AgedInvoice> agedInvoices(const Database& db, Date asOf, Date today);
Report apage(const Database& db, Date asOf, Date today);

/// AP Charges by Ledger: the charges of the period on expense accounts, by account name, payee name and date.
Report chargesByLedger(const Database& db, DateRange period);
/// The same over every charge; a charge without an account is listed under its payee's.
Report apexpled(const Database& db, DateRange period);
/// The AP check payments, each beside the bank register rows of the same payee, day and amount: the lines of the
/// cross-check listing `diffapck`, or only those that it shows in bold.
Report diffapck(const Database& db, bool unmatchedOnly = false);

/// AP Callback: the diary rows whose callback falls in the period, of one user's initials when given.
Report callbackap(const Database& db, DateRange period, const std::optional<std::string>& initials);
/// AP Check Register: the checks of the period, by bank account, date and check number.
Report apcheckreg(const Database& db, DateRange period);
/// The employer's and the employees' health-care amounts of each check of the period.
Report erHealth(const Database& db, DateRange period);
/// AP Voided Checks: the log of voided AP checks as stored.
Report aptrslog(const Database& db);

} // namespace talvs::payables
