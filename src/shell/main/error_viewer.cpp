/*
 * Shows the workstation's error log, or one named table, in a grid with navigation and sorting. An
 * empty table name selects the log, which also gets a pane with the full listing of the current
 * row.
 */
#include "shell/main/error_viewer.h"

#include "platform/core/markup.h"
#include "shell/home.h"
#include "shell/main/table_name.h"

namespace talvs {
namespace {

std::string readable(std::string_view listing)
{
    return trimmed(withLineEnds(listing, "\n"));
}

/// The message and the action, which follow the error's number.
std::string gist(const Errorlog& error)
{
    std::vector<std::string> lines = split(readable(error.listing), '\n');
    lines.resize(3);
    return joinedFilled({lines[1], lines[2]}, "\n");
}

} // namespace

// The same test picks the database, the table and the order, and the three must agree. db() is
// called only for a named table.
ErrorViewer::ErrorViewer(Workstation& station, const std::string& table)
    : Screen(station, "Talvs Mail Merge Data Viewer"),
      rows_(*this, table.empty() ? station.home : db(), table.empty() ? errorlog : tableNamed(db(), table),
            table.empty() ? Order{descending(&Errorlog::errstamp)} : Order{})
{
    setContents(Column{
        table.empty() ? errorList() : Item(Grid{rows_}),
        Row{Navigator{rows_}, SortBar{rows_}, Stretch{}, CloseButton{}},
    });
    setOpeningSize(760, 620);
}

Item ErrorViewer::errorList()
{
    return Column{
        Grid{rows_,
             {column("Errstamp", &Errorlog::errstamp),
              column("Listing", [](const Errorlog& error) { return gist(error); }).characters(50).lines(2)}}
            .rows(4)
            .whenEmpty("No error has been logged on this workstation"),
        shown([this] { return readable(rows_.get(&Errorlog::listing).text()); })
            .lines(12)
            .fixedPitch()
            .named("Details"),
    };
}

} // namespace talvs
