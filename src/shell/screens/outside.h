#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

} // namespace talvs::screens
