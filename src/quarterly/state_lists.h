#pragma once

#include <array>
#include <string>
#include <string_view>

// The state codes that a state tax code may begin with.
namespace talvs::quarterly {

/// The 50 states, DC and PR, in the order of the state picker.
inline constexpr std::array<std::string_view, 52> stateCodes{
    "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "IA", "ID", "IL", "IN", "KS", "KY",
    "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH",
    "OK", "OR", "PA", "PR", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY"};

/// Whether the first two characters of a state tax code are a state's.
bool isStateCode(std::string_view emp_sttax);

} // namespace talvs::quarterly
