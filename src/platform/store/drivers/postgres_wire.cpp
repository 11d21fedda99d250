/*
 * Writes values in the binary forms that PostgreSQL takes for parameters and for COPY, and reads
 * whole and NUMERIC results back. A Packer does the writing: pack() makes a value or an array of
 * one parameter, packColumn() an array from one column of many records, and copyRows() the rows
 * that go between copyHeader() and copyTrailer(). Numbers are held as integers scaled by their
 * places, so 1.50 with two places is 150; numericField() and unpackNumeric() convert them to and
 * from groups of four digits.
 */
#include "platform/store/drivers/postgres_wire.h"

#include <cstring>

namespace talvs::store::wire {
namespace {

struct Type {
    TypeId single;
    TypeId array;
};

// PostgreSQL's built-in object ids for a type and for the array of it. The server reads the bytes
// by these ids, so they must agree with what Packer::field() writes for the same kind.
constexpr Type booleanType{16, 1000};
constexpr Type byteaType{17, 1001};
constexpr Type bigintType{20, 1016};
constexpr Type textType{25, 1009};
constexpr Type numericType{1700, 1231};

/// A NUMERIC is four 16-bit fields (how many groups, the first group's power, sign, places) and its groups of digits.
constexpr int groupDigits = 4;
constexpr int groupBase = 10'000;
constexpr int numericFields = 4;
constexpr int negativeSign = 0x4000;

Type typeOf(Kind kind)
{
    switch (kind) {
    case Kind::Text:
    case Kind::Memo:
        return textType;
    case Kind::Bytes:
        return byteaType;
    case Kind::Number:
        return numericType;
    case Kind::Flag:
        return booleanType;
    default:
        return bigintType;
    }
}

/// Collects big-endian numbers and fields, a field being its size and then its bytes.
class Packer {
public:
    template <int Size>
    void number(std::uint64_t value)
    {
        char* bytes = room(Size);
        for (int i = Size - 1; i >= 0; --i, value >>= 8)
            bytes[i] = static_cast<char>(value);
    }

    void field(const std::string& text, Kind, int)
    {
        number<4>(text.size());
        std::memcpy(room(text.size()), text.data(), text.size());
    }

    void field(std::int64_t whole, Kind kind, int places)
    {
        if (kind == Kind::Number) {
            numericField(whole, places);
        } else if (kind == Kind::Flag) {
            number<4>(1);
            number<1>(whole);
        } else {
            number<4>(8);
            number<8>(whole);
        }
    }

    void field(const ColumnInfo& column, const Record& record)
    {
        if (isString(column.kind))
            field(member<std::string>(column, record), column.kind, 0);
        else
            field(encoded(column, record), column.kind, column.places);
    }

    void arrayHeader(Kind kind, std::size_t count)
    {
        constexpr std::size_t dimensions = 1, hasNulls = 0, firstIndex = 1;
        for (const std::size_t word : {dimensions, hasNulls, std::size_t(typeOf(kind).single), count, firstIndex})
            number<4>(word);
    }

    std::string take()
    {
        bytes_.resize(used_);
        return std::move(bytes_);
    }

private:
    // Grows to twice the need, so that many small fields do not each reallocate; take() cuts off
    // the unused end. The pointer holds just until the next call, which may move the bytes.
    char* room(std::size_t size)
    {
        used_ += size;
        if (used_ > bytes_.size())
            bytes_.resize(used_ * 2);
        return bytes_.data() + used_ - size;
    }

    // For 123.45, scaled to 12345 with two places, the odd 45 becomes the group 4500 and 123
    // follows. They go out as 123, 4500 with a first power of 2 - 1 - 1 = 0. For 0.05 the one
    // group is 500 and its power is 1 - 1 - 1 = -1. Zero sends no groups.
    void numericField(std::int64_t scaled, int places)
    {
        // The nineteen digits that 64 bits can hold here fill at most six groups.
        int groups[8]; // the least significant first
        int count = 0;
        // Negating as unsigned also works for the smallest 64-bit value, whose magnitude no int64
        // holds.
        std::uint64_t rest = scaled < 0 ? -static_cast<std::uint64_t>(scaled) : scaled;
        if (const int odd = places % groupDigits; odd != 0 && rest != 0) {
            groups[count++] = static_cast<int>(rest % powerOfTen(odd) * powerOfTen(groupDigits - odd));
            rest /= powerOfTen(odd);
        }
        for (; rest != 0; rest /= groupBase)
            groups[count++] = static_cast<int>(rest % groupBase);

        const int fractionGroups = (places + groupDigits - 1) / groupDigits;
        number<4>(2 * (numericFields + count));
        number<2>(count);
        number<2>(count == 0 ? 0 : count - fractionGroups - 1);
        number<2>(scaled < 0 ? negativeSign : 0);
        number<2>(places);
        while (count > 0)
            number<2>(groups[--count]);
    }

    std::string bytes_;
    std::size_t used_ = 0;
};

std::int64_t signedAt(const char* bytes, int size)
{
    // The first byte is taken as signed and carries the sign: FF FE gives -1, then -256 | 254 =
    // -2.
    std::int64_t value = static_cast<signed char>(bytes[0]);
    for (int i = 1; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

std::optional<std::int64_t> unpackNumeric(const char* bytes, int places)
{
    const auto word = [&](int index) { return static_cast<int>(signedAt(bytes + 2 * index, 2)); };
    // The reverse of numericField(): for two places, the groups 123 and 4500 with first power 0
    // have the exponents 2 and -2, giving 12300 + 45 = 12345. Digits beyond the places are cut
    // off, not rounded.
    __int128 total = 0;
    for (int i = 0, count = word(0), firstPower = word(1); i < count; ++i) {
        const int exponent = (firstPower - i) * groupDigits + places;
        const __int128 group = word(numericFields + i);
        if (exponent > maxDigits)
            return std::nullopt;
        total += exponent >= 0 ? group * powerOfTen(exponent) : group / powerOfTen(std::min(-exponent, groupDigits));
    }
    if (total != static_cast<std::int64_t>(total))
        return std::nullopt;
    return static_cast<std::int64_t>(word(2) == negativeSign ? -total : total);
}

} // namespace

Packed pack(const Parameter& parameter)
{
    const Type type = typeOf(parameter.kind);
    const auto packValue = [&]<class T>(const T& value) -> Packed {
        Packer packer;
        if constexpr (std::same_as<T, std::int64_t> || std::same_as<T, std::string>) {
            packer.field(value, parameter.kind, parameter.places);
            return {type.single, packer.take().substr(4)}; // libpq sends the size by itself
        } else {
            packer.arrayHeader(parameter.kind, value.size());
            for (const auto& item : value)
                packer.field(item, parameter.kind, parameter.places);
            return {type.array, packer.take()};
        }
    };
    return std::visit(packValue, parameter.value);
}

Packed packColumn(const ColumnInfo& column, std::span<Record* const> rows)
{
    Packer packer;
    packer.arrayHeader(column.kind, rows.size());
    for (const Record* row : rows)
        packer.field(column, *row);
    return {typeOf(column.kind).array, packer.take()};
}

std::string copyHeader()
{
    // The signature with its NUL, then 32 bits each for no flags and no extension.
    return std::string("PGCOPY\n\xFF\r\n").append(1 + 4 + 4, '\0');
}

std::string copyRows(const Columns& columns, std::span<Record* const> rows)
{
    Packer packer;
    for (const Record* row : rows) {
        packer.number<2>(columns.size());
        for (const ColumnInfo* column : columns)
            packer.field(*column, *row);
    }
    return packer.take();
}

std::string copyTrailer()
{
    // A field count of -1, where a row would begin, ends the data.
    return "\xFF\xFF";
}

std::optional<std::int64_t> unpackWhole(TypeId type, const char* bytes, int size, int places)
{
    // libpq gives a null the length 0, so a null reads as 0, and signedAt() is not asked for a
    // byte that is not there.
    if (size == 0)
        return 0;
    if (type == numericType.single)
        return unpackNumeric(bytes, places);
    // These results carry no places of their own: 7, read for two places, becomes 700.
    return signedAt(bytes, size) * powerOfTen(places);
}

} // namespace talvs::store::wire
