#pragma once

#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> gmgpin{"gmgpin"};   // gross margin and gross profit of the latest invoice run
inline constexpr ScreenKey<> gmgphin{"gmgphin"}; // and of the invoice history

inline constexpr ScreenKey<Picked> profit{"profit"}; // the gross-profit analysis of one client

inline constexpr ScreenKey<> gmgph{"gmgph"};         // GMGP History, of the paid and billed timecards
inline constexpr ScreenKey<> gmgpdaily{"gmgpdaily"}; // Daily GMGP, of the posted timecards not yet paid and billed
inline constexpr ScreenKey<> dogmgp{"dogmgp"};       // Staffer Productivity From Invoices
inline constexpr ScreenKey<> dogmgp2{"dogmgp2"};     // Staffer Productivity, from the paid and billed timecards
inline constexpr ScreenKey<> wcpay{"wcpay"};         // Workers Comp Analysis By Check
inline constexpr ScreenKey<> newsales{"newsales"};   // Sales By Invoice
inline constexpr ScreenKey<> grsalesin{"grsalesin"}; // Gross Sales By Invoice
inline constexpr ScreenKey<> grsales{"grsales"};     // Gross Sales, of the paid and billed timecard lines

} // namespace talvs::screens
