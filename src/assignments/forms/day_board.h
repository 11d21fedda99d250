#pragma once

#include "assignments/shifts.h"
#include "platform/forms/item.h"

#include <QAbstractScrollArea>
#include <QColor>

namespace talvs::assignments {

/// The hours of one day down the side, and a column for each appointment.
///
/// A click or the Left and Right keys select one. Dragging it, or its upper or lower edge, changes its times a slot at
/// a time; so do Ctrl (all of it) and Shift (its end) with the Up and Down keys.
class DayBoard : public QAbstractScrollArea {
public:
    struct Appointment {
        std::string heading;
        std::vector<std::string> lines;
        QColor colour;
        int start = 0; // in minutes after midnight
        int end = 0;   // more than a day's when it runs past midnight

        /// The day is drawn to half past midnight, where everything that ends on the next day stops.
        int drawnEnd() const { return end > minutesPerDay ? lastMinute : end; }
    };
    static constexpr int lastMinute = minutesPerDay + minutesPerHour / 2;

    DayBoard();

    Action onSelect;
    /// Runs when the user has given the appointment in that column other times.
    std::function<void(int column, ShiftTimes times)> onRetime;

    /// Nothing is selected afterwards.
    void setAppointments(std::vector<Appointment> appointments);
    const std::vector<Appointment>& appointments() const { return appointments_; }
    /// The selected appointment's column, or -1.
    int selected() const { return selected_; }
    /// Scrolls to it when it is out of sight.
    void select(int column);

    void setSlotMinutes(int minutes);
    void setSlotsInView(int count);
    void scrollToEarliest();

    /// Where a column's appointment is in the viewport.
    QRectF boxOf(int column) const;
    /// The columns from the earliest start to the latest end.
    void paintForPaper(QPainter& painter, const QRectF& box) const;
    /// A paragraph for each column.
    std::string inWords() const;

    QSize sizeHint() const override;

private:
    /// Where things lie on one surface.
    struct Scale;
    enum class Grip { None, Whole, Start, End };

    struct Drag {
        Grip grip = Grip::None;
        qreal fromMinute = 0;
        Appointment before;
    };

    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Scale screenScale() const;
    void fitScrollBar();
    std::pair<int, Grip> gripAt(QPointF point) const;
    /// The appointment, moved by that grip so many slots.
    Appointment moved(Appointment appointment, Grip grip, int steps) const;
    void reportChange(const Appointment& before);

    void paintBoard(QPainter& painter, const Scale& scale, int highlighted) const;
    void paintHours(QPainter& painter, const Scale& scale) const;

    std::vector<Appointment> appointments_;
    int selected_ = -1;
    int slotMinutes_ = minutesPerHour / 2;
    int slotsInView_ = 14;
    Drag drag_;
};

} // namespace talvs::assignments
