#pragma once

#include "platform/store/drivers/driver.h"
#include "platform/store/term_node.h"

namespace talvs::store {

/// A term as SQL, and the type of what it gives.
struct Sql {
    std::string text;
    ColumnInfo type;
};

/// Writes the pieces of one statement over a selection's tables, and collects the values that they bind.
class SqlWriter {
public:
    SqlWriter(const Dialect& dialect, const Selection& selection);
    /// For the keys of an index, whose columns go without their table's name.
    SqlWriter(const Dialect& dialect, const TableInfo& table);

    Sql term(const Term& term);
    /// Binds a value that `type` holds exactly.
    std::string bind(const Value& value, const ColumnInfo& type);
    std::string bindWhole(std::int64_t number);
    /// A column of the selection's own table, hidden ones included.
    std::string ownColumn(const ColumnInfo& column) const;

    /// The selection's own table with its alias.
    std::string table() const;
    // Each clause starts with a blank, and is empty when there is nothing to say.
    std::string from();
    std::string where();
    std::string orderBy();
    std::string limit();
    /// The selection's rows in no order, unless a limit makes the order matter.
    std::string selectUnordered(const std::string& outputs);
    std::string selectOrdered(const std::string& outputs);

    Statement finish(std::string sql) { return {std::move(sql), std::move(*parameters_)}; }

private:
    struct Source {
        const TableInfo* table;
        std::string alias;
        bool mayBeUnmatched = false;
    };

    /// For a subquery, which binds into the statement of `outer`.
    SqlWriter(const SqlWriter& outer, const Selection& selection);
    void addSources(const std::string& prefix);

    std::string bind(Parameter parameter);
    Sql column(const ColumnRef& column) const;
    std::string condition(const Term& term);
    std::string conditions(const Term::Node& node);
    std::string comparison(Operation operation, const Term& a, const Term& b);
    std::string comparisonWithConstant(Operation operation, const Sql& a, const Value& constant);
    std::string comparable(const Sql& term, const ColumnInfo& other) const;
    std::string inValues(const Sql& term, const std::vector<Value>& values);
    std::string inQuery(const Term::Node& node);
    std::string arithmetic(Operation operation, const Sql& a, const Sql& b, const ColumnInfo& result) const;
    /// A test that upper(text) contains a constant, as the engine's LIKE where that says the same; empty otherwise.
    std::string containsInCapitals(const Term::Node& node);
    std::string function(const Term::Node& node, const std::vector<Sql>& operands, const ColumnInfo& result);

    const Dialect& dialect_;
    Selection selection_;
    std::vector<Source> sources_;
    std::shared_ptr<std::vector<Parameter>> parameters_ = std::make_shared<std::vector<Parameter>>();
};

/// Whether a limit or an offset leaves out some of the rows that match.
bool isLimited(const Selection& selection);
/// The blank value of a kind.
std::string blankSql(Kind kind);

} // namespace talvs::store
