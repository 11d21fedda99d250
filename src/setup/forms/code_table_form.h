#pragma once

#include "setup/widgets/code_grid.h"

namespace talvs::setup {

/// What tells one keyed code-table screen from another.
struct CodeTable {
    enum class Search { ByCode, ByPartOfName };

    std::string caption;
    const TableInfo* table;
    GridColumns columns; // the first is the key
    std::string layout;
    std::optional<std::string> heading;  // of the print, when it is not the caption
    std::optional<ColumnRef> leadColumn; // orders the rows and must be filled in, when that is not the key
    Search search = Search::ByCode;
    Term shown; // Clr lifts it
    bool barsNeedRow = false;

    const ColumnRef& key() const { return *columns.front().options().stored; }
    const ColumnRef& lead() const { return leadColumn ? *leadColumn : key(); }
};

/// A code table whose keys are unique. Opening it erases the rows that Add left unfilled.
class CodeTableForm : public CodeGrid {
public:
    CodeTableForm(Workstation& station, CodeTable codes);

private:
    void search() override;
    void printList() override;
    bool add() override;

    const CodeTable codes_;
};

} // namespace talvs::setup
