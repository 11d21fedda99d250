#pragma once

#include "platform/core/error.h"
#include "platform/core/value.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace talvs {

/// An expression that is malformed or cannot be evaluated. The message says what is wrong and where.
class ExpressionError : public Refusal {
public:
    ExpressionError(const std::string& problem, std::string_view source, std::size_t position);

    /// The zero-based offset into the expression's text.
    std::size_t position() const { return position_; }

private:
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
};

/// The one small language of layouts, typed filters and orders, deduction formulas and tax calculators.
/// Parsed once and evaluated many times; it has no side effects. See docs/expressions.md.
class Expression {
public:
    /// Throws ExpressionError.
    explicit Expression(std::string_view source);

    /// Throws ExpressionError.
    Value evaluate(const Scope& scope) const;
    const std::string& source() const;
    /// The variables that it reads, each once.
    std::vector<std::string> variables() const;

private:
    struct Parsed;
    std::shared_ptr<const Parsed> parsed_;
};

} // namespace talvs
