#pragma once

#include "platform/forms/picker.h"

namespace talvs {

/// For a lookup whose list would hold no row: the same window with one empty row in its place. Choosing that row, or
/// closing the list, gives nothing, so that the caller keeps the value it had.
///
///     if (!db.from(arcustmr).where(shown).exists())
///         return showOneEmptyRow<Arcustmr>("Locate A Client", columns);
template <class R>
std::nullopt_t showOneEmptyRow(std::string title, GridColumns columns)
{
    Picker<R>{std::move(title), std::vector<R>(1), std::move(columns)}.pick();
    return std::nullopt;
}

} // namespace talvs
