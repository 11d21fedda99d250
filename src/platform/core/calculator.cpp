/*
 * Parses a text of steps once, in the constructor, and evaluates them in order whenever run is
 * called. The constructor gathers lines until the next step begins and hands the finished step to
 * addStep. Faults of parsing and of evaluation both go through fail, which turns a position in the
 * source into a line of the whole text. run does not change the calculator, so it can be repeated
 * with other scopes.
 */
#include "platform/core/calculator.h"

#include "platform/core/expression/tokens.h"
#include "platform/core/markup.h"
#include "platform/core/text.h"

#include <algorithm>

namespace talvs {
namespace {

using expression::Token;

bool isSymbol(const Token& token, std::string_view symbol)
{
    return token.kind == Token::Kind::Symbol && token.text == symbol;
}

bool beginsStep(const std::vector<Token>& tokens)
{
    return tokens[0].kind == Token::Kind::Name && isSymbol(tokens[1], "=");
}

} // namespace

CalculatorError::CalculatorError(const std::string& calculator, int line, const std::string& problem)
    : Refusal(calculator + ", line " + std::to_string(line) + ": " + problem + ".", "Calculator Error"), line_(line)
{
}

Calculator::Calculator(std::string name, std::string_view text) : name_(std::move(name))
{
    std::string step;
    int stepLine = 0;
    int lineNumber = 0;
    int openParentheses = 0;
    for (auto& line : split(withLineEnds(withoutByteOrderMark(text), "\n"), '\n')) {
        ++lineNumber;
        if (isBlank(line) || trimmedLeft(line).starts_with('#')) {
            // The line break stays, so that a fault further down the step is found on its own line.
            step += '\n';
            continue;
        }
        std::vector<Token> tokens;
        try {
            tokens = expression::tokenize(line);
        } catch (const ExpressionError& error) {
            fail(error, line, lineNumber);
        }
        // Inside open parentheses a line that starts with a name and "=" still continues the
        // current step.
        if (openParentheses <= 0 && beginsStep(tokens)) {
            if (stepLine > 0)
                addStep(step, stepLine);
            step.clear();
            stepLine = lineNumber;
        } else if (stepLine == 0) {
            throw CalculatorError(name_, lineNumber, "A step is written name = expression");
        }
        for (const Token& token : tokens)
            openParentheses += isSymbol(token, "(") ? 1 : isSymbol(token, ")") ? -1 : 0;
        step += line + '\n';
    }
    if (stepLine > 0)
        addStep(step, stepLine);
}

void Calculator::addStep(std::string_view text, int line)
{
    // The first "=" ends the name; later ones belong to the expression. Only the right end of the
    // source is trimmed, because dropping line breaks at its start would make fail count too few
    // lines.
    const auto equals = text.find('=');
    const std::string source = trimmedRight(text.substr(equals + 1));
    try {
        steps_.push_back({lower(trimmed(text.substr(0, equals))), Expression(source, ZeroDivisor::Fails), line});
    } catch (const ExpressionError& error) {
        fail(error, source, line);
    }
}

void Calculator::fail(const ExpressionError& error, std::string_view source, int firstLine) const
{
    const auto linesDown = std::ranges::count(source.substr(0, error.position()), '\n');
    throw CalculatorError(name_, firstLine + static_cast<int>(linesDown), error.problem());
}

Calculator::Results Calculator::run(const Scope& scope) const
{
    Variables known(&scope);
    Results results;
    for (const Step& step : steps_) {
        try {
            // Setting the value in `known` lets later steps use it. A name assigned twice keeps
            // its last value.
            known.set(step.target, results[step.target] = step.expression.evaluate(known));
        } catch (const ExpressionError& error) {
            fail(error, step.expression.source(), step.line);
        }
    }
    return results;
}

} // namespace talvs
