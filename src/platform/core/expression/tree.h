#pragma once

#include "platform/core/expression.h"

#include <vector>

namespace talvs::expression {

struct Function;

enum class Operation {
    Constant,
    Variable,
    Call,
    Choose,
    Or,
    And,
    Not,
    Negate,
    Equal,
    Identical,
    Unequal,
    Less,
    AtMost,
    Greater,
    AtLeast,
    Within,
    Like, // of the query syntax
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder
};

/// One operation of a parsed expression. The parser bounds the tree's height, so it can be walked by recursion.
struct Node {
    Operation operation;
    std::size_t position;
    std::vector<Node> operands;
    Value constant;
    /// Of a variable or a function.
    std::string name;
    /// Null in a call that the scope has to answer.
    const Function* function = nullptr;
    int height = 1;
};

/// Throws ExpressionError.
Node parse(std::string_view source, Syntax syntax = Syntax::Plain);

} // namespace talvs::expression
