#pragma once

#include <string>

namespace talvs {

/// The `width` characters of a fixed-width record from position `from`, counted from 1 as the formats' documents
/// count them.
inline std::string at(const std::string& record, int from, int width)
{
    return record.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(width));
}

} // namespace talvs
