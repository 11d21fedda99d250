/*
 * Runs the same checks on a cursor that reads a table and on one that holds its rows in memory, so
 * that a difference between the two shows as a failure of one variant. The fixture starts each
 * test on the parts A, B and C sorted by code, and the tests then move, edit, restrict or remove
 * and compare the codes in order with the row the cursor stands on. The last test uses a second
 * connection to change and delete rows behind the cursor's back.
 */
#include "platform/forms/fixture.h"

namespace talvs::forms_test {
namespace {

enum class Held { InTable, InMemory };

/// A cursor behaves alike wherever its rows are.
class CursorTest : public FormsTest, public testing::WithParamInterface<Held> {
protected:
    CursorTest()
    {
        // A cursor in memory starts without rows and is given a copy of the table's.
        if (GetParam() == Held::InMemory)
            rows.assign(db.from(parts).all());
    }

    std::string codes() const
    {
        std::string all;
        for (int position = 0; position < rows.count(); ++position)
            all += static_cast<const Part&>(rows.at(position)).code;
        return all;
    }

    Form form{db, "Parts"};
    // Built after the form that it is given, and with the same key in both variants, so that the
    // expected order is the same.
    Cursor<Part> rows =
        GetParam() == Held::InTable ? Cursor<Part>(form, parts, {&Part::code}) : Cursor<Part>(form, {&Part::code});
};

INSTANTIATE_TEST_SUITE_P(Rows, CursorTest, testing::Values(Held::InTable, Held::InMemory),
                         [](const auto& info) { return info.param == Held::InTable ? "InTable" : "InMemory"; });

TEST_P(CursorTest, WalksTiesOnceAndWrapsAround)
{
    rows.setOrder({&Part::stocked});
    rows.first();
    std::string walked;
    // Only A is stocked, so B and C tie and come first. Four steps forward note B, C, A, B and end
    // on C; four back note C, B, A, C.
    for (int step = 0; step < 4; ++step, rows.next())
        walked += rows->code;
    for (int step = 0; step < 4; ++step, rows.previous())
        walked += rows->code;
    EXPECT_EQ(walked, "BCABCBAC");
}

TEST_P(CursorTest, FindStaysAndSeekLeavesWhenNothingMatches)
{
    EXPECT_TRUE(rows.find(col(&Part::price) > 1));
    EXPECT_FALSE(rows.find(col(&Part::price) < 0));
    EXPECT_EQ(rows->code, "B");
    // Unlike a failed find, a failed seek leaves the cursor on no row. Reading then gives a blank
    // part, and the set and remove below must change nothing.
    EXPECT_FALSE(rows.seek(col(&Part::price) < 0));
    EXPECT_EQ(rows.position(), -1);
    EXPECT_EQ(rows->code, "");
    rows.set(&Part::code, "X");
    rows.remove();
    EXPECT_EQ(codes(), "ABC");
}

TEST_P(CursorTest, StaysOnItsRowWhenKeyOrderOrRestrictionChanges)
{
    // The new key sorts last, so the row goes from position 0 to 2 and the cursor goes with it.
    rows.set(&Part::code, "Z");
    EXPECT_EQ(codes(), "BCZ");
    EXPECT_EQ(rows.position(), 2);
    rows.setOrder({&Part::price});
    EXPECT_EQ(rows.position(), 0);
    rows.restrict(col(&Part::price) < 10);
    EXPECT_EQ(rows->code, "Z");
    // Z costs less than 1 and drops out; the cursor lands on C, which follows it in the order of
    // price.
    rows.restrict(col(&Part::price) > 1);
    EXPECT_EQ(rows->code, "C");
}

TEST_P(CursorTest, RemovingMovesToTheNextRowThenTheFirstThenNone)
{
    rows.next();
    std::string landed;
    // From B the first removal lands on C, the second has no next row and goes back to A, and the
    // third leaves nothing, which adds an empty code.
    for (int step = 0; step < 3; ++step) {
        rows.remove();
        landed += rows->code;
    }
    EXPECT_EQ(landed, "CA");
    EXPECT_FALSE(rows.hasRow());
}

TEST_P(CursorTest, NewRowShowsDespiteTheUsersFilter)
{
    rows.setUserView({.filter = Expression("price > 1")});
    rows.append({.code = "D"});
    EXPECT_EQ(codes(), "BCD");
    // A filter on a column that does not exist is refused as a whole, and the one before it stays
    // in force.
    EXPECT_THROW(rows.setUserView({.filter = Expression("colour = 1")}), ExpressionError);
    EXPECT_EQ(rows.userView().filter->source(), "price > 1");
}

TEST_P(CursorTest, EditsAllItsRowsAndNoOthers)
{
    rows.restrict(!col(&Part::stocked));
    rows.last();
    rows.editAll([](Part& part) { part.price = 9; });
    EXPECT_EQ(rows->code, "C");
    EXPECT_EQ(rows->price, 9);
    // Finds exactly the rows that were edited: had the edit ignored the restriction, A would be
    // among them.
    rows.restrict(col(&Part::price) == 9);
    EXPECT_EQ(codes(), "BC");
}

TEST_P(CursorTest, FollowerHoldsTheLeadersRows)
{
    Cursor<Part> alike{form, parts, {&Part::code}};
    alike.follow(rows, &Part::stocked, &Part::stocked);
    // The leader stands on A, the only stocked part; its next row, B, shares its value with C and
    // gives two.
    EXPECT_EQ(alike.count(), 1);
    rows.next();
    EXPECT_EQ(alike.count(), 2);
    rows.leaveRow();
    EXPECT_FALSE(alike.hasRow());
}

TEST_P(CursorTest, PlacesARowDeepInALongListAndShowsItsNeighbours)
{
    constexpr int added = 700;
    std::vector<Part> more;
    for (int n = 0; n < added; ++n)
        more.push_back(
            {.code = "P" + std::to_string(1000 + n), .shelf = std::string(1, static_cast<char>('A' + n % 3))});
    db.insertAll(parts, more);
    // The rows were added to the table alone, so the copy in memory has to be taken again.
    if (GetParam() == Held::InMemory)
        rows.assign(db.from(parts).all());
    rows.setOrder({&Part::shelf}); // ties, which the row id settles
    rows.restrict(col(&Part::code) != "P1001");

    std::vector<std::string> expected;
    // The database's own order is the standard for both variants, ties included.
    db.from(parts).where(col(&Part::code) != "P1001").orderBy({&Part::shelf}).each([&](const Part& part) {
        expected.push_back(part.code);
    });
    // P1181 is on shelf B. Of the added rows, 234 on shelf A and 59 on shelf B come before it,
    // P1001 being left out, so its place is at least 293.
    ASSERT_TRUE(rows.find(col(&Part::code) == "P1181"));
    const auto place = std::ranges::find(expected, "P1181") - expected.begin();
    ASSERT_GT(place, 256); // beyond the pages that a list reads first
    EXPECT_EQ(rows.position(), place);
    EXPECT_EQ(rows.count(), std::ssize(expected));
    // Around the row first, then pages away from it on either side, then every row from the last.
    std::vector<std::ptrdiff_t> positions{place - 1,   place,       place + 1,   place - 133,
                                          place - 270, place + 131, place + 300, 0};
    for (auto at = std::ssize(expected) - 1; at >= 0; --at)
        positions.push_back(at);
    for (const auto at : positions)
        EXPECT_EQ(static_cast<const Part&>(rows.at(static_cast<int>(at))).code, expected[at]) << at;
    // The reads above went all over the list, yet the cursor must still step from the row it
    // found.
    rows.next();
    EXPECT_EQ(rows->code, expected[place + 1]);
    EXPECT_EQ(rows.position(), place + 1);
}

using SharedTableTest = FormsTest;

TEST_F(SharedTableTest, CursorKeepsWhatAnotherWorkstationWroteAndLeavesARowItDeleted)
{
    const Database other = db.connect();
    Form form{db, "Parts"};
    Cursor<Part> rows{form, parts, {&Part::code}};
    other.from(parts).update({{&Part::price, 10}});
    // The sum shows that the edit began from the other connection's 10 and not from the price
    // first read.
    rows.edit([](Part& part) { part.price += 1; });
    EXPECT_EQ(stored("A").price, 11);

    // The edit left the row locked, which would stand in the way of the other connection's
    // removal.
    rows.unlock();
    other.remove(parts, stored("A"));
    EXPECT_THROW(rows.set(&Part::name, "Late"), Stale);
    rows.catchUp();
    EXPECT_EQ(rows->code, "B");
}

} // namespace
} // namespace talvs::forms_test
