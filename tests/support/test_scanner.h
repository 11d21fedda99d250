#pragma once

#include "platform/core/files.h"
#include "support/temp_folder.h"

// SANE's own `test` backend in place of the machine's scanners. Its feeder holds ten sheets.
namespace talvs::test_scanner {

/// SANE remembers the first configuration folder that it is given, so a test program has just one.
inline const TempFolder& configuration()
{
    static const TempFolder folder;
    qputenv("SANE_CONFIG_DIR", folder.path().c_str());
    return folder;
}

/// One scanner with a bed an inch wide and two long. `options` are further lines of its test.conf.
inline void plugIn(const std::string& options = {})
{
    writeFile(configuration() / "dll.conf", "test\n");
    writeFile(configuration() / "test.conf",
              "number_of_devices 1\ngeometry_quant 0\nbr_x 25.41\nbr_y 50.81\n" + options);
}

/// The backend closes its pipe before it cancels its reader, which a full pipe kept waiting; woken, the reader could
/// be cancelled while it holds a lock of the C library. So a jammed page is short enough to fit the pipe whole.
inline void jam()
{
    plugIn("br_y 10.16\nread-status-code \"SANE_STATUS_JAMMED\"\n");
}

inline void unplug()
{
    writeFile(configuration() / "dll.conf", "");
}

} // namespace talvs::test_scanner
