/*
 * Quotes identifiers for SQL, so that spaces, capitals and reserved words in them survive.
 */
#include "platform/store/drivers/driver.h"

namespace talvs::store {

std::string quotedName(std::string_view identifier)
{
    std::string result = "\"";
    // A quote inside is doubled: a"b becomes "a""b".
    for (const char c : identifier)
        result.append(c == '"' ? 2 : 1, c);
    return result += '"';
}

std::string quotedNames(const Columns& columns)
{
    std::string list;
    for (const ColumnInfo* column : columns)
        list.append(list.empty() ? "" : ", ").append(quotedName(column->name));
    return list;
}

} // namespace talvs::store
