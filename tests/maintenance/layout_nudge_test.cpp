/*
 * Checks the small steps by which a printed form's fields are shifted. nudged works on the
 * layout's text and returns it with new positions, while nudgeLayout applies it to a file in the
 * company's reports folder. The first tests compare text with text; the last one lets two calls
 * build on the same file.
 */
#include "maintenance/forms/layout_adjuster_form.h"
#include "platform/core/files.h"
#include "platform/printing/layout/library.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace talvs::maintenance {
namespace {

// Holds one of each case: a field with a value in braces, a plain caption, a rule, and a caption
// whose doubled braces stand for braces and not for a value. The trailing comments and the spacing
// are there to show that they survive.
const std::string form = R"(# A form with fields, captions and rules
[page_header]
height = 2
items = [
  [0.5, 0.5, 4, "{company_name}", "bold"],     # a field
  [5, 0.5, 3, "INVOICE", "right"],             # a caption
  ["line", 0.5, 1.3, 7.5, 0],
  [1.25, 1.6, 3.5, "Total {{not a value}}"],
]

[detail]
height = 0.25
items = [[0.9, 0, 2, "{amount:$}"]]
)";

TEST(LayoutNudge, MovesOnlyTheFieldsAndKeepsTheRestOfTheText)
{
    // A step is 0.125 inch: 0.5 becomes 0.625 and, in the other section, 0.9 becomes 1.025.
    const std::string right = nudged(form, Nudge::Right);
    EXPECT_THAT(right, testing::HasSubstr(R"([0.625, 0.5, 4, "{company_name}", "bold"],     # a field)"));
    EXPECT_THAT(right, testing::HasSubstr(R"([5, 0.5, 3, "INVOICE", "right"],)"));
    EXPECT_THAT(right, testing::HasSubstr(R"(["line", 0.5, 1.3, 7.5, 0],)"));
    EXPECT_THAT(right, testing::HasSubstr(R"([1.25, 1.6, 3.5, "Total {{not a value}}"],)"));
    EXPECT_THAT(right, testing::HasSubstr(R"([[1.025, 0, 2, "{amount:$}"]])"));
    // The vertical position grows downwards, so up subtracts, and 0 becomes -0.125 without being
    // stopped at the edge.
    EXPECT_THAT(nudged(form, Nudge::Up), testing::HasSubstr(R"([[0.9, -0.125, 2, "{amount:$}"]])"));
    EXPECT_THAT(nudged(form, Nudge::Down), testing::HasSubstr(R"([0.5, 0.625, 4, "{company_name}")"));

    // Four steps right are half an inch; four left give the layout back as it was.
    std::string moved = form;
    for (int i = 0; i < 4; ++i)
        moved = nudged(moved, Nudge::Right);
    EXPECT_THAT(moved, testing::HasSubstr(R"([1.0, 0.5, 4, "{company_name}")"));
    for (int i = 0; i < 4; ++i)
        moved = nudged(moved, Nudge::Left);
    // The whole text is compared, so 0.9 must come back as exactly that, with no trace of rounding
    // from the eight steps.
    EXPECT_EQ(moved, form);
}

TEST(LayoutNudge, ListingsHaveNoPlacedItemsAndAreLeftAlone)
{
    const std::string listing = "title = \"Clients\"\ncolumns = [[\"Name\", \"{name}\"]]\n";
    EXPECT_EQ(nudged(listing, Nudge::Right), listing);
    // Text that can't be read as a layout is refused rather than handed back unchanged like the
    // listing.
    EXPECT_THROW(nudged("items = [", Nudge::Right), Refusal);
}

TEST(LayoutNudge, WorksOnTheCompanysOwnCopyAndMakesOneFromTheStandardLayout)
{
    TempFolder data;
    const std::filesystem::path copy = nudgeLayout(data.path(), "altprog", Nudge::Down);
    EXPECT_EQ(copy, reportsFolder(data.path()) / "altprog.toml");
    const std::string standard = findLayout(Report("altprog").useStandardLayout(), data.path()).text;
    EXPECT_EQ(readFile(copy), nudged(standard, Nudge::Down));
    // The capitals must lead to the same file. Down and up cancel out only if this call starts
    // from the copy; starting from the standard layout again would leave the fields a step too
    // high.
    nudgeLayout(data.path(), "ALTPROG", Nudge::Up);
    EXPECT_EQ(readFile(copy), standard);
}

} // namespace
} // namespace talvs::maintenance
