/*
 * Drives the window in which numbered lines of statements are typed and run one after the other
 * against the tables. The tests type lines, press the buttons and then read the result from the
 * variables' boxes, the grid, the printouts or the database. A sheet of lines can be saved to a
 * file and restored, and a query can be run from a file as well. What the window calls its data, a
 * table or a copy made by a select, is shared by the viewing and printing tools.
 */
#include "data/contacts.h"
#include "maintenance_test.h"
#include "platform/core/files.h"
#include "shell/home.h"

namespace talvs::maintenance {
namespace {

// The three contacts start without a time, so a time found later was written by a line of the
// test.
class RunProgram : public MaintenanceTest {
protected:
    RunProgram()
    {
        for (const char* number : {"100", "200", "300"})
            add(prcontac, {.emp_number = number, .con_date = Date(2025, 2, 1)});
    }
    void openWindow()
    {
        ui.menu({"Maintenance", "Run Alternate Program"});
        ASSERT_EQ(ui.title(), "Run Alternate Program");
    }
    void line(int number, const std::string& statement) { ui.type("Line " + std::to_string(number), statement); }
    // In the table's order, so the three values belong to the employees 100, 200 and 300.
    std::vector<std::string> times()
    {
        std::vector<std::string> values;
        for (const Prcontac& row : db.from(prcontac).all())
            values.push_back(row.con_time);
        return values;
    }
};

TEST_F(RunProgram, RunsTheLinesInTurnAndShowsTheVariablesThatTheyLeave)
{
    revoke(Right::RunAlternateProgram);
    ui.menu({"Maintenance", "Run Alternate Program"});
    expectNoAccess();
    grant(Right::RunAlternateProgram);
    openWindow();
    line(1, "use prcontac");
    line(3, "replace con_time with '08:00' for emp_number <> '200'");
    line(4, "var3 = 40 + 2");
    line(5, "str10 = 'done'");
    line(6, "yes0 = .t.");
    ui.picture("runprog");
    ui.click("Run it");
    EXPECT_THAT(times(), ElementsAre("08:00", "", "08:00"));
    EXPECT_EQ(ui.text("Var3"), "42");
    EXPECT_TRUE(ui.shows("Data: prcontac"));
    // The boxes are spread over two pages, so the page has to be changed before the text and
    // yes/no variables can be read.
    ui.page("Advance Function");
    EXPECT_EQ(ui.text("Str10"), "done");
    EXPECT_TRUE(ui.isTicked("Yes0"));
    ui.picture("runprog_advanced");

    ui.click("Clear");
    EXPECT_EQ(ui.text("Var3"), "0");
    ui.page("Code Window");
    EXPECT_EQ(ui.text("Line 1"), "");
    ui.close();
    openWindow();
    EXPECT_EQ(ui.text("Var3"), "0");
}

TEST_F(RunProgram, ARejectedLineIsLoggedAndEndsTheRun)
{
    // Tells the fixture that this test provokes an error on purpose.
    expectsErrors = true;
    openWindow();
    line(1, "use prcontac");
    line(2, "replace con_time with 1 +");
    line(3, "replace con_time with 'never'");
    ui.click("Run it");
    EXPECT_THAT(ui.answer(), HasSubstr("Line 2: A value is missing"));
    EXPECT_THAT(times(), testing::Each(""));
    // The error log is read from the workstation's home database, not from the one that holds the
    // contacts.
    const std::vector<Errorlog> logged = station.home.from(errorlog).all();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0].listing, HasSubstr("line 2: replace con_time with 1 +"));

    ui.page("Advance Function");
    ui.click("Error Log");
    EXPECT_EQ(ui.title(), "Talvs Mail Merge Data Viewer");
    ui.close();
}

TEST_F(RunProgram, ASavedSheetIsRestoredWithItsHiddenLineButNotItsNumbers)
{
    const auto file = homeFolder.path() / "contacts.cpg";
    openWindow();
    line(1, "use prcontac");
    line(2, "var1 = 7");
    line(3, "maltprog21 = \"replace con_time with 'late'\"");
    ui.click("Run it");
    EXPECT_THAT(times(), testing::Each("late")) << "line 21 runs after line 20, though no box shows it";
    // The name is given without an ending; the file that appears has .cpg added.
    ui.willChooseFile(homeFolder.path() / "contacts");
    ui.click("Save");
    EXPECT_EQ(ui.lastFileQuestion().title, "Enter the file name!");
    ASSERT_TRUE(std::filesystem::exists(file));

    ui.click("Clear");
    // Stands for a file question that is cancelled. Restore must then leave the cleared sheet
    // empty.
    ui.willChooseFile(std::nullopt);
    ui.click("Restore");
    EXPECT_EQ(ui.text("Line 1"), "");
    ui.willChooseFile(file);
    ui.click("Restore");
    EXPECT_EQ(ui.text("Line 1"), "use prcontac");
    // The variable was 7 when the sheet was saved, and numbers are not part of what comes back.
    EXPECT_EQ(ui.text("Var1"), "0");
    EXPECT_EQ(ui.text("Line 3"), "maltprog21 = \"replace con_time with 'late'\"");
    line(2, "replace con_time with 'early'");
    line(3, "");
    ui.click("Run it");
    EXPECT_THAT(times(), testing::Each("late")) << "the restored line 21 runs last";
}

TEST_F(RunProgram, ASavedSheetWithALineOrTextLongerThanItHoldsIsRefusedAndNothingOfItRuns)
{
    const auto file = homeFolder.path() / "long.cpg";
    const auto notes = [&] {
        std::vector<std::string> values;
        for (const Prcontac& row : db.from(prcontac).all())
            values.push_back(row.notes);
        return values;
    };
    // The condition lies past character 255: cut there, the line would change every row.
    const std::string head = "replace con_time with '08:00'";
    const std::string condition = " for emp_number = '100'";
    // Pads with blanks between the two parts until the line has the wanted length. They are 29 and
    // 23 characters long, so the wanted length must be at least 52, or the unsigned subtraction
    // wraps round. For 278 there are 226 blanks, and the condition starts exactly after character
    // 255.
    const auto lineOf = [&](std::size_t characters) {
        return head + std::string(characters - head.size() - condition.size(), ' ') + condition;
    };
    const std::string before = dump(db);
    openWindow();
    for (const auto& [values, refusal] :
         {std::pair{"maltprog = \"use prcontac\"\nmaltprog2 = \"" + lineOf(278) + "\"\n",
                    "A text of 278 characters is too long for maltprog2, which holds 255 characters."},
          std::pair{"maltprog = \"use prcontac\"\nmaltprog2 = \"replace notes with str1\"\nmaltstr1 = \"" +
                        std::string(300, 'n') + "\"\n",
                    "A text of 300 characters is too long for maltstr1, which holds 255 characters."}}) {
        writeFile(file, values);
        ui.willChooseFile(file);
        ui.click("Restore");
        EXPECT_EQ(ui.answer(), "long.cpg is not restored, and nothing of it runs. " + std::string(refusal));
        EXPECT_EQ(ui.text("Line 1"), "");
        EXPECT_EQ(ui.text("Line 2"), "");
        ui.click("Run it");
        EXPECT_THAT(times(), testing::Each(""));
        EXPECT_THAT(notes(), testing::Each(""));
        EXPECT_EQ(dump(db), before);
    }

    // At 255 characters the line comes back whole and runs as it was saved.
    writeFile(file, "maltprog = \"use prcontac\"\nmaltprog2 = \"" + lineOf(255) + "\"\nmaltprog3 = \"replace notes " +
                        "with str1\"\nmaltstr1 = \"" + std::string(255, 'n') + "\"\n");
    ui.willChooseFile(file);
    ui.click("Restore");
    EXPECT_EQ(ui.text("Line 2"), lineOf(255));
    ui.click("Run it");
    EXPECT_THAT(times(), ElementsAre("08:00", "", ""));
    EXPECT_THAT(notes(), testing::Each(std::string(255, 'n')));
}

TEST_F(RunProgram, ACopyIsViewedEditedAndPrintedWithoutTouchingTheTable)
{
    openWindow();
    // The descending order differs from the table's own, so the view below shows that it reads the
    // copy.
    line(1, "select emp_number, con_date from prcontac order by emp_number desc into contacts");
    ui.click("Run it");
    EXPECT_TRUE(ui.shows("Data: contacts"));
    const std::string before = dump(db);

    ui.click("View");
    EXPECT_THAT(ui.grid().column("emp_number"), ElementsAre("300", "200", "100"));
    // The new row goes into the copy; the dump at the end proves that the table did not get it.
    ui.click("Add Blank");
    EXPECT_EQ(ui.grid().count(), 4);
    ui.close();

    ui.click("OK");
    // The button named OK works on a logical field of that name, which this copy lacks.
    EXPECT_EQ(ui.answer(), "contacts has no logical field named ok.");

    ui.page("Advance Function");
    ui.click("Print");
    const PrintCapture::Printout& record = printed.last();
    EXPECT_EQ(record.layout, "altprog");
    EXPECT_THAT(record.text, HasSubstr("contacts"));
    // Print gives the current record, field by field, which is the first of the copy.
    EXPECT_EQ(record.line("emp_number"), "emp_number 300");

    // The field list narrows the report to one column, though the copy still holds both.
    ui.type("Field List", "emp_number");
    ui.click("Report");
    ui.click("Screen");
    const PrintCapture::Printout& listing = printed.last();
    EXPECT_EQ(listing.layout, "temprepo");
    EXPECT_THAT(listing.text, HasSubstr("emp_number"));
    EXPECT_THAT(listing.text, Not(HasSubstr("con_date")));
    EXPECT_EQ(dump(db), before);
}

TEST_F(RunProgram, TheQueryBuilderIsNotThereYetAndASavedQueryRunsThroughTheSameParser)
{
    openWindow();
    ui.click("SQL Data");
    EXPECT_THAT(ui.answer(), HasSubstr("not available"));
    const auto query = homeFolder.path() / "recent.qpr";
    // The column holds text, so '150' is compared as text, and 200 and 300 come after it.
    writeFile(query, "select emp_number from prcontac where emp_number > '150' into recent\n");
    ui.willChooseFile(query);
    // The plain click leads to the builder, the right-click asks for a saved query and runs it.
    // Its result becomes the window's data just as after a run of lines.
    ui.rightClick("SQL Data");
    EXPECT_TRUE(ui.shows("Data: recent"));
    ui.click("View");
    EXPECT_THAT(ui.grid().column("emp_number"), ElementsAre("200", "300"));
    ui.close();
}

TEST_F(RunProgram, OpenDataDataAndCloseDataChangeWhatTheToolsSee)
{
    openWindow();
    ui.click("Open Data");
    ui.pick("prcontac");
    EXPECT_TRUE(ui.shows("Data: prcontac"));
    ui.page("Advance Function");
    ui.click("Data");
    ui.click("View");
    EXPECT_THAT(ui.grid().headings(), testing::Contains("con_time")) << "an empty field list changes nothing";
    ui.close();
    // The list takes effect when Data is clicked, and from then on the view shows these two
    // columns in the order given.
    ui.type("Field List", "emp_number, con_date");
    ui.click("Data");
    ui.click("View");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("emp_number", "con_date"));
    ui.close();
    // The right-click brings all the fields back, although the field list still holds its two
    // names.
    ui.rightClick("Data");
    ui.click("View");
    EXPECT_THAT(ui.grid().headings(), testing::Contains("con_time"));
    ui.close();

    ui.click("Close Data");
    EXPECT_TRUE(ui.shows("No data is open"));
    // Without data the tool must answer with a message and not open an empty grid.
    ui.click("View");
    EXPECT_EQ(ui.answer(), "No data is open.");
}

} // namespace
} // namespace talvs::maintenance
