#pragma once

#include "platform/core/files.h"
#include "support/quick_exit.h"
#include "support/temp_folder.h"

#include <dlfcn.h>
#include <sane/sane.h>

// SANE's own `test` backend in place of the machine's scanners. Its feeder holds ten sheets.
namespace talvs::test_scanner {

/// The backend's reader thread leaks its buffer when a jam stops it. Kept loaded, the backend can be named in the leak
/// checker's suppressions (see support/main.cpp); SANE would otherwise unload it before the leaks are reported.
inline void keepBackendLoaded()
{
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&sane_init), &library) && library.dli_fname) {
        const auto backend = std::filesystem::path(library.dli_fname).parent_path() / "sane" / "libsane-test.so.1";
        dlopen(backend.c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
}

/// SANE remembers the first configuration folder that it is given, so a test program has just one.
inline const TempFolder& configuration()
{
    static const TempFolder folder;
    qputenv("SANE_CONFIG_DIR", folder.path().c_str());
    static const bool kept = (keepBackendLoaded(), endWithoutExitHandlers(), true);
    (void)kept;
    return folder;
}

/// One scanner with a bed an inch wide and two long. `options` are further lines of its test.conf.
inline void plugIn(const std::string& options = {})
{
    writeFile(configuration() / "dll.conf", "test\n");
    writeFile(configuration() / "test.conf",
              "number_of_devices 1\ngeometry_quant 0\nbr_x 25.41\nbr_y 50.81\n" + options);
}

/// The jam is told at the first read. The backend's reader thread, which it then cancels at any instruction, must have
/// written the whole sheet by then: cancelled while it reports a failed write, it would keep a lock of the C library
/// for ever, and the test program would hang as it ends. So the sheet is small enough for the pipe between them.
inline void jam()
{
    plugIn("br_x 5\nbr_y 5\nread-status-code \"SANE_STATUS_JAMMED\"\n");
}

inline void unplug()
{
    writeFile(configuration() / "dll.conf", "");
}

} // namespace talvs::test_scanner
