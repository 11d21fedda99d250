#pragma once

#include "shell/screen_key.h"

// The reports of the Reports menu. Each is a function that asks its criteria and prints.
namespace talvs::screens {

inline constexpr ScreenKey<> applcant{"applcant"};       // Contact Report
inline constexpr ScreenKey<> actjob{"actjob"};           // Current Confirmations by client type
inline constexpr ScreenKey<> actjobs{"actjobs"};         // Current Confirmations by staffer
inline constexpr ScreenKey<> daily{"daily"};             // Daily Confirmations by client
inline constexpr ScreenKey<> dailysd{"dailysd"};         // Daily Confirmations by staffer
inline constexpr ScreenKey<> actjob_cal{"actjob_cal"};   // Calendar Confirmations by client type
inline constexpr ScreenKey<> actjobe_cal{"actjobe_cal"}; // Calendar Confirmations by employee
inline constexpr ScreenKey<> actjobs_cal{"actjobs_cal"}; // Calendar Confirmations by staffer
inline constexpr ScreenKey<> edaily{"edaily"};           // Job Orders Ending by client
inline constexpr ScreenKey<> edailysd{"edailysd"};       // Job Orders Ending by staffer
inline constexpr ScreenKey<> endassign{"endassign"};     // Assignments Ended
inline constexpr ScreenKey<> emplump{"emplump"};         // Unemployment

inline constexpr ScreenKey<> openrepc{"openrepc"}; // the closed job orders; on no menu

// Reports > Employee Reports, and the expiration and availability lists
inline constexpr ScreenKey<> emplnam{"emplnam"};                     // Rosters/Labels > By Name
inline constexpr ScreenKey<> emplnam_by_number{"emplnam_by_number"}; // Rosters/Labels > By Number
inline constexpr ScreenKey<> empskill{"empskill"};                   // Rosters/Labels > By Custom Skill Screen
inline constexpr ScreenKey<> w11{"w11"};                             // Rosters/Labels > By W11
inline constexpr ScreenKey<> emp{"emp"};                             // Rosters/Labels > Label
inline constexpr ScreenKey<> dobreport{"dobreport"};                 // Birthday > List
inline constexpr ScreenKey<> emp_birthday{"emp_birthday"};           // Birthday > Label
inline constexpr ScreenKey<> emplded{"emplded"};                     // Employee Deduction Report
inline constexpr ScreenKey<> referal{"referal"};                     // Referral
inline constexpr ScreenKey<> genben{"genben"};                       // Benefit Eligibility
inline constexpr ScreenKey<> calbacke{"calbacke"};                   // Callback
inline constexpr ScreenKey<> alienexp{"alienexp"};                   // Alien Expiration
inline constexpr ScreenKey<> getoptskilcode{"getoptskilcode"};       // Optional Skills Expiration
inline constexpr ScreenKey<> placever{"placever"};                   // Placement Verification
inline constexpr ScreenKey<> apptrack{"apptrack"};                   // Applicant Tracking
inline constexpr ScreenKey<> tempexp_report{"tempexp_report"};       // Temp Experience
inline constexpr ScreenKey<> w2_count{"w2_count"};                   // W2 Count
inline constexpr ScreenKey<> getesda{"getesda"};                     // First Time Confirmations
inline constexpr ScreenKey<> getavltp{"getavltp"};                   // Availability List
inline constexpr ScreenKey<> drugdate{"drugdate"};                   // Drug Screen/Police Expirations

} // namespace talvs::screens
