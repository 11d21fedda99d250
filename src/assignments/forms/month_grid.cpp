/*
 * Draws a month as a grid of whole weeks and turns mouse and key input into a selection of days.
 * Input ends in goTo(), selectRunTo() or toggle(), which change the cursor, the anchor and the
 * selected set together, so that all of them stay in the month on show. That month is stored
 * nowhere else: it is the one the cursor lies in. Turning it drops the marks and runs onTurn,
 * whose handler is to supply new ones through setMarks(). Screen and paper share the same
 * painting, and cellIn() gives the geometry for both painting and hit testing.
 */
#include "assignments/forms/month_grid.h"

#include "assignments/forms/calendar_look.h"
#include "platform/forms/theme.h"

namespace talvs::assignments {
namespace {

constexpr int daysPerWeek = 7;
constexpr qreal headingHeight = 28;
constexpr qreal numberHeight = 26;
const QColor markInk(128, 0, 255);

// weeks(), cellIn() and dayAt() rely on the weekday numbers running from 0 in the left column to 6
// for Saturday.
int columnOf(Date day)
{
    return static_cast<int>(day.weekday());
}

// Zero stands for a key that is not an arrow, and keyPressEvent() tests for it.
int daysMovedBy(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
        return -daysPerWeek;
    case Qt::Key_Down:
        return daysPerWeek;
    default:
        return 0;
    }
}

} // namespace

MonthGrid::MonthGrid(Date day, Date today, std::array<QString, 2> captions)
    : today_(today), cursor_(day), anchor_(day), selected_{day}, captions_(std::move(captions))
{
    setAccessibleName("Month");
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize MonthGrid::sizeHint() const
{
    return {910, 530};
}

QSize MonthGrid::minimumSizeHint() const
{
    return {840, 440};
}

void MonthGrid::goTo(Date day)
{
    // Has to be asked before the cursor moves, because isInMonth() compares with the cursor's
    // month.
    const bool turned = !isInMonth(day);
    cursor_ = anchor_ = day;
    selected_ = {day};
    update();
    if (!turned)
        return;
    // The old month's marks go first, so none linger if the handler sets no new ones. The handler
    // runs last, when currentDay() already gives the new day.
    marks_.clear();
    if (onTurn)
        onTurn();
}

void MonthGrid::setMarks(std::map<Date, Mark> marks)
{
    marks_ = std::move(marks);
    update();
}

void MonthGrid::selectRunTo(Date day)
{
    // The run stops at the ends of the month, and the anchor stays put. With the anchor on the
    // 10th, a move to the 7th selects the 7th to the 10th, and a later one to the 12th selects the
    // 10th to the 12th. Days toggled earlier are dropped.
    cursor_ = std::clamp(day, cursor_.firstOfMonth(), cursor_.lastOfMonth());
    selected_.clear();
    for (Date each = std::min(anchor_, cursor_); each <= std::max(anchor_, cursor_); each += 1)
        selected_.insert(each);
    update();
}

void MonthGrid::toggle(Date day)
{
    cursor_ = anchor_ = day;
    // Removing the last selected day leaves the set empty, and currentDay() then falls back on the
    // cursor.
    if (!selected_.erase(day))
        selected_.insert(day);
    update();
}

void MonthGrid::mousePressEvent(QMouseEvent* event)
{
    // Cleared before the early return, so that a press with another button or on the headings ends
    // a drag too.
    dragging_ = false;
    if (event->button() != Qt::LeftButton || event->position().y() < headingHeight)
        return;
    const Date day = dayAt(event->position());
    // Shift on a day of a neighbouring month selects up to the end of this one. Ctrl on such a day
    // is treated as a plain click and turns the month.
    if (event->modifiers() & Qt::ShiftModifier) {
        selectRunTo(day);
    } else if (event->modifiers() & Qt::ControlModifier && isInMonth(day)) {
        toggle(day);
    } else {
        // Once the month has turned, another day lies under the pointer.
        dragging_ = isInMonth(day);
        goTo(day);
    }
}

void MonthGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click may have turned the month, and brought another day under the pointer: this one does nothing.
    event->accept();
}

void MonthGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ && event->buttons() & Qt::LeftButton)
        selectRunTo(dayAt(event->position()));
}

void MonthGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int step = daysMovedBy(key);
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        goTo(cursor_.plusMonths(key == Qt::Key_PageUp ? -1 : 1));
    } else if (key == Qt::Key_Space) {
        toggle(cursor_);
    } else if (step == 0) {
        // The base class ignores the key, which lets the parent widget have it.
        QWidget::keyPressEvent(event);
    } else if (event->modifiers() & Qt::ShiftModifier) {
        selectRunTo(cursor_ + step);
    } else if (!(event->modifiers() & Qt::ControlModifier)) {
        goTo(cursor_ + step);
    } else if (isInMonth(cursor_ + step)) {
        // Ctrl with an arrow moves the cursor alone. The selection and the anchor stay, so the
        // space bar can then toggle a distant day.
        cursor_ += step;
        update();
    }
}

// If the 1st is in column 3, the range starts three days earlier. A month of 31 days then ends in
// column 5, so one day is added, which makes 35 days or five rows.
DateRange MonthGrid::weeks() const
{
    const Date first = cursor_.firstOfMonth();
    const Date last = cursor_.lastOfMonth();
    return {first - columnOf(first), last + (daysPerWeek - 1 - columnOf(last))};
}

QRectF MonthGrid::cellIn(const QRectF& box, Date day) const
{
    const DateRange shown = weeks();
    const int rows = (shown.last - shown.first) / daysPerWeek + 1;
    const int row = (day - shown.first) / daysPerWeek;
    // Edges fall on whole units, so that the rules between days are sharp.
    const auto x = [&](int column) { return std::round(box.left() + (box.width() - 1) * column / daysPerWeek); };
    const auto y = [&](int line) {
        return std::round(box.top() + headingHeight + (box.height() - 1 - headingHeight) * line / rows);
    };
    return {QPointF(x(columnOf(day)), y(row)), QPointF(x(columnOf(day) + 1), y(row + 1))};
}

/// The nearest day, for a point outside them all.
Date MonthGrid::dayAt(QPointF point) const
{
    const DateRange shown = weeks();
    Date day = shown.first;
    // Goes down week by week and then across. A point on a shared edge belongs to the later day,
    // and the loops stop at the last week and at Saturday.
    while (day + daysPerWeek <= shown.last && point.y() >= cellOf(day).bottom())
        day += daysPerWeek;
    while (day.weekday() != Weekday::Saturday && point.x() >= cellOf(day).right())
        day += 1;
    return day;
}

void MonthGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintMonth(painter, rect(), Medium::Screen);
}

void MonthGrid::paintForPaper(QPainter& painter, const QRectF& box) const
{
    constexpr qreal nameHeight = 34;
    painter.setFont(calendarFont(20, true));
    painter.setPen(inkOf(Tone::Normal));
    painter.drawText(box, Qt::AlignTop | Qt::AlignLeft, toQt(cursor_.text("MMMM yyyy")));
    paintMonth(painter, box.adjusted(0, nameHeight, 0, 0), Medium::Paper);
}

void MonthGrid::paintMonth(QPainter& painter, const QRectF& box, Medium medium) const
{
    const DateRange shown = weeks();
    painter.setFont(calendarFont(12, true));
    // The first week supplies the columns and names for the headings.
    for (Date day = shown.first; day < shown.first + daysPerWeek; day += 1) {
        const QRectF cell = cellIn(box, day);
        const QRectF heading(cell.left(), box.top(), cell.width(), headingHeight);
        painter.fillRect(heading, washOf(Tone::Muted));
        painter.setPen(ruleColour());
        painter.drawRect(heading);
        painter.setPen(inkOf(Tone::Muted));
        painter.drawText(heading, Qt::AlignCenter, toQt(day.weekdayName()));
    }
    for (Date day = shown.first; day <= shown.last; day += 1)
        paintDay(painter, cellIn(box, day), day, medium);
}

void MonthGrid::paintDay(QPainter& painter, const QRectF& cell, Date day, Medium medium) const
{
    const bool onScreen = medium == Medium::Screen;
    const bool selected = onScreen && selected_.contains(day);
    const QBrush ground = isInMonth(day) ? palette().base() : palette().alternateBase();
    painter.fillRect(cell, selected ? washOf(Tone::Accent) : ground);
    painter.setPen(ruleColour());
    painter.drawRect(cell);

    // The settings below must not reach the next cell, whose rules are drawn without antialiasing
    // and whose drawRect() would fill with a leftover brush.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF number(cell.left() + 5, cell.top() + 3, numberHeight - 4, numberHeight - 4);
    const bool isToday = onScreen && day == today_;
    if (isToday) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(inkOf(Tone::Accent));
        painter.drawEllipse(number);
    }
    const QColor ink = isInMonth(day) ? inkOf(Tone::Normal) : inkOf(Tone::Muted).lighter(160);
    painter.setFont(calendarFont(12, isInMonth(day)));
    painter.setPen(isToday ? QColor(Qt::white) : ink);
    painter.drawText(number, Qt::AlignCenter, QString::number(day.day()));

    // The half units put the card's edges between whole ones, where an antialiased line one unit
    // wide stays sharp.
    if (const auto mark = marks_.find(day); mark != marks_.end())
        paintMark(painter, cell.adjusted(5.5, numberHeight + 1.5, -4.5, -4.5), mark->second);

    const bool hasCursor = onScreen && day == cursor_ && hasFocus();
    if (selected || hasCursor) {
        // The day that currentDay() names gets the thicker outline: with the 5th to the 7th
        // selected, that is the 5th. A cursor on an unselected day is dashed.
        const int weight = selected && day == currentDay() ? 2 : 1;
        painter.setPen(QPen(inkOf(Tone::Accent), weight, selected ? Qt::SolidLine : Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(cell.adjusted(2, 2, -1, -1), 3, 3);
    }
    painter.restore();
}

void MonthGrid::paintMark(QPainter& painter, const QRectF& card, const Mark& mark) const
{
    paintCard(painter, card, mark.colour);

    const QString text = toQt(mark.text);
    const QPointF middle = card.center() + QPointF(-1, 0);
    painter.setFont(calendarFont(14, true));
    const QFontMetricsF metrics(painter.font());
    const qreal half = metrics.horizontalAdvance(text) / 2;
    painter.setPen(markInk);
    painter.drawText(QPointF(middle.x() - half, middle.y()), text);

    // Each caption is centred below its own number. In a text 60 wide whose first word is 10 wide
    // and last word 20, the centres lie 25 left and 20 right of the middle. The widths must come
    // from the larger font, measured before the font changes.
    const std::array centres{middle.x() - half + metrics.horizontalAdvance(text.section(' ', 0, 0)) / 2,
                             middle.x() + half - metrics.horizontalAdvance(text.section(' ', -1)) / 2};
    painter.setFont(calendarFont(10));
    painter.setPen(inkOf(Tone::Muted));
    for (std::size_t side = 0; side < centres.size(); ++side) {
        const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(captions_[side]);
        painter.drawText(QPointF(centres[side] - width / 2, middle.y() + 12), captions_[side]);
    }
}

} // namespace talvs::assignments
