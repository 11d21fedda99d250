#pragma once

#include "platform/core/expression.h"
#include "platform/core/expression/tree.h"

namespace talvs::expression {

/// The evaluated arguments of a call. Asking for one as the wrong type throws Error.
struct Arguments {
    std::span<const Value> values;
    const Scope& scope;

    std::size_t size() const { return values.size(); }
    const Value& operator[](std::size_t index) const { return values[index]; }
    const std::string& text(std::size_t index) const { return values[index].text(); }
    Decimal number(std::size_t index) const { return values[index].number(); }
    /// A date, or the day of a moment.
    Date date(std::size_t index) const;
    /// `omitted` when the call has no such argument.
    int whole(std::size_t index, int omitted = 0) const;
    /// A number of characters to make: never negative, and never more than a text may hold.
    int width(std::size_t index, int omitted = 0) const;
};

struct Function {
    /// The name and the arguments, which also say how many a call may have: those in brackets may be left out,
    /// and "..." allows any number more.
    std::string_view usage;
    std::string_view meaning;
    Value (*compute)(const Arguments&) = nullptr;
    /// Other than Call for a function that the evaluator carries out itself.
    Operation operation = Operation::Call;

    bool accepts(std::size_t argumentCount) const;
};

/// Null when no built-in function has that name.
const Function* findFunction(std::string_view name);

} // namespace talvs::expression
