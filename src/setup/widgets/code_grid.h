#pragma once

#include "platform/printing/report.h"
#include "shell/screen.h"

namespace talvs::setup {

/// The frame of every code-table screen: a grid over one table, the navigator, the sort and filter bar, and Search,
/// Print, Del, Add and Edit. It opens in lookup mode, in which nothing can be typed.
class CodeGrid : public Screen {
protected:
    CodeGrid(Workstation& station, const std::string& caption, const TableInfo& table, Order order, Term shown = {});

    /// A subclass ends its constructor with this. `barsNeedRow` stops the navigator and the sort bar as well while no
    /// row is current.
    void layOut(GridColumns columns, bool barsNeedRow = false);
    /// The rows in the grid's order and filter, headed by the variable `whti`.
    Report listing(const std::string& layout, const std::string& heading) const;

    virtual void search() = 0;
    virtual void printList() = 0;
    /// The question, an empty row and edit mode; false when the user thinks better of it. Either way the cursor goes
    /// into the first column of the row that the grid holds current.
    virtual bool add();
    /// The question, the empty row and edit mode alone, without placing the cursor.
    bool appendRow();
    /// The focus into the grid, on whichever cell is current, and none open.
    void focusGrid() { grid_.focus(); }

    AnyCursor rows_;

private:
    Item commands();
    Button command(const char* caption, const char* tip, Action action);
    void erase();
    void switchMode();

    Handle grid_;
    CellHandle firstCell_;
    bool editing_ = false;
};

} // namespace talvs::setup
