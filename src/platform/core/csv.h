#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvs {

using CsvRow = std::vector<std::string>;

/// The rows of separated text, empty lines left out. Throws Refusal when a quotation mark is never closed.
std::vector<CsvRow> parseCsv(std::string_view text, char separator = ',');
/// One row, ended by CR LF; a field is quoted only where it must be.
std::string csvLine(const CsvRow& fields, char separator = ',');

} // namespace talvs
