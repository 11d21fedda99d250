/*
 * Draws a day as a grid of hours with a column for each appointment, and lets mouse and keys
 * change the times. Scale turns minutes and columns into coordinates for painting, hit testing and
 * dragging alike; on screen its first minute is the scroll bar's value. A drag or a key passes the
 * selected appointment through moved(), which keeps the times within their limits, and puts the
 * result into appointments_. A finished change goes out through onRetime, and setAppointments
 * replaces the list and ends both selection and drag.
 */
#include "assignments/forms/day_board.h"

#include "assignments/forms/calendar_look.h"
#include "platform/core/text.h"
#include "platform/forms/theme.h"

#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

namespace talvs::assignments {
namespace {

using Appointment = DayBoard::Appointment;

constexpr qreal hoursWidth = 64;
constexpr qreal headingHeight = 30;
constexpr qreal lineHeight = 16;
constexpr qreal edgeReach = 6; // how near an edge the pointer takes hold of it

std::string clockText(int minute, std::string_view pattern)
{
    // The date is a mere carrier: minutes beyond a day roll over, so 1470 comes out as 12:30 AM.
    return DateTime(Date(2000, 1, 1)).plusMinutes(minute).text(pattern);
}

std::string timesOf(const Appointment& appointment)
{
    // An end at exactly midnight, 1440, does not count as the next day.
    return clockText(appointment.start, "h:mm AP") + " – " + clockText(appointment.end, "h:mm AP") +
           (appointment.end > minutesPerDay ? " next day" : "");
}

std::string paragraphOf(const Appointment& appointment)
{
    return appointment.heading + "  " + timesOf(appointment) + "\n" + joinedFilled(appointment.lines, "\n");
}

void writeLine(QPainter& painter, const QRectF& box, const std::string& text, Qt::Alignment alignment = Qt::AlignLeft)
{
    painter.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter),
                     painter.fontMetrics().elidedText(toQt(text), Qt::ElideRight, static_cast<int>(box.width())));
}

/// The text stays in sight below `top` while the start of the appointment is scrolled away.
void paintAppointment(QPainter& painter, const QRectF& box, qreal top, const Appointment& appointment, bool selected)
{
    paintCard(painter, box, appointment.colour);
    painter.save();
    if (selected) {
        // Drawn before the box becomes the clip, because the two handles stand out 2.5 beyond its
        // edges and would be cut in half.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(inkOf(Tone::Accent), 2));
        painter.drawRoundedRect(box, 4, 4);
        painter.setBrush(Qt::white);
        for (const qreal edge : {box.top(), box.bottom()})
            painter.drawRoundedRect(QRectF(box.center().x() - 12, edge - 2.5, 24, 5), 2.5, 2.5);
    }
    painter.setClipRect(box, Qt::IntersectClip);
    QRectF line(box.left() + 12, std::max(box.top(), top) + 4, box.width() - 16, lineHeight);
    painter.setPen(inkOf(Tone::Normal));
    painter.setFont(calendarFont(12, true));
    writeLine(painter, line, timesOf(appointment));
    painter.setFont(calendarFont(12));
    for (const std::string& text : appointment.lines) {
        line.translate(0, lineHeight);
        // A line that does not fit whole is left out. In the lowest box, 22 high, the next line
        // would end at 36, so the times stand alone.
        if (line.bottom() <= box.bottom())
            writeLine(painter, line, text);
    }
    painter.restore();
}

} // namespace

// A snapshot of one surface: scrolling, resizing or another slot size makes it stale, so
// screenScale() builds a new one on each call. `minutes` must not be zero, as y() divides by it.
struct DayBoard::Scale {
    QRectF surface;
    qreal firstMinute; // at the top, just below the headings
    qreal minutes;     // in sight
    int columns;

    QRectF body() const { return surface.adjusted(hoursWidth, headingHeight, 0, 0); }
    qreal y(qreal minute) const
    {
        // With 420 minutes from 480 on and a body 840 high that starts at 30, minute 510 lies at
        // 30 + 30 * 840 / 420 = 90.
        return std::round(body().top() + (minute - firstMinute) * body().height() / minutes);
    }
    qreal minuteAt(qreal y) const { return firstMinute + (y - body().top()) * minutes / body().height(); }
    // The right edge of a column is x(column + 1), so `column` may equal `columns`. An empty board
    // counts as one column, which avoids a division by zero.
    qreal x(int column) const { return std::round(body().left() + body().width() * column / std::max(columns, 1)); }

    /// Never too low for its times to be read.
    QRectF boxOf(const Appointment& appointment, int column) const
    {
        const qreal top = y(appointment.start) + 1.5;
        // At one pixel a minute, 15 minutes would leave 12 pixels; the box gets 22 and reaches
        // below its real end. With 6 taken by the grip at either edge, 10 remain to seize the
        // whole.
        const qreal bottom = std::max(y(appointment.drawnEnd()) - 1.5, top + lineHeight + 6);
        return {QPointF(x(column) + 6.5, top), QPointF(x(column + 1) - 6.5, bottom)};
    }
};

DayBoard::DayBoard()
{
    setAccessibleName("Day");
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    setMinimumSize(280, 360);
    fitScrollBar();
}

QSize DayBoard::sizeHint() const
{
    return {320, 540};
}

void DayBoard::setAppointments(std::vector<Appointment> appointments)
{
    appointments_ = std::move(appointments);
    selected_ = -1;
    // A drag left running would write its old appointment into the new list at column -1 on the
    // next move of the mouse.
    drag_ = {};
    viewport()->update();
}

void DayBoard::select(int column)
{
    // Column -1 clears the selection, and onSelect runs then too, as it does when the same column
    // is selected again.
    selected_ = column;
    if (column >= 0 && !boxOf(column).intersects(screenScale().body()))
        verticalScrollBar()->setValue(appointments_[column].start);
    viewport()->update();
    if (onSelect)
        onSelect();
}

void DayBoard::setSlotMinutes(int minutes)
{
    // Must be above zero, or the loop in paintHours() would not end. The number of slots in sight
    // stays, so smaller slots show fewer hours.
    slotMinutes_ = minutes;
    fitScrollBar();
}

void DayBoard::setSlotsInView(int count)
{
    slotsInView_ = count;
    fitScrollBar();
}

void DayBoard::scrollToEarliest()
{
    if (!appointments_.empty())
        verticalScrollBar()->setValue(std::ranges::min(appointments_, {}, &Appointment::start).start);
}

/// The scroll bar counts minutes.
void DayBoard::fitScrollBar()
{
    // With 14 slots of 30 minutes the range is 0 to 1470 - 420 = 1050, so the last position shows
    // 5:30 PM to half past midnight.
    const int inSight = slotsInView_ * slotMinutes_;
    verticalScrollBar()->setRange(0, lastMinute - inSight);
    verticalScrollBar()->setSingleStep(slotMinutes_);
    verticalScrollBar()->setPageStep(inSight);
    viewport()->update();
}

DayBoard::Scale DayBoard::screenScale() const
{
    return {viewport()->rect(), static_cast<qreal>(verticalScrollBar()->value()),
            static_cast<qreal>(slotsInView_ * slotMinutes_), static_cast<int>(appointments_.size())};
}

QRectF DayBoard::boxOf(int column) const
{
    return screenScale().boxOf(appointments_.at(column), column);
}

std::pair<int, DayBoard::Grip> DayBoard::gripAt(QPointF point) const
{
    for (int column = 0; column < std::ssize(appointments_); ++column) {
        const QRectF box = boxOf(column);
        if (point.x() < box.left() || point.x() > box.right())
            continue;
        // Comes before the edges, because an appointment scrolled up lies hidden behind the
        // headings. A heading selects its column but starts no drag.
        if (point.y() < headingHeight)
            return {column, Grip::None};
        if (std::abs(point.y() - box.bottom()) <= edgeReach)
            return {column, Grip::End};
        if (std::abs(point.y() - box.top()) <= edgeReach)
            return {column, Grip::Start};
        if (box.contains(point))
            return {column, Grip::Whole};
    }
    return {-1, Grip::None};
}

/// A shift starts on its own day, keeps at least a slot and lasts less than a day.
Appointment DayBoard::moved(Appointment appointment, Grip grip, int steps) const
{
    // The limits below could alter stored times that lie outside them, so an appointment that has
    // not moved is returned as it came.
    if (steps == 0)
        return appointment;
    const int by = steps * slotMinutes_;
    const int longest = minutesPerDay - slotMinutes_;
    int& start = appointment.start;
    int& end = appointment.end;
    if (grip == Grip::Whole) {
        const int length = end - start;
        // With slots of 30 minutes the latest start is 1410: from 1380, two slots on stop there,
        // not at 1440. A shift that already starts at 1425 has that as its limit instead of
        // jumping back.
        start = std::clamp(start + by, 0, std::max(start, longest));
        end = start + length;
    } else if (grip == Grip::Start) {
        // The wish is cut to the two upper limits, then raised to the two lower ones. For 480 to
        // 960 the start stops at 930, a slot before the end; for an end of 1500 it stops at 90, or
        // the shift would last a day.
        start = std::max({std::min({start + by, end - slotMinutes_, std::max(start, longest)}), end - longest, 0});
    } else {
        end = std::clamp(end + by, start + slotMinutes_, start + longest);
    }
    return appointment;
}

void DayBoard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto [column, grip] = gripAt(event->position());
    select(column);
    // The appointment as it is now is kept: moves are computed from it, Escape restores it and the
    // release compares with it.
    if (column >= 0)
        drag_ = {grip, screenScale().minuteAt(event->position().y()), appointments_[column]};
}

void DayBoard::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_.grip == Grip::None || !(event->buttons() & Qt::LeftButton)) {
        const Grip grip = gripAt(event->position()).second;
        viewport()->setCursor(grip == Grip::Start || grip == Grip::End ? Qt::SizeVerCursor : Qt::ArrowCursor);
        return;
    }
    // A drag past the upper or lower end of the board scrolls it.
    const Scale scale = screenScale();
    const qreal y = event->position().y();
    const qreal inside = std::clamp(y, scale.body().top(), scale.body().bottom());
    // Scrolls by a quarter of the distance outside, per move event: 40 pixels give 10 minutes,
    // fewer than 4 nothing.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + static_cast<int>((y - inside) / 4));

    // Needs a new scale, since the board may just have scrolled. Counting from the press keeps
    // rounding from adding up: from minute 600 to 650 is 1.67 slots of 30, hence 2 steps.
    const int steps = qRound((screenScale().minuteAt(inside) - drag_.fromMinute) / slotMinutes_);
    Appointment from = drag_.before;
    // The user pulls the edge that is drawn, so a shift with its end at 1800 starts from 1470, and
    // one slot of 30 up gives 1440. Without a step the real end has to survive.
    if (drag_.grip == Grip::End && steps != 0)
        from.end = from.drawnEnd();
    appointments_[selected_] = moved(from, drag_.grip, steps);
    viewport()->update();
}

void DayBoard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The drag is cleared first, because onRetime may replace the appointments while this runs.
    if (const Drag ended = std::exchange(drag_, {}); ended.grip != Grip::None)
        reportChange(ended.before);
}

void DayBoard::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool whole = event->modifiers() & Qt::ControlModifier;
    const bool retimes = selected_ >= 0 && (whole || event->modifiers() & Qt::ShiftModifier);
    // During a drag Escape puts the old times back and other keys do nothing, so the selection
    // cannot change under it.
    if (drag_.grip != Grip::None) {
        if (key == Qt::Key_Escape)
            appointments_[selected_] = std::exchange(drag_, {}).before;
    } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && !appointments_.empty()) {
        // With nothing selected, -1, both keys arrive at column 0.
        select(std::clamp(selected_ + (key == Qt::Key_Left ? -1 : 1), 0, static_cast<int>(appointments_.size()) - 1));
    } else if ((key == Qt::Key_Up || key == Qt::Key_Down) && retimes) {
        const Appointment before = appointments_[selected_];
        // Ctrl wins over Shift. Unlike a drag, Shift moves the real end, even when that lies
        // beyond the part that is drawn.
        appointments_[selected_] = moved(before, whole ? Grip::Whole : Grip::End, key == Qt::Key_Up ? -1 : 1);
        reportChange(before);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
    viewport()->update();
}

void DayBoard::reportChange(const Appointment& before)
{
    const Appointment& now = appointments_[selected_];
    // The end goes out as a time of day: 1470 becomes 30, and midnight, 1440, becomes 0. Times
    // that came back to where they were are not reported.
    if (onRetime && (now.start != before.start || now.end != before.end))
        onRetime(selected_, {now.start, now.end % minutesPerDay});
}

/// A short appointment has no room for its text, so the tool tip tells it all.
bool DayBoard::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto& help = static_cast<QHelpEvent&>(*event);
    const int column = gripAt(help.pos()).first;
    // Converted so that characters of markup in a name show as they are. An empty text hides a
    // tool tip that is still up.
    const QString text = column < 0 ? "" : Qt::convertFromPlainText(toQt(paragraphOf(appointments_[column])));
    QToolTip::showText(help.globalPos(), text, viewport());
    return true;
}

std::string DayBoard::inWords() const
{
    std::vector<std::string> paragraphs;
    std::ranges::transform(appointments_, std::back_inserter(paragraphs), paragraphOf);
    return paragraphs.empty() ? noAppointments : joined(paragraphs, "\n\n");
}

void DayBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    paintBoard(painter, screenScale(), selected_);
}

void DayBoard::paintForPaper(QPainter& painter, const QRectF& box) const
{
    int first = 0;
    int last = minutesPerDay;
    if (!appointments_.empty()) {
        // Rounded down to the full hour: 500 / 60 * 60 = 480. The span is kept to an hour or more,
        // because Scale divides by it.
        first = std::ranges::min(appointments_, {}, &Appointment::start).start / minutesPerHour * minutesPerHour;
        last = std::max(std::ranges::max(appointments_, {}, &Appointment::drawnEnd).drawnEnd(), first + minutesPerHour);
    }
    paintBoard(
        painter,
        {box, static_cast<qreal>(first), static_cast<qreal>(last - first), static_cast<int>(appointments_.size())}, -1);
    painter.setPen(ruleColour());
    painter.drawRect(box);
}

void DayBoard::paintBoard(QPainter& painter, const Scale& scale, int highlighted) const
{
    const QRectF& surface = scale.surface;
    painter.fillRect(surface, palette().base());
    painter.save();
    // Hours are painted for the whole day, whatever is in sight; the clip holds them back at the
    // headings and, on paper, at the edge of the box.
    painter.setClipRect(surface.adjusted(0, headingHeight, 0, 0));
    paintHours(painter, scale);
    for (int column = 0; column < scale.columns; ++column) {
        paintAppointment(painter, scale.boxOf(appointments_[column], column), scale.body().top(), appointments_[column],
                         column == highlighted);
    }
    painter.restore();

    painter.fillRect(QRectF(surface.topLeft(), QSizeF(surface.width(), headingHeight)), washOf(Tone::Muted));
    painter.setFont(calendarFont(12, true));
    for (int column = 0; column < scale.columns; ++column) {
        painter.setPen(ruleColour());
        painter.drawLine(QPointF(scale.x(column), surface.top()), QPointF(scale.x(column), surface.bottom()));
        painter.setPen(inkOf(column == highlighted ? Tone::Accent : Tone::Normal));
        writeLine(painter,
                  {scale.x(column) + 4, surface.top(), scale.x(column + 1) - scale.x(column) - 8, headingHeight},
                  appointments_[column].heading, Qt::AlignHCenter);
    }
    if (appointments_.empty()) {
        painter.setPen(inkOf(Tone::Muted));
        writeLine(painter, {surface.topLeft(), QSizeF(surface.width(), headingHeight)}, noAppointments,
                  Qt::AlignHCenter);
    }
}

void DayBoard::paintHours(QPainter& painter, const Scale& scale) const
{
    const QRectF body = scale.body();
    const QRectF nextDay(QPointF(scale.surface.left(), scale.y(minutesPerDay)),
                         QPointF(body.right(), scale.y(lastMinute)));
    painter.fillRect(nextDay, palette().alternateBase());
    for (int minute = 0; minute < lastMinute; minute += slotMinutes_) {
        const qreal y = scale.y(minute);
        const bool onTheHour = minute % minutesPerHour == 0;
        painter.setPen(QPen(ruleColour(), 1, onTheHour ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(onTheHour ? scale.surface.left() : body.left(), y), QPointF(body.right(), y));
        // A part hour goes without its label when the slot is too low for it; full hours are
        // labelled in any case.
        if (!onTheHour && scale.y(minute + slotMinutes_) - y < lineHeight)
            continue;
        painter.setPen(onTheHour ? inkOf(Tone::Muted) : inkOf(Tone::Muted).lighter(150));
        painter.setFont(calendarFont(onTheHour ? 12 : 10, onTheHour));
        writeLine(painter, {scale.surface.left(), y + 2, hoursWidth - 8, lineHeight},
                  clockText(minute, onTheHour ? "h AP" : ":mm"), Qt::AlignRight);
    }
}

} // namespace talvs::assignments
