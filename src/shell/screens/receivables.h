#pragma once

#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> arpaywho{"arpaywho"}; // Invoice Payments/Adjustments
inline constexpr ScreenKey<> dofinchg{"dofinchg"}; // calculates the finance charges; the menu has asked
inline constexpr ScreenKey<> statemen{"statemen"}; // Statement Processing
inline constexpr ScreenKey<> overcred{"overcred"}; // Outstanding AR Limit Report
inline constexpr ScreenKey<> clients_with_credit{"clients_with_credit"}; // Clients With Credit Report
inline constexpr ScreenKey<> update_statements{"update_statements"};     // Update Statement Records
inline constexpr ScreenKey<> araged{"araged"};                           // Aged Analysis
inline constexpr ScreenKey<> arsum{"arsum"};                             // A/R Summary
inline constexpr ScreenKey<> clienttop10{"clienttop10"};                 // Top 10 Clients

// Given the client's number and name
inline constexpr ScreenKey<Picked> ctrans{"ctrans"};       // the client's account
inline constexpr ScreenKey<Picked> arcollect{"arcollect"}; // the collections log

} // namespace talvs::screens
