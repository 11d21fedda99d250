#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The field codes that a W2 media layout names its fields by, grouped by record kind, and the record identifiers of
// the card-image records.
namespace talvs::yearend {

/// One entry: the caption shown and the code; a code is compared without regard to letter case, and trailing blanks
/// are no part of it.
struct W2Field {
    std::string caption;
    std::string code;
};

/// The field set of a record kind, in list order: 1 header, 2 intermediate, 3 employee, 4 and 5 closing, 99 every
/// entry. Another kind has none.
std::vector<W2Field> w2FieldSet(int kind);

/// The seventeen record identifiers, in the order of their buttons.
inline constexpr std::array<std::string_view, 17> w2RecordIdentifiers{
    "1A", "2A", "1B", "2B", "1E", "2E", "1W", "2W", "3W", "1S", "2S", "1I", "2I", "1T", "2T", "1F", "ST"};

} // namespace talvs::yearend
