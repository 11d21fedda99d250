#pragma once

#include "documents/results.h"
#include "documents/worksheet.h"

#include <array>

// The chart merge's rules: its chart files and the worksheet that it fills from a result.
namespace talvs::documents {

constexpr std::size_t expressionsPerSeries = 10;

/// The 24 values of a chart file.
struct ChartSettings {
    std::array<std::string, expressionsPerSeries> first;  // "Data Series One": opyqd11 to opyqd19, opyqd10
    std::array<std::string, expressionsPerSeries> second; // "Data Series Two": opyqd21 to opyqd29, opyqd20
    std::string category;                                 // "TITLE": opyqdtitle
    std::string chartType = "1";                          // "CHART TYPE", a number as text: opyqch
    std::string chartTitle;                               // "CHART TITLE": opyqct
    std::string sqlFile;                                  // "SQL File": a saved query, opyqsql
};

/// Reads the file's values over empty texts. Throws FileError or Refusal.
ChartSettings readChartSettings(const std::filesystem::path& file);
/// Replaces the file. Throws FileError.
void writeChartSettings(const std::filesystem::path& file, const ChartSettings& settings);

/// Where a chart file that a caller names lies: as named when it has a folder; otherwise in the data directory's
/// Reports folder, then among the chart files that come with the program, which are written to the workstation's
/// folder to be read. Nothing when there is none.
std::optional<std::filesystem::path> findChartFile(std::string_view name, const std::filesystem::path& dataDirectory,
                                                   const std::filesystem::path& home);

/// Where the saved query that a chart file names lies, found in the same way: as named when it has a folder;
/// otherwise in the Reports folder, then among the saved queries that come with the program. Nothing when there is
/// none.
std::optional<std::filesystem::path> findSavedQuery(std::string_view name, const std::filesystem::path& dataDirectory,
                                                    const std::filesystem::path& home);

/// The message for a result that has no row to chart.
std::string emptyDataSetMessage(std::string_view alias);

/// The worksheet's rows and how far they reach: column A the category, B to K the first series' expressions and L to
/// U the second's, one row per row of the result within its filter. Empty boxes leave their cells empty, and the
/// last column is that of the last box filled, at least B. Throws ExpressionError.
struct ChartData {
    std::vector<SheetRow> rows;
    int lastColumn = 2;
};
ChartData chartData(const ResultFile& result, const ChartSettings& settings, const QueryVariables& variables);

} // namespace talvs::documents
