/*
 * Runs typed statements against a set of open data and keeps the window fitted to whichever one is
 * current. open_ holds the data by name, current_ names the one in view, and arrange puts a cursor
 * over it in rows_ and lays out the pages. A statement gets a workspace made from this state;
 * afterwards its current name is taken back, and the window is either laid out again or its cursor
 * refreshed. Viewing, filtering, reporting and printing use the same current data. Live data is
 * reached through its table, other data is a copy whose rows are kept in the Dataset.
 */
#include "maintenance/forms/run_program_form.h"

#include "data/users.h"
#include "maintenance/work_files.h"
#include "platform/core/files.h"
#include "platform/core/markup.h"
#include "platform/core/text.h"
#include "platform/forms/picker.h"
#include "platform/printing/report.h"
#include "platform/store/member.h"
#include "shell/home.h"
#include "shell/main/error_listing.h"
#include "shell/screens/shell.h"

namespace talvs::maintenance {
namespace {

/// One column of the current record, for the layout altprog.
struct FieldValue : Record {
    RECORD(FieldValue);
    COLUMN(field, Text<63>);
    COLUMN(value, Memo);
};

constexpr const char* sheetFiles = "Sheets (*.cpg)";
constexpr const char* queryFiles = "Saved queries (*.qpr)";

std::string numbered(const char* name, std::size_t number)
{
    return name + std::to_string(number);
}

/// The variables in the order that the window shows them: 1 to 9, then 0.
constexpr std::array<std::size_t, 10> shownOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};

/// The listing `temprepo`: a column for each of the data's columns that may be seen.
std::string quickReport(const Dataset& data)
{
    // The text is TOML, with each column's name serving as both halves of its pair. Data named a
    // with the column b gives title = "a" and a columns list holding ["b", "b"]; the comma after
    // the last pair is allowed in a TOML array.
    std::string text = "title = \"" + data.name + "\"\ntotal = false\ncolumns = [\n";
    for (const ColumnInfo* column : data.columns())
        text += "  [\"" + column->name + "\", \"" + column->name + "\"],\n";
    return text + "]\n";
}

} // namespace

RunProgramForm::RunProgramForm(Workstation& station) : Screen(station, "Run Alternate Program")
{
    arrange();
    setOpeningSize(1180, 700);
}

void RunProgramForm::arrange()
{
    // The old cursor is set aside before rows_ gets a new one, because the assignment would
    // destroy it while widgets still refer to it. Nothing empties retired_, so these cursors last
    // as long as the window.
    if (rows_)
        retired_.push_back(std::move(rows_));
    // The new cursor starts without a restriction, so the flag has to go back to false with it.
    onlyOk_ = false;
    const Dataset* data = currentData();
    // With no data open, an empty cursor stands in, so that rows_ is not null: sideBar and
    // workspace use it without a test.
    if (!data)
        rows_ = std::make_unique<AnyCursor>(*this, recordType<FieldValue>());
    else if (data->isLive())
        rows_ = std::make_unique<AnyCursor>(*this, db(), *data->table);
    else {
        rows_ = std::make_unique<AnyCursor>(*this, *data->copyType);
        rows_->assignRecords(data->rows);
    }
    // This comes last because sideBar builds its sort bar on *rows_, which has to be the new
    // cursor by then.
    setContents(Row{
        Pages{{"Code Window", codePage()}, {"Advance Function", advancedPage()}},
        sideBar(),
    });
}

// Both pages call this and get widgets of their own. The values are fetched from sheet_ through a
// function, so they follow what statements change.
Item RunProgramForm::numbers()
{
    std::vector<Labelled> shown;
    for (const std::size_t i : shownOrder)
        shown.push_back(
            {numbered("Var", i), shownValue([this, i] { return Value(sheet_.var[i].text()); }).characters(8)});
    return Group{"Numbers", Fields(std::move(shown)).across(2)};
}

Item RunProgramForm::codePage()
{
    std::vector<Labelled> lines;
    for (std::size_t i = 0; i < 20; ++i)
        lines.push_back(
            {std::to_string(i + 1),
             field(sheet_.lines[i], Unstored::QuerySetting).limit(lineWidth).named(numbered("Line ", i + 1))});
    return Row{Fields(std::move(lines)), Column{numbers(), Stretch{}}};
}

Item RunProgramForm::advancedPage()
{
    std::vector<Labelled> lines;
    // These are the first ten of the lines on the code page, not a second set: both fields are
    // tied to the same sheet_.lines entry.
    for (std::size_t i = 0; i < 10; ++i)
        lines.push_back({std::to_string(i + 1), field(sheet_.lines[i], Unstored::QuerySetting).limit(lineWidth)});
    std::vector<Labelled> texts;
    for (std::size_t i = 0; i < 10; ++i)
        texts.push_back(
            {numbered("Str", i + 1), shownValue([this, i] { return Value(sheet_.str[i]); }).characters(18)});
    Items flags;
    for (const std::size_t i : shownOrder)
        flags.push_back(tick(numbered("Yes", i), sheet_.yes[i]).readOnly().skipped());
    return Column{
        Row{Fields(std::move(lines)), Column{numbers(), Group{"Texts", Fields(std::move(texts)).across(2)}}},
        Group{"Flags", Tiles{10, flags}},
        Fields{{"Field List", field(sheet_.fields, Unstored::QuerySetting)
                                  .named("Field List")
                                  .tip("Column names with commas between, for Report and Data")}},
        Row{Button{"Report", [this] { report(); }},
            Button{"Data", [this] { limitFields(true); }}.onRightClick("Show all fields",
                                                                       [this] { limitFields(false); }),
            Button{"Print", [this] { printRecord(); }},
            Button{"Error Log", [this] { open(screens::errorgrid, std::string()); }}.onRightClick(
                "Show another table",
                [this] {
                    // The users' table is left out: its password hashes are never shown here.
                    std::vector<std::string> names;
                    for (const TableInfo* table : db().tablesPresent())
                        if (table != &datadict)
                            names.push_back(table->name());
                    if (const auto name = pickFile("Error Log", "Table", names))
                        open(screens::errorgrid, *name);
                }),
            Stretch{}},
        Stretch{},
    };
}

Item RunProgramForm::sideBar()
{
    return Column{
        Label{[this] { return current_.empty() ? std::string("No data is open") : "Data: " + current_; }}.bold(),
        SortBar{*rows_},
        Button{"Run it", [this] { runLines(); }}.primary(),
        Button{"Clear", [this] { clearSheet(); }},
        Button{"View", [this] { view(); }},
        Button{"Open Data", [this] { openData(); }}.tip("Data Is Live And Maybe Overwritten"),
        Button{"SQL Data", [this] { sqlData(); }}
            .tip("Changes to this data will not be permanent!")
            .onRightClick("Run a saved query", [this] { runQueryFile(); }),
        Button{"Close Data", [this] { closeData(); }},
        Button{"Restore", [this] { restoreSheetFile(); }},
        Button{"Save", [this] { saveSheetFile(); }},
        Button{"OK", [this] { onlyOk(true); }}.onRightClick("Show every row", [this] { onlyOk(false); }),
        Stretch{},
        CloseButton{},
    };
}

// Gives null when current_ is blank or names nothing in open_. The pointer leads into the map, so
// it is good only until that entry is erased or open_ is cleared.
Dataset* RunProgramForm::currentData()
{
    const auto found = open_.find(current_);
    return found == open_.end() ? nullptr : &found->second;
}

void RunProgramForm::showCurrent()
{
    arrange();
}

void RunProgramForm::catchUp()
{
    const Dataset* data = currentData();
    if (data && !data->isLive())
        rows_->assignRecords(data->rows);
    else
        rows_->requery();
}

// The caller has to copy space.current back into current_ after a statement, or a change of the
// current data would be lost to the window.
Workspace RunProgramForm::workspace()
{
    Workspace space{.db = db(), .sheet = sheet_, .open = open_, .current = current_};
    // Statements are told which rows are in view only when a user filter or the ok restriction is
    // on. If the cursor shows rows 3 and 7, inView accepts those two and turns down row 5. The set
    // is captured by value, so it outlives this method.
    if (currentData() && (rows_->userView().filter || onlyOk_)) {
        std::set<RowId> shown;
        for (const AnyRecord& row : rows_->records())
            shown.insert(row.record().rowId);
        space.inView = [shown](const Record& row) { return shown.contains(row.rowId); };
    }
    // This points into rows_, whose records may change with a statement, so a workspace is made
    // anew for each statement and not kept.
    space.currentRow = rows_->hasRow() ? &rows_->record() : nullptr;
    space.openScreen = [this](const std::string& name) { station().open(ScreenCall{name}); };
    return space;
}

// Lines run in order and the first rejected one ends the run; what the earlier lines did stays
// done.
void RunProgramForm::runLines()
{
    for (std::size_t i = 0; i < linesRun; ++i) {
        const std::string statement = trimmed(sheet_.lines[i]);
        if (statement.empty())
            continue;
        // The name from before tells a change of data, which needs a new cursor and layout, from a
        // change within the same data, which needs only a refresh.
        const std::string before = current_;
        Workspace space = workspace();
        try {
            runStatement(space, statement);
        } catch (const Refusal& refusal) {
            reject(i + 1, statement, refusal);
            break;
        } catch (const StoreError& error) {
            // The store's error is wrapped as a refusal so that both kinds are logged and shown in
            // the same way.
            reject(i + 1, statement, Refusal(error.what(), "Run Alternate Program"));
            break;
        }
        // Reached only when the statement succeeded, so a rejected one leaves current_ as it was.
        current_ = space.current;
        if (current_ != before)
            showCurrent();
        else
            catchUp();
    }
}

void RunProgramForm::reject(std::size_t line, const std::string& statement, const Refusal& refusal)
{
    const Failure failure{.message = refusal.what(),
                          .action = "Run Alternate Program, line " + std::to_string(line) + ": " + statement};
    const std::int64_t number = station().home.draw(errorlog.name());
    // The entry is written before the message is shown, so the log does not wait for the user's
    // answer.
    station().home.insert(errorlog,
                          {.errstamp = station().clock.now(), .listing = errorListing(station(), failure, number)});
    complain("Line " + std::to_string(line) + ": " + refusal.what(), refusal.title());
}

void RunProgramForm::clearSheet()
{
    sheet_.clear();
}

void RunProgramForm::view()
{
    Dataset* data = currentData();
    if (!data)
        throw Refusal("No data is open.", "View");
    Screen viewer(station(), "Talvs Mail Merge Data Viewer");
    // The viewer gets a cursor of its own: over the table itself for live data, or over a second
    // set of the rows for a copy.
    AnyCursor rows = data->isLive() ? AnyCursor(viewer, db(), *data->table) : AnyCursor(viewer, *data->copyType);
    if (!data->isLive())
        rows.assignRecords(data->rows);
    GridColumns columns;
    for (const ColumnInfo* shown : data->columns())
        columns.push_back(column(shown->name, shown->name).withSign()); // any table's numbers, as they may be stored
    viewer.setContents(Column{
        Grid{rows, columns}.editable().rows(16),
        Row{Button{"Add Blank",
                   [&] {
                       if (data->isLive()) {
                           rows.appendBlank();
                       } else {
                           AnyRecord blank(data->copyType);
                           // A copy has no table to number its rows, so the next number comes from
                           // the Dataset: with lastId 12 the blank row becomes 13. Numbers must
                           // not repeat, because workspace tells the rows in view by them.
                           blank.record().rowId = ++data->lastId;
                           rows.appendRecord(blank.record());
                       }
                   }},
            Stretch{}, CloseButton{}},
    });
    viewer.setOpeningSize(1000, 600);
    // The lambda above holds local variables by reference, which works because exec returns only
    // after the viewer has closed.
    viewer.exec();
    // Changes to a copy reach the Dataset only here, once the viewer has closed; changes to live
    // data went through its table.
    if (!data->isLive())
        data->rows = rows.records();
    catchUp();
}

void RunProgramForm::openData()
{
    std::vector<std::string> names;
    for (const TableInfo* table : db().tablesPresent())
        names.push_back(table->name());
    const std::optional<std::string> name = pickFile("Open Data", "Table", names);
    if (!name)
        return;
    Workspace space = workspace();
    // Opening goes through the same "use" statement that could be typed on a line. A refusal is
    // not caught here but passes to the caller.
    runStatement(space, "use " + *name);
    current_ = space.current;
    showCurrent();
}

void RunProgramForm::sqlData()
{
    open(screens::creaquer, query_);
}

void RunProgramForm::runQueryFile()
{
    const std::optional<std::filesystem::path> file =
        chooseFile({.title = "Run A Saved Query", .start = station().home.directory(), .filter = queryFiles});
    // Here a cancelled choice is a refusal, whereas Open Data and Restore simply return.
    if (!file)
        throw Refusal("No query file was chosen.", "SQL Data");
    std::size_t number = 0;
    // Line ends are made uniform first, so that files with different line ends split alike.
    for (const std::string& line : split(withLineEnds(readFile(*file), "\n"), '\n')) {
        ++number;
        if (trimmed(line).empty())
            continue;
        Workspace space = workspace();
        try {
            runStatement(space, trimmed(line));
        } catch (const Refusal& refusal) {
            reject(number, trimmed(line), refusal);
            break;
        }
        current_ = space.current;
    }
    // Only the query's result stays open.
    if (Dataset* result = currentData()) {
        // The result is copied out first because the pointer leads into open_, and clearing the
        // map destroys what it points to. The copy goes back under its own name, which has to
        // equal current_ for currentData to find it.
        Dataset kept = *result;
        open_.clear();
        open_[kept.name] = std::move(kept);
    }
    showCurrent();
}

void RunProgramForm::closeData()
{
    // Both are cleared before the layout, so that arrange finds no current data and puts the empty
    // cursor in place.
    open_.clear();
    current_.clear();
    showCurrent();
}

void RunProgramForm::saveSheetFile()
{
    const std::optional<std::filesystem::path> file = chooseFile({.kind = FileQuestion::Kind::Save,
                                                                  .title = "Enter the file name!",
                                                                  .start = station().home.directory(),
                                                                  .filter = sheetFiles});
    if (!file)
        return;
    std::filesystem::path named = *file;
    // A typed extension is respected: "month" becomes "month.cpg", but "month.txt" stays as it is.
    if (named.extension().empty())
        named += ".cpg";
    saveSheet(named, sheet_);
}

void RunProgramForm::restoreSheetFile()
{
    const std::optional<std::filesystem::path> file =
        chooseFile({.title = "Restore", .start = station().home.directory(), .filter = sheetFiles});
    if (file)
        restoreSheet(*file, sheet_);
}

void RunProgramForm::onlyOk(bool on)
{
    const Dataset* data = currentData();
    if (!data)
        throw Refusal("No data is open.", "OK");
    if (!on) {
        rows_->restrict({});
        onlyOk_ = false;
    } else {
        // The column is checked before the restriction is set, so data without a logical ok keeps
        // its present view. The flag set afterwards makes workspace pass the restricted rows on to
        // statements.
        const ColumnInfo* ok = data->type().find("ok");
        if (!ok || ok->kind != Kind::Flag)
            throw Refusal(data->name + " has no logical field named ok.", "OK");
        rows_->restrict(col(ColumnRef("ok")) == true);
        onlyOk_ = true;
    }
    rows_->first();
}

void RunProgramForm::report()
{
    const Dataset* data = currentData();
    if (!data)
        throw Refusal("No data is open.", "Report");
    // The field list is applied to a copy, so it holds for this report and does not change what
    // Data has set. With a blank list, the limit already on the data stays.
    Dataset shown = *data;
    if (!trimmed(sheet_.fields).empty())
        shown.limitedTo = sheet_.fields;
    const std::filesystem::path layout = station().home.directory() / "temprepo.toml";
    writeFile(layout, quickReport(shown));
    // The rows come from the cursor rather than the Dataset, so the report follows what the window
    // shows. The layout file is written anew for each report.
    print(Report("temprepo", Rows(rows_->records())).useLayoutFile(layout));
}

void RunProgramForm::limitFields(bool on)
{
    Dataset* data = currentData();
    if (!data)
        throw Refusal("No data is open.", "Data");
    // A blank list changes nothing; the limit is lifted by the right click, which calls this with
    // false. The new limit shows the next time the data's columns are asked for, as in View or
    // Report.
    if (on && trimmed(sheet_.fields).empty())
        return;
    data->limitedTo = on ? sheet_.fields : std::string();
}

void RunProgramForm::printRecord()
{
    const Dataset* data = currentData();
    if (!data || !rows_->hasRow())
        throw Refusal("No data is open.", "Print");
    std::vector<FieldValue> values;
    // The record is turned on its side, one printed row for each column, so the same layout serves
    // any table.
    for (const ColumnInfo* column : data->columns())
        values.push_back({.field = column->name, .value = column->get(rows_->record()).display()});
    // getitem: the text column `item` of the record, or of the next one when the first is current.
    std::string item;
    if (const ColumnInfo* column = data->type().find("item"); column && store::isString(column->kind)) {
        // Positions count from 0. At position 0 of 5 this gives 1, at position 3 it gives 3, and
        // at position 0 of a single row it stays 0, as there is no next one.
        const int position = rows_->position() == 0 && rows_->count() > 1 ? 1 : std::max(rows_->position(), 0);
        item = column->get(rows_->at(position)).display();
    }
    // The printed number counts from 1, so position 0 prints as record 1.
    const int number = rows_->position() + 1;
    const int count = rows_->count();
    printTo(station().printTarget, Report("altprog", values)
                                       .set("data_name", data->name)
                                       .set("record_number", number)
                                       .set("record_count", count)
                                       .set("getitem", item));
}

} // namespace talvs::maintenance
