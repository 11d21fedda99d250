#pragma once

#include <filesystem>
#include <string>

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

} // namespace talvs::store
