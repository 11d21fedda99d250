#pragma once

#include "platform/forms/grid/model.h"

namespace talvs::grid {

/// The box that lies over a cell while it is being typed into: one line, several, or a drop-down list.
class OpenCell {
public:
    /// `edited` runs at each change that the user makes.
    OpenCell(const ShownColumn& column, QWidget* viewport, Action edited);
    OpenCell(const OpenCell&) = delete;
    ~OpenCell();

    QWidget* box() const { return box_; }
    /// Shows a value, all selected.
    void show(const Value& value);
    /// Throws Refusal when the text is no value of the column.
    Value value() const;
    /// Makes the value shown count as typed.
    void insist() { isEdited_ = true; }
    /// Whether the user has changed it since show().
    bool isEdited() const { return isEdited_; }
    /// Whether Up and Down are the box's own keys.
    bool takesArrows() const { return column_.lines > 1 || column_.choices; }
    bool wasDroppedDown() const { return droppedDown_; }
    void place(QRect cell);
    /// Puts the caret after the text, or drops the list down.
    void amend();

private:
    const ShownColumn& column_;
    QPointer<QWidget> box_;
    QMetaObject::Connection connection_;
    Choices entries_;
    QString fitting_; // the text of several lines as it last fitted
    bool isEdited_ = false;
    bool droppedDown_ = false;
    bool showing_ = false;
};

} // namespace talvs::grid
