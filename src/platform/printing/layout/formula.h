#pragma once

#include "platform/core/expression.h"

namespace talvs::printing {

struct Formula;
using FormulaPtr = std::shared_ptr<const Formula>;

/// A function over many rows, such as sum(amount).
struct Total {
    enum class Kind { Sum, Count, Average, Highest, Lowest, Running, Grand };

    Kind kind = Kind::Sum;
    FormulaPtr argument; // null for count()
};

/// An expression of a layout. Its totals are taken out of it, and it reads each as a variable.
struct Formula {
    /// Throws Refusal.
    static FormulaPtr parse(std::string_view source, int line);

    /// The total that a variable stands for, if any.
    const Total* total(std::string_view variable) const;

    Expression expression;
    std::vector<Total> totals;
    std::vector<std::string> names; // the variables that are not totals
    bool isName = false;            // nothing but names[0]
    int line = 0;
};

/// Words with values in braces: "Due {duedate:MM/dd}".
struct Text {
    /// Literal words, then perhaps a value.
    struct Piece {
        std::string words;
        FormulaPtr value;
        std::string format;
    };
    using Line = std::vector<Piece>;

    /// Both throw Refusal.
    static Text parse(std::string_view source, int line);
    /// A lone value needs no braces.
    static Text parseValue(std::string_view source, int line);

    bool empty() const { return lines.empty(); }
    /// Null unless the text is one value and nothing else.
    const Piece* loneValue() const;

    std::vector<Line> lines;
};

} // namespace talvs::printing
