/*
 * Moves the user between cells and stores what was typed. visit_ marks the cell being dealt with,
 * by row key and column, and open_ holds its box while one is open. goTo() leaves the old cell
 * before enterCell() begins the new one, and leave() has storeVisited() ask the column's rule and
 * write the value. Rows are remembered by key, because storing may sort them anew and a rule may
 * remove them.
 */
#include "platform/forms/bound_control.h"
#include "platform/forms/grid/view.h"
#include "platform/forms/held_row.h"

#include <QScopedValueRollback>

namespace talvs::grid {
namespace {

/// How far Tab looks for a row that can be typed into.
constexpr int rowsSearched = 100;

void run(const Action& action)
{
    if (action)
        action();
}

} // namespace

void View::enter()
{
    // A click enters the cell that it lands on.
    if (visit_ || !hasRow() || QApplication::mouseButtons() != Qt::NoButton)
        return;
    if (!columnChosen_ && !isEditableHere())
        if (const QModelIndex stop = nextStop(column_, +1); stop.isValid() && stop.row() == rows().position())
            column_ = stop.column();
    act([this] { arrive(); });
}

void View::focusColumn(int column)
{
    // Typing in an open cell is dropped here, not stored, and neither accept nor onLeave runs.
    closeCell();
    visit_.reset();
    column_ = column;
    columnChosen_ = true;
    if (hasRow())
        arrive();
    form_.moveFocusTo(this);
    form_.refreshSoon();
}

void View::arrive()
{
    // Set before onEnter runs, so that an action which moves on leaves its own visit standing.
    visit_ = Visit{rows().key(), column_};
    run(currentColumn().onEnter);
}

// True when the user ends up on the cell asked for. A refused entry, a row that has gone or an
// action that moves elsewhere gives false.
bool View::goTo(int row, int column)
{
    if (!model_->cursor() || row < 0 || row >= rows().count())
        return false;
    // Storing the cell may sort the rows anew.
    const RowId target = rows().keyAt(row);
    if (visit_ && visit_->row == target && visit_->column == column)
        return true;
    if (!leaveForAnotherCell())
        return false;
    enterCell(target, column);
    return visit_ && visit_->row == target && visit_->column == column;
}

void View::enterCell(RowId row, int column)
{
    act([&] {
        if (rows().key() != row && !rows().goTo(row))
            return;
        column_ = column;
        columnChosen_ = true;
        arrive();
        run(model_->options().onCellMove);
    });
}

bool View::hasWorkOnLeaving() const
{
    const ShownColumn& column = currentColumn();
    return visit_ && (open_ || ((column.accept || column.onLeave) && !column.isCheck() && isEditableHere()));
}

bool View::leaveForAnotherCell()
{
    if (!hasWorkOnLeaving()) {
        visit_.reset();
        return true;
    }
    // Committing may run actions that hide the grid or put the focus elsewhere; the move is then
    // given up, even if the entry was stored.
    return form_.commit() && isVisible() && form_.focusWidget() == this;
}

bool View::leave()
{
    if (!hasWorkOnLeaving()) {
        visit_.reset();
        return true;
    }
    const ShownColumn& column = currentColumn();
    if (!storeVisited())
        return false;
    run(column.onLeave);
    return true;
}

bool View::storeVisited()
{
    const QScopedValueRollback busy(leaving_, true);
    const ShownColumn& column = currentColumn();
    const RowId row = visit_->row;
    // A cursor that has moved on is brought back to the visited row; false means that the row
    // cannot be reached any more.
    const auto isOnRow = [&] { return rows().key() == row || rows().goTo(row); };
    if (!open_ && rows().key() != row)
        return visit_.reset(), true;
    if (!isOnRow()) {
        closeCell();
        visit_.reset();
        throw Refusal("This record is no longer in the list, so the entry was not stored.");
    }

    const Value before = column.valueIn(rows().record());
    // Read before the rule runs, as the rule may end the visit.
    const bool wasEmptied = visit_->emptiedByRule;
    Value value = open_ && open_->isEdited() ? open_->value() : before;
    const auto fitted = [&](const Value& entry) { return column.info ? column.info->fitted(entry) : entry; };
    const bool unchanged = column.acceptsChangesOnly && fitted(value) == before;
    const bool accepted = !column.accept || unchanged || column.accept(value);
    if (!isOnRow() || !visit_) { // the rule has removed the row or moved the cursor
        closeCell();
        return accepted;
    }
    if (!accepted) {
        // A box is opened even where none was, since a rule can also refuse the value that is
        // already stored.
        openCell();
        open_->show(value);
        open_->insist();
        visit_->emptiedByRule = value.empty();
        return false;
    }

    // Suppose 5 is stored, and the rule refuses a typed 9 and leaves the cell empty. If the user
    // then leaves it empty and the rule lets that pass, nothing is written and the 5 stays.
    const bool changes = fitted(value) != before && !(wasEmptied && value.empty());
    if (changes)
        write(value);
    // Cell and visit end before onChange, so that an action which moves the user finds nothing
    // left to store.
    closeCell();
    visit_.reset();
    if (changes)
        run(column.onChange);
    return true;
}

/// When the row is held elsewhere the typing stays in the open cell for another try, unless the screen deals with a
/// held row itself: then the cell closes on the stored value.
void View::write(const Value& value)
{
    const ShownColumn& column = currentColumn();
    try {
        if (column.set)
            column.set(value);
        else
            rows().set(*column.stored, value);
    } catch (const HeldElsewhere&) {
        closeCell();
        visit_.reset();
        throw;
    }
}

void View::openCell()
{
    if (open_)
        return;
    if (!visit_)
        visit_ = Visit{rows().key(), column_};
    // The list is fetched before the box is made from the column, and the cell is scrolled into
    // sight before its rectangle is read.
    model_->choicesOf(column_);
    scrollTo(currentIndex());
    open_.emplace(currentColumn(), viewport(), [this] { cellEdited(); });
    open_->show(currentColumn().valueIn(rows().record()));
    open_->place(visualRect(currentIndex()));
    QWidget* box = open_->box();
    box->setAccessibleName(toQt(currentColumn().heading()));
    box->installEventFilter(this);
    box->show();
    const bool hadFocus = window()->focusWidget() == this;
    setFocusProxy(box);
    if (hadFocus)
        box->setFocus();
}

void View::closeCell()
{
    if (!open_)
        return;
    // With the proxy still in place, setFocus() would send the focus back to the box.
    setFocusProxy(nullptr);
    if (window()->focusWidget() == open_->box())
        setFocus();
    open_->box()->removeEventFilter(this);
    open_.reset();
    if (visit_)
        visit_->emptiedByRule = visit_->typedInto = false;
}

void View::cellEdited()
{
    // When the lock fails at the first change, the cell closes and the typing goes with it; at a
    // later change the cell stays open with what was typed.
    const bool isFirstChange = !visit_ || !std::exchange(visit_->typedInto, true);
    if (!rows().isLocked() && !act([&] { lockForTyping(rows()); }) && isFirstChange)
        return closeCell();
    // An entry taken from the list is stored at once; one found by typing, when the cell is left.
    if (open_ && open_->wasDroppedDown() && leaveForAnotherCell())
        visit_ = Visit{rows().key(), column_};
}

void View::toggle()
{
    act([this] {
        const ShownColumn& column = currentColumn();
        Value value = column.valueIn(rows().record()).empty();
        rows().lock();
        if (column.accept && !column.accept(value))
            return;
        write(value);
        // Both run at once, because hasWorkOnLeaving() leaves check boxes out.
        run(column.onChange);
        run(column.onLeave);
    });
}

// Looks for a visible column beside `from`, which is not itself considered: from -1 going +1 gives
// the first, from columnCount() going -1 the last. The result is -1 when there is none.
int View::nextColumn(int from, int direction) const
{
    for (int column = from + direction; column >= 0 && column < model_->columnCount(); column += direction)
        if (!isColumnHidden(column))
            return column;
    return -1;
}

/// Check boxes are stops only in a row that is typed into, so that Tab leaves a list that is merely ticked.
QModelIndex View::nextStop(int from, int direction) const
{
    const int start = hasRow() ? rows().position() : -1;
    for (int row = start; row >= 0 && row < rows().count() && std::abs(row - start) < rowsSearched; row += direction) {
        std::vector<int> stops;
        for (int column = nextColumn(edge(direction), direction); column >= 0; column = nextColumn(column, direction))
            if (model_->index(row, column).flags().testFlag(Qt::ItemIsEditable))
                stops.push_back(column);
        // all_of() is true of an empty list too, so a row without stops is passed over as well.
        if (std::ranges::all_of(stops, [this](int column) { return model_->column(column).isCheck(); }))
            continue;
        // In the starting row a stop must lie beyond `from`. With from 2 and direction -1, column
        // 1 gives (1 - 2) * -1 = 1 and is taken, while column 3 gives -1 and is not.
        for (const int column : stops)
            if (row != start || (column - from) * direction > 0)
                return model_->index(row, column);
    }
    return {};
}

} // namespace talvs::grid
