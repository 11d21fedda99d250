#pragma once

#include "platform/core/expression.h"
#include "platform/core/saved_values.h"
#include "platform/store/result_file.h"
#include "platform/store/user_query.h"

#include <filesystem>

// The query builder's rules: its ten boxes, the saved-query files that keep them, and the result that a run leaves
// with its caller.
namespace talvs::documents {

/// Output To when it is empty.
constexpr const char* temporaryResult = "QUERTEMP";

/// The builder's ten inputs, as a saved-query file holds them.
struct SavedQuery {
    std::string fields;    // opyquery1
    std::string groupBy;   // opyquery2
    std::string orderBy;   // opyquery3
    std::string tables;    // opyquery4
    std::string where;     // opyquery5
    std::string having;    // opyquery6
    std::string outputTo;  // opyquery7
    Decimal top;           // opyquery8: rows, or with `percent` a share of them
    bool distinct = false; // opyquery9
    bool percent = false;  // opyquery0

    /// The boxes without their leading and trailing blanks.
    UserQueryText text() const;
};

/// Reads the file's values over the defaults. Throws FileError or Refusal.
SavedQuery readSavedQuery(const std::filesystem::path& file);
/// Replaces the file. Throws FileError.
void writeSavedQuery(const std::filesystem::path& file, const SavedQuery& query);

/// Where a result named by Output To lies: a bare name in the workstation's folder, and without an extension .db.
/// An empty name is QUERTEMP's.
std::filesystem::path resultPath(std::string_view outputTo, const std::filesystem::path& home);

/// Runs the query and makes its result the current one, replacing the one before. Nothing changes when it is
/// refused. Throws UserQueryError, ExpressionError, Refusal or FileError.
void runQuery(const Database& db, const SavedQuery& query, const QueryVariables& variables,
              const std::filesystem::path& home, std::optional<ResultFile>& current);

/// What the names of an expression over a result's row mean: its columns, then the variables.
class ResultScope : public Scope {
public:
    ResultScope(const RecordType& type, const QueryVariables& variables) : type_(type), variables_(variables) {}

    const Record* row = nullptr;
    std::optional<Value> variable(std::string_view name) const override;

private:
    const RecordType& type_;
    const QueryVariables& variables_;
};

/// The rows within the result's filter, in its order. Throws ExpressionError.
std::vector<const AnyRecord*> rowsWithin(const ResultFile& result);

/// "XLS": a heading row of field names and a row per record within the filter. Throws FileError.
void writeResultSheet(const ResultFile& result, const std::filesystem::path& file);
/// Where "XLS" writes: Output To's name, with the extension .xlsx, in its folder.
std::filesystem::path sheetPath(std::string_view outputTo, const std::filesystem::path& home);

/// "DBF": the rows within the filter, copied to a result named by Output To's stem in the workstation's folder,
/// which becomes the current one. Throws Refusal or FileError.
void copyResult(std::optional<ResultFile>& current, std::string_view outputTo, const std::filesystem::path& home);

} // namespace talvs::documents
