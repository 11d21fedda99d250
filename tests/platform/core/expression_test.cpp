/*
 * Checks the small expression language and the calculators built from it. An Expression is parsed
 * from text and then evaluated against a Variables object, here Row, which supplies values, extra
 * functions and the current date. Most tests are tables of source text and expected value; others
 * check the position and wording of errors. A Calculator runs named steps in order, each of which
 * can read the results of those before it. Faults must surface as ExpressionError or
 * CalculatorError, also for input made to use up stack or memory.
 */
#include "platform/core/calculator.h"
#include "platform/core/clock.h"
#include "platform/core/expression.h"
#include "platform/core/text.h"

#include <gmock/gmock.h>

namespace talvs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

/// A few columns, a stopped clock and one function of its own.
class Row : public Variables {
public:
    // The mixed case of TGross is deliberate, since expressions find a name however it is written.
    Row()
    {
        set("TGross", 460).set("percent1", 0.1_d).set("zero", 0).set("active", true);
        set("name", "ann muñoz").set("client.name", "Acme").set("hired", Date(2026, 7, 4));
        set("stamp", DateTime(Date(2026, 7, 4), 13, 5));
    }

    std::optional<Value> call(std::string_view name, std::span<const Value> arguments) const override
    {
        // No value means that the function is not known here, and the same answer is given for a
        // wrong number of arguments. A text argument makes number() throw, which one of the fault
        // cases uses.
        return name == "twice" && arguments.size() == 1 ? std::optional<Value>(arguments[0].number() * 2)
                                                        : std::nullopt;
    }

    // Stands still so that date() - hired is 174 on whatever day the test runs.
    Date today() const override { return {2026, 12, 25}; }
};

Value evaluate(std::string_view source)
{
    // Parsing and evaluation both happen here, so a test that expects an error does not tell which
    // of the two raised it.
    return Expression(source).evaluate(Row());
}

void expectValues(std::initializer_list<std::pair<const char*, Value>> cases)
{
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(evaluate(source), expected) << source;
}

std::string repeated(std::string_view text, int times)
{
    // Makes a string of as many @ signs as wanted and puts the text in place of each.
    return replaced(std::string(times, '@'), "@", text);
}

// clang-format off
TEST(Expression, DoesExactArithmetic)
{
    // The minus binds before the %: -7 % 3 is 2, where -(7 % 3) would be -1. Division by zero
    // gives 0 unless ZeroDivisor::Fails is asked for.
    expectValues({
        {"tgross * PERCENT1", 46}, {"1 + 2 * 3 - -4", 11}, {"(1 + 2) * +3", 9}, {"10 - 4 - 3", 3}, {"24 / 4 / 2", 3},
        {".1 + .2 = .3", true}, {"-7 % 3", 2}, {"mod(7, 4)", 3}, {"round(2.345, 2)", 2.35_d}, {"round(2.5)", 3},
        {"int(-2.7)", -2}, {"floor(-2.1) + ceiling(2.1)", 0}, {"abs(-2)", 2}, {"min(3, 1, 2)", 1},
        {"max(0, 5 - tgross)", 0}, {"val(' 12x')", 12}, {"twice(21)", 42}, {"tgross / zero", 0}, {"mod(1, 0)", 0}});
    EXPECT_THROW(Expression("tgross / zero", ZeroDivisor::Fails).evaluate(Row()), ExpressionError);
}

TEST(Expression, ComparesAndCombines)
{
    // A single = ignores trailing blanks, == does not. In zero=0.AND.active the dot after the 0
    // must go to the operator and not to the number. And binds before or, and not before both:
    // reading not .t. .or. .t. as the opposite of the whole would give false.
    expectValues({
        {"'AB' = 'AB  '", true}, {"'AB' == 'AB  '", false}, {"'ABC' = 'AB'", false}, {"'a' = 'A'", false},
        {"1 <> 2 and 1 # 2 AND 1 != 2", true}, {"1 <= 1 and 1 >= 1 and not 1 < 1 and !(1 > 1)", true},
        {"zero=0.AND.active.and..NOT..F.", true}, {"true or true and false", true}, {"not .t. .or. .t.", true},
        {"'cm' $ client.name", true}, {"'' $ 'ABC'", false}, {"between(5, 5, 6)", true}, {"between(7, 5, 6)", false},
        {"inlist('B ', 'A', 'B')", true}, {"inlist(3, 1, 2)", false}, {"empty(' ') and empty(zero) and empty({})", true}});
}

TEST(Expression, EvaluatesOnlyTheChosenBranch)
{
    // The name unknown is not defined in Row, so reading it would throw. These cases pass only if
    // the branch that is not taken is left alone. With more than three arguments, if takes pairs
    // of condition and value and a last value for the rest.
    expectValues({
        {"iif(active, 1, unknown)", 1}, {"if(false, unknown, zero = 0, 2, unknown)", 2}, {"if(false, 1, false, 2, 3)", 3},
        {"false and unknown", false}, {"true or unknown", true}});
}

TEST(Expression, WorksOnText)
{
    // Positions and lengths count characters, not bytes. The ñ takes two bytes in UTF-8, yet
    // len(name) is 9 and the o stands at 8. Searching for an empty text changes nothing, join
    // leaves out empty parts, and a number too long for its picture is written in full.
    expectValues({
        {"proper(name) + ' O''Hara' + [\"]", "Ann Muñoz O'Hara\""}, {"upper(right(name, 3))", "ÑOZ"},
        {"lower(left('ABC', 2))", "ab"}, {"substr(name, 5, 3) + substr(name, 8)", "muñoz"}, {"substr(name, 2, -1)", ""},
        {"trim(' a ') + ltrim(' b ') + alltrim(' c ')", " ab c"}, {"padl(7, 3, '0') + padr('abc', 2)", "007ab"},
        {"at('o', name)", 8}, {"len(name)", 9}, {"strtran('a-b-c', '-')", "abc"}, {"strtran('a', '', 'b')", "a"},
        {"replicate('ab', 2) + space(1) + chr(10)", "abab \n"}, {"join(', ', 'Troy ', '', 12)", "Troy, 12"},
        {"str(5)", "         5"}, {"str(1.005, 5, 2)", " 1.01"}, {"text(1.50)", "1.5"}, {"money(-1234.5)", "-1,234.50"},
        {"dollars(-1234.5, 0)", "-$1,235"}, {"mask('123456789', '999-99-9999')", "123-45-6789"},
        {"format(1234.5, '$99,999.99')", " $1,234.50"}, {"transform(1234, '99')", "1234"}, {"format(7.25, '9.9%')", "7.3%"}});
}

TEST(Expression, WorksOnDates)
{
    // A number added to a date counts days, but added to a time it counts seconds: 13:05 and 60
    // make 1:06 PM. The function date(2026, 2, 30) gives an empty date, whereas the literal
    // {2/30/2026} is an error. An empty date has weekday 0 and becomes eight blanks in dtos.
    expectValues({
        {"hired = {7/4/2026} and hired = {^2026-07-04} and hired > {}", true}, {"hired + 28", Date(2026, 8, 1)},
        {"1 + hired - 5", Date(2026, 6, 30)}, {"date() - hired", 174}, {"date(2026, 2, 30)", Date()},
        {"year(hired) * 10000 + month(hired) * 100 + day(stamp)", 20260704}, {"dow(hired)", 7}, {"dow({})", 0},
        {"cdow(hired) + cmonth(hired)", "SaturdayJuly"}, {"gomonth({1/31/2026}, 1)", Date(2026, 2, 28)},
        {"dtoc(hired) + dtos(hired) + dtos({})", "07/04/202620260704        "}, {"ctod('7/4/26') = ttod(stamp)", true},
        {"ctod('soon')", Date()}, {"stamp > hired", true}, {"format(stamp + 60, 'h:mm AP')", "1:06 PM"},
        {"max(hired, {})", Date(2026, 7, 4)}});
}
// clang-format on

TEST(Expression, PointsAtTheFault)
{
    // The position is an offset in bytes from 0, while the message counts characters from 1. In
    // the second case both come to 7, because the ñ takes two bytes.
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"", 0, "A value is missing (at the end)."},
        {"'ñ' + * 2", 7, "A value is missing (at character 7, near \"* 2\")."},
        {"(1 + 2", 6, "A closing parenthesis is missing"},
        {"1)", 1, "closes nothing"},
        {"1 2", 2, "An operator is missing"},
        {"1 + 'abc", 4, "no closing quotation mark"},
        {"1 ; 2", 2, "no meaning"},
        {"1.2.3", 0, "not a valid number"},
        {"hired = {2/30/2026}", 8, "not a valid date"},
        {"1 + Gross", 4, "The name \"gross\" is not known"},
        {"1 + system('ls')", 4, "The function \"system\" is not known"},
        {"left('a')", 0, "left(text, count)"},
        {"if(true, 1, true, 2)", 0, "otherwise"},
        {"name + 1", 5, "Expected text but found a number"},
        {"hired > '1/1/2026'", 6, "Expected a date but found text"},
        {"active and zero", 11, "Expected true or false"},
        {"2 * twice('a')", 4, "Expected a number"},
    };
    for (const auto& [source, position, message] : cases) {
        try {
            // The value is worked out while the message is put together, before the failure is
            // recorded. A throw therefore skips the failure and goes to the handler.
            ADD_FAILURE() << source << " gave " << evaluate(source);
        } catch (const ExpressionError& error) {
            EXPECT_EQ(error.position(), position) << source;
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
    // A condition has to be true or false; a number is not taken for one.
    EXPECT_THROW(Expression("tgross").holds(Row()), ExpressionError);
}

// The query builder's boxes also take SQL's forms, which the plain language leaves as mistakes.
TEST(Expression, TakesTheComparisonsOfSqlInTheQuerySyntax)
{
    const auto query = [](std::string_view source) { return Expression(source, {}, Syntax::Query).evaluate(Row()); };
    // The first AND after BETWEEN belongs to it, and both bounds are included. The upper bound
    // ends before the =, so the last part of the first case compares the outcome of BETWEEN with
    // false. NULL stands for any empty value, so a zero and an empty text count as well. The
    // pattern '%n%n%n%' fails because ñ is not an n, and '%ab' on 'aab' needs a second try after
    // the first a.
    const std::pair<const char*, Value> cases[] = {
        {"tgross BETWEEN 400 AND 460 and tgross between 461 and 470 = false", true},
        {"hired between {7/1/2026} and hired + 1 - 1", true},
        {"tgross not between 1 and 2 * 200", true},
        {"zero IN (1, 0)", true},
        {"name in ('ann', 'ann muñoz ')", true},
        {"zero NOT IN (1, 2)", true},
        {"not zero in (0) or zero + 1 in (1)", true},
        {"zero IS NULL and {} is null and hired IS NOT NULL", true},
        {"'' IS NULL and not active is null", true},
        // LIKE: % any characters, none included, and _ one character, of UTF-8 as of ASCII. Case counts.
        {"name LIKE 'ann%'", true},
        {"name like 'ANN%'", false},
        {"upper(name) like 'ANN%'", true},
        {"name like '%muñoz'", true},
        {"name like '%mu_oz'", true},
        {"name like '_nn _u__z'", true},
        {"name like 'ann'", false},
        {"name like '%'", true},
        {"'' like '%'", true},
        {"'' like ''", true},
        {"'a' like ''", false},
        {"name like '%n%n%z%'", true},
        {"name like '%n%n%n%'", false},
        {"'aab' like '%ab'", true},
        {"'abab' like '%a_b'", false},
        {"name not like 'b%'", true},
        {"'AB  ' like 'AB'", true},
        {"'AB' like 'AB  '", true},
        {"'A' like '_ '", true},
        {"'' like '_'", false},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(query(source), expected) << source;

    // The same words are names in the plain language, and mistakes where they stand as operators.
    EXPECT_THAT([] { evaluate("tgross between 1 and 2"); }, ThrowsMessage<ExpressionError>(HasSubstr("An operator")));
    EXPECT_THAT([] { evaluate("zero is null"); }, ThrowsMessage<ExpressionError>(HasSubstr("An operator")));
    // Even in the query syntax these words stay usable as names where no operator can stand.
    EXPECT_EQ(Expression("in + is", {}, Syntax::Query).variables(), (std::vector<std::string>{"in", "is"}));

    // Where something is missing at the end, the position is the length of the source, such as 14
    // in the first case.
    const std::tuple<const char*, std::size_t, const char*> faults[] = {
        {"zero between 1", 14, "AND and the upper bound are missing"},
        {"zero in 1", 8, "The values in parentheses are missing"},
        {"zero in ()", 9, "A value is missing"},
        {"zero in (1, 2", 13, "A closing parenthesis is missing"},
        {"zero is not 0", 12, "NULL is missing"},
        {"zero not 1", 5, "An operator is missing"},
        {"zero like 1", 5, "Expected text but found a number"},
    };
    for (const auto& [source, position, message] : faults) {
        try {
            ADD_FAILURE() << source << " gave " << query(source);
        } catch (const ExpressionError& error) {
            EXPECT_EQ(error.position(), position) << source;
            EXPECT_THAT(error.what(), HasSubstr(message)) << source;
        }
    }
}

TEST(Expression, RefusesWhatWouldExhaustTheMachine)
{
    // Each source strains something else: the depth of nesting, the length of a chain, the length
    // of the source itself, the range of numbers or the size of a text. The short ones parse
    // without trouble and have to be stopped while they are evaluated.
    const std::string hostile[] = {repeated("(", 50'000),
                                   repeated("-", 50'000) + "1",
                                   repeated("+", 50'000) + "1",
                                   repeated("abs(", 10'000),
                                   repeated("1+", 40'000) + "1",
                                   repeated(" ", 200'000) + "1",
                                   repeated("99999999999*", 5) + "1",
                                   "space(999999999)",
                                   "str(1, 5, 99999999999999)",
                                   "replicate(space(900000), 900000)",
                                   "strtran(space(900000), ' ', space(9000))",
                                   "space(900000) + space(900000)"};
    for (const auto& source : hostile)
        EXPECT_THROW(evaluate(source), ExpressionError) << left(source, 40);
    // The limits must leave room for long but reasonable sums.
    EXPECT_EQ(evaluate(repeated("1+", 300) + "1"), Value(301));
}

TEST(Expression, AnswersAnyCallWithAValueOrAnError)
{
    // Picked to collide with what functions expect: huge and negative counts, empty text, an empty
    // date and values of the wrong type.
    const char* arguments[] = {"0",    "-1", "3",     "1000000000", "-1000000000", "99999999999999999999999999",
                               "name", "''", "hired", "{}",         "stamp",       "true"};
    Random random(1);
    int values = 0;
    for (const auto& function : builtInFunctions()) {
        for (int attempt = 0; attempt < 300; ++attempt) {
            // Between none and four arguments, so that wrong counts are tried as well.
            std::vector<std::string> chosen(random.between(0, 4));
            for (auto& each : chosen)
                each = arguments[random.between(0, std::ssize(arguments) - 1)];
            try {
                // The usage text starts with the function's name, so what stands before the
                // parenthesis can be called. An exception of another type is not caught below and
                // fails the test.
                evaluate(split(function.usage, '(')[0] + "(" + joined(chosen, ",") + ")");
                ++values;
            } catch (const ExpressionError&) {
            }
        }
    }
    // Without this the test would also pass if every call were refused.
    EXPECT_GT(values, 500);
}

TEST(Expression, ListsTheVariablesThatItReads)
{
    // Names come out in lower case and once each. Functions and the constant .t. are not among
    // them.
    EXPECT_THAT(Expression("if(A > b, left(Client.Name, a), .t.)").variables(), ElementsAre("a", "b", "client.name"));
}

TEST(Calculator, WorksThroughItsStepsInOrder)
{
    // The source opens with a UTF-8 byte order mark, and its comment holds an apostrophe and an
    // open parenthesis that must not count as code. An open parenthesis carries a step over
    // several lines, but the quoted one in len('(') does not. The figures: 460 + 40 = 500, then 20
    // + 1 = 21, doubled to 42.
    const Calculator calculator("PWCALXX", "\xEF\xBB\xBF# The state's rule (an example\r\n"
                                           "TGross = tgross + 40\r\n"
                                           "\r\n"
                                           "tax = if(\r\n"
                                           "  # the top bracket\r\n"
                                           "  tgross = 500, twice(10), 0)\r\n"
                                           "  + len('(')\r\n"
                                           "tax = tax * 2");
    const Row row;
    // The second run must start from the row's own 460. If results were kept, tgross would grow to
    // 540.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(calculator.run(row), ElementsAre(Pair("tax", Value(42)), Pair("tgross", Value(500))));
}

TEST(Calculator, NamesTheLineOfAFault)
{
    const std::pair<const char*, const char*> cases[] = {
        {"# c\n1 + 2", "PWCALXX, line 2: A step is written name = expression."},
        {"a = 1\nb = 'x", "line 2: The text has no closing"},
        {"a =\n\nb = 1", "line 1: A value is missing"},
        {"a = 1\nb = max(a,\n# c\n\n  rate)", "line 5: The name \"rate\" is not known."},
        {"a = 1\nb = a / zero", "line 2: A number cannot be divided by zero."},
        {"a = a + 1", "line 1: The name \"a\" is not known."},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { Calculator("PWCALXX", each.first).run(Row()); },
                    ThrowsMessage<CalculatorError>(HasSubstr(each.second)));
}

} // namespace
} // namespace talvs
