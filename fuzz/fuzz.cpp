/*
 * Makes one temporary folder on first use and overwrites same-named input files in it from run to
 * run.
 */
#include "fuzz.h"

#include <unistd.h>

#include <fstream>

namespace talvs::fuzz {
namespace {

class Scratch {
public:
    Scratch()
    {
        // mkdtemp replaces the X's in place, so this string then holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "talvs-fuzz.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("No scratch folder: " + pattern);
        path_ = pattern;
    }
    ~Scratch()
    {
        // Taking an error_code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

const std::filesystem::path& scratch()
{
    static const Scratch folder;
    return folder.path();
}

std::filesystem::path scratchFile(const std::string& name, std::string_view content)
{
    const std::filesystem::path file = scratch() / name;
    // The temporary stream closes with this statement, flushing the bytes before a reader opens
    // the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(content.data(), std::ssize(content));
    return file;
}

} // namespace talvs::fuzz
