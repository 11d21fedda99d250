#pragma once

#include "platform/core/expression.h"

namespace talvs {

/// A calculator that is malformed or failed: "PWCALNY, line 4: The name "rate" is not known."
class CalculatorError : public Refusal {
public:
    CalculatorError(const std::string& calculator, int line, const std::string& problem);

    int line() const { return line_; }

private:
    int line_;
};

/// A text of `name = expression` steps that are worked out from top to bottom. See docs/expressions.md.
class Calculator {
public:
    using Results = std::map<std::string, Value, std::less<>>;

    /// `name` is what errors call it. Throws CalculatorError.
    Calculator(std::string name, std::string_view text);

    /// The last value given to each name, the names in lower case. A step sees the steps before it and then
    /// the scope, which it cannot change. Throws CalculatorError, also for a zero divisor.
    Results run(const Scope& scope) const;

private:
    struct Step {
        std::string target;
        Expression expression;
        int line;
    };

    void addStep(std::string_view text, int line);
    [[noreturn]] void fail(const ExpressionError& error, std::string_view source, int firstLine) const;

    std::string name_;
    std::vector<Step> steps_;
};

} // namespace talvs
