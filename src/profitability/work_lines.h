#pragma once

#include "data/clients.h"
#include "data/code_tables.h"
#include "data/company.h"
#include "data/invoices.h"
#include "data/timecards.h"
#include "platform/store/database.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

// What the profitability reports share: the lines that they are given, the look-ups that complete them, the codes
// that a user ticks and the company's three factors.
namespace talvs::profitability {

/// Transaction codes as a set: "R", "OT", "NTX".
using Codes = std::set<std::string>;

/// The nine pay codes whose lines make profit.
const Codes& profitCodes();

/// The company's gross-margin factors.
struct Factors {
    Decimal addbperc; // overhead, a fraction of billing
    Decimal addperc;  // payroll taxes, a fraction of pay
    Decimal adddoll;  // additional dollars

    static Factors of(const Database& db);
};

/// A time line of the invoice history, of the latest run or of the paid and billed timecards, with its client and
/// its workers' compensation cost (`cusjob`). Lines of posted time keep the employee's number in `emp_number`.
struct Cusjob : Arinvrcd {
    DERIVED_RECORD(Cusjob, Arinvrcd);
    COLUMN(wccode, Text<4>);
    COLUMN(wcrate, Number<18, 4>);
    COLUMN(wccost, Number<18, 4>); // on the whole pay
    COLUMN(name, Text<40>);        // the client's, from the master
    COLUMN(location, Text<25>);

    Decimal pay() const { return units * payrate; }
    Decimal billing() const { return units * billrate; }
};

/// Each table read once: the invoice dates, the skills, the workers' compensation codes and the clients.
struct Lookups {
    std::map<std::int64_t, Date> invoiceDates; // from the first invoice row (code 500) of each invoice
    std::map<std::string, Prskill, std::less<>> skills;
    std::map<std::string, Wkcodes, std::less<>> wkcodes;
    std::map<std::string, Arcustmr, std::less<>> clients;

    static Lookups read(const Database& db);

    /// Empty when the invoice has no invoice row.
    Date invoiceDate(std::int64_t invoice) const;
    /// Nothing when the skill or its code is not on file.
    const Wkcodes* compCode(std::string_view skillcode) const;
    const Arcustmr* client(std::string_view number) const;
};

/// Copies the line and its client's name and location.
Cusjob workLine(const Arinvrcd& line, const Arcustmr& client);
/// The same for a line of posted time.
Cusjob workLine(const Postempt& line, const Arcustmr& client);

/// Sets `wccode` and `wcrate` from the line's skill (blank and 0 when missing) and `wccost` from them; a non-taxable
/// line costs nothing when `costNonTaxable` is false.
void costLine(Cusjob& line, const Lookups& lookups, bool costNonTaxable = false);

/// A stable sort that compares the rows where they lie and moves each of them once: the lines are wide.
template <class R, class Less>
void sortRows(std::vector<R>& rows, Less less)
{
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return less(rows[a], rows[b]); });
    std::vector<R> sorted;
    sorted.reserve(rows.size());
    for (const std::size_t position : order)
        sorted.push_back(std::move(rows[position]));
    rows = std::move(sorted);
}

/// Client name, job order, employee name and batch date, then code from the last.
void sortWorkLines(std::vector<Cusjob>& lines);

/// Whether `client` is blank or equals `number`, both trimmed.
bool isChosenClient(std::string_view client, std::string_view number);

} // namespace talvs::profitability
