#pragma once

#include "platform/core/value.h"

#include <filesystem>
#include <map>

// A saved-settings file: named texts, numbers and flags, kept as TOML. A screen reads it over its defaults, so a
// missing name keeps its default and an unknown one is ignored.
namespace talvs {

using SavedValues = std::map<std::string, Value, std::less<>>;

/// The values of the file. Throws FileError when it cannot be read, and Refusal, naming it, when it is not such a
/// file.
SavedValues readSavedValues(const std::filesystem::path& file);
/// Writes aside and then renames, replacing the file. Dates are kept as their text. Throws FileError.
void writeSavedValues(const std::filesystem::path& file, const SavedValues& values);

/// The value of that name when it is of the type of `fallback`, and otherwise `fallback`.
Value savedOr(const SavedValues& values, std::string_view name, const Value& fallback);

} // namespace talvs
