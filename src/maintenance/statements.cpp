#include "maintenance/statements.h"

#include "data/users.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <cctype>

namespace talvs::maintenance {
namespace {

/// A scratch variable, by the kind of value it holds and its place in the sheet.
struct ScratchName {
    enum Kind { Number, Text, Flag, Line } kind;
    std::size_t index;
};

std::optional<ScratchName> scratchName(std::string_view name)
{
    const std::string lowerName = lower(name);
    const auto numberAfter = [&](std::string_view prefix) -> std::optional<int> {
        if (!lowerName.starts_with(prefix))
            return std::nullopt;
        const std::string digits = lowerName.substr(prefix.size());
        if (digits.empty() || digits.size() > 2 || !std::ranges::all_of(digits, ::isdigit))
            return std::nullopt;
        return std::stoi(digits);
    };
    if (const auto n = numberAfter("var"); n && *n <= 9 && lowerName.size() == 4)
        return ScratchName{ScratchName::Number, static_cast<std::size_t>(*n)};
    if (const auto n = numberAfter("str"); n && *n >= 1 && *n <= 10)
        return ScratchName{ScratchName::Text, static_cast<std::size_t>(*n - 1)};
    if (const auto n = numberAfter("yes"); n && *n <= 9 && lowerName.size() == 4)
        return ScratchName{ScratchName::Flag, static_cast<std::size_t>(*n)};
    if (lowerName == "maltprog")
        return ScratchName{ScratchName::Line, 0};
    if (const auto n = numberAfter("maltprog"); n && *n >= 2 && *n <= static_cast<int>(sheetLines))
        return ScratchName{ScratchName::Line, static_cast<std::size_t>(*n - 1)};
    return std::nullopt;
}

bool isWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isIdentifier(std::string_view text)
{
    return !text.empty() && !std::isdigit(static_cast<unsigned char>(text.front())) &&
           std::ranges::all_of(text, isWordCharacter);
}

/// A piece of the statement, with its place in it.
struct Piece {
    std::string_view text;
    std::size_t at;

    Piece trimmedPiece() const
    {
        std::size_t from = 0;
        std::size_t to = text.size();
        while (from < to && std::isspace(static_cast<unsigned char>(text[from])))
            ++from;
        while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1])))
            --to;
        return {text.substr(from, to - from), at + from};
    }
    bool empty() const { return trimmedPiece().text.empty(); }
};

class Parser {
public:
    explicit Parser(std::string_view statement) : statement_(statement) {}

    [[noreturn]] void reject(const std::string& problem, std::size_t at) const
    {
        throw ExpressionError(problem, statement_, at);
    }

    /// Where a keyword stands as a word of its own outside quotes and brackets, from `from` on; npos when nowhere.
    std::size_t find(std::string_view keyword, const Piece& in) const
    {
        char quote = 0;
        int depth = 0;
        const std::string_view text = in.text;
        const bool isWord = isWordCharacter(keyword.front());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (quote) {
                quote = c == quote ? 0 : quote;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '(' || c == '[') {
                ++depth;
            } else if (c == ')' || c == ']') {
                --depth;
            } else if (depth == 0 && i + keyword.size() <= text.size() &&
                       equalsIgnoringCase(text.substr(i, keyword.size()), keyword) &&
                       (!isWord || i == 0 || !isWordCharacter(text[i - 1])) &&
                       (!isWord || i + keyword.size() == text.size() || !isWordCharacter(text[i + keyword.size()]))) {
                return i;
            }
        }
        return std::string_view::npos;
    }

    /// The part before the keyword and the part after it; the whole and nothing when it is not there.
    std::pair<Piece, std::optional<Piece>> splitAt(std::string_view keyword, const Piece& in) const
    {
        const std::size_t at = find(keyword, in);
        if (at == std::string_view::npos)
            return {in, std::nullopt};
        return {Piece{in.text.substr(0, at), in.at},
                Piece{in.text.substr(at + keyword.size()), in.at + at + keyword.size()}};
    }

    /// Pieces between commas outside quotes and brackets.
    std::vector<Piece> list(const Piece& in) const
    {
        std::vector<Piece> pieces;
        Piece rest = in;
        for (std::size_t at = find(",", rest); at != std::string_view::npos; at = find(",", rest)) {
            pieces.push_back({rest.text.substr(0, at), rest.at});
            rest = {rest.text.substr(at + 1), rest.at + at + 1};
        }
        pieces.push_back(rest);
        return pieces;
    }

    Expression expression(const Piece& piece) const
    {
        const Piece source = piece.trimmedPiece();
        if (source.text.empty())
            reject("An expression is missing", source.at);
        try {
            return Expression(source.text);
        } catch (const ExpressionError& error) {
            reject(error.problem(), source.at + error.position());
        }
    }

    std::string identifier(const Piece& piece, const char* what) const
    {
        const Piece name = piece.trimmedPiece();
        if (!isIdentifier(name.text))
            reject(std::string("A ") + what + " is expected", name.at);
        return lower(name.text);
    }

private:
    std::string_view statement_;
};

/// Evaluates against the sheet and one row, and reports a failure at the expression's place.
class Evaluator {
public:
    Evaluator(const Parser& parser, const Sheet& sheet, const Dataset* data)
        : parser_(parser), sheet_(sheet), data_(data)
    {
    }

    Value value(const Expression& expression, std::size_t at, const Record* row) const
    {
        try {
            return expression.evaluate(SheetScope(sheet_, data_, row));
        } catch (const ExpressionError& error) {
            parser_.reject(error.problem(), at + error.position());
        }
    }

    bool holds(const Expression& expression, std::size_t at, const Record* row) const
    {
        try {
            return expression.holds(SheetScope(sheet_, data_, row));
        } catch (const ExpressionError& error) {
            parser_.reject(error.problem(), at + error.position());
        }
    }

private:
    const Parser& parser_;
    const Sheet& sheet_;
    const Dataset* data_;
};

const ColumnInfo* visibleColumn(const Dataset& data, std::string_view name)
{
    for (const ColumnInfo* column : data.columns())
        if (equalsIgnoringCase(column->name, name))
            return column;
    return nullptr;
}

class Runner {
public:
    Runner(Workspace& space, std::string_view statement) : space_(space), parser_(statement), whole_{statement, 0} {}

    void run()
    {
        const Piece line = whole_.trimmedPiece();
        const std::size_t wordEnd = std::min(line.text.find_first_of(" \t="), line.text.size());
        const std::string word = lower(line.text.substr(0, wordEnd));
        const Piece rest{line.text.substr(wordEnd), line.at + wordEnd};
        if (word == "use")
            use(rest);
        else if (word == "select")
            select(rest);
        else if (word == "replace")
            replace(rest);
        else if (word == "delete")
            remove(rest);
        else if (word == "append")
            appendBlank(rest);
        else if (word == "do")
            doScreen(rest);
        else if (scratchName(word) && rest.trimmedPiece().text.starts_with('='))
            assign(word, *scratchName(word), rest);
        else
            parser_.reject("This is no statement that can be run", line.at);
    }

private:
    Dataset& currentData(std::size_t at)
    {
        Dataset* data = space_.currentData();
        if (!data)
            parser_.reject("No data is open", at);
        return *data;
    }

    bool inView(const Record& row) const { return !space_.inView || space_.inView(row); }

    void use(const Piece& rest)
    {
        const Piece name = rest.trimmedPiece();
        const TableInfo* table = space_.db.schema().find(parser_.identifier(name, "table's name"));
        if (!table)
            parser_.reject("There is no table named " + std::string(name.text), name.at);
        space_.open[table->name()] = Dataset{.name = table->name(), .table = table};
        space_.current = table->name();
    }

    void select(const Piece& rest)
    {
        const auto [columns, afterColumns] = parser_.splitAt("from", rest);
        if (!afterColumns)
            parser_.reject("\"from\" is missing", rest.at + rest.text.size());
        const auto [beforeInto, into] = parser_.splitAt("into", *afterColumns);
        if (!into)
            parser_.reject("\"into\" is missing", rest.at + rest.text.size());
        const std::string target = parser_.identifier(*into, "name for the copy");
        if (space_.db.schema().find(target))
            parser_.reject("A copy cannot take the name of a table", into->trimmedPiece().at);
        const auto [beforeOrder, order] = parser_.splitAt("order by", beforeInto);
        const auto [sourcePiece, where] = parser_.splitAt("where", beforeOrder);

        const std::string sourceName = parser_.identifier(sourcePiece, "table's name");
        Dataset source;
        if (const auto open = space_.open.find(sourceName); open != space_.open.end())
            source = open->second;
        else if (const TableInfo* table = space_.db.schema().find(sourceName))
            source = Dataset{.name = table->name(), .table = table};
        else
            parser_.reject("There is no table named " + sourceName, sourcePiece.trimmedPiece().at);

        std::vector<ColumnInfo> chosen;
        if (columns.trimmedPiece().text == "*") {
            for (const ColumnInfo* column : source.columns())
                chosen.push_back({column->name, column->kind, column->width, column->places});
        } else {
            for (const Piece& piece : parser_.list(columns)) {
                const ColumnInfo* column = visibleColumn(source, parser_.identifier(piece, "column's name"));
                if (!column)
                    parser_.reject(source.name + " has no column named " + std::string(piece.trimmedPiece().text),
                                   piece.trimmedPiece().at);
                chosen.push_back({column->name, column->kind, column->width, column->places});
            }
        }

        const Evaluator evaluate(parser_, space_.sheet, &source);
        const std::optional<Expression> condition = where ? std::optional(parser_.expression(*where)) : std::nullopt;
        struct Key {
            Expression term;
            std::size_t at;
            bool descending;
        };
        std::vector<Key> keys;
        if (order) {
            for (const Piece& piece : parser_.list(*order)) {
                Piece key = piece.trimmedPiece();
                bool descending = false;
                if (key.text.size() > 5 && equalsIgnoringCase(key.text.substr(key.text.size() - 5), " desc")) {
                    descending = true;
                    key.text.remove_suffix(5);
                }
                keys.push_back({parser_.expression(key), key.at, descending});
            }
        }

        Dataset copy{.name = target, .copyType = RecordType::make(chosen)};
        std::vector<std::pair<std::vector<Value>, AnyRecord>> picked;
        for (const AnyRecord& row : source.records(space_.db)) {
            if (condition && !evaluate.holds(*condition, where->trimmedPiece().at, &row.record()))
                continue;
            std::vector<Value> sortValues;
            for (const Key& key : keys)
                sortValues.push_back(evaluate.value(key.term, key.at, &row.record()));
            AnyRecord made(copy.copyType);
            copyByName(row.type(), row.record(), *copy.copyType, made.record());
            picked.emplace_back(std::move(sortValues), std::move(made));
        }
        std::ranges::stable_sort(picked, [&](const auto& a, const auto& b) {
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (a.first[i] != b.first[i])
                    return keys[i].descending ? b.first[i] < a.first[i] : a.first[i] < b.first[i];
            }
            return false;
        });
        for (auto& [values, row] : picked) {
            row.record().rowId = ++copy.lastId;
            copy.rows.push_back(std::move(row));
        }
        space_.open[target] = std::move(copy);
        space_.current = target;
    }

    void replace(const Piece& rest)
    {
        Dataset& data = currentData(rest.at);
        const auto [assignments, forPiece] = parser_.splitAt("for", rest);
        struct Change {
            const ColumnInfo* column;
            Expression value;
            std::size_t at;
        };
        std::vector<Change> changes;
        for (const Piece& piece : parser_.list(assignments)) {
            const auto [name, value] = parser_.splitAt("with", piece);
            if (!value)
                parser_.reject("\"with\" is missing", piece.trimmedPiece().at);
            const ColumnInfo* column = visibleColumn(data, parser_.identifier(name, "column's name"));
            if (!column)
                parser_.reject(data.name + " has no column named " + std::string(name.trimmedPiece().text),
                               name.trimmedPiece().at);
            changes.push_back({column, parser_.expression(*value), value->trimmedPiece().at});
        }
        const std::optional<Expression> condition =
            forPiece ? std::optional(parser_.expression(*forPiece)) : std::nullopt;

        const Evaluator evaluate(parser_, space_.sheet, &data);
        std::vector<AnyRecord> rows = data.records(space_.db);
        std::vector<Record*> changed;
        for (AnyRecord& row : rows) {
            if (!inView(row.record()) ||
                (condition && !evaluate.holds(*condition, forPiece->trimmedPiece().at, &row.record())))
                continue;
            // Every value is worked out from the row as it was, before any column of it changes.
            std::vector<Value> values;
            for (const Change& change : changes)
                values.push_back(evaluate.value(change.value, change.at, &row.record()));
            for (std::size_t i = 0; i < changes.size(); ++i) {
                try {
                    changes[i].column->set(row.record(), values[i]);
                } catch (const Error& error) {
                    parser_.reject(error.what(), changes[i].at);
                }
            }
            changed.push_back(&row.record());
        }
        if (data.isLive()) {
            ColumnRefs columns;
            for (const Change& change : changes)
                columns.emplace_back(change.column->name);
            if (!changed.empty())
                space_.db.transaction(
                    [&] { space_.db.updateRecords(*data.table, changed, columns, Database::Recheck::Yes); });
        } else {
            data.rows = std::move(rows);
        }
    }

    void remove(const Piece& rest)
    {
        Dataset& data = currentData(rest.at);
        const Piece tail = rest.trimmedPiece();
        std::optional<Expression> condition;
        std::size_t conditionAt = 0;
        if (!tail.text.empty()) {
            const auto [nothing, forPiece] = parser_.splitAt("for", tail);
            if (!forPiece || !nothing.empty())
                parser_.reject("Only \"for\" and a condition may follow \"delete\"", tail.at);
            condition = parser_.expression(*forPiece);
            conditionAt = forPiece->trimmedPiece().at;
        }
        const Evaluator evaluate(parser_, space_.sheet, &data);
        std::vector<AnyRecord> rows = data.records(space_.db);
        std::vector<const Record*> going;
        std::set<RowId> goingIds;
        for (const AnyRecord& row : rows) {
            if (inView(row.record()) && (!condition || evaluate.holds(*condition, conditionAt, &row.record()))) {
                going.push_back(&row.record());
                goingIds.insert(row.record().rowId);
            }
        }
        if (data.isLive()) {
            if (!going.empty())
                space_.db.transaction([&] { space_.db.removeRecords(*data.table, going, Database::Recheck::Yes); });
        } else {
            std::erase_if(data.rows, [&](const AnyRecord& row) { return goingIds.contains(row.record().rowId); });
        }
    }

    void appendBlank(const Piece& rest)
    {
        if (!equalsIgnoringCase(rest.trimmedPiece().text, "blank"))
            parser_.reject("\"append\" is followed by \"blank\"", rest.trimmedPiece().at);
        Dataset& data = currentData(rest.at);
        if (data.isLive()) {
            AnyRecord blank(data.type());
            space_.db.transaction([&] { space_.db.insertRecords(*data.table, {&blank.record()}); });
        } else {
            AnyRecord blank(data.copyType);
            blank.record().rowId = ++data.lastId;
            data.rows.push_back(std::move(blank));
        }
    }

    void doScreen(const Piece& rest)
    {
        const std::string name = parser_.identifier(rest, "screen's name");
        if (space_.openScreen)
            space_.openScreen(name);
    }

    void assign(const std::string& word, ScratchName name, const Piece& rest)
    {
        const Piece trimmedRest = rest.trimmedPiece();
        const Piece source{trimmedRest.text.substr(1), trimmedRest.at + 1};
        const Expression expression = parser_.expression(source);
        const Evaluator evaluate(parser_, space_.sheet, space_.currentData());
        const Value value = evaluate.value(expression, source.trimmedPiece().at, space_.currentRow);
        Sheet& sheet = space_.sheet;
        const auto wrongType = [&](const char* wanted) {
            parser_.reject(std::string("The value is not ") + wanted, source.trimmedPiece().at);
        };
        switch (name.kind) {
        case ScratchName::Number:
            if (value.type() != Value::Type::Number)
                wrongType("a number");
            sheet.var[name.index] = value.number();
            break;
        case ScratchName::Flag:
            if (value.type() != Value::Type::Flag)
                wrongType("true or false");
            sheet.yes[name.index] = value.flag();
            break;
        case ScratchName::Text:
        case ScratchName::Line: {
            std::string text;
            try {
                text = fittedToSheet(word, value.type() == Value::Type::Text ? value.text() : value.display());
            } catch (const Refusal& refusal) {
                parser_.reject(refusal.what(), source.trimmedPiece().at);
            }
            (name.kind == ScratchName::Text ? sheet.str[name.index] : sheet.lines[name.index]) = std::move(text);
            break;
        }
        }
    }

    Workspace& space_;
    Parser parser_;
    Piece whole_;
};

} // namespace

void Sheet::clear()
{
    lines.fill({});
    var.fill({});
    str.fill({});
    yes.fill(false);
}

std::vector<const ColumnInfo*> Dataset::columns() const
{
    std::vector<std::string> named;
    for (const std::string& field : split(limitedTo, ','))
        if (!trimmed(field).empty())
            named.push_back(lower(trimmed(field)));
    std::vector<const ColumnInfo*> shown;
    for (const ColumnInfo& column : type().columns()) {
        // The users' password hashes are never shown, copied or printed here.
        if (column.kind == Kind::Bytes || (table == &datadict && column.name == "password"))
            continue;
        if (named.empty() || std::ranges::find(named, lower(column.name)) != named.end())
            shown.push_back(&column);
    }
    return shown;
}

std::vector<AnyRecord> Dataset::records(const Database& db) const
{
    return table ? AnyQuery(db, {.table = table}).records() : rows;
}

Dataset* Workspace::currentData()
{
    const auto found = open.find(current);
    return found == open.end() ? nullptr : &found->second;
}

std::string fittedToSheet(std::string_view name, std::string_view text)
{
    const std::string_view kept = text.substr(0, text.find_last_not_of(' ') + 1);
    if (const int characters = length(kept); characters > static_cast<int>(lineWidth))
        throw Refusal("A text of " + std::to_string(characters) + " characters is too long for " + std::string(name) +
                      ", which holds " + std::to_string(lineWidth) + " characters.");
    return std::string(length(text) > static_cast<int>(lineWidth) ? kept : text);
}

void runStatement(Workspace& space, std::string_view statement)
{
    Runner(space, statement).run();
}

std::optional<Value> SheetScope::variable(std::string_view name) const
{
    if (data_ && row_) {
        if (const ColumnInfo* column = visibleColumn(*data_, name))
            return column->get(*row_);
    }
    const std::optional<ScratchName> scratch = scratchName(name);
    if (!scratch)
        return std::nullopt;
    switch (scratch->kind) {
    case ScratchName::Number:
        return Value(sheet_.var[scratch->index]);
    case ScratchName::Text:
        return Value(sheet_.str[scratch->index]);
    case ScratchName::Flag:
        return Value(sheet_.yes[scratch->index]);
    case ScratchName::Line:
        return Value(sheet_.lines[scratch->index]);
    }
    return std::nullopt;
}

} // namespace talvs::maintenance
