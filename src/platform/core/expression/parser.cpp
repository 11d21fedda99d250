/*
 * Turns the source text into a tree of nodes by precedence climbing. The constructor has the text
 * split into tokens, then expression() and operand() call each other while next_ moves forward
 * through them. expression() joins operands by the strength of the operators between them;
 * operand() reads prefixes, parentheses, constants, variables and calls. The query syntax adds
 * SQL's comparisons, rewritten into the nodes of the plain language. Problems are thrown as
 * ExpressionError with a position, and limits on nesting and height bound the recursion and the
 * tree.
 */
#include "platform/core/expression.h"
#include "platform/core/expression/functions.h"
#include "platform/core/expression/tokens.h"
#include "platform/core/expression/tree.h"

#include <algorithm>

namespace talvs::expression {
namespace {

constexpr std::size_t longestSource = 100'000;
// Counts the expression() calls open at once; parentheses, prefixes, arguments and right-hand
// operands each open one.
constexpr int deepestNesting = 100;
/// A sum of many terms is as tall as it is long, so this is well above the nesting limit.
constexpr int tallestTree = 400;

/// From the loosest binding to the tightest.
enum Strength { Disjunction, Conjunction, Negation, Comparison, Sum, Product, Sign };

struct Infix {
    std::string_view symbol;
    Strength strength;
    Operation operation;
};

// The order of the rows is free, because whole tokens are compared. A new symbol also has to be
// known to the scanner, or it never arrives here as a token.
constexpr Infix infixes[] = {
    {"or", Disjunction, Operation::Or},
    {"and", Conjunction, Operation::And},
    {"=", Comparison, Operation::Equal},
    {"==", Comparison, Operation::Identical},
    {"<>", Comparison, Operation::Unequal},
    {"!=", Comparison, Operation::Unequal},
    {"#", Comparison, Operation::Unequal},
    {"<", Comparison, Operation::Less},
    {"<=", Comparison, Operation::AtMost},
    {">", Comparison, Operation::Greater},
    {">=", Comparison, Operation::AtLeast},
    {"$", Comparison, Operation::Within},
    {"+", Sum, Operation::Add},
    {"-", Sum, Operation::Subtract},
    {"*", Product, Operation::Multiply},
    {"/", Product, Operation::Divide},
    {"%", Product, Operation::Remainder},
};

class Parser {
public:
    Parser(std::string_view source, Syntax syntax) : source_(source), syntax_(syntax), tokens_(tokenize(source)) {}

    Node whole()
    {
        Node root = expression(Disjunction);
        // Something is left that no operator joins: "a b" lacks an operator, and "a)" has a
        // parenthesis too many.
        if (token().kind != Token::Kind::End)
            fail(at(")") ? "This parenthesis closes nothing" : "An operator is missing", token().position);
        return root;
    }

private:
    // The last token is End and is never stepped over, so next_ stays within the list.
    const Token& token() const { return tokens_[next_]; }
    bool at(std::string_view symbol) const { return token().kind == Token::Kind::Symbol && token().text == symbol; }

    bool atWord(std::string_view word, std::size_t ahead = 0) const
    {
        // Looking ahead from the End token would leave the list, so the index stops at the last
        // one.
        const Token& found = tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
        return found.kind == Token::Kind::Name && found.text == word;
    }

    bool take(std::string_view symbol)
    {
        const bool found = at(symbol);
        next_ += found ? 1 : 0;
        return found;
    }

    [[noreturn]] void fail(const std::string& problem, std::size_t position) const
    {
        throw ExpressionError(problem, source_, position);
    }

    void attach(Node& parent, Node operand) const
    {
        // The height is taken over at this moment, so an operand has to be complete before it is
        // attached. The limit matters for long chains: a + b + c becomes (a + b) + c, one level
        // more for each term, without any nesting to count.
        parent.height = std::max(parent.height, operand.height + 1);
        if (parent.height > tallestTree)
            fail("The expression has too many terms", parent.position);
        parent.operands.push_back(std::move(operand));
    }

    /// Operands joined by operators that bind at least as tightly as `weakest`.
    Node expression(int weakest)
    {
        if (++nesting_ > deepestNesting)
            fail("The expression is nested too deeply", token().position);
        Node result = operand();
        while (true) {
            // Comes before the ordinary operators and is tried where a comparison may stand, so
            // the operand of a sum does not swallow it. A true result has replaced `result`, and
            // the loop looks for what follows.
            if (syntax_ == Syntax::Query && weakest <= Comparison && sqlComparison(result))
                continue;
            const auto infix = std::ranges::find_if(infixes, [this](const Infix& each) { return at(each.symbol); });
            if (infix == std::end(infixes) || infix->strength < weakest)
                break;
            Node joined{infix->operation, tokens_[next_++].position};
            attach(joined, std::move(result));
            // One step tighter on the right makes equal operators group from the left: in 1 - 2 -
            // 3 the right side of the first minus stops at the second, giving (1 - 2) - 3. In 1 +
            // 2 * 3 the right side takes 2 * 3 whole.
            attach(joined, expression(infix->strength + 1));
            result = std::move(joined);
        }
        --nesting_;
        return result;
    }

    Node operand()
    {
        // The reference outlasts the steps of next_ because the token list does not change after
        // construction.
        const Token& first = token();
        // Reads on through comparisons, so not a = b means not (a = b). A minus binds tighter than
        // every infix operator: -a * b is (-a) * b.
        if (take("not") || take("!"))
            return prefixed({Operation::Not, first.position}, Negation);
        if (take("-"))
            return prefixed({Operation::Negate, first.position}, Sign);
        if (take("+"))
            return expression(Sign);
        if (take("(")) {
            Node inner = expression(Disjunction);
            closeParenthesis();
            return inner;
        }
        if (first.kind != Token::Kind::Constant && first.kind != Token::Kind::Name)
            fail("A value is missing", first.position);
        ++next_;
        if (first.kind == Token::Kind::Constant)
            return {Operation::Constant, first.position, {}, first.constant};
        // A name is a call just when a parenthesis follows it, so a variable may share its name
        // with a function.
        return take("(") ? call(first) : Node{Operation::Variable, first.position, {}, {}, first.text};
    }

    /// SQL's comparisons of the query syntax, which take the place of `left` when one stands here. Each becomes the
    /// operation or the function that the plain language writes otherwise: between(), inlist(), empty().
    bool sqlComparison(Node& left)
    {
        const std::size_t position = token().position;
        // `not` is taken here if one of these words follows; otherwise nothing has been consumed
        // and the caller goes on as before.
        bool negated = at("not") && (atWord("between", 1) || atWord("in", 1) || atWord("like", 1));
        if (!negated && !atWord("between") && !atWord("in") && !atWord("like") && !atWord("is"))
            return false;
        next_ += negated ? 2 : 1;
        const std::string word = tokens_[next_ - 1].text;
        Node node{Operation::Like, position};
        if (word == "between") {
            node = builtIn("between", position);
            attach(node, std::move(left));
            // Bounds are read as sums, which stop at `and`. In x between 1 and 5 and y, the first
            // `and` parts the bounds and the second is left for the caller.
            attach(node, expression(Sum));
            if (!take("and"))
                fail("AND and the upper bound are missing", token().position);
            attach(node, expression(Sum));
        } else if (word == "in") {
            node = builtIn("inlist", position);
            attach(node, std::move(left));
            if (!take("("))
                fail("The values in parentheses are missing", token().position);
            // At least one value is read, which with `left` makes the two arguments that inlist()
            // requires, so no count is checked here.
            do
                attach(node, expression(Disjunction));
            while (take(","));
            closeParenthesis();
        } else if (word == "like") {
            attach(node, std::move(left));
            attach(node, expression(Sum));
        } else {
            // The node becomes empty(), so a blank text or a zero also passes as null. `is not
            // null` sets the flag, and the wrapping below adds the Not.
            negated = take("not");
            if (!atWord("null"))
                fail("NULL is missing", token().position);
            ++next_;
            node = builtIn("empty", position);
            attach(node, std::move(left));
        }
        if (negated) {
            Node outer{Operation::Not, position};
            attach(outer, std::move(node));
            node = std::move(outer);
        }
        left = std::move(node);
        return true;
    }

    static Node builtIn(std::string_view name, std::size_t position)
    {
        // The result is used unchecked, so the name must be one in the function table.
        const Function* function = findFunction(name);
        return {function->operation, position, {}, {}, std::string(name), function};
    }

    Node prefixed(Node node, Strength strength)
    {
        attach(node, expression(strength));
        return node;
    }

    void closeParenthesis()
    {
        if (!take(")"))
            fail("A closing parenthesis is missing", token().position);
    }

    // Starts behind the opening parenthesis. An unknown name is no error here: the node keeps a
    // null function and the operation Call.
    Node call(const Token& name)
    {
        Node node{Operation::Call, name.position, {}, {}, name.text, findFunction(name.text)};
        if (!at(")")) {
            do
                attach(node, expression(Disjunction));
            while (take(","));
        }
        closeParenthesis();
        if (node.function) {
            // Gives if() and mod() their own operations, so mod(a, b) becomes the same operation
            // as a % b.
            node.operation = node.function->operation;
            if (!node.function->accepts(node.operands.size()))
                fail("The function is written " + std::string(node.function->usage), name.position);
        }
        return node;
    }

    std::string_view source_;
    Syntax syntax_;
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    int nesting_ = 0;
};

} // namespace

Node parse(std::string_view source, Syntax syntax)
{
    // Tested before any token is made; the reported position is the first byte beyond the limit.
    if (source.size() > longestSource)
        throw ExpressionError("The expression is too long", source, longestSource);
    return Parser(source, syntax).whole();
}

} // namespace talvs::expression
