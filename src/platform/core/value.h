#pragma once

#include "platform/core/date.h"
#include "platform/core/decimal.h"

#include <variant>

namespace talvs {

/// A value whose type is known only at run time: a cell, a variable of a layout, the result of an expression.
class Value {
public:
    enum class Type { Text, Number, Flag, Date, DateTime };

    Value() = default;
    Value(std::string text) : held_(std::move(text)) {}
    Value(std::string_view text) : held_(std::string(text)) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(Decimal number) : held_(number) {}
    Value(int number) : held_(Decimal(number)) {}
    Value(std::int64_t number) : held_(Decimal(number)) {}
    Value(std::size_t number) : held_(Decimal(number)) {}
    Value(std::same_as<bool> auto flag) : held_(flag) {}
    Value(Date date) : held_(date) {}
    Value(DateTime moment) : held_(moment) {}

    Type type() const { return static_cast<Type>(held_.index()); }
    /// Blank text, zero, false or the empty date.
    bool empty() const;

    // Each throws Error when the value is of another type.
    const std::string& text() const;
    Decimal number() const;
    bool flag() const;
    Date date() const;
    DateTime dateTime() const;

    /// As a member of type T holds it.
    template <class T>
    T as() const
    {
        if constexpr (std::same_as<T, bool>)
            return flag();
        else if constexpr (std::integral<T>)
            return static_cast<T>(number().scaled(0));
        else if constexpr (std::same_as<T, Decimal>)
            return number();
        else if constexpr (std::same_as<T, Date>)
            return date();
        else if constexpr (std::same_as<T, DateTime>)
            return dateTime();
        else
            return text();
    }

    /// As a person reads it, whatever its type.
    std::string display() const;

    /// Values of one type compare as that type does, text by bytes; others by their types.
    friend auto operator<=>(const Value&, const Value&) = default;

private:
    std::variant<std::string, Decimal, bool, Date, DateTime> held_;
};

std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace talvs
