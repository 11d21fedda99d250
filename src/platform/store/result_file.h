#pragma once

#include "platform/store/record.h"

#include <filesystem>

// The result of a user's query, kept as a file of its own: one SQLite file holding one table named after the file,
// marked as a result by its application id, so that only a result is ever replaced by another.
namespace talvs {

/// The application id of a result file ("TQRS").
constexpr std::int32_t resultFileId = 0x54515253;

/// Whether the file is a result file.
bool isResultFile(const std::filesystem::path& file);

/// A result: its file, its table and its rows, each row's id being its row in the file. Whoever holds it owns the
/// filter and order that the user has put on it, which outlive the windows that show it.
class ResultFile {
public:
    /// Writes the rows to a new file, aside and then renamed. The table is named after the file's stem. An existing
    /// file is replaced only when it is a result file; any other is refused by name, and nothing is written.
    /// Throws Refusal or FileError.
    static ResultFile create(const std::filesystem::path& file, std::vector<ColumnInfo> columns,
                             const std::vector<std::vector<Value>>& rows);
    /// Throws Refusal when the file is not a result file.
    static ResultFile open(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    /// The table's name, which is also the result's alias.
    const std::string& alias() const { return alias_; }
    const RecordType& type() const { return *type_; }
    std::shared_ptr<const RecordType> sharedType() const { return type_; }

    /// In the file's order.
    std::vector<AnyRecord>& rows() { return rows_; }
    const std::vector<AnyRecord>& rows() const { return rows_; }
    /// Null when there is no such row.
    AnyRecord* find(RowId id);

    /// Writes the rows' columns (or all) to the file at once, in one transaction, and keeps them.
    void write(const std::vector<const Record*>& changed, const ColumnRefs& columns = {});
    /// Adds a row to the file and to the rows, and gives its id.
    RowId append(const Record& row);
    void remove(RowId id);

    // What the user has put on the result, kept with it: an expression of its columns, or none.
    std::string filter;
    std::string order;
    bool unique = false;

private:
    ResultFile() = default;
    void load();

    std::filesystem::path file_;
    std::string alias_;
    std::shared_ptr<const RecordType> type_;
    std::vector<AnyRecord> rows_;
};

} // namespace talvs
