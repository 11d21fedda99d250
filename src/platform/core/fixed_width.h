#pragma once

#include "platform/core/date.h"
#include "platform/core/decimal.h"
#include "platform/core/error.h"

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// Fixed-width records, as banks and agencies read them. A record type is declared once, in a file of its own, field
// by field; writing it gives exactly its length in single-byte characters, or throws Misfit. A file is made whole in
// memory before writeFile puts it on disk, so a value that does not fit stops the file before any of it is written.
// "Declaring a file record" in docs/architecture.md shows the pattern.
namespace talvs {

enum class FieldKind {
    Text,     // folded to one byte a character; too wide stops the file unless the field may be cut
    Digits,   // a whole number, zero-filled on the left
    Cents,    // an amount counted in cents, zero-filled on the left; or with its point, where the format says so
    Date,     // in the field's form, as Date::text writes it; blank for the empty date
    Filler,   // nothing but the padding
    Constant, // the same text on every record
};

enum class Align { Left, Right };

/// One field of a record: where it lies, what it holds and how it is written.
struct FieldLayout {
    int from = 1; // the first position, counted from 1 as the formats' documents do
    int width = 0;
    FieldKind kind = FieldKind::Text;
    std::string meaning; // what the field is, as the format's document says
    Align align = Align::Left;
    char pad = ' ';
    bool sign = false;  // a number may be negative, written with its minus
    bool cut = false;   // a text too wide is cut to the width rather than stopping the file
    bool point = false; // an amount is written as dollars with a point, 12.50, rather than as 1250 cents
    std::string form;   // a date's form, as Date::text takes it, or a constant's text

    int to() const { return from + width - 1; }
};

/// A value too wide for its field, or negative where the format has no sign. The message names the record, the field
/// and the row, and says that nothing was written.
class Misfit : public Refusal {
public:
    Misfit(std::string_view record, const FieldLayout& field, std::string_view row, std::string_view value,
           std::string_view problem);
};

/// What a field's getter gives, once it is taken from its row.
using FieldValue = std::variant<std::monostate, std::string, std::int64_t, Decimal, Date, DateTime>;

/// What every record type has, whatever its rows: the declaration that the coverage test walks.
class FixedRecordLayout {
public:
    FixedRecordLayout(std::string name, int length, std::vector<FieldLayout> fields);
    ~FixedRecordLayout();
    FixedRecordLayout(const FixedRecordLayout&) = delete;
    FixedRecordLayout& operator=(const FixedRecordLayout&) = delete;

    const std::string& name() const { return name_; }
    int length() const { return length_; }
    const std::vector<FieldLayout>& fields() const { return fields_; }

    /// What is wrong with the declaration: a gap, an overlap, a field past the end or short of it, a constant or a
    /// date form that its width cannot hold. Empty when the fields cover the record exactly.
    std::vector<std::string> flaws() const;

    /// Every record type of the program, in the order they were made. Each joins as it is declared.
    static const std::vector<const FixedRecordLayout*>& all();

protected:
    /// The record, from one value a field (nothing for a filler or a constant). Throws Misfit.
    std::string write(const std::vector<FieldValue>& values, std::string_view row) const;

private:
    std::string name_;
    int length_;
    std::vector<FieldLayout> fields_;
};

/// A field as declared, with the getter that takes its value from a row; made by the functions of `field`.
template <FieldKind K, class Get = std::monostate>
struct Field {
    FieldLayout layout;
    Get get{};

    /// A text too wide is cut to the width. State it only where the format's document allows it.
    Field& cut() requires(K == FieldKind::Text) { return layout.cut = true, *this; }
    /// A number may be negative, and is written with its minus.
    Field& withSign() requires(K == FieldKind::Digits || K == FieldKind::Cents) { return layout.sign = true, *this; }
    /// An amount is written in dollars with its point, 12.50, rather than in cents.
    Field& withPoint() requires(K == FieldKind::Cents) { return layout.point = true, *this; }
    Field& alignRight() { return layout.align = Align::Right, *this; }
    Field& padWith(char pad) { return layout.pad = pad, *this; }
};

// The fields, by kind. Each takes its first position, its width and the line that says what it is; those with a value
// take a getter as well: a lambda or a member pointer that gives it from the row.
namespace field {

template <class Get>
Field<FieldKind::Text, Get> text(int from, int width, std::string meaning, Get get)
{
    return {{from, width, FieldKind::Text, std::move(meaning)}, std::move(get)};
}

template <class Get>
Field<FieldKind::Digits, Get> digits(int from, int width, std::string meaning, Get get)
{
    return {{from, width, FieldKind::Digits, std::move(meaning), Align::Right, '0'}, std::move(get)};
}

template <class Get>
Field<FieldKind::Cents, Get> cents(int from, int width, std::string meaning, Get get)
{
    return {{from, width, FieldKind::Cents, std::move(meaning), Align::Right, '0'}, std::move(get)};
}

/// `form` as Date::text and DateTime::text take it: "yyMMdd", "yyyyMMdd", "yyMMddHHmm".
template <class Get>
Field<FieldKind::Date, Get> date(int from, int width, std::string form, std::string meaning, Get get)
{
    FieldLayout layout{from, width, FieldKind::Date, std::move(meaning)};
    layout.form = std::move(form);
    return {std::move(layout), std::move(get)};
}

inline Field<FieldKind::Filler> filler(int from, int width, std::string meaning)
{
    return {{from, width, FieldKind::Filler, std::move(meaning)}};
}

/// As wide as its text.
inline Field<FieldKind::Constant> constant(int from, std::string text, std::string meaning)
{
    FieldLayout layout{from, static_cast<int>(text.size()), FieldKind::Constant, std::move(meaning)};
    layout.form = std::move(text);
    return {std::move(layout)};
}

/// Padded to its width like a text.
inline Field<FieldKind::Constant> constant(int from, int width, std::string text, std::string meaning)
{
    FieldLayout layout{from, width, FieldKind::Constant, std::move(meaning)};
    layout.form = std::move(text);
    return {std::move(layout)};
}

} // namespace field

/// A record type whose values come from rows of type Row:
///
///     const FixedRecord<Deposit> entry{"ACH entry detail", 94,
///         field::constant(1, "6", "record type"),
///         field::text(2, 2, "transaction code", &Deposit::accttype),
///         ...};
///     entry.write(deposit, deposit.emp_name);
///
/// Declare it at namespace scope, so that it joins FixedRecordLayout::all() when the program starts.
template <class Row>
class FixedRecord : public FixedRecordLayout {
public:
    template <FieldKind... Kinds, class... Gets>
    FixedRecord(std::string name, int length, Field<Kinds, Gets>... fields)
        : FixedRecordLayout(std::move(name), length, {fields.layout...}), getters_{bound(fields)...}
    {
    }

    /// Exactly length() single-byte characters. `row` names the row in a Misfit: an employee, a check, a batch.
    std::string write(const Row& row, std::string_view rowName) const
    {
        std::vector<FieldValue> values;
        values.reserve(getters_.size());
        for (const auto& getter : getters_)
            values.push_back(getter ? getter(row) : FieldValue());
        return FixedRecordLayout::write(values, rowName);
    }

private:
    using Getter = std::function<FieldValue(const Row&)>;

    template <FieldKind K, class Get>
    static Getter bound(const Field<K, Get>& field)
    {
        if constexpr (K == FieldKind::Filler || K == FieldKind::Constant) {
            return {};
        } else {
            using Value = std::decay_t<std::invoke_result_t<const Get&, const Row&>>;
            if constexpr (K == FieldKind::Text)
                static_assert(std::convertible_to<Value, std::string_view>, "a text field's getter gives text");
            if constexpr (K == FieldKind::Digits)
                static_assert(std::integral<Value> && !std::same_as<Value, bool>, "a digits field's getter gives a "
                                                                                  "whole number");
            if constexpr (K == FieldKind::Cents)
                static_assert(std::same_as<Value, Decimal>, "a cents field's getter gives a Decimal");
            if constexpr (K == FieldKind::Date)
                static_assert(std::same_as<Value, Date> || std::same_as<Value, DateTime>,
                              "a date field's getter gives a Date or a DateTime");
            return [get = field.get](const Row& row) -> FieldValue {
                if constexpr (K == FieldKind::Text)
                    return std::string(std::string_view(std::invoke(get, row)));
                else if constexpr (K == FieldKind::Digits)
                    return static_cast<std::int64_t>(std::invoke(get, row));
                else
                    return std::invoke(get, row);
            };
        }
    }

    std::vector<Getter> getters_;
};

} // namespace talvs
