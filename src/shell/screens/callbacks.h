#pragma once

#include "platform/core/date.h"
#include "shell/screen_key.h"

namespace talvs::screens {

/// The callback calendar with the staff's appointments and tasks, opened on a day (none: today). It answers with the
/// day chosen when it closes.
inline constexpr ScreenKey<Date, Date> showappt{"showappt"};

} // namespace talvs::screens
