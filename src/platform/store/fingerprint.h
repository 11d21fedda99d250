#pragma once

#include <cstdint>
#include <string_view>

namespace talvs::store {

/// A hash (FNV-1a) that is the same on every workstation and in every version, which std::hash is not.
constexpr std::uint64_t fingerprint(std::string_view text)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

} // namespace talvs::store
