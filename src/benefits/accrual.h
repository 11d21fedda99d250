#pragma once

#include "data/benefits.h"

#include <map>
#include <optional>

// The accrual rule of the vacation and sick-pay calculators. It sees no database and no window: it is given the
// settings, the history lines and the benefit rows, and gives back the rows as the calculation leaves them.
namespace talvs::benefits {

/// Vacation or sick pay: which hours are used, which fields are written, which saved settings are read.
enum class Kind { Vacation, SickPay };

/// The settings of one calculator, with their defaults.
struct AccrualSettings {
    std::string ui = "Hrs"; // "Hrs", "Mos" or "Yrs"
    Decimal hrs1stday = 1000;
    Decimal earned1 = 8;
    Decimal reached1 = 1000;
    bool then1 = true;
    Decimal hrs2nd = 400;
    Decimal earned2 = 8;
    Decimal reached2 = 1800;
    bool then2 = false;
    Decimal hrs3rd = 400;
    Decimal earned3 = 16;
    Decimal reached3 = 9999;
    Decimal hrstorequal = 400;
    bool useskip = false;
    std::int64_t skipdays = 90;
    bool usestartdate = false;
    Date astartdate;
    bool useenddate = false;
    Date aenddate;
    Decimal maxhrs = 0;
    Decimal hrsperday = 8; // kept with the others; no rule reads it

    friend bool operator==(const AccrualSettings&, const AccrualSettings&) = default;
};

enum class Mode { Hours, Months, Years };
/// The mode that `ui` names, in any case; none for anything else.
std::optional<Mode> modeOf(const std::string& ui);

/// What one employee counts: hours since the last break, or completed months or years of service.
struct Count {
    Decimal amount;
    Decimal used;
    bool requalified = false;
};

/// Hours mode over one employee's lines, in week-ending order, already inside the date window.
Count countHours(Kind kind, const AccrualSettings& settings, const std::vector<const Thedata*>& lines,
                 bool qualifiedBefore);
/// Completed months or years from the start date (today when empty) to today; negative for a date to come.
std::int64_t completedMonths(Date start, Date today);
std::int64_t completedYears(Date start, Date today);

/// The whole steps of each tier, and the hours they earn.
struct Tiers {
    std::int64_t first = 0, second = 0, third = 0;
    Decimal earned;
};
Tiers tiers(const AccrualSettings& settings, Decimal amount, bool requalified);

/// Whether a week ending falls inside the settings' date window.
bool inWindow(const AccrualSettings& settings, Date weekEnding);

/// What a calculation works on: the people to calculate, in order, and the benefit rows whose earned and used hours
/// are set to 0 first (the people's own rows among them).
struct Scope {
    std::vector<std::string> employees;
    std::vector<Benefit> rows;
};

/// The rows as the calculation leaves them: every row of the scope, then a new row (id 0) for each person without one.
/// `history` is in employee and week-ending order. Throws Refusal when the mode is none of the three.
std::vector<Benefit> accrue(Kind kind, const AccrualSettings& settings, const std::vector<Thedata>& history,
                            const Scope& scope, Date today);

} // namespace talvs::benefits
