/*
 * Turns keys and mouse events into moves, edits and actions. Tab is caught in event(), the keys of
 * an open box in eventFilter(), and the rest in keyPressEvent(). Moves end in goTo() or
 * enterCell(), after the cell being left has been stored, and a refused entry stops them. A press
 * makes its cell current and may open it; otherwise the release carries out the click. Actions on
 * a cell run through runOnCell(), which stores an open cell first.
 */
#include "platform/forms/grid/view.h"

#include <QApplication>

namespace talvs::grid {
namespace {

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

/// +1 for Tab, -1 for Shift+Tab, otherwise 0.
int tabDirection(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab)
        return 0;
    return key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier) ? -1 : +1;
}

bool isTyping(const QKeyEvent& key)
{
    // Control and Alt together are AltGr, which types.
    const bool isCommand = key.modifiers().testFlag(Qt::ControlModifier) != key.modifiers().testFlag(Qt::AltModifier);
    // Ctrl+C has one of the two modifiers and is a command; a plain letter has neither and AltGr
    // has both, so they type. Escape carries text as well, but a control character, which
    // isPrint() turns down.
    return !isCommand && !key.text().isEmpty() && key.text().front().isPrint();
}

} // namespace

bool View::event(QEvent* event)
{
    // Tab has to be caught here, because QWidget::event() would use it to move the focus before
    // keyPressEvent() sees it.
    if (event->type() == QEvent::KeyPress && model_->cursor()) {
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (const int direction = tabDirection(key)) {
            if (key.modifiers().testFlag(Qt::ControlModifier))
                focusNextPrevChild(direction > 0);
            else
                advance(direction, true);
            return true;
        }
    }
    return QTableView::event(event);
}

/// The keys of the open cell that are the grid's.
bool View::eventFilter(QObject* watched, QEvent* event)
{
    if (!open_ || watched != open_->box() || event->type() != QEvent::KeyPress)
        return QTableView::eventFilter(watched, event);
    auto& key = static_cast<QKeyEvent&>(*event);
    // Left, Right, Home and End are not among these, so they stay with the box and move its text
    // cursor.
    const bool isVertical = QList{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}.contains(key.key());
    if (key.key() == Qt::Key_Escape) {
        // The typing is dropped and the visit ends, so no rule is asked. The key is used up and
        // does not reach the form.
        closeCell();
        visit_.reset();
    } else if (tabDirection(key)) {
        View::event(event);
    } else if (isEnter(key) && !(key.modifiers().testFlag(Qt::ShiftModifier) && open_->takesArrows())) {
        // Shift+Enter does not come here when the box takes the arrow keys itself; it is left to
        // the box.
        advance(+1, false);
    } else if (isVertical && !open_->takesArrows()) {
        navigate(key);
    } else {
        return false;
    }
    return true;
}

void View::keyPressEvent(QKeyEvent* event)
{
    // What an open cell does not want goes on to the form.
    if (open_ || !model_->cursor())
        return event->ignore();
    const bool canOpen = isEditableHere() && !currentColumn().isCheck();
    const bool dropsDown = event->keyCombination() == (Qt::ALT | Qt::Key_Down) && currentColumn().choices;
    const bool erases = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (canOpen && (event->key() == Qt::Key_F2 || dropsDown)) {
        if (act([this] { openCell(); }) && open_)
            open_->amend();
    } else if (canOpen && (isTyping(*event) || erases || event->matches(QKeySequence::Paste))) {
        // The key that opened the cell is sent on to its box, or the first character typed would
        // be lost. open_ is tested too, since the cell may be closed again by then.
        if (act([this] { openCell(); }) && open_)
            QCoreApplication::sendEvent(open_->box(), event);
        // Accepted even when the cell could not be opened, so that the form does not act on the
        // key.
        event->accept();
    } else if (event->matches(QKeySequence::Copy)) {
        QTableView::keyPressEvent(event);
    } else if (isEnter(*event)) {
        pressEnter();
    } else if (isTyping(*event)) {
        type(*event);
    } else if (!navigate(*event)) {
        event->ignore();
    }
}

bool View::navigate(const QKeyEvent& key)
{
    const int last = rows().count() - 1;
    // A grid without rows has no row to measure.
    const int height = last >= 0 ? rowHeight(0) : 0;
    // A page keeps one row of the old view in sight: a viewport of 200 with rows of 20 gives 200 /
    // 20 - 1 = 9. At least one row is moved, however low the viewport.
    const int page = height > 0 ? std::max(1, viewport()->height() / height - 1) : 1;
    // Home and End go to the first or last row here; in an editable cell without Control they go
    // to the first or last column.
    const bool wholeGrid = key.modifiers().testFlag(Qt::ControlModifier) || !isEditableHere();
    int row = rows().position();
    int column = column_;
    switch (key.key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_PageUp:
        row -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // At the edge this gives -1, and the test of `column` further down then makes no move.
        column = nextColumn(column_, key.key() == Qt::Key_Left ? -1 : +1);
        break;
    case Qt::Key_Home:
        wholeGrid ? row = 0 : column = nextColumn(-1, +1);
        break;
    case Qt::Key_End:
        wholeGrid ? row = last : column = nextColumn(model_->columnCount(), -1);
        break;
    default:
        return false;
    }
    typedAhead_.clear();
    if (key.key() == Qt::Key_Down && row > last && model_->options().growsAtEnd && model_->cursor()) {
        // The present cell is stored before a row is added; if it is refused, there is no new row.
        if (!leaveForAnotherCell())
            return true;
        act([this] { model_->cursor()->appendBlank(); });
        const int added = rows().position();
        if (added >= 0)
            goTo(added, std::max(column_, 0));
        return true;
    }
    // Without rows `last` is -1, so the target becomes 0 and goTo() refuses it. std::clamp() would
    // not do, as it needs its lower bound not to exceed the upper.
    const int target = std::max(0, std::min(row, last));
    // Up in the first row, for example, has nowhere to go, and goTo() would return at once with
    // the cell still open. It is stored and closed instead.
    if (open_ && target == rows().position())
        leaveForAnotherCell();
    else if (column >= 0)
        goTo(target, column);
    return true;
}

void View::advance(int direction, bool mayLeaveGrid)
{
    // The next row is the one that the user sees there now, wherever storing this cell may sort its own.
    const RowId from = rows().key();
    const QModelIndex foreseen = nextStop(column_, direction);
    const RowId nextRow = foreseen.isValid() ? rows().keyAt(foreseen.row()) : from;
    if (!leaveForAnotherCell())
        return;
    // A rule may have made other cells editable, or gone to another row, which is then begun at its edge.
    const bool stayed = rows().key() == from;
    const QModelIndex stop = nextStop(stayed ? column_ : edge(direction), direction);
    // Say the next stop was in row B, and storing sorts row A down beside E: the user still goes
    // to B. A further stop in A itself, perhaps made editable by the rule, comes first, since
    // `stop` then lies in the current row.
    if (stayed && nextRow != from && stop.row() != rows().position())
        enterCell(nextRow, foreseen.column());
    else if (stop.isValid())
        enterCell(rows().keyAt(stop.row()), stop.column());
    else if (mayLeaveGrid)
        focusNextPrevChild(direction > 0);
}

void View::pressEnter()
{
    const ShownColumn& column = currentColumn();
    const Action& opens = column.onDoubleClick ? column.onDoubleClick : model_->options().onDoubleClick;
    // A check box with no stop after it falls through, so in a list that is merely ticked Enter
    // runs the double-click action if there is one.
    if (isEditableHere() && (!column.isCheck() || nextStop(column_, +1).isValid()))
        advance(+1, false);
    else if (column.isButton)
        click();
    else if (opens)
        runOnCell(opens);
    else
        advance(+1, true);
}

void View::type(const QKeyEvent& key)
{
    // A pause longer than the typing speed, which the log-in sets, starts a new search.
    if (!sinceTyped_.isValid() || sinceTyped_.hasExpired(QApplication::keyboardInputInterval()))
        typedAhead_.clear();
    // A space within a search belongs to the text sought; only at its beginning does it click. The
    // loop stops moving once goTo() has made a check column current, as its own condition then
    // fails.
    if (key.key() == Qt::Key_Space && typedAhead_.empty()) {
        // In a list that is ticked, the space bar ticks from whichever column.
        for (int column = 0; hasRow() && column < model_->columnCount(); ++column)
            if (!currentColumn().onClick && !currentColumn().isCheck() && model_->column(column).isCheck() &&
                !isColumnHidden(column) && model_->isEditable(rows().record(), column))
                goTo(rows().position(), column);
        return click();
    }
    typedAhead_ += key.text().toStdString();
    if (leaveForAnotherCell())
        act([this] { findRow(typedAhead_); });
    // Started after the search, so that a slow one does not count as a pause in the typing.
    sinceTyped_.start();
}

void View::click()
{
    const ShownColumn& column = currentColumn();
    // The column's own action comes before ticking, and ticking before the grid's action.
    if (column.onClick)
        runOnCell(column.onClick);
    else if (column.isCheck() && isEditableHere())
        toggle();
    else
        runOnCell(model_->options().onClick);
}

void View::runOnCell(const Action& action)
{
    if (action && hasRow() && model_->isEnabled(rows().record(), column_) && (!open_ || leaveForAnotherCell()))
        form_.act(currentColumn().heading(), action);
}

void View::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->pos());
    // Noted with `place` before goTo(), which changes the visit and may sort or scroll the rows.
    const bool wasHere = visit_ && cell == currentIndex();
    const QRect place = visualRect(cell);
    clickPending_ = false;
    pressed_.reset();
    if (!cell.isValid()) {
        leaveForAnotherCell();
        return;
    }
    typedAhead_.clear();
    // A press of another button has made the cell current by now, which contextMenuEvent() relies
    // on.
    if (!goTo(cell.row(), cell.column()) || event->button() != Qt::LeftButton)
        return;
    pressed_ = Press{rows().key(), column_, place, event->timestamp()};
    const ShownColumn& column = currentColumn();
    // The first click enters the cell, and another one opens it. Columns with actions of their own
    // are left out, so that the click remains theirs.
    if (wasHere && isEditableHere() && !column.isCheck() && !column.onClick && !column.onDoubleClick) {
        if (act([this] { openCell(); }) && open_ && column.choices)
            open_->amend();
    } else {
        clickPending_ = true;
    }
}

// The row is compared by key and the pointer with the old rectangle, so a click counts neither
// when the rows have been sorted beneath the pointer nor when it was dragged off the cell.
bool View::onPressedCell(const QMouseEvent& event) const
{
    return pressed_ && hasRow() && rows().key() == pressed_->row && column_ == pressed_->column &&
           pressed_->place.contains(event.pos());
}

void View::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is cleared even when the release falls elsewhere, so the click cannot be carried
    // out later.
    if (std::exchange(clickPending_, false) && onPressedCell(*event))
        click();
}

void View::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click of the two may not have reached the grid, when a box that would not be left kept it.
    const bool isSecondClick =
        pressed_ && event->timestamp() - pressed_->moment < static_cast<quint64>(QApplication::doubleClickInterval());
    if (event->button() != Qt::LeftButton || !isSecondClick || !onPressedCell(*event))
        return mousePressEvent(event);
    // Where a column has a click action but none for the double click, the first click has run it
    // and the second must not repeat it. An editable check box is likewise ticked once, not twice.
    const ShownColumn& column = currentColumn();
    if (column.onDoubleClick)
        runOnCell(column.onDoubleClick);
    else if (column.onClick)
        return;
    else if (!isEditableHere())
        runOnCell(model_->options().onDoubleClick);
    else if (!column.isCheck() && act([this] { openCell(); }) && open_ && column.choices)
        open_->amend();
}

void View::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    // Below the last row, or in a grid without rows, the grid's own right click answers if it is told to.
    if (byKey ? !hasRow() : !indexAt(event->pos()).isValid()) {
        if (const Action& own = model_->options().onRightClickOffRows; own && (!open_ || leaveForAnotherCell()))
            form_.act("right click", own);
        return;
    }
    // The press that came before has made the cell current, unless a rule stood in the way.
    if (byKey || (indexAt(event->pos()) == currentIndex() && visit_))
        runOnCell(currentColumn().onRightClick);
}

} // namespace talvs::grid
