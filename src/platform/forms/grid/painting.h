#pragma once

#include "platform/forms/grid/model.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QTableView>

namespace talvs::grid {

/// The room on either side of a cell's text, and above and below it.
inline constexpr int sidePadding = 8;
inline constexpr int topPadding = 5;
inline constexpr int sortMarkWidth = 12;

/// Draws the cells: text, check boxes and buttons, the highlight, and a frame around the cell that the keys work.
class CellPainter : public QAbstractItemDelegate {
public:
    CellPainter(const Model& model, QTableView* view) : QAbstractItemDelegate(view), model_(model), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {}; }
    /// A text that does not fit its cell is its own tool tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    void paintGround(QPainter& painter, const QRect& cell, const QModelIndex& index) const;
    void paintText(QPainter& painter, const QRect& cell, const QModelIndex& index) const;

    const Model& model_;
    QTableView* view_;
};

/// The headings, aligned as their columns are, with a mark on the one that the rows are sorted by.
class Header : public QHeaderView {
public:
    Header(const Model& model, QWidget* parent);

    QSize sizeHint() const override;
    /// What a right click on a heading does, given its column.
    std::function<void(int)> onRightClick;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const Model& model_;
};

} // namespace talvs::grid
