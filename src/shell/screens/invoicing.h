#pragma once

#include "platform/core/decimal.h"
#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> invoice{"invoice"};   // the invoice run
inline constexpr ScreenKey<> einvoice{"einvoice"}; // Invoice History
inline constexpr ScreenKey<> staxrpt{"staxrpt"};   // Sales Tax On Payments Received
inline constexpr ScreenKey<> altforms{"altforms"}; // WEB Application Password

// The invoice editors, given the invoice number
inline constexpr ScreenKey<std::int64_t> invedit{"invedit"};   // of the latest run
inline constexpr ScreenKey<std::int64_t> einvedit{"einvedit"}; // of the history

/// Asks for an amount to add to a client's credit; 0 when none was typed. A function.
inline constexpr ScreenKey<Nothing, Decimal> getcre{"getcre"};

} // namespace talvs::screens
