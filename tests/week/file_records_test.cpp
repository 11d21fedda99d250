#include "platform/core/fixed_width.h"

#include <gmock/gmock.h>

namespace talvs {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// This program links every area, so every record type that the program writes has joined the list.
TEST(FileRecords, EveryDeclarationCoversItsRecordExactly)
{
    std::vector<std::string> names;
    std::vector<std::string> flaws;
    for (const FixedRecordLayout* record : FixedRecordLayout::all()) {
        names.push_back(record->name());
        std::ranges::copy(record->flaws(), std::back_inserter(flaws));
    }
    EXPECT_THAT(flaws, IsEmpty());
    EXPECT_THAT(names, IsSupersetOf({"ACH file header", "ACH batch header", "ACH entry detail", "ACH batch control",
                                     "ACH file control", "Deduction vendor line"}));
}

} // namespace
} // namespace talvs
