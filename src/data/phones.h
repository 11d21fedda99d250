#pragma once

namespace talvs {

/// How a phone number is typed, and how a column of 13 characters holds it.
inline constexpr auto phoneMask = "(999)999-9999";

} // namespace talvs
