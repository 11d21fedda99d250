/*
 * Writes a set of named values to a file, reads it back and expects equal values of the same
 * types, then tries missing names, malformed content and a missing file.
 */
#include "platform/core/files.h"
#include "platform/core/saved_values.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace talvs {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SavedValues, KeepTextsNumbersAndFlagsAndFallBackToTheDefaults)
{
    const TempFolder folder;
    const auto file = folder.path() / "query.sql";
    // Leading blanks, quotes and a line break must all survive the trip.
    writeSavedValues(file, {{"fields", "  emp_name, \"quoted\"\nnext"},
                            {"top", Value(Decimal::parse("12.25").value())},
                            {"rows", 40},
                            {"distinct", true}});
    const SavedValues read = readSavedValues(file);
    EXPECT_EQ(read.at("fields"), Value("  emp_name, \"quoted\"\nnext"));
    EXPECT_EQ(read.at("top"), Value(Decimal::parse("12.25").value()));
    EXPECT_EQ(read.at("rows"), Value(40));
    EXPECT_EQ(read.at("distinct"), Value(true));

    // A missing name, or one of another type, takes the default.
    EXPECT_EQ(savedOr(read, "having", "none"), Value("none"));
    // The saved flag is not text, so the text default wins.
    EXPECT_EQ(savedOr(read, "distinct", "none"), Value("none"));

    // The list is never closed, so reading is refused; a missing file raises FileError instead.
    writeFile(file, "fields = [1, 2\n");
    EXPECT_THAT([&] { readSavedValues(file); }, ThrowsMessage<Refusal>(HasSubstr("is not a file of saved values")));
    EXPECT_THROW(readSavedValues(folder.path() / "missing.sql"), FileError);
}

} // namespace
} // namespace talvs
