/*
 * Evaluates a parsed expression by walking its tree against a Scope, which supplies the variables
 * and any functions that are not built in. Expression holds the tree and its source text, and each
 * evaluation makes a short-lived Evaluator that borrows both. A failure on the way becomes an
 * ExpressionError that names the place of the node at fault. Variables puts named values in front
 * of another scope and passes on what it cannot answer.
 */
#include "platform/core/expression.h"

#include "platform/core/clock.h"
#include "platform/core/expression/functions.h"
#include "platform/core/expression/operators.h"
#include "platform/core/text.h"

#include <algorithm>

namespace talvs {

using expression::Node;
using expression::Operation;

namespace {

/// "at character 7, near "* 2"", or "at the end".
std::string place(std::string_view source, std::size_t position)
{
    constexpr int excerptLength = 24;
    // A position at or past the end has no text left to quote.
    if (position >= source.size())
        return "at the end";
    const std::string_view rest = source.substr(position);
    // The place is counted from 1 for the reader, while position is a zero-based offset. The
    // excerpt stops at a line break to keep the message on one line.
    return "at character " + std::to_string(length(source.substr(0, position)) + 1) + ", near \"" +
           left(rest.substr(0, rest.find_first_of("\r\n")), excerptLength) + '"';
}

/// One evaluation of a tree.
class Evaluator {
public:
    Evaluator(std::string_view source, ZeroDivisor zeroDivisor, const Scope& scope)
        : source_(source), zeroDivisor_(zeroDivisor), scope_(scope)
    {
    }

    Value valueOf(const Node& node)
    {
        switch (node.operation) {
        case Operation::Constant:
            return node.constant;
        case Operation::Variable:
            return variable(node);
        case Operation::Call:
            return call(node);
        case Operation::Choose:
            return valueOf(chosen(node.operands));
        case Operation::Or:
            // The second operand is evaluated only if the first leaves the answer open, so it may
            // rely on the first as a guard.
            return holds(node.operands[0]) || holds(node.operands[1]);
        case Operation::And:
            return holds(node.operands[0]) && holds(node.operands[1]);
        case Operation::Not:
            return !holds(node.operands[0]);
        case Operation::Negate:
            return negated(node);
        // Every operation without a case of its own is taken to have two operands, so a new one
        // with fewer needs its own case.
        default:
            return applied(node);
        }
    }

    bool holds(const Node& node)
    {
        // The operand is evaluated outside blaming(), here and in the functions below. An
        // ExpressionError is itself an Error, so inside it would be caught and given the outer
        // node's place instead of its own.
        const Value value = valueOf(node);
        return blaming(node, [&] { return value.flag(); });
    }

private:
    /// Gives a failure of `work` the node's place.
    template <class Work>
    std::invoke_result_t<Work> blaming(const Node& node, Work work) const
    {
        try {
            return work();
        } catch (const Error& error) {
            std::string problem = error.what();
            // ExpressionError adds the place and a period of its own after the problem.
            if (problem.ends_with('.'))
                problem.pop_back();
            throw ExpressionError(problem, source_, node.position);
        }
    }

    Value variable(const Node& node) const
    {
        if (auto value = scope_.variable(node.name))
            return std::move(*value);
        throw ExpressionError("The name \"" + node.name + "\" is not known", source_, node.position);
    }

    /// Only the conditions up to the true one, and the value after it, are ever evaluated.
    const Node& chosen(const std::vector<Node>& operands)
    {
        // Operands come as pairs of condition and value with the fallback last: of five, 0 and 2
        // are conditions, 1 and 3 their values, and 4 is the fallback.
        for (std::size_t i = 0; i + 1 < operands.size(); i += 2) {
            if (holds(operands[i]))
                return operands[i + 1];
        }
        return operands.back();
    }

    Value negated(const Node& node)
    {
        const Value value = valueOf(node.operands[0]);
        return blaming(node, [&] { return -value.number(); });
    }

    Value applied(const Node& node)
    {
        const Value a = valueOf(node.operands[0]);
        const Value b = valueOf(node.operands[1]);
        return blaming(node, [&] { return expression::apply(node.operation, a, b, zeroDivisor_); });
    }

    Value call(const Node& node)
    {
        std::vector<Value> arguments;
        arguments.reserve(node.operands.size());
        std::size_t textSize = 0;
        for (const Node& operand : node.operands) {
            const Value& argument = arguments.emplace_back(valueOf(operand));
            // The texts from the second argument on are added up and checked as they arrive,
            // before the next argument is evaluated, and a failure is put at the argument that
            // caused it.
            if (argument.type() == Value::Type::Text && arguments.size() > 1)
                blaming(operand, [&] { expression::checkTextSize(textSize += argument.text().size()); });
        }
        return blaming(node, [&] {
            // A built-in function goes first; the scope is asked only when the node has none.
            if (node.function)
                return node.function->compute({arguments, scope_});
            if (auto value = scope_.call(node.name, arguments))
                return std::move(*value);
            // A plain Error is enough here, since blaming() adds the place.
            throw Error("The function \"" + node.name + "\" is not known");
        });
    }

    std::string_view source_;
    ZeroDivisor zeroDivisor_;
    const Scope& scope_;
};

// Walks the whole tree, including branches that an evaluation might skip, and keeps the names in
// the order in which they first turn up.
void collectVariables(const Node& node, std::vector<std::string>& names)
{
    if (node.operation == Operation::Variable && std::ranges::find(names, node.name) == names.end())
        names.push_back(node.name);
    for (const Node& operand : node.operands)
        collectVariables(operand, names);
}

} // namespace

ExpressionError::ExpressionError(const std::string& problem, std::string_view source, std::size_t position)
    : Refusal(problem + " (" + place(source, position) + ").", "Invalid Expression"),
      problem_(problem),
      position_(position)
{
}

Date Scope::today() const
{
    return Clock().today();
}

Variables& Variables::set(std::string_view name, Value value)
{
    // Names are looked up in lower case, so they are stored that way; setting a name again
    // replaces its value.
    values_.insert_or_assign(lower(name), std::move(value));
    return *this;
}

std::optional<Value> Variables::variable(std::string_view name) const
{
    // A value set here hides one of the same name in the outer scope.
    if (const auto found = values_.find(name); found != values_.end())
        return found->second;
    return outer_ ? outer_->variable(name) : std::nullopt;
}

std::optional<Value> Variables::call(std::string_view name, std::span<const Value> arguments) const
{
    return outer_ ? outer_->call(name, arguments) : std::nullopt;
}

Date Variables::today() const
{
    // The qualified call reaches the base version directly; a plain today() would call this
    // function again without end.
    return outer_ ? outer_->today() : Scope::today();
}

// Never changed once built, so copies of an Expression can share it. The source is kept because
// error messages quote it.
struct Expression::Parsed {
    std::string source;
    ZeroDivisor zeroDivisor;
    Node root;
};

// A malformed text throws from parse() here, so an Expression that exists has a complete tree.
Expression::Expression(std::string_view source, ZeroDivisor zeroDivisor, Syntax syntax)
    : parsed_(std::make_shared<Parsed>(Parsed{std::string(source), zeroDivisor, expression::parse(source, syntax)}))
{
}

Value Expression::evaluate(const Scope& scope) const
{
    return Evaluator(parsed_->source, parsed_->zeroDivisor, scope).valueOf(parsed_->root);
}

bool Expression::holds(const Scope& scope) const
{
    // Goes through the evaluator's holds() so that a result that is no truth value is reported
    // with the root's place.
    return Evaluator(parsed_->source, parsed_->zeroDivisor, scope).holds(parsed_->root);
}

const std::string& Expression::source() const
{
    return parsed_->source;
}

std::vector<std::string> Expression::variables() const
{
    std::vector<std::string> names;
    collectVariables(parsed_->root, names);
    return names;
}

} // namespace talvs
