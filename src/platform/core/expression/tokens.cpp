/*
 * Splits an expression into tokens. tokenize() calls Scanner::next() until it returns End, so the
 * list is never empty and the parser can rely on its last element. next() skips blanks, notes
 * where the token starts and chooses a reader by the first character; the reader moves at_ behind
 * what it took. Literals become finished values here, and words are put in small letters, so the
 * parser compares names without regard to case.
 */
#include "platform/core/expression/tokens.h"

#include "platform/core/expression.h"
#include "platform/core/text.h"

#include <algorithm>

namespace talvs::expression {
namespace {

/// Longer symbols come before those that they begin with.
constexpr std::string_view symbols[] = {"==", "<>", "!=", "<=", ">=", "=", "#", "<", ">", "$",
                                        "+",  "-",  "*",  "/",  "%",  "!", "(", ")", ","};
constexpr std::string_view dottedWords[] = {".and.", ".or.", ".not.", ".t.", ".f."};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Just ASCII letters and the underscore count, so a letter such as é outside a quoted text ends in
// the error of symbol().
bool startsName(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

class Scanner {
public:
    explicit Scanner(std::string_view source) : source_(source) {}

    Token next()
    {
        // With nothing but blanks left the search gives npos, which min() turns into the end of
        // the source.
        at_ = start_ = std::min(source_.find_first_not_of(" \t\r\n", at_), source_.size());
        if (at_ == source_.size())
            return {Token::Kind::End, start_};
        if (const auto dotted = dottedWord(); !dotted.empty()) {
            at_ += dotted.size();
            // Both spellings end up alike: ".T." becomes the constant true, and ".AND." loses its
            // dots and becomes the operator `and`.
            return word(dotted == ".t." ? "true" : dotted == ".f." ? "false" : replaced(dotted, ".", ""));
        }
        if (isDigit(peek()) || (peek() == '.' && isDigit(peek(1))))
            return number();
        if (startsName(peek()))
            return name();
        if (peek() == '"' || peek() == '\'')
            return constant(quotedText());
        if (peek() == '[')
            return constant(enclosed(']', "The text has no closing ]"));
        if (peek() == '{')
            return date();
        return symbol();
    }

private:
    // Past the end this gives a null character, which is no digit, letter or quotation mark, so
    // the reading loops stop there without a bounds check.
    char peek(std::size_t ahead = 0) const { return at_ + ahead < source_.size() ? source_[at_ + ahead] : '\0'; }
    std::string_view scanned() const { return source_.substr(start_, at_ - start_); }
    Token constant(Value value) const { return {Token::Kind::Constant, start_, {}, std::move(value)}; }
    [[noreturn]] void fail(const std::string& problem) const { throw ExpressionError(problem, source_, start_); }

    /// The word between dots that stands here, or "".
    std::string_view dottedWord() const
    {
        for (const auto dotted : dottedWords) {
            if (equalsIgnoringCase(source_.substr(at_, dotted.size()), dotted))
                return dotted;
        }
        return {};
    }

    /// A dot that belongs to a number or a name, and does not begin ".and." or the like.
    bool atInnerDot() const { return peek() == '.' && dottedWord().empty(); }

    Token word(std::string text) const
    {
        if (text == "true" || text == "false")
            return constant(text == "true");
        // These three become symbols and cannot name a variable. Words such as `between` and `in`
        // stay names, and the parser decides by their place.
        const bool isOperator = text == "and" || text == "or" || text == "not";
        return {isOperator ? Token::Kind::Symbol : Token::Kind::Name, start_, std::move(text)};
    }

    Token name()
    {
        // A dot is kept when a name goes on after it, so customer.city is one name, while a.and.b
        // breaks off before ".and.".
        while (startsName(peek()) || isDigit(peek()) || (atInnerDot() && startsName(peek(1))))
            ++at_;
        return word(lower(scanned()));
    }

    Token number()
    {
        // Takes all digits and dots, so 1.2.3 is one piece for Decimal::parse() to judge, not two
        // numbers side by side. In 1.and.2 the number ends at 1.
        while (isDigit(peek()) || atInnerDot())
            ++at_;
        const auto value = Decimal::parse(scanned());
        if (!value)
            fail("This is not a valid number");
        return constant(*value);
    }

    /// What lies between the character here and `closing`.
    std::string_view enclosed(char closing, const char* problem)
    {
        const auto from = at_ + 1;
        const auto end = source_.find(closing, from);
        if (end == std::string_view::npos)
            fail(problem);
        at_ = end + 1;
        return source_.substr(from, end - from);
    }

    std::string quotedText()
    {
        const char quote = peek();
        std::string text;
        while (true) {
            // A doubled quotation mark stands for one. 'it''s' is read as "it"; a second mark
            // follows directly, so one is added and reading goes on with "s", giving "it's".
            text += enclosed(quote, "The text has no closing quotation mark");
            if (peek() != quote)
                return text;
            text += quote;
        }
    }

    Token date()
    {
        auto text = enclosed('}', "The date has no closing }");
        // The ^ is optional: with or without it the same text is parsed.
        if (text.starts_with('^'))
            text.remove_prefix(1);
        const auto value = Date::parse(text);
        if (!value)
            fail("This is not a valid date");
        return constant(*value);
    }

    Token symbol()
    {
        for (const auto symbol : symbols) {
            // The first match wins, which is why the order of `symbols` matters: with "<" ahead of
            // "<=", a <= b would yield two tokens.
            if (source_.substr(at_).starts_with(symbol)) {
                at_ += symbol.size();
                return {Token::Kind::Symbol, start_, std::string(symbol)};
            }
        }
        fail("This character has no meaning here");
    }

    std::string_view source_;
    // Errors are reported here, so a text that is never closed is marked at its opening quotation
    // mark.
    std::size_t start_ = 0;
    std::size_t at_ = 0;
};

} // namespace

std::vector<Token> tokenize(std::string_view source)
{
    Scanner scanner(source);
    std::vector<Token> tokens;
    do
        tokens.push_back(scanner.next());
    while (tokens.back().kind != Token::Kind::End);
    return tokens;
}

} // namespace talvs::expression
