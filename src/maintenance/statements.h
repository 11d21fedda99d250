#pragma once

#include "platform/core/expression.h"
#include "platform/store/database.h"

#include <array>

// The statements of Run Alternate Program, parsed into the store's own queries (docs/statements.md).
namespace talvs::maintenance {

inline constexpr std::size_t sheetLines = 30; // `maltprog` to `maltprog30`
inline constexpr std::size_t linesRun = 21;   // of which these are run
inline constexpr std::size_t lineWidth = 255;

/// The lines and scratch variables of one statement window.
struct Sheet {
    std::array<std::string, sheetLines> lines; // maltprog, maltprog2 ... maltprog30
    std::array<Decimal, 10> var{};             // var0 ... var9, by their number
    std::array<std::string, 10> str;           // str1 ... str10, at 0 ... 9
    std::array<bool, 10> yes{};                // yes0 ... yes9, by their number
    std::string fields;                        // the field list, `maltrepo`

    /// Lines, numbers, texts and flags back to blank, zero and false; the field list stays.
    void clear();
};

/// Data that the statements work on: a table of the data directory, live and shared, or a copy in memory.
struct Dataset {
    std::string name;
    const TableInfo* table = nullptr;           // live
    std::shared_ptr<const RecordType> copyType; // a copy's columns
    std::vector<AnyRecord> rows;                // a copy's rows, each with an id of its own
    RowId lastId = 0;
    std::string limitedTo; // the field list that "Data" applied; all columns when blank

    bool isLive() const { return table != nullptr; }
    const RecordType& type() const { return table ? table->type() : *copyType; }
    /// The columns that may be seen, in order: never the users' password hashes, and only those of `limitedTo`, a
    /// list with commas between, when it names any.
    std::vector<const ColumnInfo*> columns() const;
    /// All the rows, read afresh from a live table.
    std::vector<AnyRecord> records(const Database& db) const;
};

/// What a run needs of its window.
struct Workspace {
    Database db;
    Sheet& sheet;
    std::map<std::string, Dataset>& open; // by name in lower case
    std::string current;                  // the name of the current data; blank for none
    /// The rows of the current data that the window shows, which writing statements take; all when empty.
    std::function<bool(const Record&)> inView;
    /// The row that the window stands on, for an assignment; null for none.
    const Record* currentRow = nullptr;
    /// Opens a screen by its name; throws Refusal when there is none.
    std::function<void(const std::string&)> openScreen;

    Dataset* currentData();
};

/// Runs one statement. Throws ExpressionError, pointing at the place, when it is rejected, and whatever the store
/// throws when a write is refused; a rejected statement changes nothing.
void runStatement(Workspace& space, std::string_view statement);

/// The value of a scratch variable or of a column of `row`, for a layout or an expression.
class SheetScope : public Scope {
public:
    SheetScope(const Sheet& sheet, const Dataset* data = nullptr, const Record* row = nullptr)
        : sheet_(sheet), data_(data), row_(row)
    {
    }

    std::optional<Value> variable(std::string_view name) const override;

private:
    const Sheet& sheet_;
    const Dataset* data_;
    const Record* row_;
};

/// `text` as a line or a text variable of the sheet keeps it, for the message that names it `name`. Blanks at its end
/// do not count and those past `lineWidth` characters go; a text that is longer still is refused with its name and its
/// length, for nothing is cut.
std::string fittedToSheet(std::string_view name, std::string_view text);

/// Saves the sheet as a file of named values: the lines, `maltstr1` ... `maltstr10`, `maltyes1` ... `maltyes0` and
/// `maltrepo`. The numbers are not saved.
void saveSheet(const std::filesystem::path& file, const Sheet& sheet);
/// Reads back what saveSheet() wrote over the sheet: the texts, flags and field list first go blank, and a file that
/// is missing leaves the lines as they are. Only those names are read; any other is passed over. A file that cannot be
/// read, or that holds a line or a text longer than the sheet holds, is refused, naming it, and changes nothing.
void restoreSheet(const std::filesystem::path& file, Sheet& sheet);

} // namespace talvs::maintenance
