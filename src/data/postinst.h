#pragma once

#include "data/timecards.h"

namespace talvs {

/// An older table of posted lines. Nothing adds to it; the listing `instant` reads it.
extern const Table<Postempt> postinst;

} // namespace talvs
