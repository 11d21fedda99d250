/*
 * Checks that what is typed, added or deleted in the calendar's appointment and task grids reaches
 * the database, and that time checks, row locks and printouts work. Tests seed rows with the
 * CalendarOffice helpers, open the calendar, act through the ui driver, and then compare the grids
 * with the tables read directly. Two staffers appear: TES, whose page opens first, and MAR. Where
 * both halves of the page have a button of the same name, the plain name means the appointments'
 * one and an index of 2 the tasks' one.
 */
#include "calendar_office.h"
#include "callbacks/tables.h"

#include <QApplication>
#include <QClipboard>

// The page "Appointments": the chosen day's appointments, the staffer's tasks, and their listings.
namespace talvs::callbacks {
namespace {

class Appointments : public CalendarOffice {
protected:
    GridDriver appointments() { return ui.grid("Appointment list"); }
    GridDriver tasks() { return ui.grid("Task list"); }
    // Reads the table and not the grid, so it shows what was really saved; index 0 is the first
    // row in the diary's order.
    std::vector<Apptstaf> stored() const { return db.from(apptstaf).orderBy(appointmentOrder()).all(); }
    // Answers the message as well as checking it, so that the next step does not meet it still
    // open.
    void expectError(const std::string& text)
    {
        const Message shown = ui.message();
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.title, "Error");
        EXPECT_EQ(shown.icon, Icon::Stop);
        ui.answer();
    }
};

TEST_F(Appointments, ARightClickAddsOneThatIsStoredAtOnceAndTheCellsCheckTheirTimes)
{
    openCalendar();
    ui.rightClick("Appointment list");
    const Message question = ui.message();
    EXPECT_EQ(question.text, "Do you want to add a new appointment?");
    EXPECT_EQ(question.title, "Attention");
    EXPECT_EQ(question.icon, Icon::Question);
    ui.answer("Cancel");
    EXPECT_THAT(stored(), IsEmpty());

    ui.rightClick("Appointment list");
    ui.answer("OK");
    // Asserted, because the lines below index the first row.
    ASSERT_EQ(stored().size(), 1U);
    EXPECT_EQ(stored()[0].date, today);
    EXPECT_EQ(stored()[0].intial, "TES");

    // These stand for 00:30, 25:00 and 10:60: a zero hour with minutes, an hour above 24 and a
    // minute above 59. The cursor must stay in the cell after each.
    for (const char* refused : {"0030", "2500", "1060"}) {
        appointments().type(0, "Start", refused);
        expectError("Invalid time format");
        EXPECT_EQ(appointments().currentColumn(), "Start") << refused;
    }
    appointments().type(0, "Start", "0905");
    EXPECT_EQ(stored()[0].starthr, "09:05");
    appointments().type(0, "AP", "x");
    expectError("Must be either Blank, A or P");
    appointments().type(0, "AP", "a");
    // 0000 is accepted for the end, although 0030 was refused for the start. 2400 is kept as 24:00
    // and not turned into 00:00.
    appointments().type(0, "End", "0000");
    appointments().type(0, "Comment", "Interview a forklift driver");
    EXPECT_EQ(stored()[0].ampm, "A");
    EXPECT_EQ(stored()[0].endhr, "00:00");
    appointments().type(0, "End", "2400");
    EXPECT_EQ(stored()[0].endhr, "24:00");
    EXPECT_EQ(map().colourOf(cellOf(today)), map_colour::chosen);
    // Today gives up the chosen colour and takes the marked one, because the new appointment lies
    // on it. The grid follows to tomorrow, which has none.
    clickDay(today + 1);
    EXPECT_EQ(map().colourOf(cellOf(today)), map_colour::marked);
    EXPECT_EQ(appointments().count(), 0);
}

TEST_F(Appointments, TimesAreReadFromWhatWasTypedInTheirPlaces)
{
    appointment(today, "TES", "11:11", "A", "Interview");
    openCalendar();
    struct Case {
        const char* cell;
        const char* typed;
        bool pasted;
        const char* stored; // nothing when the time is refused
    };
    // Hour and minute are read from their own places and padded with a zero: "9 5 " gives 09:05,
    // "5 :3 " gives 05:03, and "9" alone gives 09:00. For the end, a zero hour passes with zero
    // minutes (0:0) but not with others (0:30).
    const std::vector<Case> cases = {
        {"Start", "9 5 ", false, "09:05"},  {"Start", "9 :5 ", false, "09:05"}, {"Start", "9:5", false, "09:05"},
        {"Start", "9:05", false, "09:05"},  {"Start", "9:05", true, "09:05"},   {"Start", "0905", false, "09:05"},
        {"Start", "09:5", false, "09:05"},  {"Start", "9", false, "09:00"},     {"Start", "12:30", true, "12:30"},
        {"Start", "0030", false, nullptr},  {"Start", "0:30", false, nullptr},  {"Start", "25:00", false, nullptr},
        {"Start", "10:60", false, nullptr}, {"End", "5 :3 ", false, "05:03"},   {"End", "5:30", false, "05:30"},
        {"End", "0:30", false, nullptr},    {"End", "0:0", false, "00:00"},     {"End", "24:00", true, "24:00"},
    };
    const auto storedIn = [this](const std::string& cell) {
        const Apptstaf row = stored().at(0);
        return cell == "Start" ? row.starthr : row.endhr;
    };
    for (const Case& each : cases) {
        const std::string what = std::string(each.cell) + " \"" + each.typed + (each.pasted ? "\" pasted" : "\"");
        // Puts the cell back to 11:11 first. Neighbouring cases expect the same 09:05, so a value
        // left by the case before could otherwise pass for a result.
        appointments().type(0, each.cell, "1111");
        ASSERT_EQ(storedIn(each.cell), "11:11") << what;
        if (each.pasted) {
            // The click may already open the editor, so F2 is pressed only when it has not. Ctrl+A
            // makes the paste replace the old time, and Tab leaves the cell, which is when the
            // time is checked.
            appointments().click(0, each.cell);
            if (!appointments().isOpen())
                ui.keys("{F2}");
            QApplication::clipboard()->setText(QString::fromUtf8(each.typed));
            ui.keys("{Ctrl+A}{Ctrl+V}{Tab}");
        } else {
            appointments().type(0, each.cell, each.typed);
        }
        if (each.stored) {
            EXPECT_EQ(ui.message().text, "") << what;
            EXPECT_EQ(storedIn(each.cell), each.stored) << what;
            EXPECT_EQ(appointments().cell(0, each.cell), each.stored) << what;
        } else {
            expectError("Invalid time format");
            EXPECT_EQ(appointments().currentColumn(), each.cell) << what;
            // A refused time leaves the stored one as it was.
            EXPECT_EQ(storedIn(each.cell), "11:11") << what;
            appointments().type(0, each.cell, "1111"); // so that the next case may leave the cell
        }
    }
}

TEST_F(Appointments, AddTakesTheListsStafferAndDeleteAsksFirst)
{
    appointment(today, "MAR", "10:00", "A", "Staff meeting");
    openCalendar();
    EXPECT_EQ(appointments().count(), 0);
    ui.click("All");
    EXPECT_EQ(ui.title(), " -- Callback Calendar/Appointments");
    EXPECT_EQ(appointments().count(), 1);
    // Under All the page has no staffer of its own. Clicking a row puts that row's staffer into
    // the list, and the Add button then uses it.
    appointments().click(0, "Comment");
    EXPECT_EQ(ui.text("Staffer"), "MARY  MAR");
    ui.click("Add");
    ui.answer("OK");
    // A right click in the grid takes the page's own initials instead, which are blank under All;
    // hence the empty third value below.
    appointments().rightClick(0);
    ui.answer("OK");
    EXPECT_THAT(valuesOf(apptstaf, &Apptstaf::intial), ElementsAre("MAR", "MAR", ""));

    ui.choose("Staffer", "MARY  MAR");
    EXPECT_EQ(ui.title(), "MAR -- Callback Calendar/Appointments");
    EXPECT_EQ(ui.text("Initials"), "MAR");
    EXPECT_EQ(appointments().count(), 2);
    // Typed initials change the page but not the Staffer list, which still holds MARY. Add follows
    // the list, so the new row becomes MAR's third and stays out of the grid of TES.
    ui.type("Initials", "tes");
    EXPECT_EQ(ui.title(), "TES -- Callback Calendar/Appointments");
    EXPECT_EQ(appointments().count(), 0);
    ui.click("Add");
    ui.answer("OK");
    EXPECT_EQ(appointments().count(), 0); // MARY's, still shown in the list
    EXPECT_EQ(db.from(apptstaf).where(&Apptstaf::intial, "MAR").count(), 3);

    ui.choose("Staffer", "MARY  MAR");
    ui.click("Delete");
    EXPECT_EQ(ui.answer("Cancel"), "Do you want to delete this appointment?");
    EXPECT_EQ(appointments().count(), 3);
    ui.click("Delete");
    ui.answer("OK");
    EXPECT_EQ(appointments().count(), 2);
    // There were four rows and one was deleted: two of MAR's are left and the one without
    // initials.
    EXPECT_EQ(db.from(apptstaf).count(), 3);
}

TEST_F(Appointments, ARowThatAnotherWorkstationHoldsIsNotChanged)
{
    const Apptstaf held = appointment(today, "TES", "09:00", "A", "Interview");
    openCalendar();
    {
        // The lock lasts for this block only. Any message will do here; what counts is that the
        // row, read again afterwards, has its old comment.
        const Lock lock = db.lockRow(apptstaf, held.rowId);
        appointments().type(0, "Comment", "Moved to Friday");
        EXPECT_THAT(ui.answer(), Not(IsEmpty()));
    }
    EXPECT_EQ(db.reread(apptstaf, held.rowId)->comment, "Interview");
}

TEST_F(Appointments, TheTaskListHoldsEveryDateOfTheStaffer)
{
    add(taskstaf, {.date = today - 30, .intial = "TES", .comment = "Renew the lease"});
    add(taskstaf, {.date = today + 7, .intial = "TES", .comment = "Order toner", .done = true});
    add(taskstaf, {.date = today, .intial = "MAR", .comment = "Payroll"});
    openCalendar();
    EXPECT_EQ(tasks().column("Comment"), (Texts{"Renew the lease", "Order toner"}));
    // Tasks do not depend on the chosen day, so both stay listed. The day only gives a new task
    // its date.
    clickDay(today + 1);
    EXPECT_EQ(tasks().count(), 2);

    ui.click({"Add", 2});
    EXPECT_EQ(ui.answer("OK"), "Do you want to add a new task?");
    // The list runs by date: the new task, dated tomorrow, falls between the one of 30 days ago
    // and the one 7 days ahead. Moved to 20 days ahead, it goes last.
    EXPECT_EQ(tasks().column("Comment"), (Texts{"Renew the lease", "", "Order toner"}));
    EXPECT_EQ(tasks().cell(1, "Date"), (today + 1).text());
    tasks().rightClick(1, "Date");
    EXPECT_EQ(ui.title(), "Choose A Date");
    ui.type("Date", (today + 20).text());
    ui.close();
    EXPECT_EQ(tasks().cell(2, "Date"), (today + 20).text());

    ui.click("All");
    // Three tasks of TES and the one of MAR.
    EXPECT_EQ(tasks().count(), 4);
    ui.click({"Add", 2});
    ui.answer("OK");
    EXPECT_EQ(db.from(taskstaf).where(&Taskstaf::intial, "").count(), 1);
    tasks().click(0);
    ui.click({"Delete", 2});
    EXPECT_EQ(ui.answer("OK"), "Do you want to delete this task?");
    // Three seeded, two added and one deleted leave four.
    EXPECT_EQ(db.from(taskstaf).count(), 4);
}

TEST_F(Appointments, PrintsTheRangeAskedForInTheDiarysOrder)
{
    appointment({2021, 12, 1}, "TES", "01:00", "P", "Visit the plant");
    // 12:30 with the mark A is half past midnight, so it must print before 01:00 P, although its
    // digits are higher and it was added later.
    appointment({2021, 12, 1}, "TES", "12:30", "A", "Lunch with a client");
    appointment({2022, 1, 3}, "TES", "09:00", "A", "Quarter planning");
    appointment({2022, 1, 3}, "MAR", "09:00", "A", "Orientation");
    add(taskstaf, {.date = {2021, 12, 20}, .intial = "TES", .comment = "Year-end letters"});
    // Lies after the end of the range, so the task total below is 1.
    add(taskstaf, {.date = {2022, 3, 1}, .intial = "TES", .comment = "Later"});
    openCalendar({2021, 12, 1});
    ui.click("Print");
    EXPECT_EQ(ui.title(), "Choose A Date Range");
    ui.type("Start Date", "12/01/2021");
    ui.type("End Date", "01/31/2022");
    ui.click("OK");
    EXPECT_EQ(ui.title(), "Print Options");
    ui.click("Screen");
    const PrintCapture::Printout& listing = printed.of("apptstaf");
    EXPECT_THAT(listing.line("Staff member"), EndsWith("Staff member TES: appointments from 12/01/2021 to 01/31/2022"));
    EXPECT_THAT(listing.line("NORTH SIDE"), HasSubstr(companyName));
    const std::string& text = listing.text;
    EXPECT_LT(text.find("Lunch with a client"), text.find("Visit the plant"));
    EXPECT_LT(text.find("Visit the plant"), text.find("Quarter planning"));
    EXPECT_EQ(text.find("Orientation"), std::string::npos);
    EXPECT_EQ(listing.line("Lunch"), "TES 12:30 AM Lunch with a client");
    // Two in December and one in January. MAR's Orientation is within the dates but belongs to
    // another staffer.
    EXPECT_EQ(listing.line("Appointments:"), "Appointments: 3");
    ui.picture("showappt after printing");

    ui.click({"Print", 2});
    ui.type("Start Date", "12/01/2021");
    ui.type("End Date", "01/31/2022");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_EQ(printed.of("taskstaf").line("Year-end"), "12/20/2021 Year-end letters");
    EXPECT_EQ(printed.of("taskstaf").line("Tasks:"), "Tasks: 1, 0 done");

    ui.click("All");
    ui.rightClick("Print");
    ui.click("OK");
    // Cancelling after the range is accepted prints nothing, so the two printouts from above are
    // still the only ones.
    ui.click("Cancel");
    EXPECT_EQ(printed.all().size(), 2U);
}

} // namespace
} // namespace talvs::callbacks
