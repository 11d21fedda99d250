#pragma once

#include "platform/store/database.h"

#include <map>

// A query that a user writes, box by box, in the expression language with the words of a select. It is parsed into
// the store's own queries and is never handed to the engine as text. See docs/queries.md.
namespace talvs {

/// The boxes of a query, as the user typed them.
struct UserQueryText {
    std::string fields;  // "Fields": expressions with optional AS names, sum() and the like
    std::string groupBy; // "Group By"
    std::string orderBy; // "Order By": expressions, each with an optional DESC
    std::string tables;  // "Table Names": tables separated by commas or joined with JOIN or LEFT JOIN ... ON
    std::string where;   // "How Related"
    std::string having;  // "Must Have"
    Decimal top;         // "Top": rows, or with `percent` a share of them
    bool distinct = false;
    bool percent = false;
};

/// A box that does not parse, names what is unknown, or gives an output name twice. The message names the box and
/// the place.
class UserQueryError : public Refusal {
public:
    UserQueryError(const std::string& box, const std::string& problem, std::string_view text, std::size_t position);

    const std::string& box() const { return box_; }
    /// Zero-based, in the box's text.
    std::size_t position() const { return position_; }

private:
    std::string box_;
    std::size_t position_;
};

/// The rows of a query; its columns are the fields in their order, at the kinds and widths that they hold.
struct UserQueryResult {
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<Value>> rows;
};

/// The values that a query may name besides columns (the report dates, a caller's figures), by lower-case name.
using QueryVariables = std::map<std::string, Value, std::less<>>;

/// Reads the agency's tables as the boxes say: a read-only query. Conditions and orders that the store's terms can
/// express run in the engine and the rest over the rows read. Throws UserQueryError before reading anything when a
/// box is wrong, and ExpressionError when a value cannot be worked out.
UserQueryResult runUserQuery(const Database& db, const UserQueryText& query, const QueryVariables& variables = {});

} // namespace talvs
