#pragma once

#include "platform/core/value.h"

#include <vector>

namespace talvs::expression {

struct Token {
    enum class Kind { Constant, Name, Symbol, End };

    Kind kind;
    std::size_t position;
    /// A name in lower case, or a symbol; ".AND." and "and" are both the symbol "and".
    std::string text;
    Value constant;
};

/// The tokens of an expression, the last of them End. Throws ExpressionError.
std::vector<Token> tokenize(std::string_view source);

} // namespace talvs::expression
