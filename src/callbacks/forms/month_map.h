#pragma once

#include "platform/core/date.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>
#include <set>

namespace talvs::callbacks {

namespace map_colour {
inline const QColor otherMonth{0, 0, 0};
inline const QColor ownMonth{0, 0, 160};
inline const QColor chosen{128, 0, 0};
inline const QColor marked{255, 255, 0};
} // namespace map_colour

inline constexpr int mapCells = 42;

/// The month map: 42 days in six weeks, Sunday first, from the Sunday on or before the first of the chosen day's
/// month. A day of the month is bold in dark blue, the chosen day dark red, a day of another month black in normal
/// weight; a day with something on it turns yellow, except the chosen one.
///
/// A click, the arrow keys (a day, a week), Page Up and Page Down (a month) choose another day. A double click
/// chooses only the day of its first click.
class MonthMap : public QWidget {
public:
    MonthMap();

    /// Runs when the user has chosen a day; the map itself changes only through setDays().
    std::function<void(Date)> onChoose;

    void setDays(Date chosen, std::set<Date> marked);

    // Cell 1 is at the top left, 42 at the bottom right.
    Date dateOf(int cell) const { return first_ + (cell - 1); }
    QString captionOf(int cell) const;
    /// MM/DD/YYYY.
    QString tipOf(int cell) const;
    QColor colourOf(int cell) const;
    bool isBold(int cell) const;
    QRect rectOf(int cell) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    int cellAt(QPoint point) const;
    bool inMonth(Date day) const { return day.firstOfMonth() == chosen_.firstOfMonth(); }

    Date chosen_;
    Date first_;
    std::set<Date> marked_;
};

/// The Sunday on or before the first of the day's month: the date of the map's first cell.
Date firstOfMap(Date day);
/// "Monday -- March  1, 2021".
std::string longDate(Date day);

} // namespace talvs::callbacks
