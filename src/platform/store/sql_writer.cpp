/*
 * Turns a selection and its terms into SQL text for one engine's dialect. Each term is written
 * together with its column type, and that type decides how the two sides of a comparison or a sum
 * are brought to common units. Values go into a parameter list, with a placeholder left in the
 * text, and a subquery's writer adds to the same list as the writer around it. Constants are
 * fitted to the column that they are compared with, so that the column stays bare for its indexes.
 * The select methods join the clauses, and order the rows only where order counts.
 */
#include "platform/store/sql_writer.h"

#include "platform/core/text.h"
#include "platform/store/term_tools.h"

#include <algorithm>
#include <limits>

namespace talvs::store {
namespace {

constexpr const char* secondsInDay = "86400";

// where(), orderBy() and others rely on this exact text: they compare with it to recognize a
// condition or key that was settled while it was written.
std::string truth(bool value)
{
    return value ? "TRUE" : "FALSE";
}

// The parentheses keep the meaning when the result becomes an operand of another expression.
std::string binary(const std::string& a, std::string_view sign, const std::string& b)
{
    return "(" + a + " " + std::string(sign) + " " + b + ")";
}

std::string_view signOf(Operation comparison)
{
    // Follows the order of the comparisons in Operation from Equal on, as does the table in
    // mirrored(), so both must change with it. Only a comparison may be passed.
    constexpr std::string_view signs[] = {"=", "<>", "<", "<=", ">", ">="};
    return signs[static_cast<int>(comparison) - static_cast<int>(Operation::Equal)];
}

/// The comparison that says the same with its sides swapped.
Operation mirrored(Operation comparison)
{
    // 5 < x becomes x > 5, while the two equalities stay as they are.
    constexpr Operation mirrors[] = {Operation::Equal,          Operation::NotEqual, Operation::Greater,
                                     Operation::GreaterOrEqual, Operation::Less,     Operation::LessOrEqual};
    return mirrors[static_cast<int>(comparison) - static_cast<int>(Operation::Equal)];
}

bool isConstant(const Term& term)
{
    return term.node().operation == Operation::Constant;
}

// True for a subquery at any depth, so a NOT or an OR around one counts as well.
bool readsOtherRows(const Term::Node& node)
{
    return node.selection ||
           std::ranges::any_of(node.operands, [](const Term& operand) { return readsOtherRows(operand.node()); });
}

/// Whether a number is beyond anything that an engine holds with so many places.
bool isOutOfReach(Decimal number, int places)
{
    // With two places the limit is 92233720368547758.07, the largest 64-bit integer read as
    // hundredths.
    return number.abs() > Decimal::fromScaled(std::numeric_limits<std::int64_t>::max(), places);
}

// The integer that stands for the value in the database: 12.5 with two places becomes 1250. The
// places matter only for numbers.
std::int64_t encodedValue(const Value& value, int places)
{
    switch (value.type()) {
    case Value::Type::Flag:
        return value.flag();
    case Value::Type::Date:
        return value.date().serial();
    case Value::Type::DateTime:
        return value.dateTime().serial();
    default:
        return value.number().scaled(places);
    }
}

} // namespace

// An offset alone counts, for it too makes the result depend on the order of the rows.
bool isLimited(const Selection& selection)
{
    return selection.limit || selection.offset > 0;
}

// Must be the blank that a column of the kind would hold itself, since column() puts it in for the
// columns of an unmatched row.
std::string blankSql(Kind kind)
{
    return isString(kind) ? "''" : kind == Kind::Flag ? "FALSE" : "0";
}

SqlWriter::SqlWriter(const Dialect& dialect, const Selection& selection) : dialect_(dialect), selection_(selection)
{
    addSources("t");
}

// Without a selection the table has no alias, so ownColumn() writes the bare column name.
SqlWriter::SqlWriter(const Dialect& dialect, const TableInfo& table) : dialect_(dialect), sources_{{&table}} {}

// The prefix grows by a "t" with each level: the outer tables are t, t1, t2, those of its subquery
// tt, tt1. So no inner alias hides an outer one. The parameter list is shared, so the placeholders
// of the subquery count on from those already given.
SqlWriter::SqlWriter(const SqlWriter& outer, const Selection& selection)
    : dialect_(outer.dialect_), selection_(selection), parameters_(outer.parameters_)
{
    addSources(outer.sources_.front().alias + "t");
}

// The table itself comes first and joins[i] lands at sources_[i + 1], which from() counts on. The
// number in an alias is the source's index, so the first join of t is t1.
void SqlWriter::addSources(const std::string& prefix)
{
    sources_.push_back({selection_.table, prefix});
    for (const Join& join : selection_.joins)
        sources_.push_back({join.table, prefix + std::to_string(sources_.size()), join.keepUnmatched});
}

std::string SqlWriter::bind(Parameter parameter)
{
    parameters_->push_back(std::move(parameter));
    // The size is taken after the push, so positions count from 1.
    return dialect_.placeholder(parameters_->size(), parameters_->back());
}

std::string SqlWriter::bind(const Value& value, const ColumnInfo& type)
{
    // Bytes are bound as they are, whereas other strings are made well-formed first.
    if (isString(type.kind))
        return bind({type.kind, 0, type.kind == Kind::Bytes ? value.text() : wellFormed(value.text())});
    return bind({type.kind, type.places, encodedValue(value, type.places)});
}

std::string SqlWriter::bindWhole(std::int64_t number)
{
    return bind({Kind::Integer, 0, number});
}

std::string SqlWriter::ownColumn(const ColumnInfo& column) const
{
    const std::string& alias = sources_.front().alias;
    return (alias.empty() ? "" : alias + ".") + quotedName(column.name);
}

Sql SqlWriter::column(const ColumnRef& column) const
{
    // A name may say which table it means: "client.name".
    const std::size_t dot = column.name.find('.');
    const bool qualified = dot != std::string::npos;
    // The first table that has the column wins, so an unqualified name means the selection's own
    // table before a joined one, and an earlier join before a later one.
    for (const Source& source : sources_) {
        if (qualified && !equalsIgnoringCase(column.name.substr(0, dot), source.table->name()))
            continue;
        const ColumnInfo* found = source.table->type().find(qualified ? column.name.substr(dot + 1) : column);
        if (!found)
            continue;
        if (&source == &sources_.front())
            return {ownColumn(*found), *found};
        const std::string name = source.alias + "." + quotedName(found->name);
        // A LEFT JOIN gives NULL for a row without a match. The blank in its place keeps
        // comparisons true or false, where one with NULL would be neither.
        return {source.mayBeUnmatched ? "coalesce(" + name + ", " + blankSql(found->kind) + ")" : name, *found};
    }
    throw Error("A query on " + sources_.front().table->name() + " names a column that its tables lack" +
                (column.owner ? "." : ": " + column.name + "."));
}

Sql SqlWriter::term(const Term& term)
{
    const Term::Node& node = term.node();
    const ColumnInfo flag{.kind = Kind::Flag};
    // Comparisons, conditions and subqueries are taken before the general path below because they
    // write their operands themselves: a comparison must see a constant before it is bound, and a
    // subquery's output belongs to another writer.
    if (isComparison(node.operation))
        return {comparison(node.operation, node.operands[0], node.operands[1]), flag};
    switch (node.operation) {
    case Operation::Column:
        return column(*node.column);
    case Operation::All:
    case Operation::Any:
        return {conditions(node), flag};
    case Operation::InQuery:
        return {inQuery(node), flag};
    case Operation::Contains:
        if (std::string like = containsInCapitals(node); !like.empty())
            return {std::move(like), flag};
        [[fallthrough]];
    default:
        std::vector<Sql> operands;
        std::vector<ColumnInfo> types;
        for (const Term& operand : node.operands)
            types.push_back(operands.emplace_back(this->term(operand)).type);
        const ColumnInfo result = typeOfResult(node, types);
        return {function(node, operands, result), result};
    }
}

std::string SqlWriter::containsInCapitals(const Term::Node& node)
{
    // upper(text).contains("QZX"), the find by a part of a name, would make every row's text over in capitals. A
    // sought text of English capitals and signs is in those capitals just where a LIKE that ignores the English
    // letters' case finds it in the text itself, for talvs_upper() changes no other byte below 0x80 and makes none.
    constexpr std::size_t longestPattern = 1000; // far below what an engine refuses as too complex
    const Term::Node& capitals = node.operands[0].node();
    const Term::Node& sought = node.operands[1].node();
    if (capitals.operation != Operation::Upper || sought.operation != Operation::Constant ||
        sought.constant.type() != Value::Type::Text)
        return "";
    const std::string& letters = sought.constant.text();
    if (letters.size() > longestPattern ||
        std::ranges::any_of(letters, [](char byte) { return (byte >= 'a' && byte <= 'z') || (byte & 0x80) != 0; }))
        return "";
    std::string pattern = "%";
    // These three characters mean something to LIKE, so a sought "50%" gives the pattern %50\%%.
    // An empty text gives %%, which matches any text.
    for (const char byte : letters) {
        if (byte == '%' || byte == '_' || byte == '\\')
            pattern += '\\';
        pattern += byte;
    }
    pattern += '%';

    const std::size_t bound = parameters_->size();
    const Sql text = term(capitals.operands[0]);
    // Bytes have no letters to compare, and a dialect may give no such LIKE. Either way the result
    // is empty, and term() falls back to searching the capitals.
    std::string like = isString(text.type.kind) && text.type.kind != Kind::Bytes
                           ? dialect_.likeIgnoringEnglishCase(text.text, bind({Kind::Text, 0, pattern}))
                           : "";
    if (like.empty()) // the caller writes the text again, with its parameters
        parameters_->erase(parameters_->begin() + static_cast<std::ptrdiff_t>(bound), parameters_->end());
    return like;
}

std::string SqlWriter::function(const Term::Node& node, const std::vector<Sql>& operands, const ColumnInfo& result)
{
    switch (node.operation) {
    case Operation::Constant:
        return bind(node.constant, result);
    case Operation::RowId:
        return ownColumn(idColumn());
    // Not is the same test: a flag is unset just where it equals the blank flag.
    case Operation::Not:
    case Operation::Empty: // as an equality, which an index can serve
        return binary(operands[0].text, "=", bind(operands[0].type.blank(), operands[0].type));
    case Operation::Upper:
        return "talvs_upper(" + operands[0].text + ")";
    case Operation::Trimmed:
        return "talvs_trimmed(" + operands[0].text + ")";
    case Operation::Val:
        return "talvs_val(" + operands[0].text + ")";
    case Operation::Left:
        // Trailing spaces do not count, here or in Length: the left 3 of "AB CD" is "AB", and "AB
        // " has length 2.
        return "rtrim(substr(" + operands[0].text + ", 1, " + std::to_string(node.count) + "))";
    case Operation::Length:
        return "length(rtrim(" + operands[0].text + "))";
    case Operation::DigitsFrom:
        // Here the count is the position to start from, with 1 for the first digit, while Left
        // takes it as a length.
        return "substr(talvs_digits(" + operands[0].text + "), " + std::to_string(node.count) + ")";
    case Operation::Contains:
        return dialect_.contains(operands[0].text, operands[1].text);
    case Operation::InValues:
        return inValues(operands[0], node.values);
    default:
        return arithmetic(node.operation, operands[0], operands[1], result);
    }
}

std::string SqlWriter::arithmetic(Operation operation, const Sql& a, const Sql& b, const ColumnInfo& result) const
{
    if (isString(result.kind))
        return binary(a.text, "||", b.text);
    // Both sides are brought to the places of the result before they are added: for a result of
    // two places, 1.5 held as 15 becomes 150, and with 0.25 held as 25 gives 175, that is 1.75.
    const std::string sum =
        binary(dialect_.rescaled(a.text, a.type.places, result.places), operation == Operation::Plus ? "+" : "-",
               dialect_.rescaled(b.text, b.type.places, result.places));
    if (a.type.kind != Kind::Date)
        return sum;
    // A date of 0 is an empty one, and stays empty: adding 30 to it must not give day 30, nor may
    // subtracting an empty date give a count of days.
    const std::string anyEmpty = a.text + " = 0" + (b.type.kind == Kind::Date ? " OR " + b.text + " = 0" : "");
    return "(CASE WHEN " + anyEmpty + " THEN 0 ELSE " + sum + " END)";
}

std::string SqlWriter::condition(const Term& term)
{
    const Sql sql = this->term(term);
    requireComparable(sql.type.kind, Kind::Flag);
    return term.node().operation == Operation::Column ? binary(sql.text, "=", "TRUE") : sql.text;
}

std::string SqlWriter::conditions(const Term::Node& node)
{
    const bool all = node.operation == Operation::All;
    // An engine tests the conditions in the order written, and a subquery is the dearest test of a row: after the
    // others, it runs only for the rows that they leave.
    std::vector<const Term*> operands;
    for (const Term& operand : node.operands)
        operands.push_back(&operand);
    // The partition is stable, so that within each group the conditions keep the order in which
    // they were written.
    std::ranges::stable_partition(operands, [](const Term* operand) { return !readsOtherRows(operand->node()); });
    std::vector<std::string> pieces;
    for (const Term* operand : operands)
        pieces.push_back(condition(*operand));
    // With no operands, All holds and Any does not. An empty filter thus becomes TRUE, which
    // where() leaves out.
    return pieces.empty() ? truth(all) : "(" + joined(pieces, all ? " AND " : " OR ") + ")";
}

// A constant on the left is moved to the right by mirroring the sign, so one method handles both.
// Only when neither side is a constant are both sides converted to common units.
std::string SqlWriter::comparison(Operation operation, const Term& a, const Term& b)
{
    if (isConstant(b))
        return comparisonWithConstant(operation, term(a), b.node().constant);
    if (isConstant(a))
        return comparisonWithConstant(mirrored(operation), term(b), a.node().constant);
    const Sql left = term(a);
    const Sql right = term(b);
    return binary(comparable(left, right.type), signOf(operation), comparable(right, left.type));
}

/// The constant is brought to the type of the term rather than the other way round, so that an index still serves.
std::string SqlWriter::comparisonWithConstant(Operation operation, const Sql& a, const Value& constant)
{
    const ColumnInfo constantType = typeOfConstant(constant);
    requireComparable(a.type.kind, constantType.kind);
    // The constant cannot take the term's units here. A date-time compared with a date, for
    // example, is divided down to whole days by comparable().
    if (constant.type() != valueType(a.type.kind)) {
        const Sql b{bind(constant, constantType), constantType};
        return binary(comparable(a, b.type), signOf(operation), comparable(b, a.type));
    }
    if (!isNumeric(a.type.kind))
        return binary(a.text, signOf(operation), bind(constant, a.type));

    const Decimal number = constant.number();
    // Every value that the column can hold lies on the same side of such a number as 0 does, so
    // comparing 0 settles it for all rows: x < 10^30 is TRUE. Binding the number instead would
    // overflow.
    if (isOutOfReach(number, a.type.places))
        return truth(holds(operation, Decimal() <=> number));
    const Decimal nearest = number.rounded(a.type.places);
    if (nearest != number) {
        // With two places no value equals 1.005, so the answer is the same for every row.
        if (operation == Operation::Equal || operation == Operation::NotEqual)
            return truth(operation == Operation::NotEqual);
        // No value lies between the two, so all that is in question is whether `nearest` itself passes.
        const bool passes = holds(operation, nearest <=> number);
        // With two places, x < 1.234 becomes x <= 1.23, since 1.23 passes, and x < 1.237 becomes x
        // < 1.24, since 1.24 does not. Likewise x > 1.234 becomes x > 1.23, and x > 1.237 becomes
        // x >= 1.24.
        if (holds(operation, std::strong_ordering::less))
            operation = passes ? Operation::LessOrEqual : Operation::Less;
        else
            operation = passes ? Operation::GreaterOrEqual : Operation::Greater;
    }
    return binary(a.text, signOf(operation), bind(nearest, a.type));
}

/// The term in the units that it has in common with a term of the other type.
std::string SqlWriter::comparable(const Sql& term, const ColumnInfo& other) const
{
    requireComparable(term.type.kind, other.kind);
    // Only the date-time side is divided; the date, when it is the term, is in days already.
    if (term.type.kind == Kind::DateTime && other.kind == Kind::Date)
        return binary(term.text, "/", secondsInDay);
    // Goes to the larger number of places, so that neither side loses digits: one place against
    // three brings both to three.
    return dialect_.rescaled(term.text, term.type.places, std::max(term.type.places, other.places));
}

std::string SqlWriter::inValues(const Sql& term, const std::vector<Value>& values)
{
    const Kind kind = term.type.kind;
    const int places = term.type.places;
    std::vector<std::string> texts;
    std::vector<std::int64_t> numbers;
    for (const Value& value : values) {
        // A number that the column cannot hold exactly, such as 1.005 with two places, equals none
        // of its values and is left out. Rounding it would match rows that hold 1.01 or 1.00. The
        // list may thus become empty, and is still handed to the dialect.
        if (isString(kind))
            texts.push_back(wellFormed(value.text()));
        else if (!isNumeric(kind) ||
                 (value.number().rounded(places) == value.number() && !isOutOfReach(value.number(), places)))
            numbers.push_back(encodedValue(value, places));
    }
    return dialect_.among(term.text, isString(kind) ? bind({kind, 0, std::move(texts)})
                                                    : bind({kind, places, std::move(numbers)}));
}

std::string SqlWriter::inQuery(const Term::Node& node)
{
    // The second operand is written by the subquery's writer, so its columns are looked up in the
    // subquery's tables alone. The outer operand is written first, as it stands first in the text,
    // so its parameters come before those of the subquery.
    SqlWriter subquery(*this, *node.selection);
    const Sql outer = term(node.operands[0]);
    const Sql inner = subquery.term(node.operands[1]);
    return binary(comparable(outer, inner.type), "IN",
                  "(" + subquery.selectUnordered(comparable(inner, outer.type)) + ")");
}

std::string SqlWriter::table() const
{
    return quotedName(selection_.table->name()) + " AS " + sources_.front().alias;
}

std::string SqlWriter::from()
{
    std::string sql = " FROM " + table();
    for (std::size_t i = 0; i < selection_.joins.size(); ++i) {
        const Join& join = selection_.joins[i];
        Source& source = sources_[i + 1];
        // Within its own condition a table's columns are never missing, and must stay bare for its indexes.
        source.mayBeUnmatched = false;
        sql += (join.keepUnmatched ? " LEFT JOIN " : " JOIN ") + quotedName(join.table->name()) + " AS " +
               source.alias + " ON " + condition(join.on);
        // From here on the columns are read through coalesce again, in the conditions of later
        // joins as well as in the filter and the order.
        source.mayBeUnmatched = join.keepUnmatched;
    }
    return sql;
}

std::string SqlWriter::where()
{
    const std::string sql = condition(selection_.filter);
    return sql == truth(true) ? "" : " WHERE " + sql;
}

std::string SqlWriter::orderBy()
{
    std::vector<std::string> keys;
    for (const SortKey& key : withRowId(selection_.order)) {
        const std::string sql = term(key.term).text;
        // A comparison that was settled while it was written leaves a bare TRUE or FALSE, the same
        // for every row, which orders nothing.
        if (sql != truth(true) && sql != truth(false))
            keys.push_back(sql + (key.descending ? " DESC" : ""));
    }
    // One row of the own table may match several joined rows. Their ids settle the order among
    // them, so that pages cut by limit and offset neither repeat nor skip a row while the data
    // stays the same.
    for (std::size_t i = 1; i < sources_.size(); ++i)
        keys.push_back(sources_[i].alias + "." + quotedName(idColumn().name));
    return " ORDER BY " + joined(keys, ", ");
}

std::string SqlWriter::limit()
{
    if (!isLimited(selection_))
        return "";
    // An offset without a limit still needs a LIMIT before it, so the largest integer stands for
    // no limit. A negative limit becomes 0 rows, where SQLite would take it as no limit at all.
    const std::int64_t rows = selection_.limit.value_or(std::numeric_limits<std::int64_t>::max());
    const std::string count = bindWhole(std::max<std::int64_t>(rows, 0));
    return " LIMIT " + count + " OFFSET " + bindWhole(std::max<std::int64_t>(selection_.offset, 0));
}

// For a subquery the order matters only when a limit or offset decides which rows are in it;
// otherwise sorting would be wasted work.
std::string SqlWriter::selectUnordered(const std::string& outputs)
{
    return isLimited(selection_) ? selectOrdered(outputs) : "SELECT " + outputs + from() + where();
}

std::string SqlWriter::selectOrdered(const std::string& outputs)
{
    return "SELECT " + outputs + from() + where() + orderBy() + limit();
}

} // namespace talvs::store
