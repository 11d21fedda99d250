#pragma once

#include "setup/widgets/code_grid.h"

namespace talvs::setup {

struct PlainList {
    std::string caption;
    const TableInfo* table;
    GridColumns columns; // the first orders the rows
    std::string layout;
};

/// `ctscreen`: a code table that checks no entry. Rows may repeat, and empty ones stay.
class ListForm : public CodeGrid {
public:
    ListForm(Workstation& station, PlainList list);

private:
    void search() override;
    void printList() override;

    const PlainList list_;
};

} // namespace talvs::setup
