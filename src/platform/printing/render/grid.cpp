/*
 * Lays out a listing as columns and draws its headings, rows and totals. The constructor measures
 * each column's least and wanted width from the data, `fit` shrinks the type if need be and shares
 * out the page width, and the drawing methods then use the places it set. So `fit` must run before
 * anything is drawn, as places and widths are zero until then. Drawing a row also changes state:
 * it remembers the values of columns printed only once, until `forgetRepeats` clears them.
 */
#include "platform/printing/render/grid.h"

#include "platform/core/text.h"

namespace talvs::printing {
namespace {

/// A long listing is measured on this many rows, evenly spread. A wider text wraps and a wider number is set smaller.
constexpr std::size_t measuredRows = 400;
// In points. `fit` goes below this only when even the least widths do not fit.
constexpr double smallestComfortableType = 7;
/// The share in spare width of a column that should grow only when no other can.
constexpr double tokenClaim = 0.001;

// In ems.
constexpr double longestUnbrokenWord = 12;
// A wrapping column counts for at most this much in the comfortable width, unless its least width
// is more.
constexpr double comfortableText = 14;
constexpr double totalLabelRoom = 26;

double widestWord(const Lines& lines, const Style& style)
{
    double width = 0;
    for (const std::string& line : lines)
        width = std::max(width, widest(split(line, ' '), style));
    return width;
}

Style headingStyle(const Style& base, Align align)
{
    return {.size = base.size * 0.92, .bold = true, .ink = Ink::Accent, .align = align};
}

Style emphasised(Style style)
{
    style.bold = true;
    return style;
}

} // namespace

// Each column keeps a pointer to its cell, so `columns` and `data` must outlive the grid. The
// label column added for `totalsOnly` has no cell, which is why `row` must not be called on such a
// grid.
Grid::Grid(ReportData& data, const std::vector<Cell>& columns, const RowSet& set, double size, bool totalsOnly)
    : data_(data), style_{.size = size}
{
    if (totalsOnly)
        columns_.push_back({.least = size * longestUnbrokenWord, .wanted = size * totalLabelRoom});
    for (const Cell& cell : columns) {
        // The condition is judged once for the whole set, so a column is there for all rows or for
        // none.
        if (!(totalsOnly && cell.options.total.empty()) && data.holds(cell.options.condition, Place::whole(set)))
            columns_.push_back(measure(cell, set, totalsOnly));
    }
}

Grid::Column Grid::measure(const Cell& cell, const RowSet& set, bool totalsOnly)
{
    const Place whole = Place::whole(set);
    const Text::Piece* lone = cell.value.loneValue();
    // Only a cell made of a single value has that value's type. One that mixes pieces counts as
    // text, and so may wrap.
    const Value::Type type = lone ? data_.value(*lone->value, whole).type() : Value::Type::Text;
    Style style = style_;
    style.align = type == Value::Type::Number || !cell.options.total.empty() ? Align::Right : Align::Left;
    Column column{.cell = &cell, .heading = data_.lines(cell.label, whole), .style = style.with(cell.options)};
    column.wraps = type == Value::Type::Text && column.style.align != Align::Right && !cell.options.mono;

    // 1000 rows give a stride of 3, so rows 0, 3, 6 and so on are measured, 334 in all. Below 400
    // rows the stride is 1 and each row is measured.
    const std::size_t stride = whole.end / measuredRows + 1;
    for (std::size_t row = 0; row < whole.end && !totalsOnly; row += stride) {
        const Lines lines = content(column, cell.value, whole.at(row));
        column.wanted = std::max(column.wanted, widest(lines, column.style));
        // A column that wraps can shrink to its widest word; any other needs its widest measured
        // row whole.
        column.least = column.wraps ? std::max(column.least, widestWord(lines, column.style)) : column.wanted;
    }
    // At 9 points the cap is 108 points; a longer word is broken when wrapped. The total and the
    // heading's words are added after the cap, so they can raise the least width above it.
    if (column.wraps)
        column.least = std::min(column.least, style_.size * longestUnbrokenWord);

    const Style heading = headingStyle(style_, column.style.align);
    const double total = widest(content(column, cell.options.total, whole), emphasised(column.style));
    column.least = std::max({column.least, total, widestWord(column.heading, heading)});
    // When rows were skipped, one em is added in case an unmeasured row is wider. A heading asks
    // for room on one line, but for no more than 14 ems.
    column.wanted = std::max({column.wanted + (stride > 1 ? style_.size : 0), column.least,
                              std::min(widest(column.heading, heading), style_.size * comfortableText)});
    // A width set in the layout is taken as it is for a column that wraps, even if words must
    // break. Other columns still get at least their least width.
    if (cell.options.width > 0)
        column.least = column.wanted = std::max(cell.options.width, column.wraps ? 0 : column.least);
    return column;
}

/// Leading blanks are dropped: they align a stored number, which the column does better.
Lines Grid::content(const Column& column, const Text& text, const Place& place)
{
    Lines lines = data_.lines(text, place);
    for (std::string& line : lines) {
        if (column.style.face != Face::Mono && line.starts_with(' '))
            line = trimmedLeft(line);
    }
    return lines;
}

double Grid::widthWithin(double limit) const
{
    // The loop adds a gap for each column, but there is one gap fewer than columns, so one is
    // taken off beforehand.
    double width = 2 * inset() - gap();
    for (const Column& column : columns_)
        width += gap() + std::max(column.least, column.wraps ? std::min(column.wanted, limit) : 0);
    return width;
}

double Grid::comfortableWidth() const
{
    return widthWithin(style_.size * comfortableText);
}

// Gap, inset and padding follow the type size, so scaling the columns along with it changes the
// needed width by exactly `factor`. That lets `fit` find its factors by one division each.
void Grid::scale(double factor)
{
    style_.size *= factor;
    for (Column& column : columns_) {
        column.style.size *= factor;
        column.least *= factor;
        column.wanted *= factor;
    }
}

void Grid::fit(double width)
{
    width_ = width;
    if (columns_.empty())
        return;
    // First towards comfort, but not below 7 points. From 9 points, 500 of a comfortable 600 gives
    // 7.5; 400 would give 6, so it stops at 7. The outer limit of 1 keeps small type from being
    // enlarged.
    scale(std::min(1.0, std::max(width / comfortableWidth(), smallestComfortableType / style_.size)));
    // With a limit of 0 every column is at its least width. If that is still too wide, the type
    // shrinks as far as it must.
    scale(std::min(1.0, width / widthWithin(0)));
    share(width);

    double x = inset();
    bool afterNumber = false;
    for (Column& column : columns_) {
        // A text that follows a number stands off from it, where there is room.
        const bool standsOff = afterNumber && column.style.align == Align::Left;
        // Only width beyond what the column wants is used, and it is taken from the column itself,
        // so its right edge and the columns after it stay put.
        const double indent = standsOff ? std::clamp(column.width - column.wanted, 0.0, gap()) : 0;
        column.x = x + indent;
        column.width -= indent;
        x = column.x + column.width + gap();
        afterNumber = column.style.align == Align::Right;
    }
}

void Grid::share(double width)
{
    // The widest texts give way first.
    double limit = width;
    // Lowering one common limit touches only the columns wider than it. Texts wanting 300 and 100
    // with 300 to share end at 200 and 100.
    while (limit > 0 && widthWithin(limit) > width)
        limit -= 1;
    double spare = std::max(0.0, width - widthWithin(limit));

    // Then headings that would wrap get their room, and what is left goes mostly to the texts.
    for (Column& column : columns_)
        column.width = std::max(column.least, column.wraps ? std::min(column.wanted, limit) : 0);
    for (Column& column : columns_) {
        // All or nothing, in column order: a heading that would still wrap gains nothing from part
        // of its lack.
        if (const double lack = column.wanted - column.width; lack > 0 && lack <= spare) {
            column.width += lack;
            spare -= lack;
        }
    }
    // Spare width is shared in proportion to these claims. The token claim is small but not zero,
    // so the claims never add up to zero, and a grid with only such columns still fills the width.
    const auto claim = [&](const Column& column) {
        const bool isLeadingNumber = &column == &columns_.front() && column.style.align == Align::Right;
        if (isLeadingNumber || (column.cell && column.cell->options.width > 0))
            return tokenClaim;
        return column.wraps ? column.width + style_.size * 2 : style_.size * 4;
    };
    double claims = 0;
    for (const Column& column : columns_)
        claims += claim(column);
    for (Column& column : columns_)
        column.width += spare * claim(column) / claims;
}

bool Grid::hasTotals() const
{
    return std::ranges::any_of(columns_, &Column::hasTotal);
}

Drawing Grid::headings() const
{
    std::vector<Lines> headings;
    std::size_t tallest = 0;
    for (const Column& column : columns_) {
        headings.push_back(wrapped(column.heading, column.width, headingStyle(style_, column.style.align)));
        tallest = std::max(tallest, headings.back().size());
    }
    Drawing drawing;
    // With no heading text the drawing keeps its height of 0, and `Paginator::place` ignores such
    // a drawing.
    if (tallest == 0)
        return drawing;

    const double above = padding() + style_.size * 0.14;
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        const Column& column = columns_[index];
        const Style style = headingStyle(style_, column.style.align);
        // Shorter headings are moved down so that all end on the same line: one line beside three
        // starts two line heights lower.
        const double y = above + static_cast<double>(tallest - headings[index].size()) * style.lineHeight();
        drawing.write(headings[index], column.x, y, column.width, style);
    }
    drawing.height += above;
    drawing.fill({0, 0, width_, drawing.height}, Ink::Tint);
    drawing.rule(0, drawing.height, width_);
    drawing.height += 1;
    return drawing;
}

Drawing Grid::row(const Place& place, const std::vector<Cell>& extraLines)
{
    // Starts with one line's height, so that a row whose cells are all blank or left out still
    // takes up a line.
    Drawing drawing{.height = padding() + style_.lineHeight()};
    bool repeating = true;
    for (Column& column : columns_) {
        Lines lines = content(column, column.cell->value, place);
        if (column.cell->options.once) {
            // A value is left out only while the `once` columns before it repeat too: after A, X
            // the row B, X prints both. The exchange stands left of `&&` so that `previous` is
            // updated even when an earlier column has changed.
            repeating = std::exchange(column.previous, lines) == lines && repeating;
            if (repeating)
                continue;
        }
        if (column.wraps)
            lines = wrapped(lines, column.width, column.style);
        drawing.write(lines, column.x, padding(), column.width, column.style);
    }

    // Extra lines go below the tallest cell, each under the one before, since `drawing.height` is
    // read afresh for each.
    const double indent = inset() + style_.size * 1.5;
    for (const Cell& line : extraLines) {
        if (data_.holds(line.options.condition, place) && !data_.saysNothing(line.value, place))
            drawing.writeWrapped(data_.lines(line.value, place), indent, drawing.height + 1, width_ - indent - inset(),
                                 Style{.size = style_.size * 0.92, .ink = Ink::Muted}.with(line.options));
    }
    drawing.height += padding();
    drawing.rule(0, drawing.height, width_, Ink::Faint, 0.4);
    return drawing;
}

Drawing Grid::totals(const Lines& label, const Place& place, Weight weight)
{
    const auto styled = [&](const Style& style) { return weight == Weight::Plain ? style : emphasised(style); };
    // A grand total is set off by blank space, which the tint and rule below leave uncovered.
    const double top = weight == Weight::GrandTotal ? padding() * 2 : 0;
    const double space = padding() + (weight == Weight::Plain ? 0 : style_.size * 0.12);

    // The label stands to the left of the first total, or on a line of its own where that is too narrow.
    const auto firstTotal = std::ranges::find_if(columns_, &Column::hasTotal);
    // Without any totals the label may use the full width inside the insets.
    const double beside = firstTotal == columns_.end() ? width_ - 2 * inset() : firstTotal->x - gap() - inset();
    // Room for the whole label is enough, and so is 14 / 1.5 ems, which is 84 points at 9-point
    // type; a longer label then wraps beside the totals.
    const bool standsBeside = beside >= std::min(widest(label, styled(style_)), style_.size * comfortableText / 1.5);

    Drawing drawing;
    const double below =
        drawing.writeWrapped(label, inset(), top + space, standsBeside ? beside : width_ - 2 * inset(), styled(style_));
    for (const Column& column : columns_) {
        // The total is evaluated at the last row of `place`.
        if (column.hasTotal())
            drawing.write(content(column, column.cell->options.total, place.at(place.end - 1)), column.x,
                          standsBeside ? top + space : below, column.width, styled(column.style));
    }
    drawing.height += space;

    if (weight == Weight::Plain)
        drawing.rule(0, drawing.height, width_, Ink::Faint, 0.4);
    else if (weight == Weight::Subtotal)
        drawing.rule(0, top, width_);
    else {
        drawing.fill({0, top, width_, drawing.height - top}, Ink::Tint);
        drawing.rule(0, top, width_, Ink::Accent, 0.9);
    }
    return drawing;
}

void Grid::forgetRepeats()
{
    // An empty list differs from the lines of any cell that has some, so the next row prints them.
    for (Column& column : columns_)
        column.previous.clear();
}

} // namespace talvs::printing
