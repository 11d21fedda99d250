/*
 * Reads and writes chart files, finds them and their saved queries, and turns a query result into
 * worksheet rows. A chart file holds expressions as text, which `chartData` parses once and then
 * evaluates for every row. Chart files and queries share one search, differing only in the shipped
 * set and the extension. Settings keep the expressions of the two series apart, while the
 * worksheet lays them side by side after the category.
 */
#include "documents/chart_merge.h"

#include "platform/core/embedded_file.h"
#include "platform/core/expression.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace talvs::documents {
namespace {

namespace fs = std::filesystem;

/// The chart files that come with the program: the callers' own, such as that of the daily gross margin.
const std::vector<EmbeddedFile> shippedCharts{
#include "chart_files.inc"
};
/// The saved queries that those chart files name.
const std::vector<EmbeddedFile> shippedQueries{
#include "query_files.inc"
};

/// opyqd11 to opyqd19 and opyqd10 for the first series, opyqd21 to opyqd20 for the second.
std::string expressionName(int series, std::size_t index)
{
    // Index 0 gives the digit 1 and index 8 gives 9; index 9 wraps to 0, so the tenth name of the
    // first series is opyqd10.
    return "opyqd" + std::to_string(series) + std::to_string((index + 1) % 10);
}

std::optional<Expression> parsed(const std::string& text)
{
    // An empty box means no expression at all, which `chartData` tells apart from one that yields
    // an empty value.
    if (isBlank(text))
        return std::nullopt;
    return Expression(text);
}

} // namespace

ChartSettings readChartSettings(const fs::path& file)
{
    const SavedValues values = readSavedValues(file);
    // A name that the file lacks gives an empty text. This also replaces the default "1" of
    // `chartType`, so callers may meet an empty chart type.
    const auto text = [&](const std::string& name) { return savedOr(values, name, std::string()).text(); };
    ChartSettings settings;
    for (std::size_t i = 0; i < expressionsPerSeries; ++i) {
        settings.first[i] = text(expressionName(1, i));
        settings.second[i] = text(expressionName(2, i));
    }
    settings.category = text("opyqdtitle");
    settings.chartType = text("opyqch");
    settings.chartTitle = text("opyqct");
    settings.sqlFile = text("opyqsql");
    return settings;
}

void writeChartSettings(const fs::path& file, const ChartSettings& settings)
{
    // The names must stay the same as those in `readChartSettings`, or a value saved here would
    // come back empty.
    SavedValues values;
    for (std::size_t i = 0; i < expressionsPerSeries; ++i) {
        values[expressionName(1, i)] = settings.first[i];
        values[expressionName(2, i)] = settings.second[i];
    }
    values["opyqdtitle"] = settings.category;
    values["opyqch"] = settings.chartType;
    values["opyqct"] = settings.chartTitle;
    values["opyqsql"] = settings.sqlFile;
    writeSavedValues(file, values);
}

namespace {

/// As named when it has a folder; otherwise in the Reports folder, then among the shipped files, of which a copy is
/// written to the workstation's folder to be read.
std::optional<fs::path> findFileOf(std::string_view name, const fs::path& dataDirectory, const fs::path& home,
                                   const std::vector<EmbeddedFile>& shipped, const char* extension)
{
    // A name with a folder is final: when that file does not exist, neither the Reports folder nor
    // the shipped files are tried.
    if (!isBareFileName(name)) {
        const fs::path file{std::string(name)};
        return fs::exists(file) ? std::optional(file) : std::nullopt;
    }
    if (auto found = findFile(dataDirectory / "Reports", name))
        return found;
    // Only the stem is compared, without regard to case, so a name matches with or without its
    // extension. The copy takes the shipped spelling and the caller's extension, and is written
    // anew each time it is asked for.
    const std::string stem = fs::path(std::string(name)).stem().string();
    for (const EmbeddedFile& file : shipped) {
        if (equalsIgnoringCase(file.stem, stem)) {
            const fs::path copy = home / (std::string(file.stem) + extension);
            writeFile(copy, file.text);
            return copy;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<fs::path> findChartFile(std::string_view name, const fs::path& dataDirectory, const fs::path& home)
{
    return findFileOf(name, dataDirectory, home, shippedCharts, ".chr");
}

std::optional<fs::path> findSavedQuery(std::string_view name, const fs::path& dataDirectory, const fs::path& home)
{
    return findFileOf(name, dataDirectory, home, shippedQueries, ".sql");
}

std::string emptyDataSetMessage(std::string_view alias)
{
    return std::string(alias) + " -- Dataset is empty\nYou must have at least one record\nto create a chart!";
}

ChartData chartData(const ResultFile& result, const ChartSettings& settings, const QueryVariables& variables)
{
    const std::optional<Expression> category = parsed(settings.category);
    std::array<std::optional<Expression>, 2 * expressionsPerSeries> values;
    ChartData data;
    // Both series go into one array, the first at 0 to 9 and the second at 10 to 19, so that an
    // index maps straight to a column.
    for (std::size_t k = 0; k < expressionsPerSeries; ++k) {
        values[k] = parsed(settings.first[k]);
        values[k + expressionsPerSeries] = parsed(settings.second[k]);
    }
    // Column A is 1 and index 0 belongs to B, hence k + 2. If the third box of the second series
    // is the last one filled, k is 12 and the last column is 14, which is N.
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (values[k])
            data.lastColumn = std::max(data.lastColumn, static_cast<int>(k + 2));
    }
    ResultScope scope(result.type(), variables);
    for (const AnyRecord* row : rowsWithin(result)) {
        scope.row = &row->record();
        // Starts with all 21 cells, so that each k + 1 below is within the row whichever boxes are
        // filled.
        SheetRow& cells = data.rows.emplace_back(1 + values.size());
        if (category)
            cells[0] = category->evaluate(scope);
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (values[k])
                cells[k + 1] = values[k]->evaluate(scope);
        }
        // Cuts the row to the columns in use. With only the first and third boxes of the first
        // series filled, four cells remain, A to D, and C stays empty.
        cells.resize(static_cast<std::size_t>(data.lastColumn));
    }
    return data;
}

} // namespace talvs::documents
