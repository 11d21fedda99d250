/*
 * Draws a clickable calendar and reports the day a user picks. setDays() stores the chosen day,
 * the first cell's date and the marked days. Captions, tips, colours and painting are all worked
 * out from these three, by way of the cell number. Mouse and keyboard handlers leave that state
 * alone: they pass the wanted day to onChoose, and the owner has to call setDays() for the map to
 * move.
 */
#include "callbacks/forms/month_map.h"

#include "platform/core/text.h"
#include "platform/forms/item.h"
#include "platform/forms/theme.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

namespace talvs::callbacks {
namespace {

constexpr int daysPerWeek = 7;
constexpr int weeks = 6;
constexpr int headingHeight = 24;
const std::array<const char*, daysPerWeek> weekdayHeads{"Sun", "Mon", "Tue", "Wed", "Thr", "Fri", "Sat"};

// The ground of a cell. Yellow figures need a dark one, and the chosen day stands out on a pale one of its colour.
const QColor plainGround{250, 250, 252};
// Days outside the chosen month, unless they are marked.
const QColor otherGround{226, 228, 234};
const QColor markedGround{44, 52, 96};
const QColor chosenGround{255, 226, 226};
const QColor gridLine{170, 174, 186};

} // namespace

// Steps back by the weekday number, which counts from Sunday as 0. March 1, 2021 is a Monday, so
// one day back gives February 28. A month that starts on a Sunday begins in cell 1.
Date firstOfMap(Date day)
{
    const Date first = day.firstOfMonth();
    return first - static_cast<int>(first.weekday());
}

std::string longDate(Date day)
{
    if (day.empty())
        return {};
    return day.weekdayName() + " -- " + day.monthName() + " " + paddedLeft(std::to_string(day.day()), 2) + ", " +
           std::to_string(day.year());
}

MonthMap::MonthMap()
{
    setAccessibleName("Month map");
    // Takes focus by Tab as well as by click; without focus keyPressEvent() gets no keys.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
}

void MonthMap::setDays(Date chosen, std::set<Date> marked)
{
    chosen_ = chosen;
    // Has to follow the chosen day, because dateOf() counts each cell from here.
    first_ = firstOfMap(chosen);
    marked_ = std::move(marked);
    update();
}

QString MonthMap::captionOf(int cell) const
{
    return toQt(paddedLeft(std::to_string(dateOf(cell).day()), 2));
}

QString MonthMap::tipOf(int cell) const
{
    return toQt(dateOf(cell).text("MM/dd/yyyy"));
}

// The order of the tests decides: a chosen day that is also marked stays dark red, while a marked
// day of a neighbouring month still turns yellow. paintEvent() picks the grounds in the same
// order, so figures and ground must be changed together.
QColor MonthMap::colourOf(int cell) const
{
    const Date day = dateOf(cell);
    if (inMonth(day) && day == chosen_)
        return map_colour::chosen;
    if (marked_.contains(day))
        return map_colour::marked;
    return inMonth(day) ? map_colour::ownMonth : map_colour::otherMonth;
}

bool MonthMap::isBold(int cell) const
{
    return inMonth(dateOf(cell));
}

// Whole-pixel division: at 360 by 260 a cell is 51 by 39, and cell 9 (index 8, column 1, row 1)
// starts at 51, 63. The 3 pixels left over at the right and 2 at the bottom belong to no cell.
QRect MonthMap::rectOf(int cell) const
{
    const int index = cell - 1;
    const int width = this->width() / daysPerWeek;
    const int height = (this->height() - headingHeight) / weeks;
    return {index % daysPerWeek * width, headingHeight + index / daysPerWeek * height, width, height};
}

int MonthMap::cellAt(QPoint point) const
{
    for (int cell = 1; cell <= mapCells; ++cell) {
        if (rectOf(cell).contains(point))
            return cell;
    }
    // Zero stands for the heading or the leftover edge; callers test it as false.
    return 0;
}

QSize MonthMap::sizeHint() const
{
    return {360, 260};
}

QSize MonthMap::minimumSizeHint() const
{
    return {280, 200};
}

bool MonthMap::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Passing the cell's rectangle makes Qt drop the tip once the pointer leaves that cell.
        if (const int cell = cellAt(help->pos()))
            QToolTip::showText(help->globalPos(), tipOf(cell), this, rectOf(cell));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void MonthMap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = this->font();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const int width = this->width() / daysPerWeek;
    for (int column = 0; column < daysPerWeek; ++column)
        painter.drawText(QRect(column * width, 0, width, headingHeight), Qt::AlignCenter, weekdayHeads[column]);

    QFont figures = font;
    // Half the cell height, held between 12 and 20 pixels: a 39-pixel cell gives 19.
    figures.setPixelSize(std::clamp(rectOf(1).height() / 2, 12, 20));
    for (int cell = 1; cell <= mapCells; ++cell) {
        const Date day = dateOf(cell);
        const QRect box = rectOf(cell).adjusted(1, 1, -1, -1);
        QColor ground = inMonth(day) ? plainGround : otherGround;
        if (day == chosen_)
            ground = chosenGround;
        else if (marked_.contains(day))
            ground = markedGround;
        painter.fillRect(box, ground);
        painter.setPen(day == chosen_ ? QPen(map_colour::chosen, 2) : QPen(gridLine, 1));
        painter.drawRect(box);
        figures.setBold(isBold(cell));
        painter.setFont(figures);
        painter.setPen(colourOf(cell));
        painter.drawText(box, Qt::AlignCenter, captionOf(cell));
    }
    if (hasFocus()) {
        QPen focus(palette().color(QPalette::Highlight), 1, Qt::DotLine);
        painter.setPen(focus);
        // Day difference plus one, since cells count from 1: March 1 less February 28 is 1, hence
        // cell 2.
        const int chosenCell = chosen_ - first_ + 1;
        if (chosenCell >= 1 && chosenCell <= mapCells)
            painter.drawRect(rectOf(chosenCell).adjusted(4, 4, -5, -5));
    }
}

void MonthMap::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    // An unset onChoose has to be tested, as calling an empty std::function throws.
    if (const int cell = cellAt(event->pos()); cell && event->button() == Qt::LeftButton && onChoose)
        onChoose(dateOf(cell));
}

// Overridden because QWidget's own handler passes a double click on to mousePressEvent(), which
// would choose again.
void MonthMap::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click may have brought another month in, and another day under the pointer: this one does nothing.
    event->accept();
}

void MonthMap::keyPressEvent(QKeyEvent* event)
{
    Date day;
    switch (event->key()) {
    case Qt::Key_Left:
        day = chosen_ - 1;
        break;
    case Qt::Key_Right:
        day = chosen_ + 1;
        break;
    case Qt::Key_Up:
        day = chosen_ - daysPerWeek;
        break;
    case Qt::Key_Down:
        day = chosen_ + daysPerWeek;
        break;
    case Qt::Key_PageUp:
        day = chosen_.plusMonths(-1);
        break;
    case Qt::Key_PageDown:
        day = chosen_.plusMonths(1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // With no day chosen there is nothing to count from, so the computed day is dropped.
    if (onChoose && !chosen_.empty())
        onChoose(day);
}

} // namespace talvs::callbacks
