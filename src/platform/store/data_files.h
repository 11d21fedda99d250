#pragma once

#include <filesystem>
#include <string>

namespace talvs {
struct Schema;
}

// The files that the store keeps in a data directory.
namespace talvs::store {

constexpr const char* sqliteFile = "talvs.sqlite";
constexpr const char* lockFile = "talvs.locks";
/// Points at a PostgreSQL database, which is then used instead: postgres = "host=server dbname=talvs"
constexpr const char* connectionFile = "database.toml";

std::string readConnectionFile(const std::filesystem::path& directory);
void writeConnectionFile(const std::filesystem::path& directory, const std::string& postgres);
/// Makes the directory and an empty file in it, unless they are there.
void touch(const std::filesystem::path& file);

/// Gives an SQLite data directory a new lock file, in place of one that was deleted or replaced: no workstation opens
/// the directory without the one that its database records. Refused while another workstation holds a lock in the
/// lock file, whether it is still there or was deleted or replaced, for those locks would be given away.
void replaceLockFile(const std::filesystem::path& directory, const Schema& schema);

} // namespace talvs::store
