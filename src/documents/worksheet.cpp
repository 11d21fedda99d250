/*
 * Writes workbooks of one sheet through libxlsxwriter, either a table under headings or plain rows
 * with a chart over them. Both writers make a Workbook, send their cells through writeRows() and
 * finish with close(), which alone puts the file at its path; until then the work belongs to a
 * .part file beside it. An exception before close() leaves the clean-up to the destructor, and a
 * file already at the path stays as it was. Cell positions count from 0, while the ranges given to
 * the chart count rows from 1.
 */
#include "documents/worksheet.h"

#include "documents/chart_types.h"
#include "platform/core/files.h"

#include <xlsxwriter.h>

#include <cmath>
#include <utility>

namespace talvs::documents {
namespace {

namespace fs = std::filesystem;

/// The column's letters: 1 is A, 21 is U.
std::string columnLetter(int column)
{
    std::string letters;
    // The letters come out last to first. They have no zero, hence the subtraction before each
    // division: 28 gives B and leaves 1, which gives A, so "AB"; 26 gives Z and leaves 0, so "Z".
    // A column below 1 gives an empty string.
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

lxw_chart_type drawingOf(Drawing drawing)
{
    // Without a default label, compilers can warn when a Drawing is added and has no case here.
    switch (drawing) {
    case Drawing::Area:
        return LXW_CHART_AREA;
    case Drawing::AreaStacked:
        return LXW_CHART_AREA_STACKED;
    case Drawing::AreaStacked100:
        return LXW_CHART_AREA_STACKED_PERCENT;
    case Drawing::Bar:
        return LXW_CHART_BAR;
    case Drawing::BarStacked:
        return LXW_CHART_BAR_STACKED;
    case Drawing::BarStacked100:
        return LXW_CHART_BAR_STACKED_PERCENT;
    case Drawing::Column:
        return LXW_CHART_COLUMN;
    case Drawing::ColumnStacked:
        return LXW_CHART_COLUMN_STACKED;
    case Drawing::ColumnStacked100:
        return LXW_CHART_COLUMN_STACKED_PERCENT;
    case Drawing::Doughnut:
        return LXW_CHART_DOUGHNUT;
    case Drawing::Line:
        return LXW_CHART_LINE;
    case Drawing::LineStacked:
        return LXW_CHART_LINE_STACKED;
    case Drawing::LineStacked100:
        return LXW_CHART_LINE_STACKED_PERCENT;
    case Drawing::Pie:
        return LXW_CHART_PIE;
    case Drawing::Scatter:
        return LXW_CHART_SCATTER;
    case Drawing::ScatterLines:
        return LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS;
    case Drawing::ScatterLinesNoMarkers:
        return LXW_CHART_SCATTER_STRAIGHT;
    case Drawing::ScatterSmooth:
        return LXW_CHART_SCATTER_SMOOTH_WITH_MARKERS;
    case Drawing::ScatterSmoothNoMarkers:
        return LXW_CHART_SCATTER_SMOOTH;
    case Drawing::Radar:
        return LXW_CHART_RADAR;
    case Drawing::RadarMarkers:
        return LXW_CHART_RADAR_WITH_MARKERS;
    case Drawing::RadarFilled:
        return LXW_CHART_RADAR_FILLED;
    }
    return LXW_CHART_AREA;
}

/// A workbook being written beside its file, which close() renames into place.
class Workbook {
public:
    explicit Workbook(const fs::path& file) : file_(file), aside_(file)
    {
        // The suffix is appended to the whole name, so jan.xlsx is written as jan.xlsx.part. Being
        // in the same folder, it can be renamed without copying.
        aside_ += ".part";
        std::error_code ignored;
        fs::remove(aside_, ignored);
        lxw_workbook_options options{};
        options.constant_memory = LXW_FALSE;
        book_ = workbook_new_opt(aside_.string().c_str(), &options);
        if (!book_)
            throw FileError("write", file, std::make_error_code(std::errc::not_enough_memory));
        sheet_ = workbook_add_worksheet(book_, "Sheet1");
        // The sheet stores dates as serial numbers, so without these formats a date would show as
        // a plain number.
        dateFormat_ = workbook_add_format(book_);
        format_set_num_format(dateFormat_, "mm/dd/yyyy");
        momentFormat_ = workbook_add_format(book_);
        format_set_num_format(momentFormat_, "mm/dd/yyyy hh:mm:ss");
    }
    // Two copies would each close the same book.
    Workbook(const Workbook&) = delete;
    ~Workbook()
    {
        // A book still held here means that close() was not reached. workbook_close() frees it but
        // also writes the .part file, so the removal has to follow.
        if (book_) {
            workbook_close(book_);
            std::error_code ignored;
            fs::remove(aside_, ignored);
        }
    }

    lxw_workbook* book() const { return book_; }
    lxw_worksheet* sheet() const { return sheet_; }

    void cell(int row, int column, const Value& value)
    {
        const auto r = static_cast<lxw_row_t>(row);
        const auto c = static_cast<lxw_col_t>(column);
        switch (value.type()) {
        case Value::Type::Text:
            // Empty texts, dates and moments leave their cells unwritten, whereas a zero or a
            // false flag is written.
            if (!value.text().empty())
                worksheet_write_string(sheet_, r, c, value.text().c_str(), nullptr);
            break;
        case Value::Type::Number:
            worksheet_write_number(sheet_, r, c, std::stod(value.number().text()), nullptr);
            break;
        case Value::Type::Flag:
            worksheet_write_boolean(sheet_, r, c, value.flag() ? 1 : 0, nullptr);
            break;
        case Value::Type::Date:
            if (!value.date().empty()) {
                const Date day = value.date();
                lxw_datetime when{day.year(), day.month(), day.day(), 0, 0, 0};
                worksheet_write_datetime(sheet_, r, c, &when, dateFormat_);
            }
            break;
        case Value::Type::DateTime:
            if (!value.dateTime().empty()) {
                const DateTime moment = value.dateTime();
                const Date day = moment.date();
                lxw_datetime when{day.year(),    day.month(),     day.day(),
                                  moment.hour(), moment.minute(), static_cast<double>(moment.second())};
                worksheet_write_datetime(sheet_, r, c, &when, momentFormat_);
            }
            break;
        }
    }

    void close()
    {
        // workbook_close() frees the book even when it fails, so the pointer is cleared first;
        // otherwise the destructor would close it again after the throw below.
        const lxw_error status = workbook_close(std::exchange(book_, nullptr));
        std::error_code ignored;
        if (status != LXW_NO_ERROR || FileStepHook::failure("write", file_)) {
            fs::remove(aside_, ignored);
            throw FileError("write", file_, std::make_error_code(std::errc::io_error));
        }
        // An error from the hook stands in for a failed rename. fs::rename() replaces a file
        // already at the path, so nothing deletes that file beforehand, and a failure costs only
        // the .part file.
        std::error_code renamed = FileStepHook::failure("rename", file_);
        if (!renamed)
            fs::rename(aside_, file_, renamed);
        if (renamed) {
            fs::remove(aside_, ignored);
            throw FileError("write", file_, renamed);
        }
    }

private:
    fs::path file_;
    fs::path aside_;
    // Owned until close() or the destructor ends it; null tells the destructor that nothing is
    // left to do.
    lxw_workbook* book_ = nullptr;
    // The sheet and the formats belong to the book and are freed with it, so cell() must not be
    // called after close().
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* dateFormat_ = nullptr;
    lxw_format* momentFormat_ = nullptr;
};

void writeRows(Workbook& book, const std::vector<SheetRow>& rows, int firstRow)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // An absent cell is skipped but keeps its place, so the values after it stay in their
            // columns. Rows may differ in length.
            if (rows[r][c])
                book.cell(firstRow + static_cast<int>(r), static_cast<int>(c), *rows[r][c]);
        }
    }
}

} // namespace

void writeTableSheet(const fs::path& file, const std::vector<std::string>& headings, const std::vector<SheetRow>& rows)
{
    Workbook book(file);
    for (std::size_t c = 0; c < headings.size(); ++c)
        book.cell(0, static_cast<int>(c), Value(headings[c]));
    // Row 0 holds the headings, so the data starts one below.
    writeRows(book, rows, 1);
    book.close();
}

std::string chartSource(int lastColumn, std::size_t rows)
{
    // Three columns and 12 rows give "Sheet1!$A$1:C$12".
    return "Sheet1!$A$1:" + columnLetter(lastColumn) + "$" + std::to_string(rows);
}

void writeChartSheet(const fs::path& file, const std::vector<SheetRow>& rows, const ChartLayout& layout)
{
    // The type is checked before the Workbook exists, so a refusal touches no file.
    const ChartType* type = chartTypeOf(layout.chartType);
    if (!type)
        throw Refusal("The chart type " + std::to_string(layout.chartType) + " is not on the list.", "Error");
    Workbook book(file);
    writeRows(book, rows, 0);

    lxw_chart* chart = workbook_add_chart(book.book(), static_cast<uint8_t>(drawingOf(type->drawing)));
    // Sheet rows count from 1, so with no rows the ranges still cover row 1 rather than naming a
    // row 0.
    const std::string last = std::to_string(std::max<std::size_t>(rows.size(), 1));
    const std::string categories = "=Sheet1!$A$1:$A$" + last;
    // Column A gives every series its categories, and each further column is one series: a
    // lastColumn of 3 adds B and C.
    for (int column = 2; column <= layout.lastColumn; ++column) {
        const std::string letter = columnLetter(column);
        const std::string values = "=Sheet1!$" + letter + "$1:$" + letter + "$" + last;
        chart_add_series(chart, categories.c_str(), values.c_str());
    }
    chart_title_set_name(chart, layout.title.c_str());

    // 100, 200, 500 and 300 points, in the pixels of 96 to the inch that the sheet is laid out in.
    constexpr double pixelsPerPoint = 96.0 / 72.0;
    // The scales are relative to the library's default chart size in pixels. 500 points are 666.7
    // pixels, and over 480 that is about 1.39; 300 points are 400 pixels, and over 288 also about
    // 1.39. The offsets round to 133 and 267 pixels.
    constexpr double defaultWidth = 480, defaultHeight = 288;
    lxw_chart_options place{};
    place.x_offset = static_cast<int32_t>(std::lround(100 * pixelsPerPoint));
    place.y_offset = static_cast<int32_t>(std::lround(200 * pixelsPerPoint));
    place.x_scale = 500 * pixelsPerPoint / defaultWidth;
    place.y_scale = 300 * pixelsPerPoint / defaultHeight;
    // The library does not insert a chart that has no series, so this comes after the loop that
    // adds them. The offsets count from the corner of cell A1.
    worksheet_insert_chart_opt(book.sheet(), 0, 0, chart, &place);
    book.close();
}

} // namespace talvs::documents
