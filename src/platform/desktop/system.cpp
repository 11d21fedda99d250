/*
 * Finds the folders the program works with, describes the machine, and opens files or addresses
 * with the system's own means. The functions share no state and need no order among themselves,
 * but programFolder needs a living QCoreApplication. Opening has two versions, chosen at compile
 * time: Linux starts a child process and waits briefly for its verdict, other systems leave the
 * work to Qt.
 */
#include "platform/desktop/system.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QSysInfo>

#include <fstream>

#ifdef __linux__
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <thread>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace talvs {
namespace {

namespace fs = std::filesystem;

/// From a file of lines such as "MemAvailable:  1024 kB", which only Linux has.
std::int64_t kilobytesIn(const char* file, std::string_view label)
{
    // A file that cannot be opened yields no lines, so the result is then 0.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(label))
            return val(line.substr(label.size())).whole();
    }
    return 0;
}

} // namespace

fs::path applicationFolder()
{
    // A variable that is unset and one that is set to nothing both lead to the default folder.
    fs::path folder = qEnvironmentVariable("TALVS_HOME").toStdString();
    if (folder.empty())
        folder =
            fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / "talvs";
    makeFolder(folder);
    // A relative TALVS_HOME is resolved now, so the result still holds if the working folder
    // changes later.
    return fs::absolute(folder);
}

fs::path programFolder()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

SystemFacts systemFacts()
{
    // With an error code fs::space does not throw. Its figures are then the largest number there
    // is, hence the 0 below.
    std::error_code failure;
    const auto space = fs::space(".", failure);
    const QString kernel = QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion();
    return {.operatingSystem = (QSysInfo::prettyProductName() + ", " + kernel).toStdString(),
            .processor = QSysInfo::currentCpuArchitecture().toStdString(),
            .freeDiskBytes = failure ? 0 : space.available,
            .usedKilobytes = kilobytesIn("/proc/self/status", "VmRSS:"),
            .availableKilobytes = kilobytesIn("/proc/meminfo", "MemAvailable:")};
}

#ifdef __linux__

// Qt reports success as soon as xdg-open has started, but only its exit code tells whether it found a program.
bool openWithSystem(const std::string& target)
{
    std::string program = "xdg-open";
    // posix_spawnp wants writable strings, hence the copies. No shell comes between, so a target
    // with spaces stays one argument.
    std::string argument = target;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;

    // The child's number is copied because the thread may outlast this call. Waiting also clears
    // the ended child from the process table.
    std::packaged_task<bool()> awaitEnd([child] {
        int status = 0;
        waitpid(child, &status, 0);
        // The raw status is 0 only after a normal exit with code 0; death by a signal counts as
        // failure too.
        return status == 0;
    });
    auto succeeded = awaitEnd.get_future();
    // The future of a packaged task does not block when it is destroyed, so the call can return
    // while the thread waits on.
    std::thread(std::move(awaitEnd)).detach();
    // On some desktops it lasts as long as the program that it started.
    return succeeded.wait_for(std::chrono::seconds(1)) == std::future_status::timeout || succeeded.get();
}

#else

bool openWithSystem(const std::string& target)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(target)));
}

#endif

} // namespace talvs
