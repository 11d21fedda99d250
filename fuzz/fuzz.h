#pragma once

#include "platform/core/error.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What the fuzzers share. Each reads one input the way the program reads what a person or a peer hands it; the
// program's own errors are the reader's answer to a bad input, and anything else that escapes (a crash, a sanitizer's
// report, a standard exception, a hang) is a finding.
namespace talvs::fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// The input cut at each separator; an input without one is a single part.
inline std::vector<std::string> parts(std::string_view text, char separator)
{
    std::vector<std::string> cut;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find(separator, from);
        cut.emplace_back(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (end == std::string_view::npos)
            return cut;
        from = end + 1;
    }
}

/// The part at `index`, or nothing where the input has fewer.
inline std::string partAt(const std::vector<std::string>& cut, std::size_t index)
{
    return index < cut.size() ? cut[index] : std::string();
}

/// A folder of this process's own for the files that a reader opens, removed when the fuzzer ends.
const std::filesystem::path& scratch();

/// Writes the input to a file of that name in the scratch folder and gives its path.
std::filesystem::path scratchFile(const std::string& name, std::string_view content);

/// Runs the reader, taking the program's own errors as its answer.
template <class Read>
void refusing(Read read)
{
    try {
        read();
    } catch (const Error&) {
    }
}

} // namespace talvs::fuzz
