/*
 * Builds a screen for any table from the arguments it is given: which rows, in what order, under
 * which headings and with which buttons. One cursor, `rows_`, is shared by the grid, the
 * navigator, the sort bar, the search and the printing, so a move made by one is seen by the
 * others. Whether cells can be changed hangs on `editing_`, which starts false and is turned on by
 * Add or Edit. The button actions hand the focus back to the grid when they finish normally.
 */
#include "maintenance/forms/grid_editor.h"

#include "data/pay_cycle.h"
#include "data/users.h"
#include "platform/core/expression.h"
#include "platform/core/text.h"
#include "platform/forms/picker.h"
#include "platform/printing/report.h"
#include "shell/locators.h"
#include "shell/main/table_name.h"
#include "shell/prompts.h"

namespace talvs::maintenance {
namespace {

/// The room that the column of buttons beside the grid takes.
constexpr int buttonColumnWidth = 190;

// Reads a list such as "emplname, batchdate" into two sort columns. Blanks around a name are
// dropped and empty parts skipped, so an empty text gives no order at all.
Order orderNamed(const TableInfo& table, const std::string& names)
{
    Order order;
    for (const std::string& name : split(names, ',')) {
        const std::string column = trimmed(name);
        if (column.empty())
            continue;
        // An unknown name is refused here, while the screen is still being constructed, so the
        // screen never opens with a wrong order.
        if (!table.type().find(column))
            throw Refusal(table.name() + " has no column named " + column + ".", "Error");
        order.emplace_back(col(ColumnRef(column)));
    }
    return order;
}

/// A text in the expression language's quotation marks.
std::string inQuotes(const std::string& text)
{
    // Each quotation mark inside the text is doubled: O'Neil becomes 'O''Neil'. Without that the
    // mark would end the text early.
    std::string inside;
    for (const char c : text)
        inside += c == '\'' ? std::string("''") : std::string(1, c);
    return "'" + inside + "'";
}

} // namespace

bool isHidden(const TableInfo& table, const ColumnInfo& column)
{
    // The table is compared by address, so this holds for the one `datadict` object and not for a
    // copy of it.
    return &table == &datadict && column.name == "password";
}

// The caption is read before `args` is moved from, since the base class is built first. The cursor
// is then built from `args_`, so `args_` must stay declared before `rows_` in the class.
GridEditor::GridEditor(Workstation& station, screens::GridEditorArgs args, Variant variant)
    : Screen(station, args.caption),
      args_(std::move(args)),
      rows_(*this, args_.within ? *args_.within : db(), tableNamed(db(), args_.table),
            orderNamed(tableNamed(db(), args_.table), args_.order), args_.restriction)
{
    const bool modal = variant == Variant::Modal;
    const auto hasRow = [this] { return rows_.hasRow(); };
    // Add and Edit both depend on this, and nothing else turns `editing_` on, so a read-only
    // screen keeps its grid closed to changes.
    const auto writable = [this] { return !args_.readOnly; };
    const auto tip = [this](const char* text) { return args_.tips ? std::string(text) : std::string(); };
    Items buttons{
        Navigator{rows_}.after([this] { focusGrid(); }),
        SortBar{rows_},
    };
    if (args_.search)
        buttons.push_back(Button{"Search", [this] { search(); }}.enabledIf(hasRow).tip(
            args_.findCard ? tip("Left click to search") : std::string()));
    buttons.push_back(Button{"Print", [this] { printRows(); }}.enabledIf(hasRow).tip(tip("Print report")));
    buttons.push_back(
        Button{"Del", [this] { erase(); }}.enabledIf(hasRow).enabledIf(writable).tip(tip("Delete record")));
    buttons.push_back(Button{"Add", [this] { add(); }}.enabledIf(writable).tip(tip("Add a record")));
    buttons.push_back(Button{"Edit", [this] { switchMode(); }}.enabledIf(hasRow).enabledIf(writable).tip(
        tip(args_.findCard ? "Toggle Edit/Lookup mode" : "Toggle Edit/Lookup Mode")));
    buttons.push_back(Stretch{});
    // Only the modal form has the button that sets `cancelled_`; in the modeless one result()
    // stays false.
    if (modal)
        buttons.push_back(Button{
            "CANCEL", [this] {
                cancelled_ = true;
                close();
            }}.abandons());
    else
        buttons.push_back(CloseButton{});
    Grid grid{rows_, columns()};
    // The grid is given a function and not a value, so it can follow `editing_` as the mode
    // changes.
    grid.editableIf([this] { return editing_; }).rows(16).as(grid_);
    if (args_.headingSorts)
        grid.afterSort([this] { rows_.first(); });
    setContents(Row{grid, Column{buttons}});
    // The whole number, trailing blanks aside: "100 " is employee 100, and never a beginning of 1000.
    if (!trimmed(args_.employee).empty())
        rows_.setUserView({.filter = Expression("employee = " + inQuotes(args_.employee))});
    // The grid gets at least 300: a width of 0 opens the screen 490 wide, the button column
    // included.
    setOpeningSize(std::max(args_.width, 300) + buttonColumnWidth, 600);
    onOpen([this] { focusGrid(); });
}

/// The rows are edited as they are stored, and a stored number may be below zero (a credit, a void's copy).
GridColumns GridEditor::columns()
{
    // The caller's own column list wins when there is one; otherwise the columns come from the
    // table's definition. The search asks for them here too, so its picker matches the grid.
    GridColumns shown;
    if (!args_.columns.empty()) {
        for (const auto& [heading, name] : args_.columns) {
            shown.push_back(column(heading, name).withSign());
            // Offered only when `ledgerAccounts` is set, which pickLedger() relies on when it
            // dereferences it.
            if (args_.ledgerAccounts && name == "lednum")
                shown.back().onRightClick("Choose a ledger account", [this] { pickLedger(); });
        }
        return shown;
    }
    const TableInfo& table = *rows_.table();
    for (const ColumnInfo& info : table.type().columns()) {
        if (info.kind == Kind::Bytes || maintenance::isHidden(table, info))
            continue;
        std::string heading = info.name;
        // The count is of columns already shown, so `heading2` names the second visible column and
        // `heading3` the third; columns skipped above do not count.
        if (shown.size() == 1 && !trimmed(args_.heading2).empty())
            heading = args_.heading2;
        else if (shown.size() == 2 && !trimmed(args_.heading3).empty())
            heading = args_.heading3;
        shown.push_back(column(heading, info.name).withSign());
    }
    return shown;
}

void GridEditor::focusGrid()
{
    grid_.focus();
}

void GridEditor::search()
{
    if (args_.findCard)
        pickRecord({.title = "Find Time Card",
                    .columns = {column("Company", "c_name"), column("Name", "emplname"), column("Batch", "batchdate"),
                                column("Code", "transcode"), column("Units", "units")},
                    .cursor = &rows_});
    else
        pickRecord({.title = "Locate A Record", .columns = columns(), .cursor = &rows_});
    focusGrid();
}

void GridEditor::pickLedger()
{
    // The account and its name both come from the row chosen; without a choice neither changes.
    if (const Pick account = locgl(station(), rows_.get("lednum").as<std::string>(), *args_.ledgerAccounts)) {
        rows_.set("lednum", Value(account->number));
        rows_.set("ledname", Value(account->name));
    }
    focusGrid();
}

void GridEditor::printRows()
{
    // Refused before anything is read when the caller named no report.
    if (trimmed(args_.report).empty())
        throw Refusal("You cannot print this data!", "No Report Format");
    // The current row is remembered by its key, so the clerk is put back on it after printing.
    const RowId current = rows_.key();
    Report report(args_.report, Rows(rows_.records()));
    // `heading3` has a second use here: when it is filled, the report also receives the screen's
    // caption.
    if (!trimmed(args_.heading3).empty())
        report.set("whti", args_.caption);
    if (args_.payDates) {
        const PayDates dates = savedPayDates(db());
        report.set("cc_wkend", dates.weekEnding)
            .set("cc_check", dates.checkDate)
            .set("cc_cknum", db().get(ckdate::cc_cknum));
    }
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
        // A new row is blank and has to be filled in, so editing is switched on with it and stays
        // on until the clerk changes the mode.
        editing_ = true;
    }
    focusGrid();
}

void GridEditor::switchMode()
{
    // The question depends on the present mode, but a yes to either one simply flips it.
    if (editing_ ? confirm("Place this form in Lookup mode?", "Lookup Mode?")
                 : confirm("Place this form in edit mode?", "Edit Form?"))
        editing_ = !editing_;
    focusGrid();
}

} // namespace talvs::maintenance
