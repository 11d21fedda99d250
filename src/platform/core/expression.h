#pragma once

#include "platform/core/error.h"
#include "platform/core/value.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace talvs {

/// An expression that is malformed or cannot be evaluated. The message says what is wrong and where.
class ExpressionError : public Refusal {
public:
    ExpressionError(const std::string& problem, std::string_view source, std::size_t position);

    /// What is wrong, without the place.
    const std::string& problem() const { return problem_; }
    /// The zero-based offset into the expression's text.
    std::size_t position() const { return position_; }

private:
    std::string problem_;
    std::size_t position_;
};

/// What the names in an expression mean. Names arrive in lower case and may hold a dot ("client.name").
class Scope {
public:
    virtual ~Scope() = default;

    virtual std::optional<Value> variable(std::string_view name) const = 0;
    /// A function beyond the built-in ones.
    virtual std::optional<Value> call(std::string_view /*name*/, std::span<const Value> /*arguments*/) const
    {
        return std::nullopt;
    }
    /// What date() gives; by default the workstation's date.
    virtual Date today() const;
};

/// Named values in front of another scope, which answers for every other name and must outlive them.
class Variables : public Scope {
public:
    explicit Variables(const Scope* outer = nullptr) : outer_(outer) {}

    Variables& set(std::string_view name, Value value);

    std::optional<Value> variable(std::string_view name) const override;
    std::optional<Value> call(std::string_view name, std::span<const Value> arguments) const override;
    Date today() const override;

private:
    const Scope* outer_;
    std::map<std::string, Value, std::less<>> values_;
};

/// The plain language, or that of the query builder's boxes, which also takes SQL's forms of comparison:
/// `a BETWEEN x AND y`, `a IN (x, y)`, `a LIKE 'SM%'`, each also with NOT before its word, and `a IS [NOT] NULL`.
enum class Syntax { Plain, Query };

/// A listing shows 0 for the average of nothing, but an amount that someone is paid must not silently become 0.
enum class ZeroDivisor { GivesZero, Fails };

/// The one small language of layouts, typed filters and orders, deduction formulas and tax calculators.
/// Parsed once and evaluated many times; it has no side effects. See docs/expressions.md.
class Expression {
public:
    /// Throws ExpressionError.
    explicit Expression(std::string_view source, ZeroDivisor zeroDivisor = ZeroDivisor::GivesZero,
                        Syntax syntax = Syntax::Plain);

    /// Throws ExpressionError.
    Value evaluate(const Scope& scope) const;
    /// For a filter or a condition; also throws ExpressionError when the result is not true or false.
    bool holds(const Scope& scope) const;
    const std::string& source() const;
    /// The variables that it reads, each once.
    std::vector<std::string> variables() const;

private:
    struct Parsed;
    std::shared_ptr<const Parsed> parsed_;
};

/// A built-in function, as an expression builder offers it.
struct FunctionHelp {
    std::string_view usage; ///< "left(text, count)"
    std::string_view meaning;
};
std::vector<FunctionHelp> builtInFunctions();

} // namespace talvs
