#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"

#include <array>
#include <optional>

// Benefit eligibility: for up to six benefits, the employees whose posted hours of the chosen pay codes, within the
// benefit's own range of week-ending dates, reach its required hours.
namespace talvs::reports {

/// One benefit of the criteria; a blank name switches it off.
struct Benefit {
    std::string name;
    Decimal hours;           // required
    bool regular = true;     // "R"
    bool overtime = false;   // "OT"
    bool doubleTime = false; // "DT"
    DateRange weeks;         // of week-ending dates, both ends included

    std::vector<std::string> codes() const;
    bool operator==(const Benefit&) const = default;
};

/// The six benefits, as the workstation remembers them (`genben2`): each with today minus 365 to today at first.
struct BenefitCriteria {
    static constexpr int count = 6;
    std::array<Benefit, count> benefits;

    static BenefitCriteria defaults(Date today);
    /// The criteria as one text, and back; a text that is not such gives the defaults.
    std::string saved() const;
    static BenefitCriteria restored(std::string_view text, Date today);
};

/// A line of posted regular, overtime or double-time hours of an employee on file (`genben`), or an employee's total
/// of them (`benben`).
struct BenefitHours : Record {
    RECORD(BenefitHours);
    COLUMN(emp_name, Text<26>);
    COLUMN(employee, Text<9>);
    COLUMN(transcode, Text<3>);
    COLUMN(units, Number<9, 2>);
    COLUMN(wkenddate, Date);
    COLUMN(number, Text<10>);
    COLUMN(c_name, Text<40>);
};

/// The posted lines whose pay code is R, OT or DT and whose employee number is on file exactly, by name and code.
std::vector<BenefitHours> postedBenefitHours(const Database& db);

/// The hours of the lines of the benefit's codes and weeks (and of the client, unless `client` is blank), summed per
/// employee number and in name order; the other columns are those of the employee's first line. Nothing when no line
/// counts.
std::vector<BenefitHours> benefitTotals(const std::vector<BenefitHours>& lines, const Benefit& benefit,
                                        std::string_view client);

/// The layout `genben` over the totals of the benefit, for the employees who reach its hours; nothing when no line
/// counts. `location` is the chosen client's, or empty.
std::optional<Report> benefitReport(const std::vector<BenefitHours>& lines, const Benefit& benefit,
                                    std::string_view client, const std::string& location);

/// Every benefit's report, in row order.
std::vector<Report> benefitReports(const Database& db, const std::vector<BenefitHours>& lines,
                                   const BenefitCriteria& criteria, std::string_view client);

} // namespace talvs::reports
