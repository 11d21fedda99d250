/*
 * Runs any keyed code table from its CodeTable description, which supplies the key check, the
 * search and the print.
 */
#include "setup/forms/code_table_form.h"

#include "platform/core/text.h"
#include "setup/forms/unique_key.h"
#include "shell/prompts.h"

namespace talvs::setup {

// The base is initialised first and reads the description before it is moved into codes_.
CodeTableForm::CodeTableForm(Workstation& station, CodeTable codes)
    : CodeGrid(station, codes.caption, *codes.table, {col(codes.lead())}, codes.shown), codes_(std::move(codes))
{
    eraseUnfilledRows(db(), *codes_.table, codes_.lead());
    rows_.first();

    GridColumns columns = codes_.columns;
    // The key check goes on a copy of the columns, since codes_ is const.
    columns.front().accept(uniqueKey(db(), rows_, codes_.key()));
    layOut(std::move(columns), codes_.barsNeedRow);
}

void CodeTableForm::search()
{
    // Searches are in upper case. By code the whole key must match; by part of name leading spaces
    // are dropped too.
    const std::string sought = upper(trimmedRight(getacode()));
    if (sought.empty())
        rows_.leaveRow();
    else if (codes_.search == CodeTable::Search::ByCode)
        rows_.seek(col(codes_.key()) == sought);
    else
        rows_.seek(upper(col(codes_.key())).contains(trimmed(sought)));
}

void CodeTableForm::printList()
{
    print(listing(codes_.layout, codes_.heading.value_or(codes_.caption)));
}

bool CodeTableForm::add()
{
    const bool added = CodeGrid::add();
    if (!added)
        rows_.first();
    return added;
}

} // namespace talvs::setup
