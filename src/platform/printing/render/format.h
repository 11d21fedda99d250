#pragma once

#include "platform/core/value.h"

namespace talvs::printing {

/// The value as a layout's format asks (see docs/layouts.md). `places` is what a number has when the format is
/// silent. Throws Refusal when a number is given a format that is not one for numbers.
std::string formatted(const Value& value, std::string_view format, int places);

} // namespace talvs::printing
