/*
 * Types, clicks and tabs through forms as a user would and checks three things at each step: what
 * the box shows, what the table or variable holds, and where the focus is. Most tests open a
 * window on the parts, whose first row is A, and bind boxes to its columns; others bind plain
 * variables or settings. A value is stored when its box is left, so a test leaves the box before
 * it looks at the table. Rules attached to the boxes write to a shared log, which shows how often
 * and in what order they ran. Locks and changes from other workstations are played by further
 * connections to the same database.
 */
#include "platform/forms/fixture.h"

#include <QApplication>
#include <QClipboard>

#include <thread>

namespace talvs::forms_test {
namespace {

using FieldTest = FormsTest;

TEST_F(FieldTest, TypingIsShapedStoredAndShown)
{
    open([](PartsForm& form) {
        return Fields{{"Code:", field(form.rows, &Part::code).upperCase()},
                      {"Phone", field(form.rows, &Part::phone).mask("(999) 999-9999", Literals::Dropped)},
                      {"Number", field(form.rows, &Part::name).mask("AA-99")},
                      {"Price", field(form.rows, &Part::price).withSign()},
                      {"Since", field(form.rows, &Part::since)},
                      {"Notes", field(form.rows, &Part::notes)}};
    });
    struct Case {
        std::string box, typed, column;
        Value stored;
        std::string shown;
    };
    // The code is cut to six characters, and the letter in the phone number is skipped. The third
    // decimal of -1234.567 is not taken, which gives -1234.56 where rounding would give -1234.57.
    // An emptied price is stored as zero, an emptied date as no date.
    const std::vector<Case> cases = {{"Code", "abcdefgh", "code", "ABCDEF", "ABCDEF"},
                                     {"Phone", "212x5550100", "phone", "2125550100", "(212) 555-0100"},
                                     {"Phone", "", "phone", "", ""},
                                     {"Number", "ny12", "name", "NY-12", "NY-12"},
                                     {"Price", "-1234.567", "price", -1234.56_d, "-1,234.56"},
                                     {"Price", "", "price", 0, "0.00"},
                                     {"Since", "070426", "since", Date(2026, 7, 4), "07/04/2026"},
                                     {"Since", "1/2/2027", "since", Date(2027, 1, 2), "01/02/2027"},
                                     {"Since", "", "since", Date(), ""},
                                     {"Notes", "a\nb", "notes", "a\nb", "a\nb"}};
    // The first case types over the code A, so from then on the row can only be found by its id.
    const RowId row = stored("A").rowId;
    for (const Case& each : cases) {
        ui.type(each.box, each.typed);
        EXPECT_EQ(AnyRecord(db.reread(parts, row).value()).get(each.column), each.stored) << each.typed;
        EXPECT_EQ(ui.text(each.box), each.shown);
    }
}

TEST_F(FieldTest, EnteringSelectsAFullBoxMovesOnAndAnEnterRuleMayRefuse)
{
    // The handle is tied to its box while the form is being built and used by the rule later on,
    // so it lives outside the function that builds the form.
    Handle price;
    open([&](PartsForm& form) {
        const auto stockedGoByName = [&form, &price] {
            if (form.rows->stocked)
                price.focus();
        };
        return Column{Fields{{"Code", field(form.rows, &Part::code).advanceWhenFull()},
                             {"Name", field(form.rows, &Part::name).onEnter(stockedGoByName)},
                             {"Price", field(form.rows, &Part::price).as(price)}},
                      Navigator{form.rows}};
    });
    // Without the selection on entry the box would now hold AA1 and be full one key too soon.
    ui.keys("A1");
    EXPECT_EQ(ui.focused(), "Code") << "typing replaces what was selected on entry";
    // The sixth character fills the box. That stores A12345 and moves on to Name, whose rule sees
    // a stocked part and passes the focus on to Price.
    ui.keys("2345");
    EXPECT_EQ(ui.focused(), "Price") << "a full box moves on, and the stocked part refuses entry to its name";
    EXPECT_EQ(stored("A12345").name, "Washer");
    ui.keys("9{Tab}");
    EXPECT_EQ(stored("A12345").price, 9);

    ui.click("Next");
    ui.click("Code");
    // End drops the selection, so C is added to B. Two characters of six do not fill the box, and
    // it takes the Tab to leave it.
    ui.keys("{End}C{Tab}");
    EXPECT_EQ(ui.focused(), "Name") << "not full, and the part is not stocked";
    ui.keys("Pin{Tab}");
    EXPECT_EQ(stored("BC").name, "Pin");
}

TEST_F(FieldTest, AClickThatEntersABoxSelectsItsWholeContentAndAClickInsidePlacesTheCursor)
{
    Decimal count = 45;
    open([&](PartsForm& form) {
        return Fields{{"Code", field(form.rows, &Part::code)},
                      {"Name", field(form.rows, &Part::name)},
                      {"Price", field(form.rows, &Part::price)},
                      {"Since", field(form.rows, &Part::since)},
                      {"Phone", field(form.rows, &Part::phone).mask("(999) 999-9999", Literals::Dropped)},
                      {"Count", field(count).spinner(1)}};
    });
    ui.type("Phone", "2125550100");
    struct Case {
        std::string box, typed, shown;
    };
    // Each is clicked after leaving another by Tab, which puts the cursor into the box below it.
    const std::vector<Case> cases = {{"Name", "Pin", "Pin"},
                                     {"Since", "070426", "07/04/2026"},
                                     {"Code", "Z", "Z"},
                                     {"Phone", "3125550100", "(312) 555-0100"},
                                     {"Price", "7", "7.00"},
                                     {"Count", "7", "7.00"},
                                     {"Since", "080526", "08/05/2026"}};
    // Tab from Name goes to Price, for instance, and the click then enters Since. If the click
    // only placed the cursor, the new text would be mixed with the old, since every box already
    // holds something or shows a format.
    for (const Case& each : cases) {
        ui.click(each.box);
        ui.keys(each.typed + "{Tab}");
        EXPECT_EQ(ui.text(each.box), each.shown) << each.box;
    }
    EXPECT_EQ(stored("Z").name, "Pin");
    EXPECT_EQ(count, 7);

    ui.click("Name");
    // The first click selected the whole name, and typing then would leave only "s". The second
    // removes the selection, so the letter is added to "Pin".
    ui.click("Name"); // the box has the focus: the click puts the cursor after the text
    ui.keys("s{Tab}");
    EXPECT_EQ(stored("Z").name, "Pins");
}

TEST_F(FieldTest, MailLinkHandsOverTheAddressOnly)
{
    std::string address = " ann@example.com ";
    open([&](PartsForm&) {
        return Fields{{"Email", field(address, Unstored::Draft).mailLink([&](const std::string& to) {
                           log.push_back("mail " + to);
                       })}};
    });
    ui.click("Email");
    ui.keys("{Ctrl+M}");
    // The blanks around the address are gone. Reading the log also empties it, so each later check
    // sees only what was added since the one before.
    EXPECT_THAT(noted(), ElementsAre("mail ann@example.com"));
    ui.keys("{Ctrl+A}{Delete}{Ctrl+M}");
    EXPECT_THAT(noted(), ElementsAre()) << "a blank address opens nothing";
    EXPECT_EQ(address, "");
}

TEST_F(FieldTest, TicksAndChoicesAreStoredAtOnce)
{
    open([](PartsForm& form) {
        const Choices shelves{{"U", "Upper"}, {"L", "Lower"}};
        return Fields{{"Shelf", field(form.rows, &Part::shelf).choices(shelves)},
                      {"Place", field(form.rows, &Part::shelf).radiosInRow(shelves)},
                      {"", tick("In Stock", form.rows, &Part::stocked)}};
    });
    ui.choose("Shelf", "Upper");
    // Both boxes show the same column, and the second follows the first without either being left.
    EXPECT_EQ(ui.text("Place"), "Upper");
    ui.choose("Place", "Lower");
    EXPECT_EQ(stored("A").shelf, "L");
    ui.tick("In Stock", false);
    EXPECT_FALSE(stored("A").stocked);
}

TEST_F(FieldTest, ADropDownsLettersStartAfreshAfterAPauseLongerThanTheTypingSpeed)
{
    const int typingSpeed = QApplication::keyboardInputInterval();
    // The interval belongs to the whole application, so the old one is kept above and put back at
    // the end for the tests that follow.
    QApplication::setKeyboardInputInterval(500);
    open([](PartsForm& form) {
        return Fields{
            {"Shelf", field(form.rows, &Part::shelf).choices({{"L", "Lower"}, {"U", "Upper"}, {"O", "Over"}})}};
    });
    ASSERT_EQ(ui.focused(), "Shelf");
    // "lo" spells Lower; "o" alone, Over.
    for (const auto& [pause, shelf] : {std::pair{0, "L"}, {800, "O"}}) {
        // Longer than the interval of 500, so that no letter of the round before is still being
        // counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        ui.keys("l");
        // With no pause the two letters are read together as "lo" and give Lower. After 800 the
        // "l" has lapsed and "o" starts a new search, which gives Over.
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        ui.keys("o");
        EXPECT_EQ(stored("A").shelf, shelf);
    }
    QApplication::setKeyboardInputInterval(typingSpeed);
}

TEST_F(FieldTest, TheKeysReachTheChosenRadioButton)
{
    open([](PartsForm& form) {
        return Column{
            Fields{{"Place", field(form.rows, &Part::shelf).radios({{"U", "Upper"}, {"M", "Middle"}, {"L", "Lower"}})},
                   {"Name", field(form.rows, &Part::name)}},
            Navigator{form.rows}};
    });
    // The focus goes by the caption of the single button, so it tells which of the three choices
    // has it.
    EXPECT_EQ(ui.focused(), "Lower") << "a window opens on the choice that is made";
    ui.keys("{Tab}");
    EXPECT_EQ(ui.focused(), "Name");
    ui.keys("{Shift+Tab}");
    EXPECT_EQ(ui.focused(), "Lower");

    ui.keys("{Ctrl+PgDown}"); // Bolt, on the upper shelf
    // The button that Tab comes back to depends on the row: on the new one it must be Upper and
    // not the Lower that had the focus before.
    ui.keys("{Tab}{Shift+Tab}");
    EXPECT_EQ(ui.focused(), "Upper");
}

TEST_F(FieldTest, AccessKeysTickAndPressAtOnceSoThatTypingFollowsThem)
{
    Handle name;
    open([&](PartsForm& form) {
        // The ampersand marks the letter that works with Alt. The tick has it in its own caption,
        // while the button takes it from the label beside it.
        return Fields{{"Name", field(form.rows, &Part::name).as(name)},
                      {"", tick("&In Stock", form.rows, &Part::stocked).onChange([&name] { name.focus(); })},
                      {"&Count", Button{"Count", [this, &name] { log.push_back("count"), name.focus(); }}}};
    });
    ui.keys("{Alt+I}Pin{Tab}");
    EXPECT_FALSE(stored("A").stocked); // the washers were in stock
    EXPECT_EQ(stored("A").name, "Pin");
    ui.keys("{Alt+C}Cap{Tab}");
    EXPECT_THAT(noted(), ElementsAre("count"));
    EXPECT_EQ(stored("A").name, "Cap");
}

TEST_F(FieldTest, LeaveRuleRunsOncePerLeavingChangedOrNot)
{
    open([&](PartsForm& form) {
        return Column{Fields{{"Name", field(form.rows, &Part::name).onChange(note("change")).onLeave(note("leave"))},
                             {"Price", field(form.rows, &Part::price)}},
                      Button{"Go", [&] { log.push_back(stored("A").name); }}};
    });
    // Nothing was typed, so the rule for a change stays silent and the one for leaving still runs.
    ui.keys("{Enter}");
    EXPECT_THAT(noted(), ElementsAre("leave"));

    ui.click("Name");
    ui.keys("{Ctrl+A}Pin");
    // The message takes the focus while "Pin" is typed but not yet stored. If that counted as
    // leaving, both rules would run here and again at the click below.
    ui.run([] { inform("Interruption"); });
    ui.answer();
    EXPECT_THAT(noted(), ElementsAre()) << "a message box is no reason to leave";
    // The order matters: the change and leave rules finish and the name is stored before the
    // button's own step reads it from the table.
    ui.click("Go");
    EXPECT_THAT(noted(), ElementsAre("change", "leave", "Pin"));
}

TEST_F(FieldTest, PassingThroughABoxDoesNotUndoWhatWasStoredMeanwhile)
{
    std::string next = "1001";
    // Stands for another workstation: it changes the variable while the box is being left, then
    // accepts.
    const auto printedElsewhere = [&](Value&) { return next = "1011", true; };
    open([&](PartsForm& form) {
        return Fields{{"Next", field(next, Unstored::Piece).accept(printedElsewhere)},
                      {"Name", field(form.rows, &Part::name)}};
    });
    ui.click("Next");
    // The box still shows 1001 and nothing was typed in it. Writing that back would undo the 1011
    // that the rule has just put there.
    ui.keys("{Tab}");
    EXPECT_EQ(next, "1011");
    ui.close();
}

TEST_F(FieldTest, AValueThatTheBoxWouldNotTakeComesBackAsItWasUnlessSomethingIsTyped)
{
    // Above or below its range, or with more places than it shows: passed through or confirmed, the box writes nothing.
    for (const Decimal held : {4900.0_d, -25.0_d, 999.5_d, 33.3333_d}) {
        SCOPED_TRACE(held.text(4));
        Decimal percent = held;
        ui.run([&] {
            // prompt returns true when it is confirmed, which is logged so that a refusal of the
            // held value would show.
            log.push_back(prompt("Enter Markup %", "Markup", field(percent).limit(5).range(0, 999)) ? "confirmed"
                                                                                                    : "none");
        });
        ui.keys("{Enter}");
        EXPECT_THAT(noted(), ElementsAre("confirmed"));
        EXPECT_EQ(percent, held);
    }
    Decimal typed = 4900;
    ui.run([&] { prompt("Enter Markup %", "Markup", field(typed).limit(5).range(0, 999)); });
    // The same 999.5 was let through above as a held value. Once typed it is checked against the
    // range and refused, and the variable keeps its 4900.
    ui.keys("999.5{Enter}");
    EXPECT_EQ(ui.answer(), "Enter a number from 0 to 999.");
    ui.keys("{Escape}{Escape}");
    EXPECT_EQ(typed, 4900);

    // Outside the range of both the box and the cell, and with more places than either shows, so a
    // write from either would alter it.
    db.from(parts).update({{&Part::price, 1250.57_d}});
    open([](PartsForm& form) {
        return Column{
            Fields{{"Price", field(form.rows, &Part::price).range(0, 999).places(0)},
                   {"Name", field(form.rows, &Part::name)}},
            Grid{form.rows, {column("Cost", &Part::price).range(0, 999).places(1), column("Code", &Part::code)}}
                .editable()};
    });
    EXPECT_EQ(ui.text("Price"), "1251");
    ui.click("Price");
    ui.keys("{Tab}");
    ui.grid().click(0, "Cost");
    // Entering and leaving the cell must be as harmless as passing through the box: the price
    // keeps both its size and its two decimals.
    ui.keys("{Tab}");
    EXPECT_EQ(stored("A").price, 1250.57_d);
    ui.close();
}

TEST_F(FieldTest, ATextMaskKeepsEachTypedCharacterInItsPlace)
{
    std::map<std::string, std::string> values;
    open([&](PartsForm&) {
        const auto box = [&](const std::string& name, const char* mask, Literals literals = Literals::Stored) {
            // Each name makes its own entry in the map. Entries of a std::map stay where they are
            // when others are added, so the boxes can hold on to them while the form is still
            // being built.
            return Labelled{name, field(values[name], Unstored::Draft).mask(mask, literals)};
        };
        return Fields{box("Time", "99:99"),
                      box("Phone", "(999)999-9999"),
                      box("Emergency", "(999) 999-9999", Literals::Dropped),
                      box("SSN", "999-99-9999", Literals::Dropped),
                      box("Speed", "9.9"),
                      box("Available", "99:99AA"),
                      box("Account", "999999999")};
    });
    struct Case {
        std::string box, typed;
        bool pasted;
        std::string stored, shown;
    };
    // Within a group a blank after a digit, and a separator typed early, keep the places of what follows; a blank
    // between groups, or in a mask of digits alone, is the clerk's own spacing.
    const std::vector<Case> cases = {
        {"Time", "9 5 ", false, "9 :5", "9 :5"},
        {"Time", "9:05", false, "9 :05", "9 :05"},
        {"Time", "9:05", true, "9 :05", "9 :05"},
        {"Time", " 9:5", false, "9 :5", "9 :5"},
        {"Time", "0905", false, "09:05", "09:05"},
        {"Time", "09:5", false, "09:5", "09:5"},
        {"Time", "0:30", false, "0 :30", "0 :30"},
        {"Time", ":", false, "", ""},
        {"Phone", "2155550104", false, "(215)555-0104", "(215)555-0104"},
        {"Phone", "215 555 0104", false, "(215)555-0104", "(215)555-0104"},
        {"Phone", "(814) 555-0194", true, "(814)555-0194", "(814)555-0194"},
        {"Phone", "814-555-0194", false, "(814)555-0194", "(814)555-0194"},
        {"Emergency", "814 555 0194", false, "8145550194", "(814) 555-0194"},
        {"Emergency", "(814) 555-0194", true, "8145550194", "(814) 555-0194"},
        {"SSN", "123 45 6789", false, "123456789", "123-45-6789"},
        {"SSN", "123-45-6789", true, "123456789", "123-45-6789"},
        {"Speed", ".5", false, " .5", " .5"},
        {"Speed", "0.8", false, "0.8", "0.8"},
        {"Available", "9:00 am", false, "9 :00AM", "9 :00AM"},
        {"Available", "1130PM", false, "11:30PM", "11:30PM"},
        {"Account", "123 456 789", false, "123456789", "123456789"},
    };
    // In "9:05" the early colon leaves the second place of the hour blank, which gives "9 :05" and
    // not "90:5". A mask whose literals are dropped stores 8145550194 and shows (814) 555-0194. A
    // colon typed alone leaves the box empty.
    for (const Case& each : cases) {
        const std::string what = each.box + " \"" + each.typed + (each.pasted ? "\" pasted" : "\"");
        if (each.pasted) {
            ui.click(each.box);
            QApplication::clipboard()->setText(toQt(each.typed));
            // What an earlier case left in the box is selected first, so the pasted text replaces
            // it.
            ui.keys("{Ctrl+A}{Ctrl+V}{Tab}");
        } else {
            ui.type(each.box, each.typed);
        }
        EXPECT_EQ(values[each.box], each.stored) << what;
        EXPECT_EQ(ui.text(each.box), each.shown) << what;
    }
}

TEST_F(FieldTest, ANumberTakesNoSignUnlessItSaysSoAndNoMoreWholeDigitsThanItsMaskShows)
{
    std::int64_t days = 0, count = 0;
    Decimal rate, factor, credit, plain, balance, floor;
    open([&](PartsForm& form) {
        return Column{Fields{{"Days", field(days).mask("999")},
                             {"Rate", field(rate).mask(".9999")},
                             {"Factor", field(factor).mask("9.99999")},
                             {"Price", field(form.rows, &Part::price).mask("9,999,999.99")},
                             {"Credit", field(credit).mask("-99,999,999.99")},
                             {"Count", field(count).limit(7)},
                             {"Plain", field(plain)},
                             {"Balance", field(balance).withSign()},
                             {"Floor", field(floor).atLeast(-10)}},
                      Grid{form.rows,
                           {column("Code", &Part::code), column("Cost", &Part::price).mask("9999999.99"),
                            column("Refund", &Part::price).withSign()}}
                          .editable()};
    });
    struct Case {
        std::string box, typed, shown;
    };
    // The sign and the digits past the mask are not taken as they are typed. Without a mask a number takes a sign
    // only where it says so: by a word, by a mask that begins with one, or by a lowest value below zero.
    const std::vector<Case> cases = {{"Days", "-5", "5"},
                                     {"Days", "1234", "123"},
                                     {"Rate", "-.015", "0.0150"},
                                     {"Factor", "-0.2", "0.20000"},
                                     {"Factor", "12.5", "1.50000"},
                                     {"Price", "-3.4", "3.40"},
                                     {"Price", "12345678.5", "1,234,567.50"},
                                     {"Credit", "-25", "-25.00"},
                                     {"Count", "-12", "12"},
                                     {"Plain", "-1200", "1,200.00"},
                                     {"Balance", "-900", "-900.00"},
                                     {"Floor", "-5", "-5.00"}};
    // Under 9.99999 the 2 of "12.5" finds no place and is skipped, so the box holds 1.5. Under
    // 9,999,999.99 the eighth digit of "12345678.5" goes the same way.
    for (const Case& each : cases) {
        ui.type(each.box, each.typed);
        EXPECT_EQ(ui.text(each.box), each.shown) << each.box << " " << each.typed;
    }
    // Where a box was typed into twice, the later case is the one that counts: Days ends at 123
    // and Factor at 1.5.
    EXPECT_EQ(days, 123);
    EXPECT_EQ(rate, 0.015_d);
    EXPECT_EQ(factor, 1.5_d);
    EXPECT_EQ(credit, -25);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(plain, 1200);
    EXPECT_EQ(balance, -900);
    EXPECT_EQ(floor, -5);
    EXPECT_EQ(stored("A").price, 1234567.5_d);
    // Cost and Refund are two columns on the same price. The first has a mask without a sign and
    // stores 3.4; the second says it takes a sign and stores -7.25.
    ui.grid().type(1, "Cost", "-3.4");
    EXPECT_EQ(stored("B").price, 3.4_d);
    ui.grid().type(1, "Refund", "-7.25");
    EXPECT_EQ(stored("B").price, -7.25_d);
    // A lowest value below zero lets the sign be typed. Whether the number is too low is decided
    // when the box is left, and -12 is below -10.
    ui.type("Floor", "-12");
    EXPECT_EQ(ui.answer(), "Enter a number that is not below -10.");
    ui.keys("{Escape}");

    // Where the mask shows no whole digit, only a zero stands before the point.
    ui.type("Rate", "1.5");
    // The 1 is not taken, as the mask begins with the point, and what is left is .5.
    EXPECT_EQ(ui.text("Rate"), "0.5000");
    ui.type("Rate", "0.0765");
    EXPECT_EQ(rate, 0.0765_d);
    ui.close();

    // A value beyond the mask's range that is only passed through is not written back.
    db.from(parts).update({{&Part::price, -1250.57_d}});
    open([](PartsForm& form) {
        return Column{
            Fields{{"Price", field(form.rows, &Part::price).mask("999.99")}, {"Name", field(form.rows, &Part::name)}},
            Grid{form.rows, {column("Cost", &Part::price).mask("999.99"), column("Code", &Part::code)}}.editable()};
    });
    ui.click("Price");
    ui.keys("{Tab}");
    ui.grid().click(0, "Cost");
    ui.keys("{Tab}");
    EXPECT_EQ(stored("A").price, -1250.57_d);
    ui.close();

    EntryFormat phone{.kind = Kind::Number, .mask = "(999)999-9999"};
    // A mask laid out like a telephone number cannot serve a number, and settling it throws.
    EXPECT_THROW(phone.settleNumberMask(), Error);
}

TEST_F(FieldTest, RefusingBoxHoldsAgainstEveryWayOut)
{
    open([&](PartsForm& form) {
        // A dear price calls complain for the message and then gives false, which refuses the
        // value.
        const auto cheap = [](Value& price) { return price < 100 || (complain("Too dear"), false); };
        return Column{Pages{{"One", Fields{{"Price", field(form.rows, &Part::price).accept(cheap)},
                                           {"Name", field(form.rows, &Part::name)}}},
                            {"Two", Label{"Second"}}},
                      Row{Navigator{form.rows}, Button{"Go", note("go")}}};
    });
    ui.type("Price", "500");
    ui.answer();
    // Key, click on another box, button, navigator, page and closing the window: each must meet
    // the rule again, show the message once more and leave both the focus and the typed 500 in
    // place.
    const std::vector<Action> ways = {[&] { ui.keys("{Enter}"); }, [&] { ui.click("Name"); }, [&] { ui.click("Go"); },
                                      [&] { ui.click("Next"); },   [&] { ui.page("Two"); },   [&] { ui.close(); }};
    for (const Action& way : ways) {
        way();
        EXPECT_EQ(ui.answer(), "Too dear");
        EXPECT_EQ(ui.focused(), "Price");
        EXPECT_EQ(ui.text("Price"), "500");
    }
    // The button was clicked but its step did not run, since the box refused to be left first.
    EXPECT_THAT(noted(), ElementsAre());
    // Escape gives up the typed text and shows the stored price again.
    ui.keys("{Escape}");
    EXPECT_EQ(ui.text("Price"), "0.25");
}

TEST_F(FieldTest, AChangeRuleAsksOnceForEachChangeAndNeverOverWhatIsStored)
{
    // As a far date is questioned: OK keeps it, Cancel puts a value of the rule's own in its place.
    const auto questioned = [&](Value& price) {
        // note returns a step, which is called here at once; the log then counts how often the
        // rule was asked.
        note("asked")();
        // The rule receives the value itself. It may put 1 in its place and still return true, and
        // that 1 is what gets stored.
        if (price > 100 && !confirm("Dear?"))
            price = 1;
        return true;
    };
    open([&](PartsForm& form) {
        return Column{
            Fields{{"Price", field(form.rows, &Part::price).acceptChange(questioned)},
                   {"Name", field(form.rows, &Part::name)}},
            Grid{form.rows, {column("Code", &Part::code), column("Cost", &Part::price).acceptChange(questioned)}}
                .editable()};
    });
    ui.type("Price", "500");
    EXPECT_EQ(ui.answer("OK"), "Dear?");
    EXPECT_EQ(stored("A").price, 500);
    // From here to the next check the stored 500 is entered and left by click, by Tab and in the
    // grid, and typed again as 500.00, which is the same number. None of these may bring up the
    // question.
    ui.click("Price");
    ui.click("Name");
    ui.click("Price");
    ui.keys("{Tab}");
    ui.grid().click(0, "Cost");
    ui.keys("{Shift+Tab}");
    ui.type("Price", "500.00");
    EXPECT_THAT(noted(), ElementsAre("asked")) << "only the typed change is put to the rule";
    EXPECT_EQ(stored("A").price, 500);

    ui.type("Price", "700");
    // The price becomes 1, neither the 700 that was typed nor the 500 from before.
    EXPECT_EQ(ui.answer("Cancel"), "Dear?");
    EXPECT_EQ(stored("A").price, 1);
    ui.grid().type(0, "Cost", "900");
    EXPECT_EQ(ui.answer("OK"), "Dear?");
    // The cell is entered and left again without a change. The log below holds two questions, one
    // for 700 and one for 900, and none for this.
    ui.grid().click(0, "Cost");
    ui.grid().click(0, "Code");
    EXPECT_THAT(noted(), ElementsAre("asked", "asked"));
    EXPECT_EQ(stored("A").price, 900);
    ui.close();
}

TEST_F(FieldTest, LeaveRuleMayMoveTheFocus)
{
    Handle price;
    open([&](PartsForm& form) {
        return Fields{{"Code", field(form.rows, &Part::code).onLeave([&] { price.focus(); })},
                      {"Name", field(form.rows, &Part::name).onLeave(note("name"))},
                      {"Price", field(form.rows, &Part::price).as(price)}};
    });
    // Tab would go to Name, but the rule on Code sends the focus to Price. Name logs nothing, so
    // it was not entered and left on the way.
    ui.keys("{Tab}");
    EXPECT_EQ(ui.focused(), "Price");
    EXPECT_THAT(noted(), ElementsAre());
}

TEST_F(FieldTest, FirstChangeLocksTheRowUntilTheWindowIsLeft)
{
    const Database other = db.connect();
    const auto name = [](PartsForm& form) {
        return Fields{{"Name", field(form.rows, &Part::name)}, {"Price", field(form.rows, &Part::price)}};
    };
    open(name, "First");
    open(name, "Second");
    // Two windows now show the row, yet another connection can lock it: looking at a row does not
    // hold it.
    EXPECT_NO_THROW(other.lockRow(parts, stored("A").rowId).release());
    ui.type("Name", "Pin");
    EXPECT_THROW(other.lockRow(parts, stored("A").rowId).release(), InUse);

    // Going over to the other window leaves the second one and frees its lock, without which the
    // lock taken two lines below would fail.
    ui.toWindow("First");
    EXPECT_EQ(ui.text("Name"), "Pin");
    Lock held = other.lockRow(parts, stored("A").rowId);
    // Nothing is said while the user types, where the next keys would close the message unread; the box refuses to be
    // left, and keeps what was typed for another try.
    ui.keys("Peg");
    EXPECT_EQ(ui.message().text, "");
    // Leaving is the moment at which the change needs the row, so the refusal is told here and not
    // at the first key.
    ui.keys("{Tab}");
    EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
    EXPECT_EQ(ui.focused(), "Name");
    EXPECT_EQ(ui.text("Name"), "Peg");
    held.release();
    // Once the other connection has let go, leaving again stores the text that stayed in the box,
    // with nothing typed anew.
    ui.keys("{Tab}");
    EXPECT_EQ(stored("A").name, "Peg");
    EXPECT_EQ(ui.focused(), "Price");
}

// A screen that deals with a held row itself is told of it once the message has been shown and the stored row is
// shown again, however the change was left, and the refused change is stored when tried again once the row is free.
TEST_F(FieldTest, AScreenThatDealsWithAHeldRowGetsTheFocusOnceTheRefusalIsTold)
{
    Handle first;
    std::vector<std::string> seen; // what the message and the box showed when the screen's step ran
    // The form is kept so that its row can be unlocked between the cases.
    PartsForm& form = open([&](PartsForm& form) {
        // This step records what is on the screen at the moment it runs, then moves the focus. The
        // checks below can therefore tell whether it ran after the message was closed and the box
        // put back.
        form.rows.onHeldElsewhere([&] {
            seen = {ui.message().text, ui.text("Name")};
            first.focus();
        });
        return Column{Fields{{"Price", field(form.rows, &Part::price).as(first)},
                             {"Name", field(form.rows, &Part::name)},
                             {"Since", field(form.rows, &Part::since)}},
                      tick("In stock", form.rows, &Part::stocked),
                      Grid{form.rows, {column("Shelf", &Part::shelf)}}.editable()};
    });
    // make carries out the change and leaves it. It is called twice, first while the row is held
    // and then once it is free; isStored looks in the table after each.
    struct Case {
        std::string change;
        std::function<void()> make;
        std::function<bool()> isStored;
    };
    const Case cases[] = {
        {"left by Tab", [&] { ui.type("Name", "Pin"); }, [&] { return stored("A").name == "Pin"; }},
        {"left by Shift+Tab",
         [&] {
             ui.click("Name");
             ui.keys("Peg{Shift+Tab}");
         },
         [&] { return stored("A").name == "Peg"; }},
        {"left by a click on a box",
         [&] {
             ui.click("Name");
             ui.keys("Rod");
             ui.click("Since");
         },
         [&] { return stored("A").name == "Rod"; }},
        {"a tick", [&] { ui.click("In stock"); }, [&] { return !stored("A").stocked; }},
        {"left by a click on a tick",
         [&] {
             ui.click("Name");
             ui.keys("Cap");
             ui.click("In stock");
         },
         [&] { return stored("A").name == "Cap"; }},
        {"a cell", [&] { ui.grid().type(0, "Shelf", "U"); }, [&] { return stored("A").shelf == "U"; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        // Gives the cases a common start on a box that none of them changes.
        ui.click("Since");
        {
            // Held only to the end of this block, so the second try finds the row free.
            const Lock held = db.connect().lockRow(parts, stored("A").rowId);
            each.make();
            EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
            // An empty message text means that the user had already answered it, and the name
            // shown is the stored one, not the refused one.
            EXPECT_THAT(seen, ElementsAre("", stored("A").name));
            EXPECT_EQ(ui.focused(), "Price");
            // A cell whose change was refused must not stay open for editing after the focus has
            // gone to Price.
            EXPECT_FALSE(ui.grid().isOpen());
            EXPECT_FALSE(each.isStored());
        }
        seen.clear();
        each.make();
        EXPECT_EQ(ui.message().text, "");
        EXPECT_TRUE(each.isStored());
        // The step is for refusals alone and must not run when the change goes through.
        EXPECT_TRUE(seen.empty());
        // The stored change leaves the row locked by this window. Without the unlock, the next
        // case could not take its lock from the other connection.
        ui.run([&] { form.rows.unlock(); });
    }
}

TEST_F(FieldTest, OtherWorkstationsChangesShowWithoutDisturbingTyping)
{
    open([](PartsForm& form) {
        return Column{field(form.rows, &Part::name).named("Name"), field(form.rows, &Part::price).named("Price")};
    });
    // The change is made on another connection, and the poll brings it into the open window.
    db.connect().from(parts).update({{&Part::price, 8}});
    ui.poll();
    EXPECT_EQ(ui.text("Price"), "8.00");

    ui.keys("Pi");
    // The new code sorts before A and moves that row down by one while its name is half typed. The
    // last letter must still join "Pi" and be stored in A, not in the row that took its position.
    db.connect().insert(parts, {.code = "0"});
    ui.poll();
    ui.keys("n{Tab}");
    EXPECT_EQ(stored("A").name, "Pin");
}

TEST_F(FieldTest, ASettingIsBoundAsAColumnIs)
{
    // The 5 is the width: of "abcdefgh" the box takes five letters.
    const Setting<std::string> motto{"parts.motto", {}, 5};
    const Setting<Decimal> markup{"parts.markup", 1.5_d};
    // The rule sees the text after it has been put into capitals, so a small x is caught as well.
    const auto noX = [](Value& typed) { return !contains(typed.text(), "X"); };
    open([&](PartsForm&) {
        return Fields{{"Motto", field(db, motto).upperCase().accept(noX)}, {"Markup", field(db, markup)}};
    });
    // Its width and kind come with it, and its fallback shows until it is set.
    EXPECT_EQ(ui.text("Markup"), "1.50");
    ui.type("Motto", "abcdefgh");
    EXPECT_EQ(db.get(motto), "ABCDE");
    // The third decimal is not taken, and nothing is rounded up to 2.26.
    ui.type("Markup", "2.255");
    EXPECT_EQ(db.get(markup), 2.25_d);

    // A refusal stores nothing and keeps the user in the box.
    ui.type("Motto", "xyz");
    EXPECT_EQ(db.get(motto), "ABCDE");
    EXPECT_EQ(ui.focused(), "Motto");

    // Another workstation's change shows after the next action.
    db.connect().set(markup, 3);
    // "ok" replaces the refused text, and leaving the box is the action after which Markup shows
    // the other connection's 3.
    ui.type("Motto", "ok");
    EXPECT_EQ(db.get(motto), "OK");
    EXPECT_EQ(ui.text("Markup"), "3.00");
}

} // namespace
} // namespace talvs::forms_test
