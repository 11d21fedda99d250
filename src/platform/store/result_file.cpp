/*
 * Keeps a query result as a table in an SQLite file, together with a copy of its rows in memory.
 * declaredType writes each column's type into the table's declaration and columnOfType reads it
 * back, so the file describes itself, while bind and read convert the values. create writes a new
 * file and works out the rows in memory without reading it again; open gets them through load.
 * write, append and remove each open a connection of their own and change the file before they
 * touch the rows in memory.
 */
#include "platform/store/result_file.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

#include <sqlite3.h>

namespace talvs {
namespace {

namespace fs = std::filesystem;

// Quotes a name for SQL and doubles the quotes inside it: a"b becomes "a""b". Names with blanks or
// equal to SQL keywords work this way too.
std::string sqlName(std::string_view name)
{
    return '"' + replaced(name, "\"", "\"\"") + '"';
}

/// One connection to a result file, closed when it goes.
class Connection {
public:
    Connection(const fs::path& file, int flags) : file_(file)
    {
        const int status =
            sqlite3_open_v2(reinterpret_cast<const char*>(file.u8string().c_str()), &db_, flags, nullptr);
        if (status != SQLITE_OK)
            fail("open");
    }
    Connection(const Connection&) = delete;
    // SQLite does not close a connection that still has unfinalized statements, so a Statement is
    // declared after its Connection and goes first. A transaction still open at this point is
    // rolled back.
    ~Connection() { sqlite3_close(db_); }

    sqlite3* get() const { return db_; }

    void execute(const std::string& sql) const
    {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("write");
    }

    [[noreturn]] void fail(const std::string& action) const
    {
        throw Refusal("The result " + file_.string() + " could not be " + (action == "open" ? "opened" : "written") +
                      ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory") + ".");
    }

private:
    fs::path file_;
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(const Connection& connection, const std::string& sql) : connection_(connection)
    {
        if (sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
            connection.fail("write");
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    sqlite3_stmt* get() const { return statement_; }
    bool step() const
    {
        const int status = sqlite3_step(statement_);
        if (status != SQLITE_ROW && status != SQLITE_DONE)
            connection_.fail("write");
        return status == SQLITE_ROW;
    }
    // Prepares the statement for the next row of values; resetting alone would leave the old
    // bindings in place.
    void reset() const
    {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    const Connection& connection_;
    sqlite3_stmt* statement_ = nullptr;
};

// SQLite keeps this text as written but does not enforce the sizes in it. It is where the file
// records width and places, so a change here needs its match in columnOfType.
std::string declaredType(const ColumnInfo& column)
{
    switch (column.kind) {
    case Kind::Text:
        return "VARCHAR(" + std::to_string(column.width) + ")";
    case Kind::Memo:
        return "TEXT";
    case Kind::Bytes:
        return "BLOB";
    case Kind::Integer:
        return "INTEGER(" + std::to_string(column.width) + ")";
    case Kind::Number:
        return "NUMERIC(" + std::to_string(column.width) + "," + std::to_string(column.places) + ")";
    case Kind::Flag:
        return "BOOLEAN";
    case Kind::Date:
        return "DATE";
    case Kind::DateTime:
        return "DATETIME";
    }
    return "TEXT";
}

/// The width and places in "NUMERIC(12,2)".
std::pair<int, int> sizeIn(const std::string& type)
{
    // For NUMERIC(12,2) the part inside is "12,2)": atoi stops at the comma and gives 12, then
    // starts behind it and gives 2. VARCHAR(30) gives 30 and 0, and a type without a bracket gives
    // two zeros.
    const std::size_t open = type.find('(');
    if (open == std::string::npos)
        return {0, 0};
    const std::string inside = type.substr(open + 1);
    const std::size_t comma = inside.find(',');
    const int width = std::atoi(inside.c_str());
    const int places = comma == std::string::npos ? 0 : std::atoi(inside.c_str() + comma + 1);
    return {width, places};
}

// Undoes declaredType. Types that can carry a size are told by their beginning, while whole words
// keep DATE apart from DATETIME. An unknown or empty type becomes a Memo. The declaration does not
// say whether a text column was a cut one, so cut stays false.
ColumnInfo columnOfType(const std::string& name, const std::string& declared)
{
    const std::string type = upper(declared);
    ColumnInfo column{.name = name};
    const auto [width, places] = sizeIn(type);
    if (type.starts_with("VARCHAR")) {
        column.kind = Kind::Text;
        column.width = width;
    } else if (type.starts_with("BLOB")) {
        column.kind = Kind::Bytes;
    } else if (type.starts_with("INTEGER")) {
        column.kind = Kind::Integer;
        column.width = width;
    } else if (type.starts_with("NUMERIC")) {
        column.kind = Kind::Number;
        column.width = width;
        column.places = places;
    } else if (type == "BOOLEAN") {
        column.kind = Kind::Flag;
    } else if (type == "DATE") {
        column.kind = Kind::Date;
    } else if (type == "DATETIME") {
        column.kind = Kind::DateTime;
    } else {
        column.kind = Kind::Memo;
    }
    return column;
}

// Places count from 1. SQLITE_TRANSIENT makes SQLite take its own copy, because strings made here
// are gone before the statement is stepped.
void bind(const Statement& statement, int place, const ColumnInfo& column, const Value& value)
{
    sqlite3_stmt* s = statement.get();
    const auto text = [&](const std::string& content) {
        sqlite3_bind_text(s, place, content.data(), static_cast<int>(content.size()), SQLITE_TRANSIENT);
    };
    switch (column.kind) {
    case Kind::Text:
    case Kind::Memo:
        text(value.text());
        break;
    case Kind::Bytes:
        sqlite3_bind_blob(s, place, value.text().data(), static_cast<int>(value.text().size()), SQLITE_TRANSIENT);
        break;
    case Kind::Integer:
        sqlite3_bind_int64(s, place, value.number().scaled(0));
        break;
    case Kind::Number:
        text(value.number().text(column.places));
        break;
    case Kind::Flag:
        sqlite3_bind_int(s, place, value.flag() ? 1 : 0);
        break;
    case Kind::Date:
        text(value.date().text("yyyy-MM-dd"));
        break;
    case Kind::DateTime:
        text(value.dateTime().text("yyyy-MM-dd HH:mm:ss"));
        break;
    }
}

// Places count from 0, unlike in bind. A date or number that cannot be parsed comes back as the
// empty value of its kind, without an error.
Value read(sqlite3_stmt* s, int place, const ColumnInfo& column)
{
    const unsigned char* raw = sqlite3_column_text(s, place);
    const std::string text = raw ? reinterpret_cast<const char*>(raw) : "";
    switch (column.kind) {
    case Kind::Text:
    case Kind::Memo:
        return text;
    case Kind::Bytes:
        return std::string(static_cast<const char*>(sqlite3_column_blob(s, place)),
                           static_cast<std::size_t>(sqlite3_column_bytes(s, place)));
    case Kind::Integer:
        return static_cast<std::int64_t>(sqlite3_column_int64(s, place));
    case Kind::Number:
        return Decimal::parse(text).value_or(Decimal()).rounded(column.places);
    case Kind::Flag:
        return sqlite3_column_int(s, place) != 0;
    case Kind::Date:
        return Date::parse(text).value_or(Date());
    case Kind::DateTime: {
        // The text has 19 characters, with the hour at offset 11, the minute at 14 and the second
        // at 17. From a time of 14:07:09 atoi takes 14, 7 and 9, stopping at each colon. A shorter
        // text gives the empty moment.
        const auto day = Date::parse(text.substr(0, 10));
        if (!day || day->empty() || text.size() < 19)
            return DateTime();
        return DateTime(*day, std::atoi(text.c_str() + 11), std::atoi(text.c_str() + 14), std::atoi(text.c_str() + 17));
    }
    }
    return {};
}

/// The value that `read` gives back of a value written by `bind`, without the file: a text ends at its first NUL,
/// a number keeps the places that it was written with, and a moment its seconds.
Value asStored(const ColumnInfo& column, const Value& value)
{
    switch (column.kind) {
    case Kind::Text:
    case Kind::Memo: {
        const std::string& text = value.text();
        // bind writes a text with its full length but read takes it as a C string, so "ab", a NUL
        // and "cd" come back as "ab". Without a NUL, find gives npos and the whole text stays.
        return text.substr(0, text.find('\0'));
    }
    case Kind::Bytes:
        return value.text();
    case Kind::Integer:
        return value.number().scaled(0);
    case Kind::Number:
        return Decimal::parse(value.number().text(column.places)).value_or(Decimal()).rounded(column.places);
    case Kind::Flag:
        return value.flag();
    case Kind::Date:
        return Date::parse(value.date().text("yyyy-MM-dd")).value_or(Date());
    case Kind::DateTime: {
        const DateTime moment = value.dateTime();
        // Takes the moment through the same text as the file does, so these steps must be kept in
        // line with bind and read.
        const std::string text = moment.text("yyyy-MM-dd HH:mm:ss");
        const auto day = Date::parse(text.substr(0, 10));
        if (!day || day->empty() || text.size() < 19)
            return DateTime();
        return DateTime(*day, std::atoi(text.c_str() + 11), std::atoi(text.c_str() + 14), std::atoi(text.c_str() + 17));
    }
    }
    return {};
}

/// The table of a result, in the file's stem.
std::string aliasOf(const fs::path& file)
{
    return file.stem().string();
}

} // namespace

bool isResultFile(const fs::path& file)
{
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored))
        return false;
    sqlite3* db = nullptr;
    bool result = false;
    if (sqlite3_open_v2(reinterpret_cast<const char*>(file.u8string().c_str()), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = sqlite3_column_int(statement, 0) == resultFileId;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

ResultFile ResultFile::create(const fs::path& file, std::vector<ColumnInfo> columns,
                              const std::vector<std::vector<Value>>& rows)
{
    std::error_code ignored;
    if (fs::exists(file, ignored) && !isResultFile(file))
        throw Refusal("The file " + file.string() + " is not a result of a query, so it is not replaced.", "Error");
    makeFolder(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    // The result is built beside its target and renamed at the end, so a refused value or a failed
    // write leaves an earlier result as it was.
    fs::path aside = file;
    aside += ".part";
    // A leftover of an interrupted run would make CREATE TABLE fail.
    fs::remove(aside, ignored);
    {
        // The block closes the connection before the file is renamed.
        const Connection connection(aside, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        connection.execute("PRAGMA application_id = " + std::to_string(resultFileId));
        connection.execute("PRAGMA journal_mode = DELETE");
        // The table is named after the final file, as load expects: for sales.db it is sales,
        // while the stem of sales.db.part would be sales.db.
        std::string create = "CREATE TABLE " + sqlName(aliasOf(file)) + " (";
        std::string insert = "INSERT INTO " + sqlName(aliasOf(file)) + " VALUES (";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            create += (i ? ", " : "") + sqlName(columns[i].name) + " " + declaredType(columns[i]);
            insert += i ? ", ?" : "?";
        }
        connection.execute(create + ")");
        connection.execute("BEGIN");
        const Statement statement(connection, insert + ")");
        // at throws for a row with fewer values than there are columns, before anything is
        // committed. Extra values are ignored.
        for (const std::vector<Value>& row : rows) {
            for (std::size_t i = 0; i < columns.size(); ++i)
                bind(statement, static_cast<int>(i + 1), columns[i], columns[i].fitted(row.at(i)));
            statement.step();
            statement.reset();
        }
        connection.execute("COMMIT");
    }
    std::error_code renamed;
    fs::rename(aside, file, renamed);
    if (renamed) {
        fs::remove(aside, ignored);
        throw FileError("write", file, renamed);
    }

    // The rows as opening the file would read them, without reading it: the columns as their declared types give
    // them back, each value as the file keeps it, and the ids 1 onwards of a new table.
    ResultFile result;
    result.file_ = file;
    result.alias_ = aliasOf(file);
    // Names are lowered and types taken through their declaration, as in load, so that a created
    // result has the same columns as an opened one.
    std::vector<ColumnInfo> stored;
    for (const ColumnInfo& column : columns)
        stored.push_back(columnOfType(lower(column.name), declaredType(column)));
    result.type_ = RecordType::make(stored);
    const std::vector<ColumnInfo>& kept = result.type_->columns();
    result.rows_.reserve(rows.size());
    for (RowId id = 1; const std::vector<Value>& row : rows) {
        AnyRecord& made = result.rows_.emplace_back(result.type_);
        made.record().rowId = id++;
        // The original column does the fitting, since it still knows whether to cut a long text.
        // Plain indexing is enough because at has checked the length of each row above.
        for (std::size_t i = 0; i < kept.size(); ++i)
            kept[i].set(made.record(), asStored(kept[i], columns[i].fitted(row[i])));
    }
    return result;
}

ResultFile ResultFile::open(const fs::path& file)
{
    if (!isResultFile(file))
        throw Refusal("The file " + file.string() + " is not a result of a query.", "Error");
    ResultFile result;
    result.file_ = file;
    result.alias_ = aliasOf(file);
    result.load();
    return result;
}

void ResultFile::load()
{
    const Connection connection(file_, SQLITE_OPEN_READONLY);
    std::vector<ColumnInfo> columns;
    {
        // Field 1 of each row is the column's name and field 2 its declared type. A table that
        // does not exist gives no rows, so a file whose stem no longer matches its table ends in
        // the refusal below.
        const Statement info(connection, "PRAGMA table_info(" + sqlName(alias_) + ")");
        while (info.step()) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2));
            columns.push_back(columnOfType(lower(name ? name : ""), type ? type : ""));
        }
    }
    if (columns.empty())
        throw Refusal("The result " + file_.string() + " holds no table " + alias_ + ".", "Error");
    type_ = RecordType::make(columns);
    rows_.clear();
    // The row id takes place 0, which moves the table's columns to 1 onwards, in the order that
    // table_info listed them.
    const Statement select(connection, "SELECT rowid, * FROM " + sqlName(alias_) + " ORDER BY rowid");
    while (select.step()) {
        AnyRecord row(type_);
        row.record().rowId = sqlite3_column_int64(select.get(), 0);
        for (std::size_t i = 0; i < type_->columns().size(); ++i) {
            const ColumnInfo& column = type_->columns()[i];
            column.set(row.record(), read(select.get(), static_cast<int>(i + 1), column));
        }
        rows_.push_back(std::move(row));
    }
}

// Null when no row has the id. append, remove and load change rows_, so do not keep the pointer
// across them.
AnyRecord* ResultFile::find(RowId id)
{
    for (AnyRecord& row : rows_) {
        if (row.record().rowId == id)
            return &row;
    }
    return nullptr;
}

// An empty column list stands for all columns. The records must have this result's type, as they
// are read at its offsets. Names are looked up before the file is opened, so an unknown one throws
// with nothing written.
void ResultFile::write(const std::vector<const Record*>& changed, const ColumnRefs& columns)
{
    std::vector<const ColumnInfo*> written;
    if (columns.empty()) {
        for (const ColumnInfo& column : type_->columns())
            written.push_back(&column);
    } else {
        for (const ColumnRef& column : columns)
            written.push_back(&(*type_)[column]);
    }
    if (written.empty() || changed.empty())
        return;
    std::string sql = "UPDATE " + sqlName(alias_) + " SET ";
    for (std::size_t i = 0; i < written.size(); ++i)
        sql += (i ? ", " : "") + sqlName(written[i]->name) + " = ?";
    sql += " WHERE rowid = ?";
    const Connection connection(file_, SQLITE_OPEN_READWRITE);
    connection.execute("BEGIN");
    {
        const Statement statement(connection, sql);
        for (const Record* row : changed) {
            for (std::size_t i = 0; i < written.size(); ++i)
                bind(statement, static_cast<int>(i + 1), *written[i], written[i]->fitted(written[i]->get(*row)));
            // The id follows the columns: with three of them written it is parameter 4.
            sqlite3_bind_int64(statement.get(), static_cast<int>(written.size() + 1), row->rowId);
            statement.step();
            statement.reset();
        }
    }
    connection.execute("COMMIT");
    // A caller may pass rows that belong to this result; they hold the new values already and are
    // not copied onto themselves.
    for (const Record* row : changed) {
        if (AnyRecord* kept = find(row->rowId); kept && &kept->record() != row)
            kept->assign(*row);
    }
}

RowId ResultFile::append(const Record& row)
{
    std::string sql = "INSERT INTO " + sqlName(alias_) + " VALUES (";
    for (std::size_t i = 0; i < type_->columns().size(); ++i)
        sql += i ? ", ?" : "?";
    const Connection connection(file_, SQLITE_OPEN_READWRITE);
    const Statement statement(connection, sql + ")");
    for (std::size_t i = 0; i < type_->columns().size(); ++i) {
        const ColumnInfo& column = type_->columns()[i];
        bind(statement, static_cast<int>(i + 1), column, column.fitted(column.get(row)));
    }
    statement.step();
    AnyRecord kept(type_);
    kept.assign(row);
    // SQLite chooses the id, whatever the argument carries, and remembers it per connection, so it
    // has to be asked of the one that did the insert.
    kept.record().rowId = sqlite3_last_insert_rowid(connection.get());
    rows_.push_back(std::move(kept));
    return rows_.back().record().rowId;
}

// An id that is not there removes nothing and raises no error.
void ResultFile::remove(RowId id)
{
    const Connection connection(file_, SQLITE_OPEN_READWRITE);
    const Statement statement(connection, "DELETE FROM " + sqlName(alias_) + " WHERE rowid = ?");
    sqlite3_bind_int64(statement.get(), 1, id);
    statement.step();
    std::erase_if(rows_, [id](const AnyRecord& row) { return row.record().rowId == id; });
}

} // namespace talvs
