#pragma once

#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

struct ClientArgs {
    std::string number; // blank: the first client
};
/// The client master form.
inline constexpr ScreenKey<ClientArgs> clientad{"clientad"};
/// A client's departments, given its number and name.
inline constexpr ScreenKey<Picked> clidept{"clidept"};

/// Picks among the clients whose name contains a text. A function.
inline constexpr ScreenKey<std::string, Pick> brwcli{"brwcli"};

} // namespace talvs::screens
