#pragma once

#include <optional>
#include <string>

namespace talvs {

/// The number (or code) and the name of one row that a locator listed.
struct Picked {
    std::string number;
    std::string name;

    bool operator==(const Picked&) const = default;
};

/// A locator's answer; nothing when the user chose no row.
using Pick = std::optional<Picked>;

} // namespace talvs
