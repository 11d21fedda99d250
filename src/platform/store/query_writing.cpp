// Writing all the rows of a query in one statement, without reading them.

#include "platform/core/text.h"
#include "platform/store/connection.h"
#include "platform/store/query.h"
#include "platform/store/sql_writer.h"

namespace talvs {
namespace {

using namespace store;

using NewValues = std::map<const ColumnInfo*, Term>;

NewValues newValues(const RecordType& type, const std::vector<Assignment>& assignments)
{
    // Keyed by the column's address within this record type, so a column assigned twice keeps its
    // last value. The map's order is not that of the assignments; callers add a column's name and
    // value in the same step.
    NewValues values;
    for (const auto& [column, value] : assignments)
        values.insert_or_assign(&type[column], value);
    return values;
}

/// Its number of characters, trailing blanks left out.
Term lengthOf(const Term& text)
{
    return Term(std::make_shared<const Term::Node>(Term::Node{.operation = Operation::Length, .operands = {text}}));
}

/// The term as the column of `table` would hold it. A number that has too many digits, or a text too long for a column
/// that is not a cut copy, is refused before anything is written.
std::string fittedSql(const AnyQuery& query, const Dialect& dialect, SqlWriter& writer, const TableInfo& table,
                      const ColumnInfo& column, const Term& term)
{
    // A constant is checked and fitted here once, with no need to look at the rows.
    if (term.node().operation == Operation::Constant)
        return writer.bind(fitted(column, term.node().constant, table.name()), column);
    const auto [sql, type] = writer.term(term);
    if (valueType(type.kind) != valueType(column.kind))
        throw Error("The column " + column.name + " cannot hold a value of that type.");

    // Compares the digits before the decimal point as well as the places. A column of width 7 with
    // 2 places has 5 whole digits and fits width 9 with 2 places, which has 7; width 7 with no
    // places does not fit width 8 with 2, which leaves only 6. Computed terms are not taken on
    // trust.
    const bool surelyFits = term.node().operation == Operation::Column && type.kind == column.kind &&
                            type.places <= column.places && type.width - type.places <= column.width - column.places;
    if (isNumeric(column.kind)) {
        if (!surelyFits) {
            // Both ends are tried because a negative number can be the one with too many digits.
            // If the largest and smallest fit, so do the whole digits of everything between them.
            column.fitted(query.largest(term));
            column.fitted(query.smallest(term));
        }
        return dialect.rescaled(sql, type.places, column.places);
    }
    if (surelyFits || (column.kind != Kind::Text && column.kind != Kind::Memo))
        return sql;
    // A width of 0 sets no limit on the length, so only trailing blanks are removed.
    if (column.width == 0)
        return "rtrim(" + sql + ")";
    if (column.cut)
        return writer.term(left(term, column.width)).text;
    // The length leaves out trailing blanks, as does the rtrim below: a text of 12 characters
    // ending in 3 blanks counts as 9 and fits a width of 10.
    if (const std::int64_t longest = query.largest(lengthOf(term)).as<std::int64_t>(); longest > column.width)
        throw textTooLong(column, table.name(), static_cast<int>(longest));
    return "rtrim(" + sql + ")";
}

void requireUnlocked(const Database& db, const Selection& selection)
{
    const std::set<RowId> barred = db.handle().connection->locks().barredToWriter(db.handle().owner, *selection.table);
    if (barred.empty())
        return;
    // Without a limit, the search is narrowed to the barred rows. With one, an added condition
    // would apply before the limit and let other rows move into it, so the selection's real ids
    // are all read and compared.
    Selection candidates = selection;
    if (!isLimited(selection))
        candidates.filter = selection.filter && rowId().in(barred);
    if (std::ranges::any_of(AnyQuery(db, candidates).ids(), [&](RowId id) { return barred.contains(id); }))
        throw rowInUse();
}

/// Whether UPDATE and DELETE can pick the selection's rows by a plain WHERE.
bool isPlain(const Selection& selection)
{
    return selection.joins.empty() && !isLimited(selection);
}

std::int64_t run(Connection& connection, const TableInfo& table, const Statement& statement)
{
    return connection.write(table, [&](Driver& driver) { return driver.execute(statement); });
}

} // namespace

std::int64_t AnyQuery::update(const std::vector<Assignment>& assignments) const
{
    Connection& connection = *db_.handle().connection;
    std::int64_t rows = 0;
    // The lock check and the fit checks run inside the same writing call as the UPDATE and before
    // it, so a refusal leaves no row changed by this statement.
    connection.writing([&] {
        requireUnlocked(db_, selection_);
        SqlWriter writer(connection.dialect(), selection_);
        const std::string id = writer.ownColumn(idColumn());
        std::string sql = "UPDATE " + writer.table() + " SET " + quotedName(versionColumn().name) + " = " +
                          writer.bindWhole(connection.newVersion());
        std::string outputs = id;
        for (const auto& [column, term] : newValues(selection_.table->type(), assignments)) {
            const std::string name = quotedName(column->name);
            const std::string value = fittedSql(*this, connection.dialect(), writer, *selection_.table, *column, term);
            // A plain update computes the value in place. Otherwise the value is an output of the
            // subselect s under the column's name, and SET takes it from there. Either way the
            // terms see the row as it was before the update, so two columns can swap values.
            sql += ", " + name + " = " + (isPlain(selection_) ? value : "s." + name);
            outputs += ", " + value + " AS " + name;
        }
        // The subselect carries each row's id, which ties its computed values back to the row to
        // be changed.
        sql += isPlain(selection_) ? writer.where()
                                   : " FROM (" + writer.selectUnordered(outputs) + ") AS s WHERE " + id + " = s." +
                                         quotedName(idColumn().name);
        rows = run(connection, *selection_.table, writer.finish(sql));
    });
    return rows;
}

std::int64_t AnyQuery::remove() const
{
    Connection& connection = *db_.handle().connection;
    std::int64_t rows = 0;
    connection.writing([&] {
        requireUnlocked(db_, selection_);
        SqlWriter writer(connection.dialect(), selection_);
        const std::string id = writer.ownColumn(idColumn());
        // DELETE by a list of ids lets the subselect apply joins and limits; a row that a join
        // finds twice is still deleted once.
        const std::string where =
            isPlain(selection_) ? writer.where() : " WHERE " + id + " IN (" + writer.selectUnordered(id) + ")";
        rows = run(connection, *selection_.table, writer.finish("DELETE FROM " + writer.table() + where));
    });
    return rows;
}

std::int64_t AnyQuery::copyTo(const TableInfo& target, const std::vector<Assignment>& overrides) const
{
    NewValues values = newValues(target.type(), overrides);
    for (const ColumnInfo* source : columnsOf(selection_.table->type(), selection_.only)) {
        const ColumnInfo* column = target.type().find(source->name);
        // Columns without a partner of the same name and value type are skipped silently. The
        // overrides are already in the map, and try_emplace leaves them as they are.
        if (column && valueType(column->kind) == valueType(source->kind))
            values.try_emplace(column, col(source->name));
    }

    Connection& connection = *db_.handle().connection;
    std::int64_t rows = 0;
    connection.writing([&] {
        connection.locks().barredToWriter(db_.handle().owner, target);
        RowId& lastId = connection.lastId(target);
        SqlWriter writer(connection.dialect(), selection_);
        // The id and version lead the column list, just as their expressions lead the outputs
        // below. The two lists must grow together, as INSERT matches them by position.
        Columns columns = withIdAndVersion({});
        // A window over whole rows holds every one of them aside, so a plain selection numbers its ids alone and
        // joins them back. The rows that an offset skips are numbered too.
        const bool plain = isPlain(selection_);
        const std::string number = plain ? "n.k" : "row_number() OVER (" + writer.orderBy() + ")";
        // New ids continue from the target's last one. With a last id of 100, an offset of 5 and a
        // limit of 3, the rows are numbered 6 to 8 and get 100 - 5 + 6 = 101 up to 103. A negative
        // offset counts as 0.
        std::string outputs = writer.bindWhole(lastId - std::max<std::int64_t>(selection_.offset, 0)) + " + " + number +
                              ", " + writer.bindWhole(connection.newVersion());
        for (const auto& [column, term] : values) {
            columns.push_back(column);
            outputs += ", " + fittedSql(*this, connection.dialect(), writer, target, *column, term);
        }
        std::string source;
        if (plain) {
            const std::string id = writer.ownColumn(idColumn());
            // The order sits in the row numbers, so ids follow the query's order however the join
            // delivers its rows.
            source = "SELECT " + outputs + " FROM " + writer.table() + " JOIN (SELECT " + id +
                     " AS id, row_number() OVER (" + writer.orderBy() + ") AS k" + writer.from() + writer.where() +
                     ") AS n ON n.id = " + id;
        } else {
            source = writer.selectUnordered(outputs);
        }
        const std::string sql =
            "INSERT INTO " + quotedName(target.name()) + " (" + quotedNames(columns) + ") " + source;
        rows = run(connection, target, writer.finish(sql));
        // Moved on only after the insert succeeded, by the number of rows written, so the next
        // copy starts at the following id.
        lastId += rows;
    });
    return rows;
}

} // namespace talvs
