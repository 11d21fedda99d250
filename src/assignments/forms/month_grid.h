#pragma once

#include "platform/forms/item.h"

#include <QColor>

#include <set>

namespace talvs::assignments {

/// A month of days, each with a text and a colour, of which any number can be selected.
///
/// A click selects a day, dragging or Shift a run of days, and Ctrl adds or removes one. The arrow keys do the same,
/// with the space bar for Ctrl's click; Page Up and Page Down turn the month. A double click selects only what its
/// first click did.
class MonthGrid : public QWidget {
public:
    struct Mark {
        std::string text; // two numbers, which get the captions below them
        QColor colour;
    };

    MonthGrid(Date day, Date today, std::array<QString, 2> captions);

    /// Runs when the user or goTo() has brought another month into view. Its marks are then still to be set.
    Action onTurn;

    /// The first selected day or, with none, the day that the cursor is on. It lies in the month on show.
    Date currentDay() const { return selected_.empty() ? cursor_ : *selected_.begin(); }
    const std::set<Date>& selectedDays() const { return selected_; }
    /// Makes the day the only selected one.
    void goTo(Date day);

    void setMarks(std::map<Date, Mark> marks);
    const std::map<Date, Mark>& marks() const { return marks_; }

    /// Where a day is on screen.
    QRectF cellOf(Date day) const { return cellIn(rect(), day); }
    /// The month under its name, with no selection.
    void paintForPaper(QPainter& painter, const QRectF& box) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    enum class Medium { Screen, Paper };

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    /// The whole weeks that the month lies in.
    DateRange weeks() const;
    bool isInMonth(Date day) const { return day.firstOfMonth() == cursor_.firstOfMonth(); }
    QRectF cellIn(const QRectF& box, Date day) const;
    Date dayAt(QPointF point) const;
    void selectRunTo(Date day);
    void toggle(Date day);

    void paintMonth(QPainter& painter, const QRectF& box, Medium medium) const;
    void paintDay(QPainter& painter, const QRectF& cell, Date day, Medium medium) const;
    void paintMark(QPainter& painter, const QRectF& card, const Mark& mark) const;

    Date today_;
    Date cursor_;
    Date anchor_; // where a run of selected days begins
    std::set<Date> selected_;
    std::map<Date, Mark> marks_;
    std::array<QString, 2> captions_;
    bool dragging_ = false;
};

} // namespace talvs::assignments
