#include "platform/store/user_query.h"

#include "platform/core/expression.h"
#include "platform/core/expression/tokens.h"
#include "platform/core/expression/tree.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace talvs {

using expression::Node;
using expression::Token;
using ExpressionOperation = expression::Operation;

UserQueryError::UserQueryError(const std::string& box, const std::string& problem, std::string_view text,
                               std::size_t position)
    : Refusal(box + ": " + ExpressionError(problem, text, position).what(), "Error"), box_(box), position_(position)
{
}

namespace {

/// Columns that no query may read, whatever its tables: the stored password and the sealed applicant password.
constexpr std::pair<std::string_view, std::string_view> sealedColumns[] = {{"datadict", "password"},
                                                                           {"prclient", "invform"}};

bool isSealed(const TableInfo& table, const ColumnInfo& column)
{
    return std::ranges::any_of(sealedColumns, [&](const auto& sealed) {
        return equalsIgnoringCase(table.name(), sealed.first) && equalsIgnoringCase(column.name, sealed.second);
    });
}

/// One box: its caption, for the messages, and its text.
struct Box {
    std::string caption;
    std::string text;

    [[noreturn]] void fail(const std::string& problem, std::size_t position) const
    {
        throw UserQueryError(caption, problem, text, position);
    }

    std::vector<Token> tokens(std::string_view part, std::size_t offset) const
    {
        try {
            return expression::tokenize(part);
        } catch (const ExpressionError& error) {
            fail(error.problem(), offset + error.position());
        }
    }
};

/// How many characters must be added, dropped, changed or swapped with their neighbour to turn one name into another.
std::size_t editsBetween(std::string_view a, std::string_view b)
{
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

/// ", the nearest known name is X" for the known name closest to a mistyped one, when one is close enough to have
/// been meant: a slip of a character in a short name, of a few in a long one.
std::string nearestOf(std::string_view what, std::string_view name, const std::vector<std::string>& known)
{
    constexpr std::size_t longestName = 64; // beyond it, no name was mistyped for another
    const std::string sought = lower(name);
    if (sought.size() > longestName)
        return {};
    const std::size_t allowed = std::clamp<std::size_t>(sought.size() / 3, 1, 3);
    const std::string* nearest = nullptr;
    std::size_t fewest = allowed + 1;
    for (const std::string& each : known) {
        if (each.size() > longestName)
            continue;
        const std::size_t edits = editsBetween(sought, lower(each));
        if (edits < fewest) {
            fewest = edits;
            nearest = &each;
        }
    }
    return nearest ? "; the nearest known " + std::string(what) + " is " + *nearest : std::string();
}

/// A stretch of a box, trimmed of blanks, and where it starts in the box.
struct Piece {
    std::string text;
    std::size_t offset = 0;
};

Piece pieceOf(const std::string& text, std::size_t from, std::size_t to)
{
    const std::string_view part = std::string_view(text).substr(from, to - from);
    const std::size_t start = part.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return {"", from};
    const std::size_t end = part.find_last_not_of(" \t\r\n");
    return {std::string(part.substr(start, end - start + 1)), from + start};
}

bool isSymbol(const Token& token, std::string_view symbol)
{
    return token.kind == Token::Kind::Symbol && token.text == symbol;
}

bool isWord(const Token& token, std::string_view word)
{
    return token.kind == Token::Kind::Name && token.text == word;
}

/// The box's pieces between commas that stand outside parentheses. An empty box has none.
std::vector<Piece> split(const Box& box, const std::string& text)
{
    std::vector<Piece> pieces;
    if (isBlank(text))
        return pieces;
    const std::vector<Token> tokens = box.tokens(text, 0);
    int depth = 0;
    std::size_t start = 0;
    for (const Token& token : tokens) {
        if (isSymbol(token, "("))
            ++depth;
        else if (isSymbol(token, ")"))
            --depth;
        const bool ends = token.kind == Token::Kind::End || (depth == 0 && isSymbol(token, ","));
        if (!ends)
            continue;
        Piece piece = pieceOf(text, start, std::min(token.position, text.size()));
        if (piece.text.empty())
            box.fail("A name or an expression is missing", token.position);
        pieces.push_back(std::move(piece));
        start = token.position + 1;
    }
    return pieces;
}

// ---------------------------------------------------------------------------------------------------------------
// Names

enum class Refers { Column, Variable, Total, Output };

struct Reference {
    Refers refers = Refers::Column;
    std::size_t index = 0; // of the column read, the total or the output
    Value value;           // of a variable
};

/// A column that the query reads from the engine.
struct ReadColumn {
    std::size_t table;
    const ColumnInfo* column;
};

/// What the names of the query stand for.
class Names {
public:
    Names(std::vector<const TableInfo*> tables, const QueryVariables& variables)
        : tables_(std::move(tables)), variables_(variables)
    {
    }

    const std::vector<const TableInfo*>& tables() const { return tables_; }
    const std::vector<ReadColumn>& read() const { return read_; }

    /// The table and column that a name means, or none. A sealed column is refused.
    std::optional<ReadColumn> column(const Box& box, std::string_view name, std::size_t position) const
    {
        const std::size_t dot = name.find('.');
        for (std::size_t i = 0; i < tables_.size(); ++i) {
            if (dot != std::string_view::npos && !equalsIgnoringCase(name.substr(0, dot), tables_[i]->name()))
                continue;
            const ColumnInfo* found =
                tables_[i]->type().find(std::string(dot == std::string_view::npos ? name : name.substr(dot + 1)));
            if (!found)
                continue;
            if (isSealed(*tables_[i], *found))
                box.fail("The column " + found->name + " of " + tables_[i]->name() + " cannot be read", position);
            return ReadColumn{i, found};
        }
        return std::nullopt;
    }

    /// The place in the row read of a column, which is added to the columns read the first time.
    std::size_t slotOf(const ReadColumn& column)
    {
        for (std::size_t i = 0; i < read_.size(); ++i) {
            if (read_[i].table == column.table && read_[i].column == column.column)
                return i;
        }
        read_.push_back(column);
        return read_.size() - 1;
    }

    const Value* variable(std::string_view name) const
    {
        const auto found = variables_.find(lower(name));
        return found == variables_.end() ? nullptr : &found->second;
    }

    /// The columns that may be read, with their table's name before them or not, and the variables.
    std::vector<std::string> known(bool withTables) const
    {
        std::vector<std::string> names;
        for (const TableInfo* table : tables_) {
            for (const ColumnInfo& column : table->type().columns()) {
                if (!isSealed(*table, column))
                    names.push_back(withTables ? table->name() + "." + column.name : column.name);
            }
        }
        for (const auto& [name, value] : variables_)
            names.push_back(name);
        return names;
    }

    /// The name that a term uses for a column.
    std::string termName(const ReadColumn& column) const
    {
        return tables_[column.table]->name() + "." + column.column->name;
    }

private:
    std::vector<const TableInfo*> tables_;
    const QueryVariables& variables_;
    std::vector<ReadColumn> read_;
};

std::optional<Value::Type> valueTypeOf(Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Memo:
        return Value::Type::Text;
    case Kind::Integer:
    case Kind::Number:
        return Value::Type::Number;
    case Kind::Flag:
        return Value::Type::Flag;
    case Kind::Date:
        return Value::Type::Date;
    case Kind::DateTime:
        return Value::Type::DateTime;
    case Kind::Bytes:
        break;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------------------
// Totals

enum class TotalKind { Sum, Count, Avg, Min, Max };

struct Compiled;

/// sum(), count(), avg(), min() and max() of one argument, over the rows of a group.
struct Total {
    TotalKind kind;
    std::shared_ptr<Compiled> argument; // none for count() and count(*)
};

/// The name that stands in an expression for its n-th total; the tokenizer takes it as a name.
std::string totalName(std::size_t index)
{
    return "_total" + std::to_string(index);
}

std::optional<TotalKind> totalKindOf(const std::vector<Token>& tokens, std::size_t at, std::size_t close)
{
    const std::string& name = tokens[at].text;
    if (name == "sum")
        return TotalKind::Sum;
    if (name == "count")
        return TotalKind::Count;
    if (name == "avg")
        return TotalKind::Avg;
    if (name != "min" && name != "max")
        return std::nullopt;
    // With more than one argument they are the expression language's own min() and max().
    int depth = 0;
    for (std::size_t i = at + 1; i < close; ++i) {
        depth += isSymbol(tokens[i], "(") ? 1 : isSymbol(tokens[i], ")") ? -1 : 0;
        if (depth == 1 && isSymbol(tokens[i], ","))
            return std::nullopt;
    }
    return name == "min" ? TotalKind::Min : TotalKind::Max;
}

// ---------------------------------------------------------------------------------------------------------------
// Expressions

/// An expression of a box, ready for the rows.
struct Compiled {
    std::string caption, boxText;            // of the box that it comes from, for the messages
    Piece piece;                             // as written, totals replaced by their names
    std::optional<Expression> expression;    // worked out over the rows read
    std::optional<Term> term;                // the same, when the store can work it out
    std::optional<std::size_t> plainSlot;    // a bare column
    const ColumnInfo* plainColumn = nullptr; // and which
    bool readsColumns = false;
    bool hasTotals = false;
    std::optional<std::size_t> soleTotal; // the expression is one total and no more
    std::string normal;                   // the text in lower case without blanks, to compare with Group By
};

struct Translated {
    Term term;
    std::optional<Value::Type> type;
};

/// The store's own term for a LIKE pattern that it works out exactly as the expression language does: a whole text,
/// its start or a part of it. Any other pattern is worked out over the rows read. Either way case counts, on both
/// engines alike, which the engines' own LIKE would not do.
std::optional<Term> likeTerm(const Term& text, std::string_view pattern)
{
    pattern = pattern.substr(0, pattern.find_last_not_of(' ') + 1);
    const std::size_t first = pattern.find_first_not_of('%');
    if (first == std::string_view::npos)
        return pattern.empty() ? text == Term(std::string()) : Term();
    const std::size_t last = pattern.find_last_not_of('%');
    const std::string_view core = pattern.substr(first, last + 1 - first);
    if (core.find_first_of("%_") != std::string_view::npos)
        return std::nullopt;
    const bool anyBefore = first > 0;
    const bool anyAfter = last + 1 < pattern.size();
    if (!anyBefore && !anyAfter)
        return text == Term(std::string(core));
    if (anyBefore && anyAfter)
        return text.contains(core);
    // The store's start also takes "AB" for "AB ", as if padded, which LIKE does not.
    if (anyAfter && !core.ends_with(' '))
        return text.startsWith(core);
    return std::nullopt;
}

/// What a piece may name beyond columns and variables.
struct Allowed {
    bool totals = false;  // a total such as SUM(pay), which is refused otherwise
    bool outputs = false; // the output names of Fields
};

/// The Context in which the boxes are compiled.
class Compiler {
public:
    Compiler(Names& names, std::vector<Total>& totals) : names_(names), totals_(totals) {}

    /// Output names that Must Have and Order By may use.
    std::vector<std::string> outputs;

    /// Compiles one piece.
    std::shared_ptr<Compiled> compile(const Box& box, Piece piece, Allowed allowed)
    {
        auto compiled = std::make_shared<Compiled>();
        compiled->caption = box.caption;
        compiled->boxText = box.text;
        compiled->piece = rewriteTotals(box, std::move(piece), allowed.totals, compiled->hasTotals);
        const Piece& written = compiled->piece;
        try {
            compiled->expression.emplace(written.text, ZeroDivisor::GivesZero, Syntax::Query);
        } catch (const ExpressionError& error) {
            box.fail(error.problem(), written.offset + error.position());
        }
        for (const std::string& name : compiled->expression->variables())
            resolve(box, written, name, allowed.outputs, *compiled);
        const Node tree = expression::parse(written.text, Syntax::Query);
        if (tree.operation == ExpressionOperation::Variable && tree.name.starts_with("_total"))
            compiled->soleTotal = std::stoul(tree.name.substr(6));
        if (tree.operation == ExpressionOperation::Variable) {
            if (const auto column = names_.column(box, tree.name, written.offset)) {
                compiled->plainSlot = names_.slotOf(*column);
                compiled->plainColumn = column->column;
            }
        }
        if (auto translated = translate(box, written, tree))
            compiled->term = std::move(translated->term);
        for (const char c : lower(written.text)) {
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                compiled->normal += c;
        }
        return compiled;
    }

    /// The references of every name that the compiled expressions use.
    const std::unordered_map<std::string, Reference>& references() const { return references_; }

    /// A condition of the store's terms, or none when the store cannot work it out.
    std::optional<Term> condition(const Box& box, const Piece& piece)
    {
        try {
            const Node tree = expression::parse(piece.text, Syntax::Query);
            auto translated = translate(box, piece, tree);
            if (translated && translated->type == Value::Type::Flag)
                return translated->term;
        } catch (const ExpressionError& error) {
            box.fail(error.problem(), piece.offset + error.position());
        }
        return std::nullopt;
    }

    /// The parts of a condition joined by "and", each with its term when the store can work it out.
    std::vector<std::optional<Term>> conjuncts(const Box& box, const Piece& piece)
    {
        const Node tree = expression::parse(piece.text, Syntax::Query);
        std::vector<std::optional<Term>> parts;
        std::vector<const Node*> pending{&tree};
        while (!pending.empty()) {
            const Node* node = pending.back();
            pending.pop_back();
            if (node->operation == ExpressionOperation::And) {
                for (const Node& operand : node->operands)
                    pending.push_back(&operand);
                continue;
            }
            auto translated = translate(box, piece, *node);
            parts.push_back(translated && translated->type == Value::Type::Flag ? std::optional(translated->term)
                                                                                : std::nullopt);
        }
        return parts;
    }

private:
    Piece rewriteTotals(const Box& box, Piece piece, bool allowed, bool& found)
    {
        const std::vector<Token> tokens = box.tokens(piece.text, piece.offset);
        std::string text = piece.text;
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            if (tokens[i].kind != Token::Kind::Name || !isSymbol(tokens[i + 1], "("))
                continue;
            std::size_t close = i + 1;
            for (int depth = 0; close < tokens.size(); ++close) {
                depth += isSymbol(tokens[close], "(") ? 1 : isSymbol(tokens[close], ")") ? -1 : 0;
                if (depth == 0)
                    break;
            }
            if (close == tokens.size() || tokens[close].kind == Token::Kind::End)
                box.fail("A closing parenthesis is missing", piece.offset + tokens[i + 1].position);
            const std::optional<TotalKind> kind = totalKindOf(tokens, i, close);
            if (!kind)
                continue;
            const std::size_t at = piece.offset + tokens[i].position;
            if (!allowed)
                box.fail("A total such as " + tokens[i].text + "() belongs in Fields, Must Have or Order By", at);
            const std::size_t from = tokens[i + 1].position + 1;
            Piece argument = pieceOf(piece.text, from, tokens[close].position);
            argument.offset += piece.offset;
            Total total{*kind, nullptr};
            if (argument.text.empty() || argument.text == "*") {
                if (*kind != TotalKind::Count)
                    box.fail(tokens[i].text + "() needs a value", at);
            } else {
                bool inner = false;
                Box argumentBox = box;
                total.argument = compileArgument(argumentBox, argument, inner);
            }
            const std::string name = totalName(totals_.size());
            totals_.push_back(std::move(total));
            const std::size_t length = tokens[close].position + 1 - tokens[i].position;
            // Padded to the length of the call, so that places in messages stay those of the box; a call shorter than
            // the name, such as sum(1), leaves the places after it a few characters on.
            text.replace(tokens[i].position, length, name + std::string(length - std::min(length, name.size()), ' '));
            found = true;
            i = close;
        }
        piece.text = std::move(text);
        return piece;
    }

    std::shared_ptr<Compiled> compileArgument(const Box& box, const Piece& argument, bool& inner)
    {
        const std::vector<Token> tokens = box.tokens(argument.text, argument.offset);
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            if (tokens[i].kind == Token::Kind::Name && isSymbol(tokens[i + 1], "(")) {
                std::size_t close = i + 1;
                for (int depth = 0; close < tokens.size(); ++close) {
                    depth += isSymbol(tokens[close], "(") ? 1 : isSymbol(tokens[close], ")") ? -1 : 0;
                    if (depth == 0)
                        break;
                }
                if (close < tokens.size() && totalKindOf(tokens, i, close))
                    box.fail("A total cannot hold another total", argument.offset + tokens[i].position);
            }
        }
        inner = true;
        return compile(box, argument, {});
    }

    void resolve(const Box& box, const Piece& piece, const std::string& name, bool outputsAllowed, Compiled& compiled)
    {
        const std::size_t position = piece.offset + positionOfName(box, piece, name);
        if (name.starts_with("_total")) {
            for (std::size_t i = 0; i < totals_.size(); ++i) {
                if (name == totalName(i)) {
                    references_[name] = {Refers::Total, i, {}};
                    return;
                }
            }
        }
        if (const auto column = names_.column(box, name, position)) {
            const std::string key = name;
            references_[key] = {Refers::Column, names_.slotOf(*column), {}};
            compiled.readsColumns = true;
            return;
        }
        if (outputsAllowed) {
            for (std::size_t i = 0; i < outputs.size(); ++i) {
                if (equalsIgnoringCase(outputs[i], name)) {
                    references_["output:" + name] = {Refers::Output, i, {}};
                    return;
                }
            }
        }
        if (const Value* value = names_.variable(name)) {
            references_[name] = {Refers::Variable, 0, *value};
            return;
        }
        std::vector<std::string> known = names_.known(name.find('.') != std::string::npos);
        if (outputsAllowed)
            known.insert(known.end(), outputs.begin(), outputs.end());
        box.fail("The name \"" + name + "\" is not known" + nearestOf("name", name, known), position);
    }

    std::size_t positionOfName(const Box& box, const Piece& piece, const std::string& name) const
    {
        const std::vector<Token> tokens = box.tokens(piece.text, piece.offset);
        for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
            if (isWord(tokens[i], name) && !isSymbol(tokens[i + 1], "("))
                return tokens[i].position;
        }
        return 0;
    }

    std::optional<Translated> translate(const Box& box, const Piece& piece, const Node& node)
    {
        using enum ExpressionOperation;
        const auto operand = [&](std::size_t i) { return translate(box, piece, node.operands[i]); };
        const auto flag = [](Term term) { return Translated{std::move(term), Value::Type::Flag}; };
        switch (node.operation) {
        case Constant:
            return Translated{Term::ofConstant(node.constant), node.constant.type()};
        case Variable: {
            if (node.name.starts_with("_total"))
                return std::nullopt;
            if (const auto column = names_.column(box, node.name, piece.offset + node.position)) {
                const auto type = valueTypeOf(column->column->kind);
                if (!type)
                    return std::nullopt;
                return Translated{col(ColumnRef(names_.termName(*column))), type};
            }
            if (const Value* value = names_.variable(node.name))
                return Translated{Term::ofConstant(*value), value->type()};
            return std::nullopt;
        }
        case And:
        case Or: {
            auto a = operand(0);
            auto b = operand(1);
            if (!a || !b || a->type != Value::Type::Flag || b->type != Value::Type::Flag)
                return std::nullopt;
            return flag(node.operation == And ? a->term && b->term : a->term || b->term);
        }
        case Not: {
            auto a = operand(0);
            if (!a || a->type != Value::Type::Flag)
                return std::nullopt;
            return flag(!a->term);
        }
        case Equal:
        case Unequal:
        case Less:
        case AtMost:
        case Greater:
        case AtLeast: {
            auto a = operand(0);
            auto b = operand(1);
            if (!a || !b || !a->type || a->type != b->type)
                return std::nullopt;
            switch (node.operation) {
            case Equal:
                return flag(a->term == b->term);
            case Unequal:
                return flag(a->term != b->term);
            case Less:
                return flag(a->term < b->term);
            case AtMost:
                return flag(a->term <= b->term);
            case Greater:
                return flag(a->term > b->term);
            default:
                return flag(a->term >= b->term);
            }
        }
        case Within: {
            const Node& sought = node.operands[0];
            auto within = operand(1);
            if (sought.operation != Constant || sought.constant.type() != Value::Type::Text ||
                sought.constant.text().empty() || !within || within->type != Value::Type::Text)
                return std::nullopt;
            return flag(within->term.contains(sought.constant.text()));
        }
        case Like: {
            auto text = operand(0);
            const std::optional<Value> pattern = constantOf(box, piece, node.operands[1]);
            if (!text || text->type != Value::Type::Text || !pattern || pattern->type() != Value::Type::Text)
                return std::nullopt;
            auto term = likeTerm(text->term, pattern->text());
            return term ? std::optional(flag(std::move(*term))) : std::nullopt;
        }
        case Call:
            return translateCall(box, piece, node);
        default:
            return std::nullopt;
        }
    }

    /// A constant, or a variable that is not a column.
    std::optional<Value> constantOf(const Box& box, const Piece& piece, const Node& node) const
    {
        if (node.operation == ExpressionOperation::Constant)
            return node.constant;
        if (node.operation != ExpressionOperation::Variable || node.name.starts_with("_total") ||
            names_.column(box, node.name, piece.offset + node.position))
            return std::nullopt;
        const Value* value = names_.variable(node.name);
        return value ? std::optional(*value) : std::nullopt;
    }

    std::optional<Translated> translateCall(const Box& box, const Piece& piece, const Node& node)
    {
        std::vector<Translated> operands;
        for (const Node& operand : node.operands) {
            auto translated = translate(box, piece, operand);
            if (!translated || !translated->type)
                return std::nullopt;
            operands.push_back(std::move(*translated));
        }
        const auto isText = [&](std::size_t i) { return operands[i].type == Value::Type::Text; };
        const std::string& name = node.name;
        if (operands.size() == 1 && isText(0)) {
            if (name == "upper")
                return Translated{upper(operands[0].term), Value::Type::Text};
            if (name == "alltrim")
                return Translated{trimmed(operands[0].term), Value::Type::Text};
            if (name == "rtrim" || name == "trim") // the store keeps no trailing blanks
                return operands[0];
            if (name == "val")
                return Translated{val(operands[0].term), Value::Type::Number};
        }
        if (name == "left" && operands.size() == 2 && isText(0) &&
            node.operands[1].operation == ExpressionOperation::Constant &&
            node.operands[1].constant.type() == Value::Type::Number) {
            const int count = static_cast<int>(node.operands[1].constant.number().scaled(0));
            if (count >= 0)
                return Translated{left(operands[0].term, count), Value::Type::Text};
        }
        if (name == "empty" && operands.size() == 1)
            return Translated{operands[0].term.empty(), Value::Type::Flag};
        if (name == "between" && operands.size() == 3 && operands[0].type == operands[1].type &&
            operands[0].type == operands[2].type)
            return Translated{operands[0].term.between(operands[1].term, operands[2].term), Value::Type::Flag};
        if (name == "inlist" && operands.size() >= 2) {
            std::vector<Value> values;
            for (std::size_t i = 1; i < operands.size(); ++i) {
                const Node& choice = node.operands[i];
                if (choice.operation != ExpressionOperation::Constant || operands[i].type != operands[0].type)
                    return std::nullopt;
                values.push_back(choice.constant);
            }
            return Translated{operands[0].term.in(std::move(values)), Value::Type::Flag};
        }
        return std::nullopt;
    }

    Names& names_;
    std::vector<Total>& totals_;
    std::unordered_map<std::string, Reference> references_;
};

// ---------------------------------------------------------------------------------------------------------------
// The plan of a query

struct Field {
    std::string name;
    std::shared_ptr<Compiled> compiled;
};

struct GroupKey {
    std::shared_ptr<Compiled> compiled; // or
    std::optional<std::size_t> field;   // a field named by its output name
};

struct OrderKey {
    std::shared_ptr<Compiled> compiled;
    bool descending = false;
};

struct Plan {
    std::vector<const TableInfo*> tables;
    std::vector<Join> joins;
    Term engineFilter;
    std::shared_ptr<Compiled> memoryFilter;
    std::vector<Field> fields;
    std::vector<GroupKey> groups;
    std::shared_ptr<Compiled> having;
    std::vector<OrderKey> order;
    bool orderInEngine = false;
    bool grouped = false;
    std::vector<Total> totals;
    std::unordered_map<std::string, Reference> references;
    std::vector<ReadColumn> read;
};

/// "a, b JOIN c ON cond LEFT JOIN d ON cond": the tables in order, and each later one's join.
struct FromClause {
    struct Entry {
        const TableInfo* table;
        bool keepUnmatched = false;
        bool joined = false; // with ON rather than a comma
        Piece on;
    };
    std::vector<Entry> entries;
};

FromClause parseTables(const Database& db, const Box& box)
{
    const std::vector<Token> tokens = box.tokens(box.text, 0);
    FromClause from;
    std::size_t i = 0;
    const auto tableAt = [&](std::size_t at) -> const TableInfo* {
        if (tokens[at].kind != Token::Kind::Name)
            box.fail("A table's name is missing", tokens[at].position);
        const TableInfo* table = db.schema().find(tokens[at].text);
        if (!table || tokens[at].text.find('.') != std::string::npos) {
            std::vector<std::string> known;
            for (const TableInfo* each : db.schema().tables)
                known.push_back(each->name());
            box.fail("The table \"" + tokens[at].text + "\" is not known" + nearestOf("table", tokens[at].text, known),
                     tokens[at].position);
        }
        for (const auto& entry : from.entries) {
            if (entry.table == table)
                box.fail("The table " + table->name() + " is named twice", tokens[at].position);
        }
        return table;
    };
    // Where a join's condition ends: at the next comma, JOIN, LEFT JOIN or INNER JOIN outside parentheses.
    const auto isJoinStart = [&](std::size_t at) {
        if (isWord(tokens[at], "join"))
            return true;
        if ((isWord(tokens[at], "left") || isWord(tokens[at], "inner")) && at + 1 < tokens.size())
            return isWord(tokens[at + 1], "join") || isWord(tokens[at + 1], "outer");
        return false;
    };
    from.entries.push_back({tableAt(i++)});
    while (tokens[i].kind != Token::Kind::End) {
        FromClause::Entry entry{};
        if (isSymbol(tokens[i], ",")) {
            entry.table = tableAt(++i);
            ++i;
            from.entries.push_back(entry);
            continue;
        }
        if (!isJoinStart(i))
            box.fail("A comma or JOIN is missing", tokens[i].position);
        if (isWord(tokens[i], "left")) {
            entry.keepUnmatched = true;
            ++i;
        } else if (isWord(tokens[i], "inner")) {
            ++i;
        }
        if (isWord(tokens[i], "outer"))
            ++i;
        if (!isWord(tokens[i], "join"))
            box.fail("JOIN is missing", tokens[i].position);
        entry.table = tableAt(++i);
        ++i;
        if (!isWord(tokens[i], "on"))
            box.fail("ON and the join's condition are missing", tokens[i].position);
        const std::size_t start = tokens[i].position + 2;
        std::size_t end = ++i;
        for (int depth = 0; tokens[end].kind != Token::Kind::End; ++end) {
            depth += isSymbol(tokens[end], "(") ? 1 : isSymbol(tokens[end], ")") ? -1 : 0;
            if (depth == 0 && (isSymbol(tokens[end], ",") || isJoinStart(end)))
                break;
        }
        entry.on = pieceOf(box.text, start, std::min(tokens[end].position, box.text.size()));
        if (entry.on.text.empty())
            box.fail("The join's condition is missing", start);
        entry.joined = true;
        from.entries.push_back(entry);
        i = end;
    }
    return from;
}

/// Drops a last word such as AS name or DESC, and says what it was.
std::optional<std::string> lastWord(const Box& box, Piece& piece, std::initializer_list<std::string_view> words,
                                    bool takesName)
{
    const std::vector<Token> tokens = box.tokens(piece.text, piece.offset);
    const std::size_t n = tokens.size() - 1; // without End
    if (takesName) {
        if (n >= 3 && isWord(tokens[n - 2], "as")) {
            if (tokens[n - 1].kind != Token::Kind::Name || tokens[n - 1].text.find('.') != std::string::npos)
                box.fail("A name without a dot must follow AS", piece.offset + tokens[n - 1].position);
            const std::string name = tokens[n - 1].text;
            const std::size_t offset = piece.offset;
            piece = pieceOf(piece.text, 0, tokens[n - 2].position);
            piece.offset += offset;
            return name;
        }
        return std::nullopt;
    }
    for (const std::string_view word : words) {
        if (n >= 2 && isWord(tokens[n - 1], word)) {
            const std::size_t offset = piece.offset;
            piece = pieceOf(piece.text, 0, tokens[n - 1].position);
            piece.offset += offset;
            return std::string(word);
        }
    }
    return std::nullopt;
}

Plan compilePlan(const Database& db, const UserQueryText& query, const QueryVariables& variables)
{
    const Box fieldsBox{"Fields", query.fields};
    const Box groupBox{"Group By", query.groupBy};
    const Box orderBox{"Order By", query.orderBy};
    const Box tablesBox{"Table Names", query.tables};
    const Box whereBox{"How Related", query.where};
    const Box havingBox{"Must Have", query.having};
    if (isBlank(query.fields))
        fieldsBox.fail("Fields are required", 0);
    if (isBlank(query.tables))
        tablesBox.fail("Table names are required", 0);

    Plan plan;
    const FromClause from = parseTables(db, tablesBox);
    for (const auto& entry : from.entries)
        plan.tables.push_back(entry.table);
    Names names(plan.tables, variables);
    Compiler compiler(names, plan.totals);

    for (std::size_t i = 1; i < from.entries.size(); ++i) {
        const auto& entry = from.entries[i];
        Term on;
        if (entry.joined) {
            compiler.compile(tablesBox, entry.on, {});
            const auto term = compiler.condition(tablesBox, entry.on);
            if (!term)
                tablesBox.fail("A join's condition must compare columns and values that the database can compare",
                               entry.on.offset);
            on = *term;
        }
        plan.joins.push_back({entry.table, on, entry.keepUnmatched});
    }

    // Fields, with "*" and "table.*" for all the columns of the tables or of one.
    std::string fieldsText = query.fields;
    for (std::size_t at = fieldsText.find(".*"); at != std::string::npos; at = fieldsText.find(".*", at + 2))
        fieldsText[at] = ' ';
    std::set<std::string> given{"ok"};
    const auto addField = [&](std::string name, std::shared_ptr<Compiled> compiled, std::size_t at) {
        name = lower(name);
        if (!given.insert(name).second)
            fieldsBox.fail("The field name " + name + " is given twice", at);
        compiler.outputs.push_back(name);
        plan.fields.push_back({std::move(name), std::move(compiled)});
    };
    for (Piece piece : split(fieldsBox, fieldsText)) {
        const std::vector<Token> tokens = fieldsBox.tokens(piece.text, piece.offset);
        const bool all = tokens.size() == 2 && isSymbol(tokens[0], "*");
        const bool allOfOne = tokens.size() == 3 && tokens[0].kind == Token::Kind::Name && isSymbol(tokens[1], "*");
        if (all || allOfOne) {
            bool found = false;
            for (const TableInfo* table : plan.tables) {
                if (allOfOne && !equalsIgnoringCase(table->name(), tokens[0].text))
                    continue;
                found = true;
                for (const ColumnInfo& column : table->type().columns()) {
                    if (isSealed(*table, column))
                        continue;
                    Piece written{table->name() + "." + column.name, piece.offset};
                    addField(column.name, compiler.compile(fieldsBox, written, {}), piece.offset);
                }
            }
            if (!found)
                fieldsBox.fail("The table \"" + tokens[0].text + "\" is not among the Table Names", piece.offset);
            continue;
        }
        const std::size_t start = piece.offset;
        const std::optional<std::string> alias = lastWord(fieldsBox, piece, {}, true);
        auto compiled = compiler.compile(fieldsBox, piece, {.totals = true});
        std::string name = alias                   ? *alias
                           : compiled->plainColumn ? compiled->plainColumn->name
                                                   : "exp_" + std::to_string(plan.fields.size() + 1);
        addField(std::move(name), std::move(compiled), start);
    }

    // How Related: what the store can work out goes to the engine; when any part cannot, the whole condition is
    // also worked out over the rows read.
    if (!isBlank(query.where)) {
        const Piece piece = pieceOf(query.where, 0, query.where.size());
        auto compiled = compiler.compile(whereBox, piece, {});
        bool whole = true;
        for (const std::optional<Term>& part : compiler.conjuncts(whereBox, compiled->piece)) {
            if (part)
                plan.engineFilter = plan.engineFilter && *part;
            else
                whole = false;
        }
        if (!whole)
            plan.memoryFilter = std::move(compiled);
    }

    for (const Piece& piece : split(groupBox, query.groupBy)) {
        GroupKey key;
        for (std::size_t i = 0; i < plan.fields.size(); ++i) {
            if (equalsIgnoringCase(plan.fields[i].name, piece.text) &&
                !names.column(groupBox, piece.text, piece.offset))
                key.field = i;
        }
        if (!key.field)
            key.compiled = compiler.compile(groupBox, piece, {});
        plan.groups.push_back(std::move(key));
    }

    if (!isBlank(query.having))
        plan.having = compiler.compile(havingBox, pieceOf(query.having, 0, query.having.size()),
                                       {.totals = true, .outputs = true});

    plan.grouped = !plan.groups.empty() || !plan.totals.empty();
    for (Piece piece : split(orderBox, query.orderBy)) {
        const std::optional<std::string> word = lastWord(orderBox, piece, {"desc", "asc"}, false);
        auto compiled = compiler.compile(orderBox, piece, {.totals = plan.grouped, .outputs = true});
        plan.order.push_back({std::move(compiled), word == "desc"});
    }
    plan.grouped = !plan.groups.empty() || !plan.totals.empty();

    // Every field that is not a total must be named in Group By.
    if (plan.grouped) {
        for (std::size_t i = 0; i < plan.fields.size(); ++i) {
            const Compiled& field = *plan.fields[i].compiled;
            if (field.hasTotals || !field.readsColumns)
                continue;
            const bool named = std::ranges::any_of(plan.groups, [&](const GroupKey& key) {
                if (key.field)
                    return *key.field == i;
                return key.compiled->normal == field.normal ||
                       (field.plainSlot && key.compiled->plainSlot == field.plainSlot);
            });
            if (!named)
                fieldsBox.fail("The field " + plan.fields[i].name + " is neither a total nor named in Group By",
                               field.piece.offset);
        }
    }

    plan.orderInEngine =
        !plan.grouped && !plan.order.empty() &&
        std::ranges::all_of(plan.order, [](const OrderKey& key) { return key.compiled->term.has_value(); });
    plan.references = compiler.references();
    plan.read = names.read();
    return plan;
}

// ---------------------------------------------------------------------------------------------------------------
// Working it out over the rows

/// The names of an expression over one row read, its totals and its outputs.
class RowScope : public Scope {
public:
    RowScope(const std::unordered_map<std::string, Reference>& references) : references_(references) {}

    const std::vector<Value>* row = nullptr;
    const std::vector<Value>* totals = nullptr;
    const std::vector<Value>* outputs = nullptr;

    std::optional<Value> variable(std::string_view name) const override
    {
        const std::string key(name);
        auto found = references_.find(key);
        if (found != references_.end()) {
            const Reference& reference = found->second;
            switch (reference.refers) {
            case Refers::Column:
                return (*row)[reference.index];
            case Refers::Variable:
                return reference.value;
            case Refers::Total:
                if (totals)
                    return (*totals)[reference.index];
                break;
            case Refers::Output:
                break;
            }
        }
        if (outputs) {
            found = references_.find("output:" + key);
            if (found != references_.end())
                return (*outputs)[found->second.index];
        }
        return std::nullopt;
    }

private:
    const std::unordered_map<std::string, Reference>& references_;
};

/// A value that cannot be worked out is told by its box and place, as a mistake in the box would be.
[[noreturn]] void failIn(const Compiled& compiled, const ExpressionError& error)
{
    throw UserQueryError(compiled.caption, error.problem(), compiled.boxText,
                         compiled.piece.offset + std::min(error.position(), compiled.piece.text.size()));
}

Value valueOf(const Compiled& compiled, const RowScope& scope)
{
    if (compiled.plainSlot)
        return (*scope.row)[*compiled.plainSlot];
    try {
        return compiled.expression->evaluate(scope);
    } catch (const ExpressionError& error) {
        failIn(compiled, error);
    }
}

bool holds(const Compiled& compiled, const RowScope& scope)
{
    try {
        return compiled.expression->holds(scope);
    } catch (const ExpressionError& error) {
        failIn(compiled, error);
    }
}

struct Accumulator {
    Decimal sum;
    std::int64_t count = 0;
    std::optional<Value> least, greatest;
};

void accumulate(const Total& total, Accumulator& into, const RowScope& scope)
{
    ++into.count;
    if (!total.argument)
        return;
    const Value value = valueOf(*total.argument, scope);
    if (total.kind == TotalKind::Sum || total.kind == TotalKind::Avg) {
        if (value.type() != Value::Type::Number)
            failIn(*total.argument,
                   ExpressionError("Only numbers can be totalled here", total.argument->piece.text, 0));
        into.sum += value.number();
    }
    if (!into.least || value < *into.least)
        into.least = value;
    if (!into.greatest || *into.greatest < value)
        into.greatest = value;
}

Value finished(const Total& total, const Accumulator& from)
{
    switch (total.kind) {
    case TotalKind::Sum:
        return from.sum;
    case TotalKind::Count:
        return from.count;
    case TotalKind::Avg:
        return from.count == 0 ? Decimal() : from.sum / Decimal(from.count);
    case TotalKind::Min:
        return from.least.value_or(Value());
    case TotalKind::Max:
        return from.greatest.value_or(Value());
    }
    return {};
}

struct Group {
    std::vector<Value> first; // the group's first row read
    std::vector<Accumulator> totals;
};

struct OutputRow {
    std::vector<Value> values;
    std::vector<Value> keys; // of the order, when it is worked out here
};

int placesOf(const Decimal& number)
{
    const std::string text = number.text();
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

int digitsBeforePoint(const Decimal& number)
{
    std::string text = number.text();
    if (text.starts_with('-'))
        text.erase(0, 1);
    const std::size_t point = text.find('.');
    return static_cast<int>(point == std::string::npos ? text.size() : point);
}

/// The kind and width of a computed field, from the values it took.
ColumnInfo columnOf(const std::string& name, const Compiled& compiled, std::vector<OutputRow>& rows, std::size_t index,
                    const Value& blankValue, const std::vector<Total>& totals)
{
    // A sum, the least or the greatest of a number column keeps the column's places: a sum of money its cents.
    int leastPlaces = 0;
    if (compiled.soleTotal) {
        const Total& total = totals[*compiled.soleTotal];
        if (total.kind != TotalKind::Count && total.kind != TotalKind::Avg && total.argument &&
            total.argument->plainColumn && total.argument->plainColumn->kind == Kind::Number)
            leastPlaces = total.argument->plainColumn->places;
    }
    if (compiled.plainColumn) {
        ColumnInfo column = *compiled.plainColumn;
        column.name = name;
        column.offset = 0;
        return column;
    }
    const Value::Type type = rows.empty() ? blankValue.type() : rows.front().values[index].type();
    const bool mixed =
        std::ranges::any_of(rows, [&](const OutputRow& row) { return row.values[index].type() != type; });
    ColumnInfo column{.name = name};
    if (mixed) {
        for (OutputRow& row : rows)
            row.values[index] = row.values[index].display();
    }
    switch (mixed ? Value::Type::Text : type) {
    case Value::Type::Text: {
        std::size_t widest = 1;
        for (const OutputRow& row : rows)
            widest = std::max<std::size_t>(widest, length(row.values[index].text()));
        column.kind = widest > 254 ? Kind::Memo : Kind::Text;
        column.width = widest > 254 ? 0 : static_cast<int>(widest);
        break;
    }
    case Value::Type::Number: {
        int places = leastPlaces;
        int whole = 1;
        for (const OutputRow& row : rows) {
            places = std::max(places, placesOf(row.values[index].number()));
            whole = std::max(whole, digitsBeforePoint(row.values[index].number()));
        }
        places = std::min(places, 10);
        column.kind = Kind::Number;
        column.places = places;
        column.width = std::min(18, std::max(whole + places, 10));
        break;
    }
    case Value::Type::Flag:
        column.kind = Kind::Flag;
        break;
    case Value::Type::Date:
        column.kind = Kind::Date;
        break;
    case Value::Type::DateTime:
        column.kind = Kind::DateTime;
        break;
    }
    return column;
}

} // namespace

UserQueryResult runUserQuery(const Database& db, const UserQueryText& query, const QueryVariables& variables)
{
    Plan plan = compilePlan(db, query, variables);

    Selection selection{.table = plan.tables.front(), .joins = plan.joins, .filter = plan.engineFilter};
    if (plan.orderInEngine) {
        for (const OrderKey& key : plan.order)
            selection.order.push_back(SortKey(*key.compiled->term, key.descending));
    }
    std::vector<Output> outputs;
    for (std::size_t i = 0; i < plan.read.size(); ++i)
        outputs.push_back({"c" + std::to_string(i),
                           col(ColumnRef(plan.tables[plan.read[i].table]->name() + "." + plan.read[i].column->name))});
    if (outputs.empty())
        outputs.push_back({"c0", rowId()});

    RowScope scope(plan.references);
    std::vector<OutputRow> rows;
    std::map<std::vector<Value>, Group> groups;
    std::vector<Value> row(plan.read.size());
    std::vector<Value> values(plan.fields.size());
    const bool orderHere = !plan.order.empty() && !plan.orderInEngine;

    const auto finish = [&](const std::vector<Value>* totals) {
        for (std::size_t i = 0; i < plan.fields.size(); ++i)
            values[i] = valueOf(*plan.fields[i].compiled, scope);
        scope.outputs = &values;
        scope.totals = totals;
        if (plan.having && !holds(*plan.having, scope))
            return;
        OutputRow out{values, {}};
        if (orderHere) {
            for (const OrderKey& key : plan.order)
                out.keys.push_back(valueOf(*key.compiled, scope));
        }
        rows.push_back(std::move(out));
    };

    AnyQuery(db, selection).eachSelected(outputs, [&](const AnyRecord& record) {
        const std::vector<ColumnInfo>& columns = record.type().columns();
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = columns[i].get(record.record());
        scope.row = &row;
        scope.outputs = nullptr;
        scope.totals = nullptr;
        if (plan.memoryFilter && !holds(*plan.memoryFilter, scope))
            return;
        if (!plan.grouped) {
            finish(nullptr);
            return;
        }
        std::vector<Value> key;
        for (const GroupKey& group : plan.groups)
            key.push_back(valueOf(group.field ? *plan.fields[*group.field].compiled : *group.compiled, scope));
        auto [found, added] = groups.try_emplace(std::move(key));
        if (added) {
            found->second.first = row;
            found->second.totals.resize(plan.totals.size());
        }
        for (std::size_t i = 0; i < plan.totals.size(); ++i)
            accumulate(plan.totals[i], found->second.totals[i], scope);
    });

    std::vector<Value> blankRow;
    for (const ReadColumn& column : plan.read)
        blankRow.push_back(column.column->blank());
    if (plan.grouped) {
        // Totals without Group By give one row even over no rows, as a select does.
        if (groups.empty() && plan.groups.empty())
            groups[{}] = Group{blankRow, std::vector<Accumulator>(plan.totals.size())};
        std::vector<Value> totals(plan.totals.size());
        for (const auto& [key, group] : groups) {
            for (std::size_t i = 0; i < plan.totals.size(); ++i)
                totals[i] = finished(plan.totals[i], group.totals[i]);
            scope.row = &group.first;
            scope.totals = &totals;
            finish(&totals);
        }
    }

    if (orderHere) {
        std::ranges::stable_sort(rows, [&](const OutputRow& a, const OutputRow& b) {
            for (std::size_t i = 0; i < plan.order.size(); ++i) {
                if (a.keys[i] != b.keys[i])
                    return (a.keys[i] < b.keys[i]) != plan.order[i].descending;
            }
            return false;
        });
    }
    if (query.distinct) {
        std::set<std::vector<Value>> seen;
        std::erase_if(rows, [&](const OutputRow& out) { return !seen.insert(out.values).second; });
    }
    if (query.top > Decimal()) {
        Decimal wanted = query.top.truncated(0);
        if (query.percent) {
            const Decimal share = Decimal(static_cast<std::int64_t>(rows.size())) * query.top / Decimal(100);
            wanted = share.truncated(0);
            if (wanted < share)
                wanted += Decimal(1);
        }
        const auto keep = static_cast<std::size_t>(wanted.scaled(0));
        if (rows.size() > keep)
            rows.resize(keep);
    }

    UserQueryResult result;
    scope.row = &blankRow;
    scope.outputs = nullptr;
    std::vector<Value> blankTotals(plan.totals.size(), Value(Decimal()));
    scope.totals = &blankTotals;
    for (std::size_t i = 0; i < plan.fields.size(); ++i) {
        Value blankValue;
        if (rows.empty()) {
            try {
                blankValue = valueOf(*plan.fields[i].compiled, scope);
            } catch (const Error&) {
                // Over no rows a field that cannot be worked out on blanks is kept as text.
            }
        }
        result.columns.push_back(
            columnOf(plan.fields[i].name, *plan.fields[i].compiled, rows, i, blankValue, plan.totals));
    }
    result.rows.reserve(rows.size());
    for (OutputRow& out : rows) {
        for (std::size_t i = 0; i < out.values.size(); ++i)
            out.values[i] = result.columns[i].fitted(out.values[i]);
        result.rows.push_back(std::move(out.values));
    }
    return result;
}

} // namespace talvs
