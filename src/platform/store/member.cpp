/*
 * Brings values to what a column can hold, and writes the engines' whole numbers back into Record
 * members. Both ways in, ColumnInfo::set with a Value and fitMember with a member in place, end in
 * fitText or fitNumber, so the same limits apply to both. A column's kind selects the C++ type and
 * its offset finds the member, so a column used with a record of another layout would reach the
 * wrong memory.
 */
#include "platform/store/member.h"

#include "platform/core/error.h"
#include "platform/core/text.h"

#include <algorithm>

namespace talvs {
namespace store {
namespace {

/// How many bytes the first character takes; 0 when it is a NUL or not UTF-8.
std::size_t characterSize(std::string_view text)
{
    // The text must not be empty, since its first byte is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) < 0x80)
        return byte(0) == 0 ? 0 : 1;
    const std::size_t size = std::countl_one(byte(0));
    if (size < 2 || size > 4 || size > text.size())
        return 0;
    // The mask keeps the lead byte's payload: E2 82 AC has size 3 and gives 2, then 0x82, then
    // 0x20AC, the euro sign.
    char32_t code = byte(0) & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // A code below the smallest for its size is an overlong form: C0 80 decodes to 0, under 0x80,
    // and is refused.
    return code < smallest[size] || code > 0x10FFFF || surrogate ? 0 : size;
}

bool isPlainAscii(const std::string& text)
{
    for (const char *byte = text.data(), *end = byte + text.size(); byte != end; ++byte) {
        // As a signed char, a byte from 0x80 up is negative, so one test finds both NUL and
        // non-ASCII.
        if (static_cast<signed char>(*byte) <= 0)
            return false;
    }
    return true;
}

void dropTrailingBlanks(std::string& text)
{
    if (!text.empty() && text.back() == ' ')
        text.resize(withoutTrailingBlanks(text).size());
}

/// Trailing blanks do not count. Text that is still too long is refused, unless the column is a copy that is cut.
void fitText(const ColumnInfo& column, std::string& text, const std::string& table)
{
    if (text.empty() || column.kind == Kind::Bytes)
        return;
    if (!isPlainAscii(text))
        text = wellFormed(text);
    dropTrailingBlanks(text);
    const auto width = static_cast<std::size_t>(column.width);
    // A character takes at least one byte, so a text with no more bytes than the width fits
    // without counting characters.
    if (width == 0 || text.size() <= width || static_cast<std::size_t>(length(text)) <= width)
        return;
    if (!column.cut)
        throw textTooLong(column, table, length(text), text);
    text = left(text, column.width);
    // The cut can end on a blank: "AB CD" cut to 3 leaves "AB ", which becomes "AB".
    dropTrailingBlanks(text);
}

/// A width of 0, which only computed columns have, sets no limit.
void fitNumber(const ColumnInfo& column, Decimal& number)
{
    if (number == Decimal())
        return;
    const Decimal rounded = number.rounded(column.places);
    if (column.width > 0) {
        // Width 5 with 2 places gives 10^3, so 999.99 fits and 1000.00 is refused. The places must
        // not exceed the capped width, because powerOfTen takes no negative exponent.
        const std::int64_t limit = powerOfTen(std::min(column.width, maxDigits) - column.places);
        if (rounded >= limit || rounded <= -limit)
            throw Refusal("The number " + rounded.grouped(column.places) + " is too large for " + column.name + ".");
    }
    number = rounded;
}

} // namespace

Refusal textTooLong(const ColumnInfo& column, const std::string& table, int characters, std::string_view text)
{
    constexpr int shown = 40;
    const std::string what = text.empty()           ? "A text of " + std::to_string(characters) + " characters"
                             : length(text) > shown ? "The text \"" + left(text, shown) + "...\""
                                                    : "The text \"" + std::string(text) + "\"";
    return Refusal(what + " is too long for " + column.name + (table.empty() ? "" : " of " + table) + ", which holds " +
                   std::to_string(column.width) + " characters.");
}

Value fitted(const ColumnInfo& column, const Value& value, const std::string& table)
{
    if (value.type() != valueType(column.kind))
        throw Error("The column " + column.name + " cannot hold a value of that type.");
    if (isString(column.kind)) {
        std::string text = value.text();
        fitText(column, text, table);
        return text;
    }
    if (isNumeric(column.kind)) {
        Decimal number = value.number();
        fitNumber(column, number);
        return number;
    }
    return value;
}

const ColumnInfo& idColumn()
{
    // A static object, so its address stays valid in any Columns list. The offset lets member()
    // reach rowId like any other column.
    static const ColumnInfo column{"_id", Kind::Integer, 0, 0, offsetof(Record, rowId)};
    return column;
}

const ColumnInfo& versionColumn()
{
    static const ColumnInfo column{"_version", Kind::Integer, 0, 0, offsetof(Record, rowVersion)};
    return column;
}

Columns columnsOf(const RecordType& type, const ColumnRefs& named)
{
    Columns columns;
    for (const ColumnRef& name : named) {
        // Columns are compared by address, and one named twice keeps its first place.
        if (const ColumnInfo* column = &type[name]; std::ranges::find(columns, column) == columns.end())
            columns.push_back(column);
    }
    if (named.empty()) {
        for (const ColumnInfo& column : type.columns())
            columns.push_back(&column);
    }
    return columns;
}

Columns withIdAndVersion(Columns columns)
{
    // The id and version go in front, so the caller's own columns start at index 2.
    columns.insert(columns.begin(), {&idColumn(), &versionColumn()});
    return columns;
}

Value::Type valueType(Kind kind)
{
    return withMemberType(kind, []<class T>(T*) { return Value(T()).type(); });
}

void decode(const ColumnInfo& column, Record& record, std::int64_t whole)
{
    // Not for string kinds: the default case would write a whole number over a std::string. With 2
    // places, 12345 becomes 123.45.
    switch (column.kind) {
    case Kind::Number:
        member<Decimal>(column, record) = whole == 0 ? Decimal() : Decimal::fromScaled(whole, column.places);
        break;
    case Kind::Flag:
        member<bool>(column, record) = whole != 0;
        break;
    case Kind::Date:
        member<Date>(column, record) = Date::fromSerial(static_cast<std::int32_t>(whole));
        break;
    case Kind::DateTime:
        member<DateTime>(column, record) = DateTime::fromSerial(whole);
        break;
    default:
        member<std::int64_t>(column, record) = whole;
    }
}

void fitMember(const ColumnInfo& column, Record& record, const std::string& table)
{
    if (isString(column.kind)) {
        fitText(column, member<std::string>(column, record), table);
    } else if (column.kind == Kind::Number) {
        fitNumber(column, member<Decimal>(column, record));
    } else if (column.kind == Kind::Integer) {
        // The check runs on a copy that is then dropped, so an integer can be refused but is never
        // changed.
        Decimal number = member<std::int64_t>(column, record);
        fitNumber(column, number);
    }
}

std::string wellFormed(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        const std::size_t size = characterSize(text);
        result += size == 0 ? "\uFFFD" : text.substr(0, size);
        // A bad byte is passed over alone and reading resumes at the next: a cut-off E2 82 becomes
        // two replacement characters.
        text.remove_prefix(std::max<std::size_t>(size, 1));
    }
    return result;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    // For a text of blanks only, npos + 1 wraps to 0 and the result is empty. The result points
    // into the caller's text and must not outlive it.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace store

Value ColumnInfo::get(const Record& record) const
{
    return store::withMemberType(kind, [&]<class T>(T*) { return Value(store::member<T>(*this, record)); });
}

void ColumnInfo::set(Record& record, const Value& value) const
{
    // The value is fitted before the assignment, so a refusal leaves the member as it was.
    store::withMemberType(kind, [&]<class T>(T*) { store::member<T>(*this, record) = fitted(value).as<T>(); });
}

Value ColumnInfo::fitted(const Value& value) const
{
    return store::fitted(*this, value, {});
}

Value ColumnInfo::blank() const
{
    return store::withMemberType(kind, []<class T>(T*) { return Value(T()); });
}

} // namespace talvs
