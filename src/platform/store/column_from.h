#pragma once

#include "platform/store/record.h"

// A column of a record that is taken from a stored column: a report row or a work table that copies columns of a
// stored table says so, and has their kind, width and places from the table's own declaration.
//
//     struct CheckLine : Record {
//         RECORD(CheckLine);
//         COLUMN_FROM(snp_gross, Check);
//         COLUMN(wcrate, Number<18, 4>); // of its own
//     };
namespace talvs::detail {

/// The declaration of the column of R, or of a record that R derives from, whose member lies at `offset`. It is
/// worked out while compiling, so that naming a column that R does not declare stops the build.
template <class R, int N = 0>
consteval ColumnDeclaration declarationAt(std::size_t offset)
{
    if constexpr (N < declarationCount<R>()) {
        constexpr ColumnDeclaration declared = R::declaration(Slot<N>{});
        return declared.offset == offset ? declared : declarationAt<R, N + 1>(offset);
    } else if constexpr (!std::same_as<typename R::Base, Record>) {
        return declarationAt<typename R::Base>(offset);
    } else {
        throw "the record declares no column there";
    }
}

/// The same column, at its place in another record.
constexpr ColumnDeclaration movedTo(ColumnDeclaration declared, std::size_t offset)
{
    declared.offset = offset;
    return declared;
}

} // namespace talvs::detail

/// A column of the same name as the column `name` of the stored record `Stored`, of its kind, width and places.
#define COLUMN_FROM(name, Stored)                                                                                      \
    static constexpr ::talvs::detail::ColumnDeclaration declaration(::talvs::detail::Slot<__COUNTER__ - firstSlot>)    \
    {                                                                                                                  \
        return ::talvs::detail::movedTo(::talvs::detail::declarationAt<Stored>(offsetof(Stored, name)),                \
                                        offsetof(Self, name));                                                         \
    }                                                                                                                  \
    decltype(Stored::name) name {}
