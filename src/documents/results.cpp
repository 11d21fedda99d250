/*
 * Turns the query builder's inputs into stored results and reads those back filtered and sorted.
 * runQuery() hands a SavedQuery's trimmed text to runUserQuery() and puts the rows into a new
 * ResultFile, which the caller keeps in an optional. The sheet export and the copy both take their
 * rows from rowsWithin(), so that the result's filter and order apply to them alike. copyResult()
 * needs an earlier result and replaces it with its own.
 */
#include "documents/results.h"

#include "documents/worksheet.h"
#include "platform/core/expression.h"
#include "platform/core/text.h"

namespace talvs::documents {
namespace {

namespace fs = std::filesystem;

constexpr const char* resultExtension = ".db";

std::string named(char digit)
{
    return std::string("opyquery") + digit;
}

} // namespace

UserQueryText SavedQuery::text() const
{
    return {.fields = trimmed(fields),
            .groupBy = trimmed(groupBy),
            .orderBy = trimmed(orderBy),
            .tables = trimmed(tables),
            .where = trimmed(where),
            .having = trimmed(having),
            .top = top,
            .distinct = distinct,
            .percent = percent};
}

SavedQuery readSavedQuery(const fs::path& file)
{
    const SavedValues values = readSavedValues(file);
    const auto text = [&](char digit) { return savedOr(values, named(digit), std::string()).text(); };
    SavedQuery query;
    query.fields = text('1');
    query.groupBy = text('2');
    query.orderBy = text('3');
    query.tables = text('4');
    query.where = text('5');
    query.having = text('6');
    query.outputTo = text('7');
    query.top = savedOr(values, named('8'), Decimal()).number();
    query.distinct = savedOr(values, named('9'), false).flag();
    query.percent = savedOr(values, named('0'), false).flag();
    return query;
}

void writeSavedQuery(const fs::path& file, const SavedQuery& query)
{
    // The texts are stored untrimmed, as text() does the trimming. The digits must stay paired
    // with the same fields as in readSavedQuery().
    writeSavedValues(file, {{named('1'), query.fields},
                            {named('2'), query.groupBy},
                            {named('3'), query.orderBy},
                            {named('4'), query.tables},
                            {named('5'), query.where},
                            {named('6'), query.having},
                            {named('7'), query.outputTo},
                            {named('8'), query.top.rounded(2)},
                            {named('9'), query.distinct},
                            {named('0'), query.percent}});
}

fs::path resultPath(std::string_view outputTo, const fs::path& home)
{
    // With a home of /work, "jan" gives /work/jan.db and "old/jan.dbf" gives /work/old/jan.dbf; an
    // absolute path leaves home out.
    const std::string name = isBlank(outputTo) ? temporaryResult : trimmed(outputTo);
    fs::path file(name);
    if (file.is_relative())
        file = home / file;
    if (!file.has_extension())
        file += resultExtension;
    return file;
}

void runQuery(const Database& db, const SavedQuery& query, const QueryVariables& variables, const fs::path& home,
              std::optional<ResultFile>& current)
{
    const UserQueryResult result = runUserQuery(db, query.text(), variables);
    // Every written row starts with false for this added flag column, so that its values line up
    // with the columns: two selected columns make three values a row.
    std::vector<ColumnInfo> columns{{.name = "ok", .kind = Kind::Flag}};
    columns.insert(columns.end(), result.columns.begin(), result.columns.end());
    std::vector<std::vector<Value>> rows;
    rows.reserve(result.rows.size());
    for (const std::vector<Value>& row : result.rows) {
        std::vector<Value>& written = rows.emplace_back();
        written.reserve(row.size() + 1);
        written.emplace_back(false);
        written.insert(written.end(), row.begin(), row.end());
    }
    // The assignment comes last, so a throw from the query or from create() leaves the caller's
    // earlier ResultFile object in place.
    current = ResultFile::create(resultPath(query.outputTo, home), std::move(columns), rows);
}

std::optional<Value> ResultScope::variable(std::string_view name) const
{
    // A column hides a variable of the same name, and while no row is set only the variables
    // answer.
    if (row) {
        if (const ColumnInfo* column = type_.find(std::string(name)))
            return column->get(*row);
    }
    const auto found = variables_.find(name);
    if (found != variables_.end())
        return found->second;
    return std::nullopt;
}

std::vector<const AnyRecord*> rowsWithin(const ResultFile& result)
{
    // The scope keeps a reference to this empty set, so it has to outlive the scope; a temporary
    // would dangle.
    static const QueryVariables none;
    std::vector<const AnyRecord*> rows;
    ResultScope scope(result.type(), none);
    const std::optional<Expression> filter =
        isBlank(result.filter) ? std::nullopt : std::optional(Expression(result.filter));
    for (const AnyRecord& row : result.rows()) {
        scope.row = &row.record();
        if (!filter || filter->holds(scope))
            rows.push_back(&row);
    }
    // Uniqueness is judged on the order's values, so without an order it has no effect and the
    // rows keep their stored order.
    if (isBlank(result.order))
        return rows;
    const Expression order(result.order);
    std::vector<std::pair<Value, const AnyRecord*>> keyed;
    for (const AnyRecord* row : rows) {
        scope.row = &row->record();
        keyed.emplace_back(order.evaluate(scope), row);
    }
    // Stability keeps rows of equal keys in stored order, which makes the first stored one the
    // survivor when the result is unique.
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
    rows.clear();
    // Equal keys are neighbours after the sort, so comparing with the one before is enough: keys
    // 3, 5, 5, 7 leave the first, second and fourth rows.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (!result.unique || i == 0 || keyed[i].first != keyed[i - 1].first)
            rows.push_back(keyed[i].second);
    }
    return rows;
}

void writeResultSheet(const ResultFile& result, const fs::path& file)
{
    std::vector<std::string> headings;
    for (const ColumnInfo& column : result.type().columns())
        headings.push_back(column.name);
    std::vector<SheetRow> rows;
    for (const AnyRecord* row : rowsWithin(result)) {
        SheetRow& cells = rows.emplace_back();
        for (const ColumnInfo& column : result.type().columns())
            cells.emplace_back(column.get(row->record()));
    }
    writeTableSheet(file, headings, rows);
}

fs::path sheetPath(std::string_view outputTo, const fs::path& home)
{
    fs::path file = resultPath(outputTo, home);
    file.replace_extension(".xlsx");
    return file;
}

void copyResult(std::optional<ResultFile>& current, std::string_view outputTo, const fs::path& home)
{
    if (!current)
        throw Refusal("You must create data first", "Error");
    // Only the stem counts: "/other/jan.xlsx" gives jan.db in home.
    const std::string stem = resultPath(outputTo, home).stem().string();
    // The rows point into the current result, so their values are copied out before it is
    // replaced.
    std::vector<std::vector<Value>> rows;
    for (const AnyRecord* row : rowsWithin(*current)) {
        std::vector<Value>& values = rows.emplace_back();
        for (const ColumnInfo& column : current->type().columns())
            values.push_back(column.get(row->record()));
    }
    current = ResultFile::create(home / (stem + resultExtension), current->type().columns(), rows);
}

} // namespace talvs::documents
