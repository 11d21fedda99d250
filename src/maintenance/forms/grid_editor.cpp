#include "maintenance/forms/grid_editor.h"

#include "data/users.h"
#include "platform/core/text.h"
#include "platform/forms/picker.h"
#include "platform/printing/report.h"
#include "shell/main/table_name.h"
#include "shell/prompts.h"

namespace talvs::maintenance {
namespace {

/// The room that the column of buttons beside the grid takes.
constexpr int buttonColumnWidth = 190;

Order orderNamed(const TableInfo& table, const std::string& names)
{
    Order order;
    for (const std::string& name : split(names, ',')) {
        const std::string column = trimmed(name);
        if (column.empty())
            continue;
        if (!table.type().find(column))
            throw Refusal(table.name() + " has no column named " + column + ".", "Error");
        order.emplace_back(col(ColumnRef(column)));
    }
    return order;
}

} // namespace

bool isHidden(const TableInfo& table, const ColumnInfo& column)
{
    return &table == &datadict && column.name == "password";
}

GridEditor::GridEditor(Workstation& station, screens::GridEditorArgs args, Variant variant)
    : Screen(station, args.caption),
      args_(std::move(args)),
      rows_(*this, args_.within ? *args_.within : db(), tableNamed(db(), args_.table),
            orderNamed(tableNamed(db(), args_.table), args_.order), args_.restriction)
{
    const bool modal = variant == Variant::Modal;
    const auto hasRow = [this] { return rows_.hasRow(); };
    const auto writable = [this] { return !args_.readOnly; };
    Items buttons{
        Navigator{rows_}.after([this] { focusGrid(); }),
        SortBar{rows_},
        Button{"Search", [this] { search(); }}.enabledIf(hasRow),
        Button{"Print", [this] { printRows(); }}.enabledIf(hasRow),
        Button{"Del", [this] { erase(); }}.enabledIf(hasRow).enabledIf(writable),
        Button{"Add", [this] { add(); }}.enabledIf(writable),
        Button{"Edit", [this] { switchMode(); }}.enabledIf(hasRow).enabledIf(writable),
        Stretch{},
    };
    if (modal)
        buttons.push_back(Button{
            "CANCEL", [this] {
                cancelled_ = true;
                close();
            }}.abandons());
    else
        buttons.push_back(CloseButton{});
    setContents(Row{
        Grid{rows_, columns()}.editableIf([this] { return editing_; }).rows(16).as(grid_),
        Column{buttons},
    });
    setOpeningSize(std::max(args_.width, 300) + buttonColumnWidth, 600);
    onOpen([this] { focusGrid(); });
}

GridColumns GridEditor::columns() const
{
    GridColumns shown;
    const TableInfo& table = *rows_.table();
    for (const ColumnInfo& info : table.type().columns()) {
        if (info.kind == Kind::Bytes || maintenance::isHidden(table, info))
            continue;
        std::string heading = info.name;
        if (shown.size() == 1 && !trimmed(args_.heading2).empty())
            heading = args_.heading2;
        else if (shown.size() == 2 && !trimmed(args_.heading3).empty())
            heading = args_.heading3;
        shown.push_back(column(heading, info.name));
    }
    return shown;
}

void GridEditor::focusGrid()
{
    grid_.focus();
}

void GridEditor::search()
{
    pickRecord({.title = "Locate A Record", .columns = columns(), .cursor = &rows_});
    focusGrid();
}

void GridEditor::printRows()
{
    if (trimmed(args_.report).empty())
        throw Refusal("You cannot print this data!", "No Report Format");
    const RowId current = rows_.key();
    Report report(args_.report, Rows(rows_.records()));
    if (!trimmed(args_.heading3).empty())
        report.set("whti", args_.caption);
    print(std::move(report));
    rows_.goTo(current);
}

void GridEditor::erase()
{
    if (confirmErase())
        rows_.remove();
    focusGrid();
}

void GridEditor::add()
{
    if (confirmAdd()) {
        rows_.appendBlank();
        editing_ = true;
    }
    focusGrid();
}

void GridEditor::switchMode()
{
    if (editing_ ? confirm("Place this form in Lookup mode?", "Lookup Mode?")
                 : confirm("Place this form in edit mode?", "Edit Form?"))
        editing_ = !editing_;
    focusGrid();
}

} // namespace talvs::maintenance
