/*
 * Opens pick lists over a few parts, drives them by keys, clicks and closing, and checks the code
 * that comes back. Most tests run the picker so that its answer is appended to a shared log once
 * the list has closed, with the word "nothing" standing for no choice. The test acts on the open
 * list in between, then reads the log through noted(), which has to leave it empty, as each check
 * expects a single entry.
 */
#include "platform/forms/fixture.h"

#include <QApplication>

#include <thread>

namespace talvs::forms_test {
namespace {

class PickerTest : public FormsTest {
protected:
    // By name the fixture's parts stand as Bolt (B), Nut (C), Washer (A), so row 0 is Bolt and one
    // step down from Nut is Washer.
    Picker<Part> byName() const
    {
        return Picker{"Locate A Part", db, parts, {column("Name", &Part::name), column("Code", &Part::code)}}.orderBy(
            {&Part::name});
    }

    void start(const Picker<Part>& picker)
    {
        // The picker is captured by copy: many callers pass a temporary that is gone once start
        // returns, while pick still waits for the keys that the test sends next.
        ui.run([this, picker] { log.push_back(picker.pick(&Part::code).value_or("nothing")); });
    }
};

TEST_F(PickerTest, EachWayOfClosingGivesItsAnswer)
{
    // The list opens on Nut (C), between Bolt (B) and Washer (A).
    const std::vector<std::pair<std::string, Action>> ways = {
        {"C", [&] { ui.keys("{Enter}"); }},
        {"A", [&] { ui.keys("{Down}{Enter}"); }},
        {"B", [&] { ui.pick("Bolt"); }},
        {"B", [&] { ui.grid().click(0), ui.keys("{Enter}"); }},
        {"A", [&] { ui.keys("wa"), ui.picture("kit-picker"), ui.keys("{Enter}"); }},
        {"A", [&] { ui.grid().click(0), ui.keys("a{Enter}"); }},
        {"X", [&] { ui.click("Extra"); }},
        // Closing gives what the user has moved to, by Escape as by the close box, and otherwise nothing.
        {"A", [&] { ui.keys("{Down}{Escape}"); }},
        {"B", [&] { ui.grid().click(0), ui.keys("{Escape}"); }},
        {"B", [&] { ui.keys("b"), ui.keys("{Escape}"); }},
        {"B", [&] { ui.grid().click(0), ui.close(); }},
        {"nothing", [&] { ui.keys("{Escape}"); }},
        {"nothing", [&] { ui.close(); }},
    };
    for (const auto& [answer, way] : ways) {
        start(byName().startAt(&Part::code, "C").button("Extra", Part{.code = "X"}));
        EXPECT_FALSE(ui.has("Select") || ui.has("Cancel"));
        way();
        EXPECT_THAT(noted(), ElementsAre(answer));
    }

    // A list that only a choice answers, and one that answers with its highlight even where the user left it.
    const struct {
        // Without startAt the list opens on its first row, Bolt, so {Down}{Enter} answers C here
        // where it answered A above.
        Picker<Part> picker;
        std::string keys;
        std::string answer;
    } kinds[] = {
        {byName().closingCancels(), "{Down}{Escape}", "nothing"},
        {byName().closingCancels(), "{Down}{Down}", "nothing"},
        {byName().closingCancels(), "{Down}{Enter}", "C"},
        {byName().startAt(&Part::code, "C").closingSelects(), "{Escape}", "C"},
        {byName().startAt(&Part::code, "C").closingSelects(), "", "C"},
    };
    for (const auto& [picker, keys, answer] : kinds) {
        SCOPED_TRACE(keys);
        start(picker);
        EXPECT_FALSE(ui.has("Select") || ui.has("Cancel"));
        ui.keys(keys);
        // Escape and Enter have closed the list by now, while {Down}{Down} and the empty keys
        // leave it open; the title tells which.
        if (ui.title() == "Locate A Part")
            ui.close();
        EXPECT_THAT(noted(), ElementsAre(answer));
    }

    // The row that the list opens on, clicked, is moved to.
    start(byName());
    ui.grid().click(0);
    ui.keys("{Escape}");
    EXPECT_THAT(noted(), ElementsAre("B"));
}

TEST_F(PickerTest, PauseLongerThanTheTypingSpeedStartsANewSearch)
{
    // The interval belongs to the whole application, so it is kept here and put back at the end
    // for the tests that follow.
    const int typingSpeed = QApplication::keyboardInputInterval();
    // Half a second lies between the two pauses below: after 0 ms the "b" joins the "w", after 800
    // ms it starts afresh.
    QApplication::setKeyboardInputInterval(500);
    // Bolt, Nut, Washer: "wb" begins no name, so the highlight stays on Washer; "b" alone finds Bolt.
    const struct {
        int pause;
        std::string find;
        std::string answer;
    } cases[] = {{0, "wb", "A"}, {800, "b", "B"}};
    for (const auto& [pause, find, answer] : cases) {
        start(byName());
        ui.keys("w");
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        ui.keys("b");
        EXPECT_EQ(ui.text("Find"), find);
        ui.keys("{Enter}");
        EXPECT_THAT(noted(), ElementsAre(answer));
    }
    QApplication::setKeyboardInputInterval(typingSpeed);
}

TEST_F(PickerTest, UnlistedStartHighlightsNothing)
{
    // Washer (A) is stocked, so the filter drops the very row that the list is told to start at.
    start(byName().where(!col(&Part::stocked)).startAt(&Part::code, "A"));
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("Bolt", "Nut"));
    EXPECT_EQ(ui.grid().current(), -1);
    ui.keys("{Enter}");
    EXPECT_EQ(ui.title(), "Locate A Part");
}

TEST_F(PickerTest, FindsInALongTable)
{
    std::vector<Part> many(3'000);
    for (int i = 0; i < std::ssize(many); ++i)
        many[i] = {.code = std::to_string(i), .name = "Rivet " + zeroFilled(i, 4)};
    db.insertAll(parts, many);
    start(byName());
    // The numbers in the names are filled to four digits, so "rivet 25" passes over Rivet 0025 and
    // first meets Rivet 2500, whose code is 2500.
    ui.keys("rivet 25{Enter}");
    EXPECT_THAT(noted(), ElementsAre("2500"));
}

TEST_F(PickerTest, FindsInALongTableWhateverTheCaseBlanksAndOrder)
{
    // The store seeks the few ranges of an indexed text where a beginning can lie; these rows stand at their edges.
    std::vector<Part> many(3'000);
    for (int i = 0; i < std::ssize(many); ++i)
        many[i] = {.code = std::to_string(i), .name = "Rivet " + zeroFilled(i, 4)};
    for (const auto& [code, name] : {std::pair{"Z9", "  zebra"},
                                     {"Z3", "Zeta"},
                                     {"Z2", "zulu"},
                                     {"B1", "!bang"},
                                     {"H1", "#hash"},
                                     {"E1", "\u00c9mile"},
                                     {"Q5", "Anchor"}})
        many.push_back({.code = code, .name = name});
    db.insertAll(parts, many);

    // The local byName hides the helper of that name within this test, so the picker is built in
    // full below.
    const Order byName{&Part::name}, byCode{&Part::code}, downByName{SortKey(col(&Part::name), true)};
    const struct {
        const Order& order;
        std::string typed;
        std::string found;
    } cases[] = {
        {byName, "z", "Z9"},          {byName, "zet", "Z3"}, {byName, "zu", "Z2"},
        {byName, "!", "B1"},          {byName, "#h", "H1"},  {byName, "\u00e9", "E1"},
        {byName, "rivet 25", "2500"}, {byName, "q", "Q5"}, // no name begins so, but a code does
        {byName, "25", "25"},                              // the first in the rows' order of the codes that begin so
        {byName, "x", "Z9"},                               // nothing begins so: the first row stays
        {byName, "u", "B"},                                // only a shelf, which no index leads with
        {byCode, "z", "Z2"},          {byCode, "ze", "Z3"},  {downByName, "z", "Z2"},
        {downByName, "ze", "Z3"},
    };
    // Case and leading blanks are passed over, so three names begin with "z", and the order
    // decides which is met first: "  zebra" (Z9) by name, Z2 by code, "zulu" (Z2) by name
    // downwards. For "ze" only Z9 and Z3 remain, and both by code and by name downwards Z3 comes
    // first.
    for (const auto& [order, typed, found] : cases) {
        SCOPED_TRACE(typed);
        ui.run([&] {
            log.push_back(
                Picker{"Locate A Part",
                       db,
                       parts,
                       {column("Name", &Part::name), column("Code", &Part::code), column("Shelf", &Part::shelf)}}
                    .orderBy(order)
                    .pick(&Part::code)
                    .value_or("nothing"));
        });
        ui.keys(typed + "{Enter}");
        EXPECT_THAT(noted(), ElementsAre(found));
    }
}

TEST_F(PickerTest, BorrowedCursorIsLeftOnTheAnswer)
{
    open([](PartsForm& form) {
        // The picker is given the form's own cursor instead of a table, so its return value can be
        // dropped: the Name field shows the row the cursor was left on.
        const auto find = [&form] { Picker{"Which", form.rows, {column("Name", &Part::name)}}.pick(); };
        return Fields{{"Name", field(form.rows, &Part::name), Button{"Find", find}}};
    });
    ui.click("Find");
    ui.keys("{Down}{Escape}");
    EXPECT_EQ(ui.text("Name"), "Bolt");
    ui.click("Find");
    ui.keys("{Escape}");
    EXPECT_EQ(ui.text("Name"), "Bolt");
    ui.click("Find");
    ui.pick("Nut");
    EXPECT_EQ(ui.text("Name"), "Nut");
}

TEST_F(PickerTest, PicksAmongTexts)
{
    ui.run([&] { log.push_back(pickText("Which", "Job", {"20", "10", "30"}, "10").value()); });
    // The texts keep the order they were given in, so the row below "10" is "30"; sorted, it would
    // be "20".
    ui.keys("{Down}{Enter}");
    EXPECT_THAT(noted(), ElementsAre("30"));
}

TEST_F(PickerTest, AListThatChoosesOnAClickClosesOnIt)
{
    // The list opens on Nut (C); a click chooses Bolt, or the row it opened on, as Enter does.
    const std::vector<std::pair<std::string, Action>> ways = {
        {"B", [&] { ui.grid().click(0); }},       {"C", [&] { ui.grid().click(1); }},
        {"A", [&] { ui.keys("{Down}{Enter}"); }}, {"nothing", [&] { ui.keys("{Escape}"); }},
        {"nothing", [&] { ui.close(); }},
    };
    for (const auto& [answer, way] : ways) {
        start(byName().startAt(&Part::code, "C").choosingOnClick());
        way();
        EXPECT_THAT(noted(), ElementsAre(answer));
        // Each way closes the list when it works. If one fails to, the list is closed here and its
        // late answer dropped, so that the next round starts with an empty log.
        if (ui.title() == "Locate A Part")
            ui.close(), noted();
    }

    ui.run([&] { log.push_back(pickText("Which", "Job", {"20", "10", "30"}, "10", RowClick::Chooses).value()); });
    ui.grid().click(2);
    EXPECT_THAT(noted(), ElementsAre("30"));
}

TEST_F(PickerTest, FileListHasTheDialogsSelectAndCancel)
{
    // Moving the highlight from "10" to "30" is not enough here: unlike the pick list above,
    // Escape and the close box give nothing after a move.
    const std::vector<std::pair<std::string, Action>> ways = {
        {"30", [&] { ui.keys("{Down}"), ui.click("Select"); }},
        {"nothing", [&] { ui.keys("{Down}"), ui.click("Cancel"); }},
        {"nothing", [&] { ui.keys("{Down}{Escape}"); }},
        {"nothing", [&] { ui.keys("{Down}"), ui.close(); }},
    };
    for (const auto& [answer, way] : ways) {
        ui.run([&] { log.push_back(pickFile("Open", "File", {"20", "10", "30"}, "10").value_or("nothing")); });
        way();
        EXPECT_THAT(noted(), ElementsAre(answer));
    }
}

} // namespace
} // namespace talvs::forms_test
