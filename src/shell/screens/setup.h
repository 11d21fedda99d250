#pragma once

#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> prclient{"prclient"};               // Company Information
inline constexpr ScreenKey<> opskill{"opskill"};                 // Optional Skills
inline constexpr ScreenKey<> emplocat{"emplocat"};               // Employee Locations
inline constexpr ScreenKey<> testing_skills{"testing_skills"};   // the code grid over `softskil`
inline constexpr ScreenKey<> referrals{"referrals"};             // over `refer`
inline constexpr ScreenKey<> tax_table{"tax_table"};             // over `prtaxtab`
inline constexpr ScreenKey<> local_tax_table{"local_tax_table"}; // over `prloctab`
inline constexpr ScreenKey<> nquery{"nquery"};                   // Custom Skill Screens
inline constexpr ScreenKey<> arprcode{"arprcode"};               // AR/PR Codes
inline constexpr ScreenKey<> dedtxt{"dedtxt"};                   // Deduction Text
inline constexpr ScreenKey<> apcode{"apcode"};                   // AP Codes
inline constexpr ScreenKey<> bkcode{"bkcode"};                   // Bank Trans Codes
inline constexpr ScreenKey<> slcode{"slcode"};                   // Sales Codes
inline constexpr ScreenKey<> wkcode{"wkcode"};                   // Work Comp Codes
inline constexpr ScreenKey<> skilcode{"skilcode"};               // Skill Codes

inline constexpr ScreenKey<> syssecur{"syssecur"}; // the user accounts
inline constexpr ScreenKey<> sysadmin{"sysadmin"}; // their older form, which no menu entry opens

/// Picks a custom skill screen, given the letter to start on. A function.
inline constexpr ScreenKey<std::string, Pick> afjobskil{"afjobskil"};

} // namespace talvs::screens
