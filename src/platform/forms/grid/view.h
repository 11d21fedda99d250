#pragma once

#include "platform/forms/form.h"
#include "platform/forms/grid/open_cell.h"
#include "platform/forms/grid/widths.h"

#include <QElapsedTimer>

namespace talvs::grid {

/// The widget of a Grid. Qt's view only scrolls and paints: every move goes through the cursor, and the highlight
/// follows at the next refresh. view.cpp shows the rows, editing.cpp enters and leaves cells, input.cpp reads the
/// mouse and the keys.
class View : public QTableView, public Editor {
public:
    View(Form& form, Grid::Options options);
    ~View() override;

    void focusColumn(int column);
    /// Moves to the first row that begins so, in the column that the rows are sorted by or else in any.
    bool findRow(const std::string& beginning);

    void enter() override;
    bool leave() override;
    bool store() override { return !open_ || leave(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// The cell that the user is in, whose rules run when it is left.
    struct Visit {
        RowId row = 0;
        int column = 0;
        bool emptiedByRule = false;
        bool typedInto = false;
    };

    AnyCursor& rows() const { return *model_->cursor(); }
    bool hasRow() const { return model_->cursor() && rows().hasRow(); }
    const ShownColumn& currentColumn() const { return model_->column(column_); }
    bool isEditableHere() const { return hasRow() && model_->isEditable(rows().record(), column_); }
    /// Runs an action inside the form's guard.
    bool act(const Action& action);

    // Showing
    void follow();
    void showCurrent();
    int heightFor(int rowCount) const;
    void sortBy(int column);

    // Editing
    /// Leaves the cell and enters another. False when a rule kept the user, or sent the user elsewhere.
    bool goTo(int row, int column);
    bool hasWorkOnLeaving() const;
    bool leaveForAnotherCell();
    void enterCell(RowId row, int column);
    void arrive();
    bool storeVisited();
    void write(const Value& value);
    void openCell();
    void closeCell();
    void cellEdited();
    void toggle();
    /// The nearest cell that Tab stops at, going from a column of the current row.
    QModelIndex nextStop(int from, int direction) const;
    /// The place before the first column that is met in that direction.
    int edge(int direction) const { return direction > 0 ? -1 : model_->columnCount(); }
    int nextColumn(int from, int direction) const;

    // Input
    bool navigate(const QKeyEvent& key);
    void advance(int direction, bool mayLeaveGrid);
    void pressEnter();
    void type(const QKeyEvent& key);
    void click();
    void runOnCell(const Action& action);
    /// Whether the rest of a click or double click is on the cell that its press made current.
    bool onPressedCell(const QMouseEvent& event) const;

    Form& form_;
    Model* model_;
    Widths widths_;
    int column_ = 0;
    bool columnChosen_ = false;
    std::optional<Visit> visit_;
    std::optional<OpenCell> open_;
    bool leaving_ = false;
    /// The cell that the last press made current, where it lay then, and when. Making it current may scroll it, so
    /// that another cell lies under the pointer when the button comes up or the second click of a double click lands.
    struct Press {
        RowId row = 0;
        int column = 0;
        QRect place;
        quint64 moment = 0;
    };
    std::optional<Press> pressed_;
    std::pair<RowId, int> shown_{0, -1}; // the key and position of the row last scrolled to
    bool clickPending_ = false;
    std::string typedAhead_;
    QElapsedTimer sinceTyped_;
};

} // namespace talvs::grid
