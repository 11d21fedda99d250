#pragma once

#include "platform/forms/grid_column.h"

namespace talvs {

/// The rows of a cursor. The highlight and the cursor's current row follow each other, and only the rows in sight are
/// read. It is read-only until it or a column says otherwise.
///
///     Grid{codes_, {column("Code", &Wkcode::wccode).upperCase(), column("Text", &Wkcode::wctext)}}.editable()
///
/// In an editable cell, typing replaces the value and F2 amends it; Enter and Tab store it and move to the next
/// editable cell; Escape abandons it. Elsewhere typing finds a row by its first letters, and Tab leaves the grid.
class Grid : public Described<Grid> {
public:
    struct Options {
        AnyCursor* cursor = nullptr;
        GridColumns columns;
        OfRow<bool> editableIf;
        OfRow<Tone> rowTone, rowWash;
        bool sortable = true;
        bool growsAtEnd = false;
        int rows = 5;
        LiveText whenEmpty = "Nothing to show";
        Action afterSort, onClick, onDoubleClick, onCellMove;
        bool rightClickAnywhere = false;
        Action onRightClickOffRows; // the grid's own right click, where there is no row
    };

    Grid(AnyCursor& cursor, GridColumns columns) : options_{&cursor, std::move(columns)} {}
    /// With all the columns of the cursor's rows.
    explicit Grid(AnyCursor& cursor) : Grid(cursor, allColumns(cursor.type())) {}

    Grid& editable();
    /// Moving down past the last row adds a blank row and goes to it.
    Grid& growsAtEnd() { return options_.growsAtEnd = true, *this; }
    /// Of a row, or of the form's state: editableIf([this] { return editing_; }).
    Grid& editableIf(OfRow<bool> condition) { return options_.editableIf = std::move(condition), *this; }
    /// The colour of a row's text, and of its ground.
    Grid& rowTone(OfRow<Tone> source) { return options_.rowTone = std::move(source), *this; }
    Grid& rowWash(OfRow<Tone> source) { return options_.rowWash = std::move(source), *this; }
    /// At least so many rows are in sight.
    Grid& rows(int count) { return options_.rows = count, *this; }
    Grid& whenEmpty(LiveText text) { return options_.whenEmpty = std::move(text), *this; }

    /// Only the headings of columns with sortedBy() sort.
    Grid& unsorted() { return options_.sortable = false, *this; }
    /// Runs after a heading has sorted the rows; without it the current row stays current.
    Grid& afterSort(Action action) { return options_.afterSort = std::move(action), *this; }

    // Actions on a row, which is current by then. onRightClick() and needs() are those of every control.

    Grid& onClick(Action action) { return options_.onClick = std::move(action), *this; }
    /// Also on Enter, where the cell is not editable.
    Grid& onDoubleClick(Action action) { return options_.onDoubleClick = std::move(action), *this; }
    /// Runs when the user has moved to another cell.
    Grid& onCellMove(Action action) { return options_.onCellMove = std::move(action), *this; }
    /// The grid's own right click also answers below the last row, and in a grid without rows.
    Grid& rightClickAnywhere() { return options_.rightClickAnywhere = true, *this; }

    QWidget* build(Form& form) const;

private:
    Options options_;
};

} // namespace talvs
