#pragma once

#include "platform/core/value.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

// A record is a plain struct that describes itself:
//
//     struct Wkcode : Record {
//         RECORD(Wkcode);
//         COLUMN(code, Text<6>);
//         COLUMN(rate, Number<8, 4>);     // per pay dollar
//         COLUMNS(flag, 20, Flag);        // flag[0] to flag[19], the columns flag1 to flag20
//     };
//
// The same declaration serves a stored table and a work table in memory. A member named like a C++ keyword takes a
// trailing underscore, which its column does not have.
namespace talvs {

using RowId = std::int64_t;

/// What every row carries besides its columns. Both are 0 until the row is stored.
struct Record {
    RowId rowId = 0;
    std::int64_t rowVersion = 0;
};

enum class Kind { Text, Memo, Bytes, Integer, Number, Flag, Date, DateTime };

template <class Member, Kind K, int Width = 0, int Places = 0, bool Cut = false>
struct ColumnType {
    using Type = Member;
    static constexpr Kind kind = K;
    static constexpr int width = Width;
    static constexpr int places = Places;
    static constexpr bool cut = Cut;
};

/// The types that COLUMN takes.
namespace column_types {
template <int Width>
using Text = ColumnType<std::string, Kind::Text, Width>;
/// A copy of a longer text that keeps only its beginning: a longer value is cut to the width, where Text refuses it.
/// Declare it only where the copy is meant to be cut, and say so beside it.
template <int Width>
using CutText = ColumnType<std::string, Kind::Text, Width, 0, true>;
using Memo = ColumnType<std::string, Kind::Memo>;
using Bytes = ColumnType<std::string, Kind::Bytes>;
template <int Digits>
using Integer = ColumnType<std::int64_t, Kind::Integer, Digits>;
/// `Digits` counts all the digits, `Places` of them after the point; at most 18.
template <int Digits, int Places>
using Number = ColumnType<Decimal, Kind::Number, Digits, Places>;
using Money = Number<14, 2>;
using Flag = ColumnType<bool, Kind::Flag>;
using Date = ColumnType<talvs::Date, Kind::Date>;
using DateTime = ColumnType<talvs::DateTime, Kind::DateTime>;
} // namespace column_types

/// One column of a record type, for code that is not written for any particular one.
struct ColumnInfo {
    std::string name;
    Kind kind = Kind::Text;
    int width = 0;
    int places = 0;
    std::size_t offset = 0;
    bool cut = false; // a CutText column

    Value get(const Record& record) const;
    /// Stores fitted(value).
    void set(Record& record, const Value& value) const;
    /// The value as the column holds it: text without trailing blanks, a number rounded. Throws Refusal, naming the
    /// column, when a number has too many digits or a text more characters than the width; a cut column cuts it.
    Value fitted(const Value& value) const;
    /// Empty text, zero, false or the empty date.
    Value blank() const;
};

class RecordType;

/// Names a column: by member (&Wkcode::rate), by element(), or by its name when that is known only at run time.
struct ColumnRef {
    template <class T, std::derived_from<Record> R>
    ColumnRef(T R::*member) : owner(&R::identity), offset(offsetOf(member))
    {
    }
    ColumnRef(std::string columnName) : name(std::move(columnName)) {}
    ColumnRef(const char* columnName) : name(columnName) {}

    const void* owner = nullptr;
    std::size_t offset = 0;
    std::string name;

private:
    template <class T, class R>
    static std::size_t offsetOf(T R::*member)
    {
        alignas(R) static const char room[sizeof(R)]{};
        return reinterpret_cast<const char*>(&(reinterpret_cast<const R*>(room)->*member)) - room;
    }
};
using ColumnRefs = std::vector<ColumnRef>;

/// One column of a COLUMNS member, by its zero-based index.
template <class T, std::size_t N, class R>
ColumnRef element(std::array<T, N> R::*member, std::size_t index)
{
    ColumnRef column(member);
    column.offset += index * sizeof(T);
    return column;
}

namespace detail {
template <int N>
struct Slot {
};

struct ColumnDeclaration {
    const char* name;
    Kind kind;
    int width;
    int places;
    std::size_t offset;
    int count; // 0 for a single column
    bool cut;
};

struct Lifecycle {
    Record* (*create)();
    void (*assign)(Record& to, const Record& from);
    void (*destroy)(Record*);
};
} // namespace detail

/// The columns of a record struct, or of rows whose columns are known only at run time.
class RecordType {
public:
    /// A run-time type; the columns' offsets are worked out here.
    static std::shared_ptr<const RecordType> make(std::vector<ColumnInfo> columns);
    RecordType(const void* identity, const RecordType* base, const std::vector<detail::ColumnDeclaration>& declared,
               detail::Lifecycle lifecycle);

    const std::vector<ColumnInfo>& columns() const { return columns_; }
    /// Null when there is no such column. Names match whatever their case.
    const ColumnInfo* find(const ColumnRef& column) const;
    /// Throws Error when there is no such column.
    const ColumnInfo& operator[](const ColumnRef& column) const;
    /// Whether rows of this type are structs of the type with that identity, or derived from it.
    bool isA(const void* identity) const;
    /// False for a type made at run time.
    bool isStruct() const;

private:
    friend class AnyRecord;
    struct Details;
    RecordType() = default;

    std::vector<ColumnInfo> columns_;
    std::shared_ptr<const Details> details_;
};

namespace detail {
template <class R, int N = 0>
constexpr int declarationCount()
{
    if constexpr (requires { R::declaration(Slot<N>{}); })
        return declarationCount<R, N + 1>();
    else
        return N;
}

template <class R, int... N>
std::vector<ColumnDeclaration> declarations(std::integer_sequence<int, N...>)
{
    return {R::declaration(Slot<N>{})...};
}
} // namespace detail

template <class R>
const RecordType& recordType()
{
    static_assert(std::same_as<R, typename R::Self>, "the struct needs a RECORD line of its own");
    const RecordType* base = nullptr;
    if constexpr (!std::same_as<typename R::Base, Record>)
        base = &recordType<typename R::Base>();
    static const RecordType type(
        &R::identity, base, detail::declarations<R>(std::make_integer_sequence<int, detail::declarationCount<R>()>{}),
        {[]() -> Record* { return new R(); },
         [](Record& to, const Record& from) { static_cast<R&>(to) = static_cast<const R&>(from); },
         [](Record* record) { delete static_cast<R*>(record); }});
    return type;
}

/// A record of any type, together with its description. Copies are deep. The type must outlive it, which a
/// struct's type always does and a shared one is made to.
class AnyRecord {
public:
    explicit AnyRecord(const RecordType& type);
    explicit AnyRecord(std::shared_ptr<const RecordType> type);
    AnyRecord(const RecordType& type, const Record& source);
    template <std::derived_from<Record> R>
    explicit AnyRecord(const R& source) : AnyRecord(recordType<R>(), source)
    {
    }
    AnyRecord(const AnyRecord& other);
    AnyRecord(AnyRecord&& other) noexcept;
    AnyRecord& operator=(AnyRecord other) noexcept;
    ~AnyRecord();

    const RecordType& type() const { return *type_; }
    Record& record() { return *record_; }
    const Record& record() const { return *record_; }
    Value get(const ColumnRef& column) const { return type()[column].get(record()); }
    void set(const ColumnRef& column, const Value& value) { type()[column].set(record(), value); }

    /// Copies a record of the same type into this one, in place.
    void assign(const Record& source);

    /// Throws Error when it is not an R.
    template <class R>
    const R& as() const
    {
        return static_cast<const R&>(checked(&R::identity));
    }

private:
    const Record& checked(const void* identity) const;

    std::shared_ptr<const RecordType> type_;
    Record* record_;
};

/// Copies the columns that the two types both have, by name, and fits them. Namesakes that hold different types of
/// value are not the same column, and the row id is not copied.
void copyByName(const RecordType& fromType, const Record& from, const RecordType& toType, Record& to);
/// Brings every column to what a table would hold (see ColumnInfo::fitted).
void fit(const RecordType& type, Record& record);
/// The columns in which two records differ.
ColumnRefs differences(const RecordType& type, const Record& a, const Record& b);

template <class To, class From>
To copyByName(const From& from, To to = {})
{
    copyByName(recordType<From>(), from, recordType<To>(), to);
    return to;
}

template <class R>
R fitted(R record)
{
    fit(recordType<R>(), record);
    return record;
}

template <class R>
ColumnRefs differences(const R& a, const R& b)
{
    return differences(recordType<R>(), a, b);
}

} // namespace talvs

/// The first line of a struct that derives from another record and adds columns to it.
#define DERIVED_RECORD(Name, BaseName)                                                                                 \
    using Self = Name;                                                                                                 \
    using Base = BaseName;                                                                                             \
    static inline char identity;                                                                                       \
    static void declaration();                                                                                         \
    static constexpr int firstSlot = __COUNTER__ + 1

/// The first line of a struct that derives from Record.
#define RECORD(Name) DERIVED_RECORD(Name, ::talvs::Record)

#define TALVS_DECLARE_COLUMN(name, count, ...)                                                                         \
    static constexpr ::talvs::detail::ColumnDeclaration declaration(::talvs::detail::Slot<__COUNTER__ - firstSlot>)    \
    {                                                                                                                  \
        using T = ::talvs::column_types::__VA_ARGS__;                                                                  \
        return {#name, T::kind, T::width, T::places, offsetof(Self, name), count, T::cut};                             \
    }

#define COLUMN(name, ...)                                                                                              \
    TALVS_DECLARE_COLUMN(name, 0, __VA_ARGS__)                                                                         \
    ::talvs::column_types::__VA_ARGS__::Type name {}

/// A std::array member whose columns are numbered from 1.
#define COLUMNS(name, count, ...)                                                                                      \
    TALVS_DECLARE_COLUMN(name, count, __VA_ARGS__)                                                                     \
    std::array<::talvs::column_types::__VA_ARGS__::Type, count> name {}
