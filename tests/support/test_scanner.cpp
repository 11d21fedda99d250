#include "support/test_scanner.h"

#include "platform/core/files.h"
#include "support/quick_exit.h"
#include "support/temp_folder.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sane/sane.h>

#include <atomic>

namespace {

std::atomic<int> stopped{0};

} // namespace

/// SANE's test backend stops the thread that writes its sheet into a pipe by cancelling it asynchronously, at whatever
/// instruction it is on: at the end of every pass, and when a scan is cancelled. Just after it writes the end of the
/// sheet, that thread frees its buffer; cancelled there, it keeps the lock of its memory arena and waits on that lock
/// as it ends, and the backend, which waits for it in turn, never returns from the read. The backend reaches this
/// function through the dynamic linker, and the test programs export this one (support/CMakeLists.txt), so it takes the
/// place of the backend's own. It does not cancel: the backend has closed the end of the pipe that the scan reads, so
/// the thread ends by itself, at once if it has written the sheet and otherwise at its next write, which fails.
extern "C" SANE_Status sanei_thread_kill(pthread_t)
{
    ++stopped;
    return SANE_STATUS_GOOD;
}

namespace talvs::test_scanner {

namespace {

/// The reader thread leaks its buffer when a jam stops it. Kept loaded, the backend can be named in the leak checker's
/// suppressions (see support/main.cpp); SANE would otherwise unload it before the leaks are reported.
void keepBackendLoaded()
{
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&sane_init), &library) && library.dli_fname) {
        const auto backend = std::filesystem::path(library.dli_fname).parent_path() / "sane" / "libsane-test.so.1";
        dlopen(backend.c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
}

/// SANE remembers the first configuration folder that it is given, so a test program has just one.
const TempFolder& configuration()
{
    static const TempFolder folder;
    qputenv("SANE_CONFIG_DIR", folder.path().c_str());
    static const bool kept = (keepBackendLoaded(), endWithoutExitHandlers(), true);
    (void)kept;
    return folder;
}

} // namespace

void plugIn(const std::string& options)
{
    writeFile(configuration() / "dll.conf", "test\n");
    writeFile(configuration() / "test.conf",
              "number_of_devices 1\ngeometry_quant 0\nbr_x 25.41\nbr_y 50.81\n" + options);
}

void jam()
{
    plugIn("read-status-code \"SANE_STATUS_JAMMED\"\n");
}

void unplug()
{
    writeFile(configuration() / "dll.conf", "");
}

int readersStopped()
{
    return stopped;
}

} // namespace talvs::test_scanner
