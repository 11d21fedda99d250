#pragma once

#include "platform/forms/messages.h"

// The questions of the set-up screens that show one record at a time.
namespace talvs::setup {

inline bool confirmNewRecord()
{
    return confirm("Do you want to add a new record?", "Add a New Record");
}

inline bool confirmDeleteRecord()
{
    return confirm("Do you want to delete this record?", "Erase This Record");
}

} // namespace talvs::setup
