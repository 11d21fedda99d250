/*
 * Finds a declared table by a linear, case-blind search of the schema's list, where the first
 * match wins.
 */
#include "platform/store/table.h"

#include "platform/core/text.h"

namespace talvs {

const TableInfo* Schema::find(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(tables, [&](const TableInfo* table) { return equalsIgnoringCase(table->name(), name); });
    return found == tables.end() ? nullptr : *found;
}

} // namespace talvs
