#pragma once

#include "platform/core/value.h"

#include <filesystem>
#include <vector>

namespace talvs {

struct DbfColumn {
    /// At most ten characters.
    std::string name;
    /// Any but DateTime.
    Value::Type type = Value::Type::Text;
    /// Of a text (at most 254) or a number, its sign and point included.
    int width = 0;
    int places = 0;
};

/// Writes a table file for another system, replacing any file of that name. Text is written in Latin-1.
/// Throws FileError, or Refusal naming a value that is too wide for its column.
void writeDbf(const std::filesystem::path& file, const std::vector<DbfColumn>& columns,
              const std::vector<std::vector<Value>>& rows);

} // namespace talvs
