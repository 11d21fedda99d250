/*
 * Fills a worksheet from a data set and draws a chart over it, from settings the user can type,
 * save to a file and read back. The fields edit settings_ directly. The rows come from the result
 * shared with the caller, which the query builder or a saved query can replace. Excel Chart
 * evaluates the series over those rows and keeps the outcome in drawn_; Reset Chart depends on
 * that earlier run and draws it again without a query.
 */
#include "documents/forms/chart_merge_form.h"

#include "data/rights.h"
#include "documents/chart_types.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "shell/dates.h"

namespace talvs::documents {
namespace {

// The stored value is the number as text, which chartTypeNumber parses back, while the label adds
// the name: type 1 is stored as "1" and shown as "Area (1)".
Choices chartTypeChoices()
{
    Choices choices;
    for (const ChartType& type : chartTypes())
        choices.emplace_back(std::to_string(type.number),
                             std::string(type.name) + " (" + std::to_string(type.number) + ")");
    return choices;
}

// Each field edits its string in place, so the array has to stay put while the screen is open;
// both pages pass arrays inside settings_. Labels count from 1, so expressions[0] is box 1.
Item seriesPage(std::array<std::string, expressionsPerSeries>& expressions)
{
    std::vector<Labelled> lines;
    for (std::size_t k = 0; k < expressionsPerSeries; ++k)
        lines.push_back({std::to_string(k + 1), field(expressions[k], Unstored::QuerySetting)});
    return Fields(std::move(lines)).across(2);
}

// Text that does not parse, such as "pie", and a number that is not on the list both become
// defaultChartType, 1, so a mistyped box still gives a chart.
int chartTypeNumber(const std::string& text)
{
    const auto number = Decimal::parse(trimmed(text));
    const int chosen = number ? static_cast<int>(number->scaled(0)) : defaultChartType;
    return chartTypeOf(chosen) ? chosen : defaultChartType;
}

} // namespace

ChartMergeForm::ChartMergeForm(Workstation& station, screens::ChartCall call)
    : Screen(station, "SEND DATA TO EXCEL CHART"), call_(std::move(call))
{
    const bool mayQuery = can(Right::ChartMerge);
    setContents(Column{
        Pages{Page{"Data Series One", seriesPage(settings_.first)},
              Page{"Data Series Two", seriesPage(settings_.second)}},
        Group{"Chart",
              Fields{{"TITLE", field(settings_.category, Unstored::QuerySetting)},
                     {"CHART TYPE", field(settings_.chartType, Unstored::QuerySetting).choices(chartTypeChoices())},
                     {"CHART TITLE", field(settings_.chartTitle, Unstored::QuerySetting)},
                     {"SQL File", field(settings_.sqlFile, Unstored::FileName)
                                      .readOnlyIf([mayQuery] { return !mayQuery; })
                                      .onRightClick("Choose a saved query",
                                                    [this] {
                                                        if (const auto file = askQueryFile(this->station(), false))
                                                            settings_.sqlFile = file->string();
                                                    })
                                      .needs(Right::ChartMerge)}}},
        Row{Fields{{"Top", field(top_).places(2).range(0, Decimal::parse("9999999.99").value()).characters(12)}},
            tick("Distinct", distinct_), tick("Percent", percent_), Stretch{},
            Fields{{"SDATE", dateField(station, field(station.reportDates.first))},
                   {"FDATE", dateField(station, field(station.reportDates.last))}}
                .across(2),
            Fields{{"# Records", shownValue([this] { return Value(records_); }).places(0).characters(10)}}},
        Row{Button{"Save", [this] { save(); }}.tip("Save the chart's settings to a file"),
            Button{"Restore", [this] { restore(); }}.needs(Right::ChartMerge).tip("Read a chart file's settings"),
            Button{"Create Data", [this] { createData(); }}
                .needs(Right::ChartMerge)
                .onRightClick("Run a saved query", [this] { runQueryFile(); })
                .tip("Build the data set with the query builder; a right click runs a saved query"),
            Stretch{}, Button{"Excel Chart", [this] { excelChart(); }}.primary(),
            Button{"Reset Chart", [this] { resetChart(); }}.tip("Draw the last chart again with this title and type"),
            CloseButton{}},
    });
    // A named chart file that is missing throws out of the constructor, so no screen opens without
    // the settings it was called for.
    if (!call_.chartFile.empty()) {
        const auto file = findChartFile(call_.chartFile, db().directory(), station.home.directory());
        if (!file)
            throw Refusal("The chart file " + call_.chartFile + " is not found.", "Error");
        restoreFrom(*file);
    }
}

QueryVariables ChartMergeForm::variables() const
{
    return queryVariables(station(), call_.values);
}

void ChartMergeForm::save()
{
    if (const auto file = askChartFile(station(), true))
        writeChartSettings(*file, settings_);
}

// The file is read before the assignment, so a read that throws leaves the boxes as they were.
// drawn_ is not touched: Reset Chart after a restore draws the old rows with the restored title
// and type.
void ChartMergeForm::restoreFrom(const std::filesystem::path& file)
{
    settings_ = readChartSettings(file);
}

// A chart file named by the caller is read again without asking, which discards edits made since.
// Otherwise the user picks one, and cancelling changes nothing.
void ChartMergeForm::restore()
{
    if (!call_.chartFile.empty()) {
        const auto file = findChartFile(call_.chartFile, db().directory(), station().home.directory());
        if (!file)
            throw Refusal("The chart file " + call_.chartFile + " is not found.", "Error");
        restoreFrom(*file);
        return;
    }
    if (const auto file = askChartFile(station(), false))
        restoreFrom(*file);
}

// The builder gets a copy of call_.current with the caller's values as variables. The copy refers
// to the same result, so the new table is found through call_.current afterwards. Without a result
// the old count stays.
void ChartMergeForm::createData()
{
    screens::CurrentResult current = call_.current;
    current.variables = call_.values;
    open(screens::creaquer, current, [this] {
        if (*call_.current.result)
            records_ = static_cast<std::int64_t>((*call_.current.result)->rows().size());
    });
}

// Runs the query as it was saved: the Top, Distinct and Percent boxes are applied in excelChart,
// not here.
void ChartMergeForm::runQueryFile()
{
    const auto file = askQueryFile(station(), false);
    if (!file)
        return;
    screens::CurrentResult current = call_.current;
    current.variables = call_.values;
    if (runAsBuilder(*this, readSavedQuery(*file), current))
        records_ = static_cast<std::int64_t>((*current.result)->rows().size());
}

void ChartMergeForm::excelChart()
{
    // Cleared first, so a run that is refused or given up below leaves Reset Chart nothing to
    // draw.
    drawn_.reset();
    if (!isBlank(settings_.sqlFile)) {
        const std::string named = trimmed(settings_.sqlFile);
        const auto file = findSavedQuery(named, db().directory(), station().home.directory());
        if (!file)
            throw Refusal("The query file " + named + " is not found.", "Error");
        SavedQuery query = readSavedQuery(*file);
        // The screen's boxes override what the file says on these three points.
        query.distinct = distinct_;
        query.top = top_;
        query.percent = percent_;
        screens::CurrentResult current = call_.current;
        current.variables = call_.values;
        if (!runAsBuilder(*this, query, current))
            return;
        records_ = static_cast<std::int64_t>((*current.result)->rows().size());
    }
    // Looked at after the query has run, so it sees the new table.
    const std::optional<ResultFile>& result = *call_.current.result;
    if (!result || rowsWithin(*result).empty())
        throw Refusal(emptyDataSetMessage(result ? result->alias() : ""), "Error");
    // An alias of orders gives "orders chart.xlsx", and another run on that alias writes to the
    // same path. The data is computed before drawn_ is set, so a failing expression leaves it
    // empty.
    Drawn drawn{station().home.directory() / (result->alias() + " chart.xlsx"),
                chartData(*result, settings_, variables())};
    drawn_ = std::move(drawn);
    writeChart();
}

// Title and type come from the boxes as they stand now; changed series expressions need Excel
// Chart again.
void ChartMergeForm::resetChart()
{
    if (!drawn_)
        throw Refusal("There is no chart yet: Excel Chart makes one.", "Reset Chart");
    writeChart();
}

// Needs drawn_ to hold a value: excelChart sets it just before the call, and resetChart refuses
// without it.
void ChartMergeForm::writeChart()
{
    writeChartSheet(drawn_->file, drawn_->data.rows,
                    {drawn_->data.lastColumn, chartTypeNumber(settings_.chartType), trimmed(settings_.chartTitle)});
    openSheet(drawn_->file);
}

} // namespace talvs::documents
