/*
 * Reads a table through its model and works it through the desk's mouse and keyboard. Callers name
 * a column by its heading and a row by its position from 0, and these are resolved to a model
 * index before a cell is read or clicked. Hidden columns do not count anywhere in this naming.
 * Before an input the grid must be enabled and in the active window, and a click is aimed at the
 * part of the cell that shows. A cell being edited is read from its editor, because the model does
 * not have the new text yet.
 */
#include "platform/forms/theme.h"
#include "support/driver/desk.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMetaProperty>
#include <QTableView>

#include <gtest/gtest.h>

namespace talvs {
namespace {

std::string textOf(const QModelIndex& cell)
{
    // A check state takes precedence over the cell's text. A partly checked cell reads "No".
    const QVariant tick = cell.data(Qt::CheckStateRole);
    if (tick.isValid())
        return tick.toInt() == Qt::Checked ? "Yes" : "No";
    return cell.data().toString().toStdString();
}

std::string toneName(const QVariant& colour, QColor (*colourOf)(Tone))
{
    static const std::map<Tone, std::string> names = {{Tone::Muted, "Muted"}, {Tone::Accent, "Accent"},
                                                      {Tone::Good, "Good"},   {Tone::Warning, "Warning"},
                                                      {Tone::Alert, "Alert"}, {Tone::Stop, "Stop"}};
    // Works backwards from the colour to the tone by trying each one with the given function,
    // inkOf or washOf. A missing or unknown colour is "Normal", and if two tones shared a colour,
    // the first in the order of Tone would win.
    for (const auto& [tone, name] : names)
        if (colour.isValid() && colour.value<QColor>() == colourOf(tone))
            return name;
    return "Normal";
}

QWidget* openCellOf(const QTableView& view)
{
    // The view places an open editor directly on its viewport, so a visible child there is taken
    // to be the open cell.
    for (QWidget* child : view.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            return child;
    return nullptr;
}

} // namespace

GridDriver::GridDriver(Desk& desk, QTableView* grid) : desk_(desk), grid_(grid) {}

// The grid is tested at each access, since an action in between may have closed its window. The
// other methods therefore go through here and not through the pointer.
QTableView& GridDriver::view() const
{
    if (!grid_)
        desk_.fail("The grid's window has closed.", std::source_location::current());
    return static_cast<QTableView&>(*grid_);
}

// Returns model columns, not places on the screen: with column 1 of three hidden the result is 0
// and 2, so the second heading belongs to column 2. A column merely scrolled out of view is still
// included.
std::vector<int> GridDriver::columnsInSight() const
{
    std::vector<int> columns;
    for (int column = 0; column < view().model()->columnCount(); ++column)
        if (!view().isColumnHidden(column))
            columns.push_back(column);
    return columns;
}

Texts GridDriver::headings() const
{
    Texts texts;
    for (const int column : columnsInSight())
        texts.push_back(view().model()->headerData(column, Qt::Horizontal).toString().toStdString());
    return texts;
}

int GridDriver::columnOf(const Called& heading) const
{
    // Both lists leave out the same hidden columns, so one place serves for either.
    const Texts all = headings();
    const std::vector<int> columns = columnsInSight();
    int seen = 0;
    for (std::size_t place = 0; place < all.size(); ++place) {
        // A column of buttons with no heading goes by its buttons' caption.
        const QModelIndex top = view().model()->index(0, columns[place]);
        // The first row speaks for the whole column.
        const bool isButton = top.data(Qt::AccessibleDescriptionRole).toString() == "button";
        const std::string name = isButton && all[place].empty() ? textOf(top) : all[place];
        // An empty name stands for any column that holds neither buttons nor ticks. With a tick
        // column followed by "Name" and "City", number 1 is "Name" and number 2 is "City".
        const bool matches = heading.name.empty() ? !isButton && !top.data(Qt::CheckStateRole).isValid()
                                                  : plainName(toQt(name)) == plainName(toQt(heading.name));
        // Only matching columns raise the count, so nth picks among columns of the same name.
        if (matches && ++seen == heading.nth)
            return columns[place];
    }
    desk_.fail("There is no column \"" + heading.name + "\". The grid has " + listed(all) + '.', heading.where);
}

QModelIndex GridDriver::indexOf(int row, const Called& heading) const
{
    // Checked before the column, so a wrong row is reported even when the heading is wrong too.
    if (row < 0 || row >= count())
        desk_.fail("There is no row " + std::to_string(row) + " among " + std::to_string(count()) + '.', heading.where);
    return view().model()->index(row, columnOf(heading));
}

int GridDriver::count() const
{
    return view().model()->rowCount();
}

std::vector<Texts> GridDriver::rows() const
{
    std::vector<Texts> all;
    for (int position = 0; position < count(); ++position)
        all.push_back(row(position));
    return all;
}

Texts GridDriver::row(int row) const
{
    Texts cells;
    for (const int column : columnsInSight())
        cells.push_back(textOf(view().model()->index(row, column)));
    return cells;
}

Texts GridDriver::column(const Called& heading) const
{
    const int column = columnOf(heading);
    Texts cells;
    for (int row = 0; row < count(); ++row)
        cells.push_back(textOf(view().model()->index(row, column)));
    return cells;
}

std::string GridDriver::cell(int row, const Called& heading) const
{
    const QModelIndex index = indexOf(row, heading);
    // The user property is the one an item delegate edits, such as the text of a line edit, so
    // this gives what has been typed but not yet committed.
    if (const QWidget* box = openCellOf(view()); box && index == view().currentIndex())
        return box->property(box->metaObject()->userProperty().name()).toString().toStdString();
    return textOf(index);
}

int GridDriver::rowOf(const Called& text) const
{
    int seen = 0;
    // The whole text of a cell must match. A row counts once however many of its cells do: with
    // "Oslo" twice in row 1 and once in row 3, number 2 is row 3.
    for (int position = 0; position < count(); ++position)
        if (std::ranges::count(row(position), text.name) > 0 && ++seen == text.nth)
            return position;
    desk_.fail("No row of the grid reads \"" + text.name + "\". It holds " + testing::PrintToString(rows()),
               text.where);
}

int GridDriver::current() const
{
    // Gives -1 when the grid has no current cell.
    return view().currentIndex().row();
}

std::string GridDriver::currentColumn() const
{
    return view().model()->headerData(view().currentIndex().column(), Qt::Horizontal).toString().toStdString();
}

bool GridDriver::isEditable(int row, const Called& heading) const
{
    return view().isEnabled() && indexOf(row, heading).flags().testFlag(Qt::ItemIsEditable);
}

bool GridDriver::isOpen() const
{
    return openCellOf(view());
}

std::string GridDriver::tone(int row, const Called& heading) const
{
    return toneName(indexOf(row, heading).data(Qt::ForegroundRole), inkOf);
}

bool GridDriver::isBold(int row, const Called& heading) const
{
    const QVariant font = indexOf(row, heading).data(Qt::FontRole);
    return font.isValid() && font.value<QFont>().bold();
}

bool GridDriver::isFixedPitch(int row, const Called& heading) const
{
    const QVariant font = indexOf(row, heading).data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view().font());
    // Measures the font instead of asking for its style: only with a fixed pitch are eight narrow
    // letters as wide as eight broad ones.
    return metrics.horizontalAdvance("iiiiiiii") == metrics.horizontalAdvance("WWWWWWWW");
}

std::string GridDriver::wash(int row, const Called& heading) const
{
    return toneName(indexOf(row, heading).data(Qt::BackgroundRole), washOf);
}

void GridDriver::requireInFront(const Called& heading) const
{
    if (view().window() != desk_.active() || !view().isVisible() || !view().isEnabled())
        desk_.fail("The grid is disabled or not in front.", heading.where);
    // The grid itself may lie in a scroll area, and a click on a part that is scrolled away would
    // miss it.
    desk_.scrollTo(&view());
}

void GridDriver::press(int row, const Called& heading, Qt::MouseButton button, int times)
{
    requireInFront(heading);
    const QModelIndex index = indexOf(row, heading);
    view().scrollTo(index);
    // The rectangle is cut to the viewport because a cell can be wider than that. For a cell 1000
    // pixels wide in a viewport of 400, the uncut centre at 499 would lie outside, while the cut
    // one is at 199.
    desk_.click(view().viewport(), (view().visualRect(index) & view().viewport()->rect()).center(), button, times);
}

// Finds the row that the lower edge of the viewport cuts through, or -1 if there is none. With the
// last visible line at 99, a row from 90 to 119 is the one. With that line at 89, the same row
// begins below the edge and the result is -1.
int GridDriver::cutByLowerEdge() const
{
    const QRect sight = view().viewport()->rect();
    for (int row = std::max(0, view().rowAt(0)); row < count(); ++row) {
        const QRect place = view().visualRect(view().model()->index(row, 0));
        if (place.bottom() > sight.bottom())
            return place.top() <= sight.bottom() ? row : -1;
    }
    return -1;
}

// Unlike press(), this does not scroll the cell into view, so a half-hidden row stays as it is and
// is clicked on the part that shows.
void GridDriver::clickAsItLies(int row, const Called& heading, int times)
{
    requireInFront(heading);
    const QRect inSight = view().visualRect(indexOf(row, heading)) & view().viewport()->rect();
    if (inSight.isEmpty())
        desk_.fail("Row " + std::to_string(row) + " is out of sight.", heading.where);
    desk_.click(view().viewport(), inSight.center(), Qt::LeftButton, times);
}

void GridDriver::click(int row, const Called& heading)
{
    press(row, heading, Qt::LeftButton, 1);
}

void GridDriver::doubleClick(int row, const Called& heading)
{
    press(row, heading, Qt::LeftButton, 2);
}

void GridDriver::rightClick(int row, const Called& heading)
{
    press(row, heading, Qt::RightButton, 1);
}

void GridDriver::type(int row, const Called& heading, const std::string& text)
{
    click(row, heading);
    // The click may itself have opened another window or disabled the grid, so the check is
    // repeated before any key is sent.
    requireInFront(heading);
    // Some cells open on the click alone; F2 is the view's edit key for the rest.
    if (!isOpen())
        desk_.press(Qt::Key_F2);
    const QPointer<QWidget> box = openCellOf(view());
    if (!box || view().currentIndex().column() != columnOf(heading))
        desk_.fail("The cell of \"" + heading.name + "\" in row " + std::to_string(row) + " does not open.",
                   heading.where);
    if (auto* dropDown = qobject_cast<QComboBox*>(box)) {
        const int position = dropDown->findText(toQt(text));
        if (position < 0)
            desk_.fail("The cell's list has no entry \"" + text + "\".", heading.where);
        desk_.select(dropDown, position);
    } else {
        desk_.overwrite(text);
    }
    // Tab leaves the cell and so commits the entry. If the entry has brought up another window,
    // the key would go there instead, so it is left out.
    if (view().window() == desk_.active())
        desk_.press(Qt::Key_Tab, "\t");
}

void GridDriver::clickHeader(const Called& heading)
{
    pressHeader(heading, Qt::LeftButton);
}

void GridDriver::rightClickHeader(const Called& heading)
{
    pressHeader(heading, Qt::RightButton);
}

void GridDriver::pressHeader(const Called& heading, Qt::MouseButton button)
{
    requireInFront(heading);
    const int column = columnOf(heading);
    // Scrolling to a cell in the topmost visible row brings the column into view without moving
    // the rows.
    view().scrollTo(view().model()->index(std::max(0, view().rowAt(0)), column));
    QHeaderView* header = view().horizontalHeader();
    // Aims at the middle of the section: one that starts at 120 and is 80 wide, in a header 24
    // high, is clicked at (160, 12).
    desk_.click(header->viewport(),
                {header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2},
                button);
}

} // namespace talvs
