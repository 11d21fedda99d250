#pragma once

#include "platform/core/value.h"

#include <filesystem>
#include <optional>
#include <vector>

// Worksheets for the spreadsheet program: .xlsx files, written aside and then renamed. Texts go in as strings,
// never as formulas; numbers as numbers, dates as dates.
namespace talvs::documents {

/// A row of cells; an absent cell stays empty.
using SheetRow = std::vector<std::optional<Value>>;

/// Sheet1 with a heading row and then the rows. Throws FileError.
void writeTableSheet(const std::filesystem::path& file, const std::vector<std::string>& headings,
                     const std::vector<SheetRow>& rows);

/// What the chart of a worksheet shows.
struct ChartLayout {
    int lastColumn = 2; // 2 for B up to 21 for U
    int chartType = 1;  // a number of chartTypes()
    std::string title;
};

/// "Sheet1!$A$1:D$12": the data of the first `rows` rows up to the last column.
std::string chartSource(int lastColumn, std::size_t rows);

/// Sheet1 with the rows from A1 on, without a heading row, and a chart over chartSource(): column A the categories
/// and each further column a series. It stands 100 points from the left and 200 from the top, 500 wide and 300
/// high. Throws FileError, or Refusal for a chart type that is not on the list.
void writeChartSheet(const std::filesystem::path& file, const std::vector<SheetRow>& rows, const ChartLayout& chart);

} // namespace talvs::documents
