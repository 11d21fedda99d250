#pragma once

#include "data/deductions.h"
#include "sample/founding.h"

namespace talvs::sample {

inline constexpr auto companyName = "LANTERN HILL STAFFING";
/// The initials of the administrator that talvs-init --sample makes.
inline constexpr auto administratorInitials = "SAM";

/// The tax codes that the example calculators serve. Their rates are examples too.
namespace tax {
inline constexpr auto flatState = "PA";
inline constexpr auto bracketState = "NJS";
inline constexpr auto city = "PHIL";
inline constexpr auto unemployment = "UNPA";
} // namespace tax

struct DeductionPayee {
    const char* code; // of the deduction
    const char* number;
    const char* name;
};
inline constexpr DeductionPayee healthPlan{dedcode::healthInsurance, "2000000001", "EXAMPLE HEALTH PLAN"};
inline constexpr DeductionPayee retirementPlan{dedcode::retirement, "2000000002", "EXAMPLE RETIREMENT TRUST"};
inline constexpr DeductionPayee supportOffice{dedcode::childSupport, "2000000003", "COUNTY SUPPORT OFFICE"};

inline constexpr std::array salespeople{"JW", "RT"};
inline constexpr std::array referrals{"FRIEND", "JOB BOARD", "JOB FAIR", "WALK-IN", "WEB SITE"};

/// The company record, the bank account with its capital, the code lists, the tax rows, their payees and calculators.
void setUpCompany(Founding& founding);

} // namespace talvs::sample
