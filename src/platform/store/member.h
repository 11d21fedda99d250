#pragma once

#include "platform/core/error.h"
#include "platform/store/record.h"

#include <string_view>

// A record's members as the engines see them, text or a whole number, with no Value in between.
namespace talvs::store {

using Columns = std::vector<const ColumnInfo*>;

/// The most digits that an engine's whole numbers always hold.
constexpr int maxDigits = 18;

/// The hidden columns that hold Record::rowId and Record::rowVersion.
const ColumnInfo& idColumn();
const ColumnInfo& versionColumn();
/// The named columns, each once, or all of them when none is named.
Columns columnsOf(const RecordType& type, const ColumnRefs& named = {});
Columns withIdAndVersion(Columns columns);

template <class T>
T& member(const ColumnInfo& column, Record& record)
{
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(&record) + column.offset);
}
template <class T>
const T& member(const ColumnInfo& column, const Record& record)
{
    return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&record) + column.offset);
}

/// Calls `use` with a null pointer to the C++ type that holds columns of that kind.
template <class Use>
decltype(auto) withMemberType(Kind kind, Use use)
{
    switch (kind) {
    case Kind::Integer:
        return use(static_cast<std::int64_t*>(nullptr));
    case Kind::Number:
        return use(static_cast<Decimal*>(nullptr));
    case Kind::Flag:
        return use(static_cast<bool*>(nullptr));
    case Kind::Date:
        return use(static_cast<Date*>(nullptr));
    case Kind::DateTime:
        return use(static_cast<DateTime*>(nullptr));
    default:
        return use(static_cast<std::string*>(nullptr));
    }
}

constexpr bool isString(Kind kind)
{
    return kind <= Kind::Bytes;
}
constexpr bool isNumeric(Kind kind)
{
    return kind == Kind::Integer || kind == Kind::Number;
}
Value::Type valueType(Kind kind);

/// For exponents from 0 to maxDigits.
constexpr std::int64_t powerOfTen(int exponent)
{
    constexpr auto powers = [] {
        std::array<std::int64_t, maxDigits + 1> table{1};
        for (std::size_t i = 1; i < table.size(); ++i)
            table[i] = table[i - 1] * 10;
        return table;
    }();
    return powers[exponent];
}

/// A member that is not a string as a whole number: a number scaled by its places, a flag as 0 or 1, a date's serial.
inline std::int64_t encoded(const ColumnInfo& column, const Record& record)
{
    switch (column.kind) {
    case Kind::Number: {
        const Decimal& number = member<Decimal>(column, record);
        return number == Decimal() ? 0 : number.scaled(column.places);
    }
    case Kind::Flag:
        return member<bool>(column, record);
    case Kind::Date:
        return member<Date>(column, record).serial();
    case Kind::DateTime:
        return member<DateTime>(column, record).serial();
    default:
        return member<std::int64_t>(column, record);
    }
}
/// The reverse of encoded().
void decode(const ColumnInfo& column, Record& record, std::int64_t whole);

/// Brings one member to what its column holds (see ColumnInfo::fitted). A refusal names `table` when it is given.
void fitMember(const ColumnInfo& column, Record& record, const std::string& table = {});
/// ColumnInfo::fitted, whose refusal names `table` when it is given.
Value fitted(const ColumnInfo& column, const Value& value, const std::string& table);
/// The refusal of a text of `characters` characters that is too long for the column, quoting it when it is given.
Refusal textTooLong(const ColumnInfo& column, const std::string& table, int characters, std::string_view text = {});
/// Text that both engines accept: each NUL, and each byte that is not UTF-8, becomes the replacement character.
std::string wellFormed(std::string_view text);
std::string_view withoutTrailingBlanks(std::string_view text);

} // namespace talvs::store
