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
// Client Reports
inline constexpr ScreenKey<> custnam{"custnam"};                         // Roster by name
inline constexpr ScreenKey<> custnam_by_number{"custnam_by_number"};     // Roster by number
inline constexpr ScreenKey<> custnam_by_date{"custnam_by_date"};         // Roster of the clients started in a period
inline constexpr ScreenKey<> client_labels{"client"};                    // Labels
inline constexpr ScreenKey<> client2{"client2"};                         // Labels with an attention line
inline constexpr ScreenKey<> notinvoicedclient{"notinvoicedclient"};     // Client Falloff by invoice date
inline constexpr ScreenKey<> quendrix_contact{"quendrix_contact"};       // Client Falloff by contact date
inline constexpr ScreenKey<> utiliza{"utiliza"};                         // Utilization Report
inline constexpr ScreenKey<> payutiliza{"payutiliza"};                   // Utilization Report w/Pay
inline constexpr ScreenKey<> sales_client_active{"sales_client_active"}; // Client Roster/Label By Salesperson
inline constexpr ScreenKey<> client_contact{"client_contact"};           // Contacts By Salesperson
inline constexpr ScreenKey<> ch_staffer{"ch_staffer"};                   // Contacts By Staffer
inline constexpr ScreenKey<> callback{"callback"};                       // Callback
inline constexpr ScreenKey<> salesfighr{"salesfighr"};                   // Sales By Hours
// Programs run by name
inline constexpr ScreenKey<> querycompanynotinvoiced{"querycompanynotinvoiced"};
inline constexpr ScreenKey<> quendrixcontact{"quendrixcontact"};
inline constexpr ScreenKey<> daterange_picker{"daterange_picker"};

} // namespace talvs::screens
