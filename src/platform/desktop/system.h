#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace talvs {

/// Where this workstation keeps what is its own: TALVS_HOME, or else the user's application folder.
/// It is made when missing.
std::filesystem::path applicationFolder();
/// The folder that the running program lies in.
std::filesystem::path programFolder();

/// The machine as the error log describes it. What cannot be found out is 0.
struct SystemFacts {
    std::string operatingSystem;
    std::string processor;
    /// On the disk of the working folder.
    std::uintmax_t freeDiskBytes = 0;
    std::int64_t usedKilobytes = 0;
    std::int64_t availableKilobytes = 0;
};
SystemFacts systemFacts();

/// The operating system's own way of opening a file or an address; the opener unless a test has set another.
bool openWithSystem(const std::string& target);

} // namespace talvs
