/*
 * Gives checked access to a value whose type is known at run time, and turns it into text for
 * people and for streams. Reading it as another type throws an Error that names both types;
 * nothing is converted. Callers that can't know the type ask type() first, or use empty() and
 * display(), which handle each type.
 */
#include "platform/core/value.h"

#include "platform/core/error.h"
#include "platform/core/text.h"

#include <ostream>

namespace talvs {
namespace {

const char* nameOf(Value::Type type)
{
    // Indexed by the type, so the order must be that of Value::Type, which in turn follows the
    // alternatives of `held_`.
    constexpr const char* names[] = {"text", "a number", "true or false", "a date", "a date and time"};
    return names[static_cast<int>(type)];
}

[[noreturn]] void wrongType(Value::Type wanted, Value::Type found)
{
    throw Error(std::string("Expected ") + nameOf(wanted) + " but found " + nameOf(found) + ".");
}

} // namespace

bool Value::empty() const
{
    // Zero and false count as empty, so this cannot tell a zero that was entered from a number
    // left out.
    switch (type()) {
    case Type::Text:
        return isBlank(text());
    case Type::Number:
        return number() == 0;
    case Type::Flag:
        return !flag();
    case Type::Date:
        return date().empty();
    case Type::DateTime:
        return dateTime().empty();
    }
    return true;
}

const std::string& Value::text() const
{
    // The reference returned points into this value, and must not outlive it or a change to it.
    if (const auto* text = std::get_if<std::string>(&held_))
        return *text;
    wrongType(Type::Text, type());
}

Decimal Value::number() const
{
    if (const auto* number = std::get_if<Decimal>(&held_))
        return *number;
    wrongType(Type::Number, type());
}

bool Value::flag() const
{
    if (const auto* flag = std::get_if<bool>(&held_))
        return *flag;
    wrongType(Type::Flag, type());
}

Date Value::date() const
{
    if (const auto* date = std::get_if<Date>(&held_))
        return *date;
    wrongType(Type::Date, type());
}

DateTime Value::dateTime() const
{
    if (const auto* moment = std::get_if<DateTime>(&held_))
        return *moment;
    wrongType(Type::DateTime, type());
}

std::string Value::display() const
{
    switch (type()) {
    case Type::Text:
        return text();
    case Type::Number:
        return number().text();
    case Type::Flag:
        return flag() ? "Yes" : "No";
    case Type::Date:
        return date().text();
    case Type::DateTime:
        return dateTime().text();
    }
    return {};
}

std::ostream& operator<<(std::ostream& out, const Value& value)
{
    // The quotes tell the text "5" from the number 5.
    return value.type() == Value::Type::Text ? out << '"' << value.text() << '"' : out << value.display();
}

} // namespace talvs
