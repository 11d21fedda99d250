#pragma once

#include "platform/store/database.h"

namespace talvs::store {

/// What can be wrong with a database, whatever its engine.
enum class Trouble {
    Missing,
    AlreadyThere,
    ReadOnly,
    Full,
    Disk,
    Damaged,
    Unreachable,
    Disconnected,
    Busy,
    /// Another workstation has been starting for longer than a busy database is awaited.
    StartBusy,
    LocksReplaced,
    LocksMissing,
    LocksInUse,
    TooNew,
    Outdated,
    BadConnectionFile,
    PasswordInFile,
    Encoding,
    Overflow,
    Unexpected,
};

/// Says what is wrong and what to do about it. `place` is the data directory or the server, and `detail` the engine's
/// name for the error: never its message, which can quote a row's values.
StoreError storeError(Trouble trouble, const std::string& place, const std::string& detail = {},
                      std::source_location where = std::source_location::current());

} // namespace talvs::store
