/*
 * Plays a user at a sort and filter bar over a grid, and at a pair of lists between which values
 * move. Each test opens its form, works the controls through ui by their captions, and checks what
 * the grid or the bound lists then hold. Grid and bar share form.rows, so what the bar does shows
 * in the codes that codes() joins.
 */
#include "platform/forms/fixture.h"

#include <QListWidget>

namespace talvs::forms_test {
namespace {

class SortBarTest : public FormsTest {
protected:
    SortBarTest()
    {
        open([this](PartsForm& form) {
            return Column{Grid{form.rows, {column("Code", &Part::code)}},
                          SortBar{form.rows}.needsRow(form.rows).onClear(note("cleared"))};
        });
    }

    std::string codes() { return joined(ui.grid().column("Code"), ""); }
};

TEST_F(SortBarTest, SortsAndGoesToTheTop)
{
    ui.click("Sort");
    ui.choose("Sort By", "price");
    ui.tick("Descending");
    ui.picture("kit-sort");
    ui.click("OK");
    EXPECT_EQ(codes(), "BCA");
    EXPECT_EQ(ui.grid().current(), 0);
}

TEST_F(SortBarTest, PlainFilterComparesEachKindOfColumn)
{
    // Each case holds a column, a comparison, a value and the codes that pass. The capital T still
    // finds the name bolt. The quotes in the last value must stay text: read as part of an
    // expression they would add a condition that is true for each row, but no row is expected.
    const std::vector<std::array<std::string, 4>> cases = {{"name", "is", "bolt", "B"},
                                                           {"name", "begins with", "w", "A"},
                                                           {"name", "contains", "T", "BC"},
                                                           {"price", "is at least", "3", "BC"},
                                                           {"since", "is more than", "12/31/25", "B"},
                                                           {"stocked", "is", "no", "BC"},
                                                           {"name", "is", "x\" or \"\" = \"", ""}};
    for (const auto& [column, comparison, value, passing] : cases) {
        ui.click("Filt");
        ui.choose("Field", column);
        ui.choose("Comparison", comparison);
        ui.type("Value", value);
        ui.picture("kit-filter");
        ui.click("OK");
        EXPECT_EQ(codes(), passing) << column << ' ' << comparison << ' ' << value;
        // Brings the full list back for the next case and notes "cleared" once, which the count at
        // the end relies on.
        ui.click("Clr");
        EXPECT_EQ(codes(), "ABC");
    }
    EXPECT_EQ(noted().size(), cases.size());
}

TEST_F(SortBarTest, BuiltFilterMustBeACondition)
{
    ui.click("Adv");
    ui.pick("price");
    // A price alone is a number and not a condition, so the dialog answers and stays open. The
    // next keys complete it to price > 100.
    ui.click("OK");
    EXPECT_THAT(ui.answer(), HasSubstr("condition"));
    ui.click(">");
    ui.keys("100");
    ui.picture("kit-expression");
    ui.click("OK");
    EXPECT_EQ(codes(), "B");
}

TEST_F(SortBarTest, OwnIndexTakesEffectAndABadOneChangesNothing)
{
    ui.rightClick("Sort");
    ui.type("Index Expression", "price > 1");
    ui.tick("Unique");
    ui.click("Create The Index");
    ui.type("Index Expression", "colour");
    ui.click("Create The Index");
    EXPECT_THAT(ui.answer(), HasSubstr("colour"));
    EXPECT_EQ(ui.title(), "Create An Index");
    ui.close();
    // The first index is still in force. Unique keeps one row for each value of price > 1: A gives
    // false, B and C give true, so C drops out.
    EXPECT_EQ(codes(), "AB");
}

using MoverTest = FormsTest;

TEST_F(MoverTest, MovesValuesBetweenItsLists)
{
    // " Boston" takes Boston out of the available names in spite of its space, and keeps its own
    // spelling.
    MoverLists lists = MoverLists::of({"Akron", "Boston", "Dayton", "Erie"}, {" Boston", "Gone"});
    open([&](PartsForm&) { return Mover{lists}; });
    EXPECT_THAT(ui.entries("Available"), ElementsAre("Akron", "Dayton", "Erie"));
    ui.choose("Available", "Dayton");
    ui.click("Add");
    ui.picture("kit-mover");
    ui.choose("Chosen", "Gone");
    ui.keys("{Enter}");
    EXPECT_THAT(lists.chosen, ElementsAre(" Boston", "Dayton"));

    ui.click("Remove All");
    EXPECT_FALSE(ui.isEnabled("Remove"));
    ui.click("Add All");
    EXPECT_EQ(ui.entries("Chosen").size(), 5U);
    ui.close();
}

TEST_F(MoverTest, ADoubleClickOnTheValueThatTheListsEdgeCutsMovesThatValue)
{
    Texts names;
    for (int number = 0; number < 30; ++number)
        names.push_back("NAME " + zeroFilled(number, 2));
    MoverLists lists = MoverLists::of(names, {});
    open([&](PartsForm&) { return Mover{lists}; });
    auto* list = static_cast<QListWidget*>(ui.widget("Available"));
    const QRect sight = list->viewport()->rect();
    int cut = 0;
    // Stops at the first entry that ends below the visible area. What is left of its rectangle
    // inside that area is the strip to click, so there must be more names than fit.
    while (cut < list->count() && list->visualItemRect(list->item(cut)).bottom() <= sight.bottom())
        ++cut;
    const QRect place = list->visualItemRect(list->item(cut)) & sight;
    ASSERT_FALSE(place.isEmpty());
    ui.clickAt(list->viewport(), place.center().x(), place.center().y(), 2);
    EXPECT_THAT(lists.chosen, ElementsAre(names[cut]));
    ui.close();
}

} // namespace
} // namespace talvs::forms_test
