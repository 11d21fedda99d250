/*
 * Tests what screens have in common: being opened by key or by name, returning a result, guarding
 * actions by a right, and sending reports to their destination. Two small screens are defined for
 * this, one that returns a number and one that counts how often its action ran. The later tests
 * use real screens and check what they store or answer.
 */
#include "data/code_tables.h"
#include "data/skills.h"
#include "platform/printing/layout/library.h"
#include "shell/main/screens.h"
#include "shell/screen.h"
#include "shell/screens/shell.h"
#include "support/office.h"

namespace talvs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr ScreenKey<int, int> doubling{"doubling"};

// Shows that what is typed reaches the result: the field is bound to number, and result() doubles
// whatever number holds when it is asked.
struct Doubler : Screen {
    Doubler(Workstation& station, int given) : Screen(station, "Doubler"), number(given)
    {
        setContents(Column{Fields{{"Number", field(number)}}, Button{"Secret", [] {}}.needs(Right::Assets)});
    }
    int result() const { return number * 2; }

    int number;
};

/// One guarded action behind every kind of control that can start one.
struct Vault : Screen {
    explicit Vault(Workstation& station) : Screen(station, "Vault")
    {
        // One row is enough, but it is needed, because the tests click on cells of row 0.
        rows.assign({Refer{.name = "RADIO"}});
        const auto open = [this] { ++opened; };
        setContents(Column{
            Button{"&Open", open}.needs(Right::Assets).onRightClick("peek", open),
            Label{"Jump"}.onClick(open).needs(Right::Assets),
            Grid{rows,
                 {column("Name", &Refer::name).needs(Right::Assets).onDoubleClick(open).onRightClick("peek", open)}},
        });
    }

    Cursor<Refer> rows{*this};
    int opened = 0;
};

class Screens : public OfficeTest {
protected:
    // Registered under its key before any test runs, so it can be opened by key and by name.
    Screens() : OfficeTest(registerShellScreens) { registry.modeless<Doubler>(doubling); }
};

// Passing a function for the result is what blocks the caller. Without one, the same screen leaves
// its caller usable.
TEST_F(Screens, ACallerThatWaitsIsBlockedAndGetsTheResult)
{
    int answer = 0;
    Screen& caller = ui.open<Screen>(station, "Caller");
    run([&] { caller.open(doubling, 4, [&](int doubled) { answer = doubled; }); });
    EXPECT_TRUE(ui.isBlocked("Caller"));
    // Typing replaces the 4 that the screen was opened with, so the result is 21 doubled, 42.
    ui.keys("21");
    ui.close();
    EXPECT_EQ(answer, 42);

    run([&] { caller.open(doubling, 4); });
    EXPECT_FALSE(ui.isBlocked("Caller"));
}

TEST_F(Screens, OpenByNameWithDefaultArgumentsOrSayThatTheyAreMissing)
{
    // The name is found although it is written in capitals, and the missing number falls back to
    // 0.
    run([this] { station.open({"DOUBLING"}); });
    EXPECT_EQ(ui.text("Number"), "0");
    revoke(Right::Assets);
    ui.click("Secret");
    expectNoAccess();
    run([this] { station.open({"w2upload"}); });
    EXPECT_THAT(ui.answer(), HasSubstr("not available"));
    // The key is already taken by the fixture's registration, so a second one throws.
    EXPECT_THROW(registry.modal<Doubler>(doubling), Error);
}

// For each way the right is first taken away, when the count must stand still, and then given
// back, when it must rise by exactly one. A control that started its action twice would fail as
// well.
TEST_F(Screens, AGuardedActionIsRefusedHoweverItIsStarted)
{
    const Vault& vault = ui.open<Vault>(station);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"click", [&] { ui.click("Open"); }},
        {"right click", [&] { ui.rightClick("Open"); }},
        {"access key", [&] { ui.keys("{Alt+O}"); }},
        {"a label's click", [&] { ui.click("Jump"); }},
        {"double click on a cell", [&] { ui.grid().doubleClick(0, "Name"); }},
        {"right click on a cell", [&] { ui.grid().rightClick(0, "Name"); }},
        {"menu key on a cell",
         [&] {
             // The menu key acts on the current cell, so the cell is clicked first.
             ui.grid().click(0, "Name");
             ui.keys("{Menu}");
         }},
    };
    // Runs on through the whole loop, since the same vault stays open and its count is not reset.
    int expected = 0;
    for (const auto& [way, start] : ways) {
        SCOPED_TRACE(way);
        revoke(Right::Assets);
        start();
        expectNoAccess();
        EXPECT_EQ(vault.opened, expected);
        grant(Right::Assets);
        start();
        EXPECT_EQ(vault.opened, ++expected);
    }
}

TEST_F(Screens, ThePrintDialogDecidesWhereAReportGoes)
{
    saveCompanyLayout(db.directory(), "codes", "title = \"Codes\"\ncolumns = [[\"Name\", \"name\"]]");
    PrintOutcome outcome;
    // Returns while the dialog is still open; the outcome is assigned once a button has been
    // pressed or the dialog closed.
    const auto print = [&] { run([&] { outcome = station.print(Report{"codes", Refer{.name = "RADIO"}}); }); };

    print();
    ui.picture("to_print");
    // Closing the dialog shows the report on screen, unlike Cancel and Escape below, which print
    // nothing.
    ui.close();
    EXPECT_EQ(outcome.printed, Printed::OnScreen);
    EXPECT_THAT(printed.last().text,
                testing::AllOf(HasSubstr(companyName), HasSubstr("03/11/2026"), HasSubstr("RADIO")));

    print();
    ui.click("Set Printer");
    // Setting the printer leaves the dialog open, so a destination can still be chosen.
    EXPECT_EQ(printed.printersChosen(), 1);
    ui.click("Printer");
    EXPECT_TRUE(outcome.onPaper());
    EXPECT_TRUE(station.printTarget.isPrinter());

    // The file's name is laid ready beforehand, as the question for it comes up during the click.
    printed.answerFile(documents / "codes.txt");
    print();
    ui.click("Send To File");
    EXPECT_EQ(outcome.printed, Printed::ToFile);

    // Empties the record of earlier reports, so that anything found at the end must come from the
    // two cancelled ones.
    printed.clear();
    print();
    ui.click("Cancel");
    print();
    ui.keys("{Esc}");
    EXPECT_FALSE(outcome.happened());
    EXPECT_TRUE(printed.all().empty());
}

TEST_F(Screens, TheLinkEditorWritesOnlyOnUpdateAndKeepsTheRowsThatStay)
{
    db.from(addskill).remove();
    for (const char* name : {"NOTARY", "FORKLIFT"})
        add(addskill, {.sname = name});
    // A skill the employee holds but the code table no longer lists. Its date shows at the end
    // whether the row was kept or deleted and written anew.
    const Pradskl kept = add(pradskl, {.emp_number = "1", .sname = "RETIRED CODE", .date = today});

    open(screens::mover_update, {"1"});
    ui.click("Add All");
    ui.picture("mover_update");
    // Add All has changed the dialog alone; the table still holds the one old row until Update
    // Data.
    EXPECT_EQ(db.from(pradskl).count(), 1);
    ui.click("Update Data");
    EXPECT_THAT(valuesOf(pradskl, &Pradskl::sname), ElementsAre("RETIRED CODE", "FORKLIFT", "NOTARY"));
    EXPECT_EQ(stored(pradskl, kept).date, today);
}

// BOSS, BEA is on the staff cycle and is left out, so two employees give a list of one.
TEST_F(Screens, ThePlainListsAnswerWithNumberAndName)
{
    addEmployee("300000001", "YOUNG, AMY");
    addEmployee("300000002", "BOSS, BEA", [](Premploy& e) { e.pcycle = staffCycle; });
    Pick picked;
    run([&] { picked = station.call(screens::inqempl); });
    EXPECT_EQ(ui.grid().count(), 1);
    ui.pick("YOUNG, AMY");
    EXPECT_EQ(picked->number, "300000001");

    run([&] { picked = station.call(screens::gettypes, "1"); });
    ui.picture("gettypes");
    ui.click("INDUSTRIAL");
    // The row is clicked by its caption in capitals, while the answer carries the type's number
    // and its name as Industrial.
    EXPECT_EQ(picked, (Picked{"2", "Industrial"}));
}

} // namespace
} // namespace talvs
