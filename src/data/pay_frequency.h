#pragma once

#include <string_view>

/// How often an employee is paid (`emp_freqny`): the letters that the screens offer.
namespace talvs::pay_frequency {

inline constexpr auto daily = "D";
inline constexpr auto weekly = "W";
inline constexpr auto biweekly = "B";
inline constexpr auto monthly = "M";

/// How many days before its week-ending date a pay period begins. A letter without a period of its own has a week.
int daysBack(std::string_view frequency);

} // namespace talvs::pay_frequency
