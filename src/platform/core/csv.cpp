#include "platform/core/csv.h"

#include "platform/core/error.h"
#include "platform/core/markup.h"
#include "platform/core/text.h"

#include <algorithm>

namespace talvs {
namespace {

/// Takes one field from the front of `text`, up to but not including one of `ends`.
std::string takeField(std::string_view& text, std::string_view ends, std::size_t rowNumber)
{
    std::string field;
    // A doubled quotation mark ends one quoted stretch and starts the next.
    for (bool first = true; text.starts_with('"'); first = false) {
        const auto closing = text.find('"', 1);
        if (closing == std::string_view::npos)
            throw Refusal("A quotation mark in row " + std::to_string(rowNumber) + " is never closed.");
        field += first ? text.substr(1, closing - 1) : text.substr(0, closing);
        text.remove_prefix(closing + 1);
    }
    const auto end = std::min(text.find_first_of(ends), text.size());
    field += text.substr(0, end);
    text.remove_prefix(end);
    return field;
}

} // namespace

std::vector<CsvRow> parseCsv(std::string_view text, char separator)
{
    const std::string ends = {separator, '\r', '\n'};
    std::vector<CsvRow> rows;
    text = withoutByteOrderMark(text);
    for (std::size_t start; (start = text.find_first_not_of("\r\n")) != std::string_view::npos;) {
        text.remove_prefix(start);
        CsvRow& row = rows.emplace_back();
        row.push_back(takeField(text, ends, rows.size()));
        while (text.starts_with(separator)) {
            text.remove_prefix(1);
            row.push_back(takeField(text, ends, rows.size()));
        }
    }
    return rows;
}

std::string csvLine(const CsvRow& fields, char separator)
{
    const std::string special = {separator, '"', '\r', '\n'};
    CsvRow written;
    for (const auto& field : fields) {
        // A lone empty field would otherwise read as an empty line.
        const bool quoted = field.find_first_of(special) != std::string::npos || (field.empty() && fields.size() == 1);
        written.push_back(quoted ? '"' + replaced(field, "\"", "\"\"") + '"' : field);
    }
    return joined(written, {&separator, 1}) + "\r\n";
}

} // namespace talvs
