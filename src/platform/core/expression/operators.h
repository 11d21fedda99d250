#pragma once

#include "platform/core/expression.h"
#include "platform/core/expression/tree.h"

// What the operators do to values. Each throws Error when the types do not fit.
namespace talvs::expression {

/// Texts compare without their trailing blanks; a date compares with a moment as its midnight.
std::strong_ordering compare(const Value& a, const Value& b);

/// SQL's LIKE: `%` stands for any characters, none included, and `_` for one. Case counts, as it does for =, and
/// blanks at the end of either are ignored.
bool like(std::string_view text, std::string_view pattern);

/// A comparison or an arithmetic operation.
Value apply(Operation operation, const Value& a, const Value& b, ZeroDivisor zeroDivisor);

/// Refuses a text so long that an expression could use up the memory by repeating it.
void checkTextSize(std::size_t bytes);

/// The whole part, for a count or a position.
int wholeNumber(const Value& value);

} // namespace talvs::expression
