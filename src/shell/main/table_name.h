#pragma once

#include "platform/store/database.h"

namespace talvs {

/// For a screen that is given a table by its name. Throws Refusal when there is none.
inline const TableInfo& tableNamed(const Database& db, const std::string& name)
{
    const TableInfo* table = db.schema().find(name);
    if (!table)
        throw Refusal("There is no table named " + name + ".", "Error");
    return *table;
}

} // namespace talvs
