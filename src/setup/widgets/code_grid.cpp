/*
 * Lays out a code-table window around the cursor `rows_`, which the grid, the navigator, the sort
 * bar and the printed listing share. The flag `editing_` decides whether the cells accept typing;
 * it changes when the user confirms a switch of mode or a new row. Subclasses supply the searching
 * and printing and pass their columns to layOut().
 */
#include "setup/widgets/code_grid.h"

#include "shell/prompts.h"

namespace talvs::setup {

constexpr int rowsInSight = 14;

CodeGrid::CodeGrid(Workstation& station, const std::string& caption, const TableInfo& table, Order order, Term shown)
    : Screen(station, caption), rows_(*this, db(), table, std::move(order), std::move(shown))
{
}

void CodeGrid::layOut(GridColumns columns, bool barsNeedRow)
{
    // The handle is attached before the columns are moved into the grid, because add() later
    // focuses through it. `columns` must hold at least one column.
    columns.front().as(firstCell_);
    const Condition barsWork = [this, barsNeedRow] { return !barsNeedRow || rows_.hasRow(); };
    setContents(Column{
        Row{Grid{rows_, std::move(columns)}.editableIf([this] { return editing_; }).rows(rowsInSight).as(grid_),
            commands()},
        Row{Navigator{rows_}.evenWithoutRow().enabledIf(barsWork).after([this] { grid_.focus(); }),
            SortBar{rows_}.enabledIf(barsWork).onClear([this] { rows_.restrict({}); }), Stretch{},
            Label{[this] { return editing_ ? "Edit mode" : "Lookup mode"; }}.tone(
                [this] { return editing_ ? Tone::Accent : Tone::Muted; })},
    });
}

Item CodeGrid::commands()
{
    return Column{
        command("&Search", "Go to a row", [this] { search(); }).needsRow(rows_),
        command("&Print", "Print the rows as they are sorted and filtered", [this] { printList(); }).needsRow(rows_),
        command("De&l", "Erase the highlighted row", [this] { erase(); }).needsRow(rows_),
        Button{"A&dd", [this] { add(); }}.tip("Add a row"),
        command("&Edit", "Switch between looking up and editing", [this] { switchMode(); }).needsRow(rows_),
        Stretch{},
    };
}

Button CodeGrid::command(const char* caption, const char* tip, Action action)
{
    // The focus returns to the grid only after the action has finished. The Add button is built
    // without this wrapper, since add() places the cursor itself.
    const auto actThenReturnToGrid = [this, action = std::move(action)] {
        action();
        grid_.focus();
    };
    return Button{caption, actThenReturnToGrid}.tip(tip);
}

Report CodeGrid::listing(const std::string& layout, const std::string& heading) const
{
    return Report{layout, rows_.records()}.set("whti", heading);
}

bool CodeGrid::add()
{
    const bool wanted = appendRow();
    firstCell_.focus();
    return wanted;
}

bool CodeGrid::appendRow()
{
    const bool wanted = confirmAdd();
    if (wanted) {
        rows_.appendBlank();
        // In lookup mode the new row could not be filled in.
        editing_ = true;
    }
    return wanted;
}

void CodeGrid::erase()
{
    if (confirmErase())
        rows_.remove();
}

void CodeGrid::switchMode()
{
    // The question names the mode about to be entered; declining leaves the flag as it was.
    if (editing_ ? confirm("Place this form in Lookup mode?", "Lookup Mode?")
                 : confirm("Place this form in edit mode?", "Edit Form?"))
        editing_ = !editing_;
}

} // namespace talvs::setup
