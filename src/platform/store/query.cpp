/*
 * Answers a query's read requests by rendering its Selection to SQL and running that on the
 * database's connection. An SqlWriter made for the selection turns terms and clauses into text,
 * and its finish() wraps the completed text as the statement to run, so it comes last. Counts and
 * ids come back as a list of whole numbers. Other results pass row by row through one reused
 * record whose columns stand in the same order as the SQL outputs, so a callback that keeps a row
 * has to copy it.
 */
#include "platform/store/query.h"

#include "platform/core/text.h"
#include "platform/store/connection.h"
#include "platform/store/sql_writer.h"

namespace talvs {
namespace {

using namespace store;
using Total = Output::Total;

/// An output's total over the column `source` of the rows.
Sql totalOf(const Dialect& dialect, Total total, const Sql& source)
{
    const Kind kind = source.type.kind;
    switch (total) {
    case Total::None:
        return source;
    case Total::Count:
        // Counts rows, whatever the source term holds, so blank values count too.
        return {"count(*)", {.kind = Kind::Integer}};
    case Total::Sum:
        requireComparable(kind, Kind::Number);
        // SQL's sum over no rows is null, which coalesce turns into 0. The result keeps the
        // source's decimal places but not its width, which a sum can outgrow.
        return {"coalesce(sum(" + source.text + "), 0)", {.kind = kind, .places = source.type.places}};
    default:
        // Min and Max arrive here. Over no rows the extreme is null and becomes the kind's blank
        // value, so the result always has a value of the source's type.
        return {"coalesce(" + dialect.extreme(kind, total == Total::Max) + "(" + source.text + "), " + blankSql(kind) +
                    ")",
                source.type};
    }
}

std::string listOf(const std::vector<Sql>& terms)
{
    std::vector<std::string> texts;
    for (const Sql& term : terms)
        texts.push_back(term.text);
    return joined(texts, ", ");
}

std::vector<AnyRecord> readRecords(Connection& connection, const Statement& statement, std::vector<ColumnInfo> columns)
{
    AnyRecord row(RecordType::make(std::move(columns)));
    std::vector<AnyRecord> rows;
    // The connection refills the same record for each row, so the callback stores a copy.
    connection.read(statement, columnsOf(row.type()), row.record(), [&] { rows.push_back(row); });
    return rows;
}

/// The values of `total` over a term of the selection's rows; with no total, the term's distinct values.
std::vector<Value> summary(Connection& connection, const Selection& selection, const Term& term, Total total)
{
    SqlWriter writer(connection.dialect(), selection);
    const Sql source = writer.term(term);
    // The term is computed once, under the name v, in an inner select that also applies the
    // selection's limit. A sum over a query limited to 10 rows thus adds up those 10, not the
    // whole table.
    const std::string rows = writer.selectUnordered(source.text + " AS v");
    const Sql result = totalOf(connection.dialect(), total, {"v", source.type});
    // With a total the outer select gives exactly one row, even over no rows, which is why sum,
    // largest and smallest may take front(). Without one, grouping by the single output leaves
    // each value once, in ascending order.
    const std::string sql =
        "SELECT " + result.text + " FROM (" + rows + ") AS s" + (total == Total::None ? " GROUP BY 1 ORDER BY 1" : "");

    AnyRecord row(RecordType::make({result.type}));
    const ColumnInfo& column = row.type().columns().front();
    std::vector<Value> values;
    connection.read(writer.finish(sql), {&column}, row.record(), [&] { values.push_back(column.get(row.record())); });
    return values;
}

/// Whether a condition leaves out the rows whose column is among a plain subquery's column. Neither side can then be
/// null, as no column is.
bool isExclusion(const Term& condition)
{
    const Term::Node& node = condition.node();
    if (node.operation != Operation::Not)
        return false;
    // Both sides must be bare columns. A null on either side would make the negated test neither
    // true nor false, so the filter would drop a row that the subtraction in count() still counts.
    const Term::Node& among = node.operands.front().node();
    return among.operation == Operation::InQuery && among.operands[0].node().operation == Operation::Column &&
           among.operands[1].node().operation == Operation::Column && among.selection->joins.empty() &&
           !isLimited(*among.selection);
}

} // namespace

std::int64_t AnyQuery::count() const
{
    // Rows that pass the other conditions, less those among the subquery's, both on one state of the data: the engine
    // otherwise looks up every row in the subquery's values, while the few rows among them are found through an index
    // and the rest are counted from one.
    if (!isLimited(selection_) && selection_.joins.empty()) {
        // The filter is either a conjunction, whose operands are looked at one by one, or a single
        // condition treated as a list of one.
        const Term::Node& node = selection_.filter.node();
        std::vector<Term> conditions =
            node.operation == Operation::All ? node.operands : std::vector<Term>{selection_.filter};
        const auto exclusion = std::ranges::find_if(conditions, isExclusion);
        if (exclusion != conditions.end()) {
            // Copied before the erase, which invalidates the iterator.
            const Term among = exclusion->node().operands.front();
            conditions.erase(exclusion);
            Selection others = selection_;
            others.filter = Term();
            for (const Term& condition : conditions)
                others.filter = others.filter && condition;
            // Has to be copied before `others` is moved from below. If 1000 rows pass the other
            // conditions and 30 of them are among the subquery's values, the count is 1000 - 30 =
            // 970. Both counts have one exclusion fewer than this query, so the recursion ends.
            Selection excluded = others;
            excluded.filter = others.filter && among;
            std::int64_t count = 0;
            db_.reading(
                [&] { count = AnyQuery(db_, std::move(others)).count() - AnyQuery(db_, std::move(excluded)).count(); });
            return count;
        }
    }
    Connection& connection = *db_.handle().connection;
    SqlWriter writer(connection.dialect(), selection_);
    // A limit written after a bare count(*) would apply to the one row that holds the count: with
    // 500 matches and a limit of 10 it would still say 500. Counting the rows of the limited
    // select says 10.
    const std::string sql = isLimited(selection_) ? "SELECT count(*) FROM (" + writer.selectUnordered("1") + ") AS s"
                                                  : writer.selectUnordered("count(*)");
    return connection.readWholes(writer.finish(sql)).front();
}

bool AnyQuery::exists() const
{
    // The statement below appends a LIMIT of its own, which a selection that already has one
    // cannot take.
    if (isLimited(selection_))
        return count() > 0;
    Connection& connection = *db_.handle().connection;
    SqlWriter writer(connection.dialect(), selection_);
    return !connection.readWholes(writer.finish(writer.selectUnordered("1") + " LIMIT 1")).empty();
}

Decimal AnyQuery::sum(const Term& term) const
{
    return summary(*db_.handle().connection, selection_, term, Total::Sum).front().number();
}

Value AnyQuery::largest(const Term& term) const
{
    return summary(*db_.handle().connection, selection_, term, Total::Max).front();
}

Value AnyQuery::smallest(const Term& term) const
{
    return summary(*db_.handle().connection, selection_, term, Total::Min).front();
}

std::vector<Value> AnyQuery::distinct(const Term& term) const
{
    return summary(*db_.handle().connection, selection_, term, Total::None);
}

std::vector<RowId> AnyQuery::ids() const
{
    Connection& connection = *db_.handle().connection;
    SqlWriter writer(connection.dialect(), selection_);
    return connection.readWholes(writer.finish(writer.selectOrdered(writer.ownColumn(idColumn()))));
}

std::vector<AnyRecord> AnyQuery::records() const
{
    std::vector<AnyRecord> rows;
    // Each visit hands over the same record, so every row is put into an AnyRecord of its own.
    eachRecord([&](const Record& row) { rows.emplace_back(selection_.table->type(), row); });
    return rows;
}

void AnyQuery::eachRecord(const std::function<void(const Record&)>& visit) const
{
    Connection& connection = *db_.handle().connection;
    SqlWriter writer(connection.dialect(), selection_);
    // The id and version are read even when `only` names other columns. This one list makes both
    // the SQL outputs and the targets of the read, which keeps their positions in step.
    const Columns columns = withIdAndVersion(columnsOf(selection_.table->type(), selection_.only));
    std::string outputs;
    for (const ColumnInfo* column : columns)
        outputs.append(outputs.empty() ? "" : ", ").append(writer.ownColumn(*column));
    AnyRecord row(selection_.table->type());
    Record& record = row.record();
    connection.read(writer.finish(writer.selectOrdered(outputs)), columns, record, [&] { visit(record); });
}

void AnyQuery::eachSelected(const std::vector<Output>& outputs,
                            const std::function<void(const AnyRecord&)>& visit) const
{
    Connection& connection = *db_.handle().connection;
    SqlWriter writer(connection.dialect(), selection_);
    std::vector<Sql> results;
    std::vector<ColumnInfo> columns;
    for (const Output& output : outputs) {
        // Refused while the outputs are being gathered, before any row is read or visited.
        if (output.total != Total::None)
            throw Error("The output " + output.name + " is a total, which a stream of rows cannot give.");
        results.push_back(writer.term(output.term));
        columns.emplace_back(results.back().type).name = output.name;
    }
    AnyRecord row(RecordType::make(std::move(columns)));
    connection.read(writer.finish(writer.selectOrdered(listOf(results))), columnsOf(row.type()), row.record(),
                    [&] { visit(row); });
}

std::vector<AnyRecord> AnyQuery::select(const std::vector<Output>& outputs) const
{
    Connection& connection = *db_.handle().connection;
    SqlWriter writer(connection.dialect(), selection_);
    std::vector<Sql> results;
    std::vector<ColumnInfo> columns;
    // Positions count from 1, so the size is taken after the push. For a department and a sum of
    // hours, only "1" is listed and the statement ends in GROUP BY 1 ORDER BY 1.
    std::vector<std::string> groups; // by their positions
    for (const Output& output : outputs) {
        results.push_back(totalOf(connection.dialect(), output.total, writer.term(output.term)));
        columns.emplace_back(results.back().type).name = output.name;
        if (output.total == Total::None)
            groups.push_back(std::to_string(results.size()));
    }
    // No output is a total, so rows are neither merged nor regrouped: duplicates stay and the
    // query's own order holds.
    if (groups.size() == outputs.size())
        return readRecords(connection, writer.finish(writer.selectOrdered(listOf(results))), columns);

    std::string sql = "SELECT " + listOf(results) + writer.from() + writer.where();
    // When all the outputs are totals there is nothing to group by, and the result is one row even
    // if no row matches.
    if (!groups.empty())
        sql += " GROUP BY " + joined(groups, ", ") + " ORDER BY " + joined(groups, ", ");
    // The limit comes after the grouping and so counts groups, not the rows that go into them.
    return readRecords(connection, writer.finish(sql + writer.limit()), columns);
}

} // namespace talvs
