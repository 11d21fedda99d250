#pragma once

#include "platform/core/date.h"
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

inline constexpr ScreenKey<> dailybilling{"dailybilling"};     // Daily Billing
inline constexpr ScreenKey<> ckregister{"ckregister"};         // Daily Check Register
inline constexpr ScreenKey<> summaryckreg{"summaryckreg"};     // Daily Check Register Summary
inline constexpr ScreenKey<> ckregisterwk{"ckregisterwk"};     // Weekly Check Register
inline constexpr ScreenKey<> summaryckregwk{"summaryckregwk"}; // Weekly Check Register Summary
inline constexpr ScreenKey<> poss_ot{"poss_ot"};               // Possible Overtime

inline constexpr ScreenKey<> wcclient{"wcclient"};   // Workers Comp Analysis By Client
inline constexpr ScreenKey<> wcclient2{"wcclient2"}; // Workers Comp Analysis By Client Summary

inline constexpr ScreenKey<> salesrep{"salesrep"}; // Weekly Sales Analysis

inline constexpr ScreenKey<> skdates{"skdates"}; // Skill Code Analysis
inline constexpr ScreenKey<> wcdates{"wcdates"}; // Workers Comp Analysis From Timecards

/// The check dates of the history, one row per check; the argument is kept and not used. Opened by name only.
inline constexpr ScreenKey<std::string, Date> payckdate{"payckdate"};

inline constexpr ScreenKey<> openrepc{"openrepc"}; // the closed job orders; on no menu

} // namespace talvs::screens
