/*
 * Runs a code table from a PlainList alone, using the same columns for the grid and the locate
 * list.
 */
#include "setup/widgets/list_form.h"

namespace talvs::setup {

// The base is initialised first, so it reads `list` before the move empties it. `columns` must not
// be empty.
ListForm::ListForm(Workstation& station, PlainList list)
    : CodeGrid(station, list.caption, *list.table, {col(*list.columns.front().options().stored)}),
      list_(std::move(list))
{
    layOut(list_.columns);
}

/// The locate list `codesloc`.
void ListForm::search()
{
    rows_.first();
    pickRecord({.title = "Locate A Record", .columns = list_.columns, .cursor = &rows_, .closingCancels = true});
}

void ListForm::printList()
{
    print(listing(list_.layout, list_.caption));
}

} // namespace talvs::setup
