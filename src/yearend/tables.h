#pragma once

#include "data/state_files.h"

// The tables that only the year-end work uses.
namespace talvs {

/// The states whose W2 file the system writes, each with its form "magw201" and the state.
extern const Table<QtrMagMedia> w2_mag_media;

} // namespace talvs
