#include "platform/store/data_files.h"

#include "platform/core/files.h"
#include "platform/store/drivers/trouble.h"

#include <toml++/toml.h>

#include <fstream>
#include <sstream>

namespace talvs::store {
namespace {

constexpr const char* postgresKey = "postgres";

} // namespace

std::string readConnectionFile(const std::filesystem::path& directory)
{
    const std::filesystem::path file = directory / connectionFile;
    try {
        const toml::table settings = toml::parse(readFile(file));
        if (const auto postgres = settings[postgresKey].value<std::string>())
            return *postgres;
    } catch (const toml::parse_error&) {
        // Its message would quote the file, which may hold a password that it should not.
    }
    throw storeError(Trouble::BadConnectionFile, file.string());
}

void writeConnectionFile(const std::filesystem::path& directory, const std::string& postgres)
{
    std::ostringstream text;
    text << toml::table{{postgresKey, postgres}} << '\n';
    writeFile(directory / connectionFile, text.str());
}

void touch(const std::filesystem::path& file)
{
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    if (!std::ofstream(file, std::ios::app))
        throw storeError(Trouble::ReadOnly, file.parent_path().string());
}

} // namespace talvs::store
