#pragma once

#include "platform/store/database.h"

// The rows that the state quarterly wage files and the W2 files share.
namespace talvs {

/// One line of a wage file as written: the state wage diskette, the federal W2 file.
struct Wsreport : Record {
    RECORD(Wsreport);
    COLUMN(rfeild, Text<128>); // the line as written
};

/// A state that a wage file is written for: of the quarterly files' list, or of the W2 files'.
struct QtrMagMedia : Record {
    RECORD(QtrMagMedia);
    COLUMN(state, Text<2>); // two-letter code
};

} // namespace talvs
