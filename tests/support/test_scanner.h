#pragma once

#include "platform/core/files.h"
#include "support/temp_folder.h"

#include <dlfcn.h>

// SANE's own `test` backend in place of the machine's scanners. Its feeder holds ten sheets.
namespace talvs::test_scanner {

/// SANE remembers the first configuration folder that it is given, so a test program has just one.
inline const TempFolder& configuration()
{
    static const TempFolder folder;
    qputenv("SANE_CONFIG_DIR", folder.path().c_str());
    return folder;
}

/// Keeps the backend in memory when SANE lets go of it, so that the leak checker still sees its buffers as its own.
inline void keepBackendLoaded()
{
    [[maybe_unused]] static void* const backend =
        dlopen("/usr/lib/x86_64-linux-gnu/sane/libsane-test.so.1", RTLD_NOW | RTLD_NODELETE);
}

/// One scanner with a bed an inch wide and two long. `options` are further lines of its test.conf.
inline void plugIn(const std::string& options = {})
{
    keepBackendLoaded();
    writeFile(configuration() / "dll.conf", "test\n");
    writeFile(configuration() / "test.conf",
              "number_of_devices 1\ngeometry_quant 0\nbr_x 25.41\nbr_y 50.81\n" + options);
}

inline void jam()
{
    plugIn("read-status-code \"SANE_STATUS_JAMMED\"\n");
}

inline void unplug()
{
    writeFile(configuration() / "dll.conf", "");
}

} // namespace talvs::test_scanner
