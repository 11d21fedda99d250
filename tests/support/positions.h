#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files of fixed-width records read back by position, as the formats' documents place their fields, with none of the
// writer's code. The readers never throw: a record too short for a field gives what it has, and a field that is no
// number gives nothing, so that the test's own expectation says what is wrong.
namespace talvs {

/// The records of a file whose records end with `end`; the last may lack it.
inline std::vector<std::string> recordsOf(std::string_view file, std::string_view end = "\r\n")
{
    std::vector<std::string> records;
    for (std::size_t from = 0; from < file.size();) {
        const std::size_t stop = file.find(end, from);
        records.emplace_back(file.substr(from, stop == std::string_view::npos ? std::string_view::npos : stop - from));
        from = stop == std::string_view::npos ? file.size() : stop + end.size();
    }
    return records;
}

/// The bytes at positions `from` to `from + width - 1`, counted from 1; fewer where the record ends first.
inline std::string at(std::string_view record, int from, int width)
{
    if (from < 1 || width < 1 || static_cast<std::size_t>(from) > record.size())
        return {};
    return std::string(record.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(width)));
}

/// The field as a whole number: nothing when it is short of its width or holds anything but digits, and nothing
/// for more digits than a count of cents can hold.
inline std::optional<std::int64_t> numberAt(std::string_view record, int from, int width)
{
    const std::string field = at(record, from, width);
    if (field.empty() || field.size() != static_cast<std::size_t>(width) || field.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char digit : field) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

/// The rows of a DBF table, each without the mark that says whether it is deleted: nothing when the header is cut
/// short or claims more rows than the file holds.
inline std::optional<std::vector<std::string>> dbfRows(std::string_view file)
{
    const auto number = [&](std::size_t offset, std::size_t size) {
        std::uint64_t value = 0;
        for (std::size_t byte = size; byte-- > 0;)
            value = value * 256 + static_cast<unsigned char>(file[offset + byte]);
        return value;
    };
    if (file.size() < 32)
        return std::nullopt;
    const std::uint64_t rows = number(4, 4), header = number(8, 2), width = number(10, 2);
    if (width == 0 || header > file.size() || rows > (file.size() - header) / width)
        return std::nullopt;
    std::vector<std::string> read;
    for (std::uint64_t row = 0; row < rows; ++row)
        read.emplace_back(file.substr(header + row * width + 1, width - 1));
    return read;
}

} // namespace talvs
