/*
 * Works grids by key and mouse and checks the cells shown, the current row of the cursor and what
 * is stored against each other. In an editable grid typing opens a cell; leaving it runs the
 * accept rule, stores the value and then moves on, while a refusal keeps the cell open. Since the
 * rows are sorted, storing a key may move a row, so row numbers in a test hold for the order at
 * that moment. The noted words show which rules and actions ran and in what sequence.
 */
#include "platform/forms/fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <thread>

namespace talvs::forms_test {
namespace {

class GridTest : public FormsTest {
protected:
    static GridColumns plainColumns()
    {
        return {column("Code", &Part::code).upperCase(), column("Name", &Part::name), column("Price", &Part::price)};
    }

    PartsForm& openEditable(const GridColumns& columns = plainColumns())
    {
        // Holding columns by reference works even for a temporary, because the contents are built
        // while the form is constructed.
        return open([&](PartsForm& form) {
            return Column{Grid{form.rows, columns}.editable(), Row{Button{"Go", note("go")}}};
        });
    }
};

TEST_F(GridTest, ShowsEachKindOfColumn)
{
    open([&](PartsForm& form) {
        const auto dear = [](const Part& part) { return part.price > 100 ? Tone::Alert : Tone::Normal; };
        return Column{Grid{form.rows,
                           {column("In", &Part::stocked).editable(), buttonColumn("", "Print", note("print")),
                            column("Code", &Part::code).wash([](const Part& part) {
                                return part.stocked ? Tone::Good : Tone::Normal;
                            }),
                            column("Name", &Part::name).bold([](const Part& part) { return part.price > 100; }),
                            column("Price", &Part::price),
                            column("Dozen", [](const Part& part) { return part.price * 12; }).dollars(),
                            column("Since", &Part::since),
                            column("Shelf", &Part::shelf).choices({{"U", "Upper"}, {"L", "Lower"}}),
                            column("Hidden", &Part::notes).visibleIf([] { return false; })}}
                          .rowTone(dear),
                      Row{Navigator{form.rows}, SortBar{form.rows}, Stretch{}, CloseButton{}}};
    });
    // Dozen is worked out per row: 0.25 * 12 shows as $3.00 and 1250.5 * 12 as $15,006.00. Washer
    // has no date and Nut no shelf, so those cells are empty, and Hidden gives no column at all.
    EXPECT_THAT(ui.grid().rows(),
                ElementsAre(Texts{"Yes", "Print", "A", "Washer", "0.25", "$3.00", "", "Lower"},
                            Texts{"No", "Print", "B", "Bolt", "1,250.50", "$15,006.00", "01/15/2026", "Upper"},
                            Texts{"No", "Print", "C", "Nut", "3.00", "$36.00", "12/01/2025", ""}));
    EXPECT_EQ(ui.grid().tone(1, "Name"), "Alert");
    EXPECT_EQ(ui.grid().wash(0, "Code"), "Good");
    EXPECT_EQ(ui.grid().wash(0, "Name"), "Normal");
    EXPECT_TRUE(ui.grid().isBold(1, "Name"));
    EXPECT_FALSE(ui.grid().isBold(0, "Name"));
    EXPECT_FALSE(ui.grid().isBold(1, "Price"));
    EXPECT_FALSE(ui.grid().isFixedPitch(0, "Name"));
    EXPECT_FALSE(ui.window()->findChild<QTableView*>()->horizontalScrollBar()->isVisible());
    ui.picture("kit-grid");
}

// Fixed-width lines keep their columns one under another, also in the open cell and in bold.
TEST_F(GridTest, AFixedPitchColumnDrawsEveryLetterAsWide)
{
    openEditable({column("Code", &Part::code),
                  column("Name", &Part::name).fixedPitch().bold([](const Part& part) { return part.price > 100; })});
    EXPECT_TRUE(ui.grid().isFixedPitch(0, "Name"));
    EXPECT_TRUE(ui.grid().isFixedPitch(1, "Name"));
    EXPECT_TRUE(ui.grid().isBold(1, "Name"));
    EXPECT_FALSE(ui.grid().isFixedPitch(0, "Code"));
    ui.grid().click(0, "Name");
    ui.keys("{F2}");
    ASSERT_TRUE(ui.grid().isOpen());
    const QFontMetrics open(QApplication::focusWidget()->font());
    EXPECT_EQ(open.horizontalAdvance("iiiiiiii"), open.horizontalAdvance("WWWWWWWW"));
}

TEST_F(GridTest, HighlightAndCursorFollowEachOther)
{
    PartsForm& form = open([](PartsForm& form) {
        return Column{Grid{form.rows, plainColumns()}, Navigator{form.rows}};
    });
    ui.grid().click(2);
    EXPECT_EQ(form.rows->code, "C");
    ui.keys("{Up}");
    EXPECT_EQ(form.rows->code, "B");
    ui.click("First");
    EXPECT_EQ(ui.grid().current(), 0);

    ui.run([&] { form.rows.leaveRow(); });
    EXPECT_EQ(ui.grid().current(), -1);
    ui.keys("{Down}");
    EXPECT_EQ(form.rows->code, "A");
}

TEST_F(GridTest, RowsAreKeyedWithoutTheMouse)
{
    openEditable({column("Code", &Part::code).readOnly(), column("Name", &Part::name), column("Price", &Part::price)});
    // Code is read-only, so typing starts in Washer's Name. Enter goes to Price, where the x is
    // dropped and 1x.5 becomes 1.50; Tab goes on to Bolt's Name, and F2 opens it with its text
    // kept, so s makes Bolts.
    ui.keys("Spring{Enter}1x.5{Tab}{F2}s");
    ui.picture("kit-grid-editing");
    // Down stores Bolts and goes to Nut. Escape gives up "wrong", and Tab then leads to Price for
    // the 9.
    ui.keys("{Down}wrong{Escape}{Tab}9{Enter}");
    EXPECT_THAT(ui.grid().rows(),
                ElementsAre(Texts{"A", "Spring", "1.50"}, Texts{"B", "Bolts", "1,250.50"}, Texts{"C", "Nut", "9.00"}));
    EXPECT_EQ(stored("C").price, 9);

    ui.keys("{Shift+Tab}");
    EXPECT_EQ(ui.grid().currentColumn(), "Name");
    ui.keys("{Tab}{Tab}");
    EXPECT_EQ(ui.focused(), "Go");
}

TEST_F(GridTest, ReadOnlyGridFindsByTypingAndLetsTabLeave)
{
    open([&](PartsForm& form) { return Column{Grid{form.rows, plainColumns()}, Button{"Go", note("go")}}; });
    ui.keys("nu");
    EXPECT_EQ(ui.grid().current(), 2);
    EXPECT_FALSE(ui.grid().isOpen());
    ui.keys("{Tab}");
    EXPECT_EQ(ui.focused(), "Go");
}

TEST_F(GridTest, PauseLongerThanTheTypingSpeedStartsANewSearch)
{
    // The interval belongs to the whole application, so it is put back at the end for the tests
    // that follow.
    const int typingSpeed = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(500);
    open([&](PartsForm& form) { return Grid{form.rows, plainColumns()}; });
    // Washer, Bolt, Nut: "wb" begins no name, so the highlight stays on Washer; "b" alone finds Bolt.
    for (const auto& [pause, row] : {std::pair{0, 0}, {800, 1}}) {
        ui.grid().click(0);
        ui.keys("w");
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        ui.keys("b");
        EXPECT_EQ(ui.grid().current(), row);
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
    }
    QApplication::setKeyboardInputInterval(typingSpeed);
}

TEST_F(GridTest, RulesRunInOrderAndBeforeAButton)
{
    // The comma runs the note at once, then writes the upper-cased name back through the
    // reference; the stored PIN shows that the rule may alter what is typed.
    openEditable({column("Name", &Part::name)
                      .accept([&](Value& name) { return note("accept")(), name = upper(name.text()), true; })
                      .onEnter(note("enter"))
                      .onChange(note("change"))
                      .onLeave(note("leave")),
                  column("Price", &Part::price)});
    ui.keys("pin");
    ui.click("Go");
    EXPECT_THAT(noted(), ElementsAre("enter", "accept", "change", "leave", "go"));
    EXPECT_EQ(stored("A").name, "PIN");

    // Entered and left without typing: accept runs all the same, change does not.
    ui.grid().click(0, "Name");
    ui.grid().click(0, "Price");
    EXPECT_THAT(noted(), ElementsAre("enter", "accept", "leave"));
}

TEST_F(GridTest, RefusedKeyEmptiesTheCellButNotTheRow)
{
    // Sees the text after upperCase, so a typed b is refused as B. Emptying code here empties the
    // cell on the screen, while the row keeps its A.
    const auto unique = [](Value& code) {
        if (code != "B")
            return true;
        complain("Taken");
        code = "";
        return false;
    };
    openEditable({column("Code", &Part::code).upperCase().accept(unique), column("Name", &Part::name)});
    ui.grid().type(0, "Code", "b");
    EXPECT_EQ(ui.answer(), "Taken");
    EXPECT_TRUE(ui.grid().isOpen());
    EXPECT_EQ(ui.grid().cell(0, "Code"), "");

    ui.keys("{Tab}");
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("A", "B", "C"));

    ui.grid().type(0, "Code", "");
    EXPECT_EQ(stored("").name, "Washer") << "a value cleared by hand is stored";
}

TEST_F(GridTest, BadDateKeepsTheCellOpenAgainstButtonAndCloseBox)
{
    openEditable({column("Since", &Part::since)});
    ui.keys("13/45/2026");
    // Go is not run, because the cell cannot be left; the close box meets the same refusal, so
    // there is a second message to answer.
    ui.click("Go");
    EXPECT_THAT(ui.answer(), HasSubstr("is not a date"));
    ui.close();
    ui.answer();
    EXPECT_THAT(noted(), ElementsAre());
    EXPECT_EQ(ui.grid().cell(0, "Since"), "13/45/2026");

    // Six digits are read as month, day and two-digit year: 020326 is February 3, 2026.
    ui.keys("{Ctrl+A}020326");
    ui.close();
    EXPECT_EQ(ui.title(), "");
    EXPECT_EQ(stored("A").since, Date(2026, 2, 3));
}

TEST_F(GridTest, EditingTheSortKeyKeepsTheRowAndTheRowClicked)
{
    PartsForm& form = openEditable();
    // A becomes Z and sorts last, so Washer moves from row 0 to row 2, and the highlight goes with
    // it.
    ui.keys("z{Tab}");
    EXPECT_EQ(ui.grid().current(), 2);
    EXPECT_EQ(form.rows->name, "Washer");

    ui.grid().click(2, "Code");
    ui.keys("a");
    // The click is aimed at Bolt in row 0. Leaving the cell stores A, which puts Washer back on
    // top and Bolt in row 1; the cursor must follow the part clicked, not the row number.
    ui.grid().click(0, "Name");
    EXPECT_EQ(form.rows->name, "Bolt");
}

TEST_F(GridTest, LeaveRuleMaySendTheCursorToAnotherCell)
{
    CellHandle price;
    openEditable({column("Code", &Part::code).onLeave([&] { price.focus(); }), column("Name", &Part::name),
                  column("Price", &Part::price).as(price)});
    ui.keys("{Enter}7{Enter}");
    EXPECT_EQ(stored("A").price, 7);
    // The leave rule refers to the local price, so the window is closed before that goes out of
    // scope.
    ui.close();
}

TEST_F(GridTest, EnterReachesCellsAndRowsThatARuleHasJustOpened)
{
    open([](PartsForm& form) {
        return Grid{form.rows,
                    {column("Name", &Part::name), column("Price", &Part::price)
                                                      .editableIf([](const Part& part) { return part.name == "Dear"; })
                                                      .onLeave([&form] { form.rows.append({.code = "D"}); })}}
            .editable();
    });
    // Storing Dear makes Price editable just as Enter looks for the next cell. Leaving Price
    // appends D, and Enter goes on into that new row, where New is typed as its name.
    ui.keys("Dear{Enter}99{Enter}New{Enter}");
    EXPECT_EQ(stored("A").price, 99);
    EXPECT_EQ(stored("D").name, "New");
}

TEST_F(GridTest, TicksListsMemosAndComputedCellsAreEdited)
{
    open([&](PartsForm& form) {
        const auto setDozen = [&form](const Value& dozen) { form.rows.set(&Part::price, dozen.number() / 12); };
        return Grid{form.rows,
                    {column("In", &Part::stocked).editable().onChange(note("ticked")),
                     column("Shelf", &Part::shelf).choices({{"U", "Upper"}, {"L", "Lower"}}),
                     column("Notes", &Part::notes).lines(2),
                     column(
                         "Dozen", [](const Part& part) { return part.price * 12; }, setDozen)}}
            .editableIf([](const Part& part) { return !part.stocked; });
    });
    // Washer is stocked, which locks its other cells; In has its own editable() and can still be
    // ticked off, and that unlocks the row.
    EXPECT_FALSE(ui.grid().isEditable(0, "Notes"));
    ui.grid().click(0, "In");
    EXPECT_THAT(noted(), ElementsAre("ticked"));

    ui.grid().type(0, "Shelf", "Upper");
    EXPECT_EQ(ui.grid().currentColumn(), "Notes");
    // The line break stays within the memo, and Enter leaves it for Dozen, where 24 is stored as a
    // price of 24 / 12 = 2.
    ui.keys("Two\nlines{Enter}24{Enter}");
    ui.picture("kit-grid-cells");
    const Part part = stored("A");
    EXPECT_EQ(std::tie(part.stocked, part.shelf, part.notes, part.price), std::tuple(false, "U", "Two\nlines", 2));
}

TEST_F(GridTest, ActionsRunOnTheRowUnderTheMouseOrTheKeys)
{
    open([&](PartsForm& form) {
        // Adds the code of the current row at the time it runs, so the log shows that the cursor
        // had moved before the action. The word is copied, as say() has returned by then.
        const auto say = [&](const std::string& word) { return [&, word] { log.push_back(word + form.rows->code); }; };
        return Grid{form.rows,
                    {column("Code", &Part::code).onRightClick("Mark", say("mark")), column("Name", &Part::name),
                     column("Price", &Part::price).onClick(say("price")).needs(PartsForm::withheld),
                     buttonColumn("", "Print", say("print")).enabledIf([](const Part& part) { return !part.stocked; })}}
            .onDoubleClick(say("open"))
            .onRightClick("Other", say("other"));
    });
    ui.grid().doubleClick(1, "Name");
    ui.keys("{Down}{Enter}{Menu}");
    ui.grid().rightClick(0, "Code");
    // Washer is stocked, so its Print button is off and adds nothing. The double click on Bolt's
    // prints once and does not open the row.
    ui.grid().click(0, "Print");
    ui.grid().doubleClick(1, "Print");
    EXPECT_THAT(noted(), ElementsAre("openB", "openC", "otherC", "markA", "printB"));

    ui.grid().click(2, "Price");
    EXPECT_EQ(ui.answer(), "Not allowed");
    EXPECT_THAT(noted(), ElementsAre());
}

TEST_F(GridTest, AClickOnTheRowThatTheLowerEdgeCutsStaysOnItAsItScrollsIntoSight)
{
    // Thirty more parts, P10 to P39, sort after A, B and C, so P14 lies in row 7, the eighth.
    for (int number = 10; number < 40; ++number)
        db.insert(parts, {.code = "P" + std::to_string(number), .name = "NAME " + std::to_string(number)});
    open([&](PartsForm& form) {
        const auto say = [&](const std::string& word) { return [&, word] { log.push_back(word + form.rows->name); }; };
        return Grid{form.rows, plainColumns()}.rows(7).onClick(say("click ")).onDoubleClick(say("open "));
    });
    // The grid shows seven rows and half of the eighth.
    auto* view = ui.window()->findChild<QTableView*>();
    ui.run([view] {
        view->setFixedHeight(view->horizontalHeader()->height() + 2 * view->frameWidth() + view->rowHeight(0) * 15 / 2);
    });
    const auto cutRow = [&] {
        const int row = ui.grid().cutByLowerEdge();
        EXPECT_GE(row, 0);
        return row;
    };

    const int cut = cutRow();
    // Scrolling the cut row into sight must not slip another row under the mouse: both words name
    // NAME 14. Row 8 is then the one cut.
    ui.grid().clickAsItLies(cut, "Name", 2);
    EXPECT_THAT(noted(), ElementsAre("click NAME 14", "open NAME 14"));
    EXPECT_EQ(ui.grid().current(), cut);
    EXPECT_EQ(cutRow(), cut + 1);
    ui.grid().clickAsItLies(cut + 1, "Name");
    EXPECT_THAT(noted(), ElementsAre("click NAME 15"));
    EXPECT_EQ(ui.grid().current(), cut + 1);
}

TEST_F(GridTest, TheGridsOwnRightClickAnswersWhereThereIsNoRow)
{
    PartsForm* shown = nullptr;
    open([&](PartsForm& form) {
        shown = &form;
        return Grid{form.rows, {column("Code", &Part::code).onRightClick("Mark", [&] { log.push_back("mark"); })}}
            .named("Parts")
            .rightClickAnywhere()
            .onRightClick("Add", [&] { log.push_back("add"); });
    });
    ui.run([&] { shown->rows.restrict(col(&Part::code) == "none"); });
    ui.rightClick("Parts");
    ui.keys("{Menu}");
    EXPECT_THAT(noted(), ElementsAre("add", "add"));
}

TEST_F(GridTest, HeadingsSortAndKeepTheCurrentRow)
{
    PartsForm& form = openEditable({column("Code", &Part::code).unsorted(), column("Name", &Part::name),
                                    column("Price", &Part::price).sortedBy({descending(&Part::price)})});
    ui.grid().clickHeader("Name");
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("Bolt", "Nut", "Washer"));
    EXPECT_EQ(form.rows->code, "A");
    EXPECT_EQ(ui.grid().current(), 2);
    ui.grid().clickHeader("Code");
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("B", "C", "A"));
    // Washer's price becomes 5000, so the descending order is 5000, 1250.50, 3.
    ui.grid().type(2, "Price", "5000");
    ui.grid().clickHeader("Price");
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("A", "B", "C"));
}

TEST_F(GridTest, OpenCellHoldsItsRowAndSurvivesOtherWorkstationsChanges)
{
    const Database other = db.connect();
    openEditable();
    ui.grid().click(1, "Name");
    ui.keys("Scr");
    // Typing has locked the row for this window, so the other connection is turned away.
    EXPECT_THROW(other.lockRow(parts, stored("B").rowId).release(), InUse);

    other.insert(parts, {.code = "0"});
    ui.poll();
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("0", "A", "B", "C"));
    // Continues the same cell after the new part moved its row down by one: Scr and ew make Screw.
    // Down stores it and lets the lock go.
    ui.keys("ew{Down}");
    EXPECT_EQ(stored("B").name, "Screw");
    EXPECT_NO_THROW(other.lockRow(parts, stored("B").rowId).release());
}

TEST_F(GridTest, RowHeldElsewhereIsRefusedWhenTheCellIsLeftAndKeepsTheTyping)
{
    Lock held = db.connect().lockRow(parts, stored("A").rowId);
    openEditable();
    // The row is locked by the other connection, but nothing is said until Tab tries to store the
    // X.
    ui.keys("x");
    EXPECT_EQ(ui.message().text, "");
    ui.keys("{Tab}");
    EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
    EXPECT_TRUE(ui.grid().isOpen());
    EXPECT_EQ(ui.grid().cell(0, "Code"), "X");
    EXPECT_EQ(ui.grid().currentColumn(), "Code");
    held.release();
    ui.keys("{Tab}");
    EXPECT_THAT(ui.grid().column("Code"), ElementsAre("B", "C", "X"));
    EXPECT_EQ(ui.grid().currentColumn(), "Name");
    EXPECT_EQ(stored("X").name, "Washer");
}

TEST_F(GridTest, ReadsOnlyTheRowsInSightAndOpensOnTheCurrentOne)
{
    std::vector<Part> many(5'000);
    for (int i = 0; i < std::ssize(many); ++i)
        many[i].code = "P" + zeroFilled(i, 4);
    db.insertAll(parts, many);
    std::set<std::string> read;
    open([&](PartsForm& form) {
        // Moves the cursor before the grid exists, so the grid has to open scrolled to P4000.
        form.rows.find(col(&Part::code) == "P4000");
        // Each code the column is asked for lands in read, so its size tells how many of the 5,003
        // rows were read.
        return Grid{form.rows, {column("Code", [&](const Part& part) { return *read.insert(part.code).first; })}};
    });
    const QTableView* view = ui.window()->findChild<QTableView*>();
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
    EXPECT_LT(read.size(), 200U);
    ui.keys("{End}");
    EXPECT_EQ(ui.grid().current(), 5'002);
    // The column writes into the local set, so the window must go first.
    ui.close();
}

TEST_F(GridTest, ShowsARunTimeTypeAndOutlivesItsCursor)
{
    const auto type = RecordType::make({{"who", Kind::Text, 10}, {"hours", Kind::Number, 5, 2}});
    // Kept outside the form, so that the test can destroy the cursor while the grid over it is
    // still shown.
    std::optional<AnyCursor> rows;
    PartsForm& form = open([&](PartsForm& form) { return Grid{rows.emplace(form, *type)}.editable(); });
    ui.picture("kit-grid-empty");
    ui.run([&] { rows->appendBlank(); });
    ui.grid().type(0, "hours", "7.5");
    EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"", "7.50"}));

    ui.run([&] { rows.reset(), form.refresh(); });
    // With the cursor gone these keys have no row to work on, and the grid must take them quietly
    // and count no rows.
    ui.keys("x{Down}{Enter}{Tab}");
    EXPECT_EQ(ui.grid().count(), 0);
}

} // namespace
} // namespace talvs::forms_test
