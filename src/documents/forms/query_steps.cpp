/*
 * Holds the steps shared by screens that work with saved queries and their results: running,
 * asking for files, opening worksheets and showing the sort bar. The bar and its cursor are
 * dropped and made together inside a holder widget that stays in place. The view goes from cursor
 * to result in keepView and back in rebuild, so a user's change outlives a rebuild only if
 * keepView or release ran first.
 */
#include "documents/forms/query_steps.h"

#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/sort_bar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace talvs::documents {

QueryVariables queryVariables(const Workstation& station, const QueryVariables& handed)
{
    // Working on a copy leaves the caller's values alone; the station's report dates replace any
    // sdate or fdate among them.
    QueryVariables variables = handed;
    variables["sdate"] = station.reportDates.first;
    variables["fdate"] = station.reportDates.last;
    return variables;
}

bool runAsBuilder(Screen& screen, SavedQuery query, const screens::CurrentResult& current)
{
    if (isBlank(query.fields)) {
        complain("Fields are required", "Error");
        return false;
    }
    if (isBlank(query.tables)) {
        complain("Table names are required", "Error");
        return false;
    }
    // A blank output name only brings a warning, and the query still runs.
    if (isBlank(query.outputTo))
        showMessage({.text = "Data will be temporary", .title = "Warning", .icon = Icon::Stop});
    runQuery(screen.db(), query, queryVariables(screen.station(), current.variables), screen.station().home.directory(),
             *current.result);
    return true;
}

namespace {

std::optional<std::filesystem::path> askFile(const Workstation& station, bool saving, const std::string& title,
                                             const std::string& filter, const std::string& extension)
{
    auto file = chooseFile({.kind = saving ? FileQuestion::Kind::Save : FileQuestion::Kind::Open,
                            .title = title,
                            .start = station.home.directory(),
                            .filter = filter,
                            .button = "OK",
                            .confirmOverwrite = false});
    // Only a name without an extension gets one when saving: jobs becomes jobs.sql, while jobs.txt
    // stays as typed.
    if (file && saving && !file->has_extension())
        *file += extension;
    return file;
}

} // namespace

std::optional<std::filesystem::path> askQueryFile(const Workstation& station, bool saving)
{
    return askFile(station, saving, "Select A File Name For The SQL", "TALVS SQL FILE (*.sql *.SQL)", ".sql");
}

std::optional<std::filesystem::path> askChartFile(const Workstation& station, bool saving)
{
    return askFile(station, saving, "Select A File Name For The Chart", "TALVS CHART FILE (*.chr *.CHR)", ".chr");
}

void openSheet(const std::filesystem::path& file)
{
    if (!openDocument(file))
        inform("No spreadsheet program took the worksheet. It is saved as " + file.string() + ".", "Worksheet");
}

ResultBar::ResultBar(Form& form, const screens::CurrentResult& current)
    : form_(form), current_(current), holder_(new QWidget)
{
    auto* layout = new QHBoxLayout(holder_);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

ResultBar::~ResultBar()
{
    // The view is written into the result here, so the result must still exist when the bar is
    // destroyed.
    release();
}

void ResultBar::keepView()
{
    if (cursor_)
        cursor_->keepView();
}

void ResultBar::release()
{
    keepView();
    drop();
}

void ResultBar::drop()
{
    // The QPointer turns null if Qt has already deleted the widget with its parent, which prevents
    // a second delete. The widget goes before the cursor it was built on.
    if (bar_)
        delete bar_.data();
    cursor_.reset();
}

void ResultBar::rebuild()
{
    // The old cursor's view is not kept here, so a filter that a caller has just set on the result
    // wins.
    drop();
    std::optional<ResultFile>& result = *current_.result;
    if (result) {
        cursor_ = std::make_unique<ResultCursor>(form_, *result);
        try {
            cursor_->takeView();
        } catch (const ExpressionError&) {
            // A view that does not fit the result is cleared in the result itself, so the next
            // rebuild does not fail on it again.
            result->filter.clear();
            result->order.clear();
        }
        bar_ = SortBar(*cursor_).build(form_);
    } else {
        bar_ = new QLabel("No data yet");
        bar_->setEnabled(false);
    }
    holder_->layout()->addWidget(bar_);
}

} // namespace talvs::documents
