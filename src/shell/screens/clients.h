#pragma once

#include "platform/core/date.h"
#include "shell/picked.h"
#include "shell/screen_key.h"

#include <set>

namespace talvs::screens {

struct ClientArgs {
    std::string number; // blank: the first client
};
/// The client master form.
inline constexpr ScreenKey<ClientArgs> clientad{"clientad"};

// Given the client's number and name
inline constexpr ScreenKey<Picked> arcontac{"arcontac"}; // the contact and call log
inline constexpr ScreenKey<Picked> clidept{"clidept"};   // the departments

// Given the client's number
inline constexpr ScreenKey<std::string> aradskl{"aradskl"}; // Titles
inline constexpr ScreenKey<std::string> dirc{"dirc"};       // Directions To Client

struct ActivityArgs {
    std::string number; // the client
    DateRange dates;    // of the assignments' start
    std::set<std::string> statuses;
};
/// Employee Activity.
inline constexpr ScreenKey<ActivityArgs> cliemp{"cliemp"};

/// Reverse Search Criteria, given the `alocation` that its layouts may print.
inline constexpr ScreenKey<std::string> srchcli{"srchcli"};

/// Picks among the clients whose name contains a text. A function.
inline constexpr ScreenKey<std::string, Pick> brwcli{"brwcli"};

} // namespace talvs::screens
