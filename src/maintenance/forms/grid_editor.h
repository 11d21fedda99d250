#pragma once

#include "shell/screen.h"
#include "shell/screens/maintenance.h"

namespace talvs::maintenance {

/// `puscreen` and `vdscreen`: any one table in a grid, one column per stored column, to look through, sort, filter,
/// search, print, and to change, add and delete rows in place. It starts read-only.
class GridEditor : public Screen {
public:
    enum class Variant { Modal, Modeless };

    GridEditor(Workstation& station, screens::GridEditorArgs args, Variant variant);

    /// `acancel`: whether it was left by CANCEL.
    bool result() const { return cancelled_; }

private:
    GridColumns columns();
    void pickLedger();
    void focusGrid();
    void search();
    void printRows();
    void erase();
    void add();
    void switchMode();

    screens::GridEditorArgs args_;
    AnyCursor rows_;
    bool editing_ = false;
    bool cancelled_ = false;
    Handle grid_;
};

/// The columns that no raw view shows: the users' password hashes.
bool isHidden(const TableInfo& table, const ColumnInfo& column);

} // namespace talvs::maintenance
