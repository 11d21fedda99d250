/*
 * Drives the maintenance screens through the test's ui object and checks both what a screen shows
 * and what it leaves in the database or on disk. The repair, disk space and layout tests go in
 * through the Maintenance menu, while the grid editor is opened directly with its arguments, so
 * that its cancel callback can be observed. GridEditorTest builds on Screens and adds seeded
 * contacts and that callback. One test needs no screen and calls the work file functions on a
 * temporary folder.
 */
#include "data/contacts.h"
#include "maintenance/forms/layout_adjuster_form.h"
#include "maintenance/work_files.h"
#include "maintenance_test.h"
#include "platform/core/files.h"
#include "platform/printing/layout/library.h"
#include "platform/store/connection.h"
#include "shell/home.h"

namespace talvs::maintenance {
namespace {

namespace fs = std::filesystem;

class Screens : public MaintenanceTest {
protected:
    void runSql(const std::string& sql) { db.handle().connection->execute({sql}); }
    // Setting last_id to 0 while the table holds rows makes the repair screen's check tick "Record
    // Count Incorrect".
    void lowerCounter(const std::string& table)
    {
        runSql("UPDATE talvs_tables SET last_id = 0 WHERE name = '" + table + "'");
    }
    void chooseTable(const std::string& name)
    {
        ui.click("File Name");
        ui.pick(name);
    }
    // Captions come back in the order of this list, not in the order they have on the screen, and
    // ElementsAre compares in that order. A box whose caption is not listed here is never looked
    // at, so a new box has to be added.
    Texts ticked()
    {
        Texts boxes;
        for (const char* caption :
             {"Header is OK", "Could Not Open File", "Could Not Read File", "Could Not Lock",
              "Unable To Read Field Descriptor", "Unable To Write To File", "Invalid Filename",
              "Header Length Incorrect", "Record Length Incorrect", "Record Count Incorrect", "DBF ID Type Incorrect",
              "CDX Index Flag Incorrect", "FPT Header Next Available Block Error", "FPT Header Block Size Not Default"})
            if (ui.isTicked(caption))
                boxes.push_back(caption);
        return boxes;
    }
    // The comma makes the folder first, so that a file can go into a subfolder such as Outbox that
    // does not exist yet.
    void touch(const fs::path& file) { makeFolder(file.parent_path()), writeFile(file, "x"); }
};

TEST_F(Screens, TheRepairChecksAChosenTableAndMendsIt)
{
    // With a contact stored, the counter of 0 set further down disagrees with the table, which
    // gives the check something to report.
    add(prcontac, {.emp_number = "100"});
    ui.menu({"Maintenance", "Repair A Table"});
    EXPECT_EQ(ui.title(), "Repair A Table");
    EXPECT_FALSE(ui.isEnabled("Check File"));
    // The picker is closed before anything was ever chosen; the loop below covers giving up after
    // a choice.
    ui.click("File Name");
    ui.close();
    EXPECT_THAT(ticked(), IsEmpty());
    EXPECT_FALSE(ui.isEnabled("Fix File"));

    // A cancelled choice, however it is cancelled, chooses no file.
    const std::function<void()> cancels[] = {[&] { ui.close(); }, [&] { ui.keys("{Escape}"); },
                                             [&] { ui.click("Cancel"); }};
    // Every round chooses the table afresh, so the cancel has a real choice to clear. Choosing
    // alone already ticks "Header is OK", and a tick left standing after the cancel would fail the
    // test.
    for (const auto& cancel : cancels) {
        chooseTable("prcontac");
        EXPECT_EQ(ui.text("File Name"), "prcontac");
        EXPECT_THAT(ticked(), ElementsAre("Header is OK"));
        ui.click("File Name");
        EXPECT_EQ(ui.title(), "Select File");
        cancel();
        EXPECT_EQ(ui.text("File Name"), "File Name");
        EXPECT_THAT(ticked(), IsEmpty());
        EXPECT_FALSE(ui.isEnabled("Check File"));
        EXPECT_FALSE(ui.isEnabled("Fix File"));
    }
    chooseTable("prcontac");

    // The counter is lowered after the table was chosen, so the new result has to come from the
    // Check File click and not from the choice.
    lowerCounter("prcontac");
    ui.click("Check File");
    EXPECT_THAT(ticked(), ElementsAre("Record Count Incorrect"));
    ui.picture("repair");
    ui.click("Fix File");
    EXPECT_EQ(ui.message().text, "");
    EXPECT_THAT(ticked(), ElementsAre("Record Count Incorrect")) << "until it is checked again";
    ui.click("Check File");
    EXPECT_THAT(ticked(), ElementsAre("Header is OK"));

    // The lock belongs to a second connection and stays in scope to the end of the test, so both
    // the check and the fix run into it. The check reports it as a ticked box, the fix as a
    // message.
    const Database other = db.connect();
    const Lock held = other.lockTable(prcontac);
    ui.click("Check File");
    EXPECT_THAT(ticked(), ElementsAre("Could Not Lock"));
    ui.click("Fix File");
    EXPECT_EQ(ui.answer(), "Unable to Fix File");
}

TEST_F(Screens, FreeDiskSpaceDeletesTheProgramsLeftoversAndNothingElse)
{
    const fs::path home = homeFolder.path();
    touch(home / "Outbox" / "Letter to Mary 0a1b2c3d.eml");
    touch(home / "Outbox" / "Interview 0a1b2c3d.ics");
    // This file shares folder and extension with the letter above but must neither be listed nor
    // deleted: lying in Outbox is not enough to count as a leftover.
    touch(home / "Outbox" / "master_table.eml");
    touch(home / ".0123456789abcdef.tmp");
    touch(home / "notes.txt");
    // This row goes into the workstation's own database, not into db, so the list has to show a
    // table beside the files.
    station.home.insert(errorlog, {.listing = "a failure"});

    revoke(Right::PackData);
    ui.menu({"Maintenance", "Free Disk Space"});
    expectNoAccess();
    grant(Right::PackData);
    EXPECT_EQ(agreeTo({"Maintenance", "Free Disk Space"}), "Are your sure you want to Free Disk Space?");
    EXPECT_EQ(ui.title(), "These Are Temporary Files");
    // Files are listed by their path relative to the home folder, the table by its bare name.
    // ElementsAre also fixes the order and rules out further rows such as notes.txt.
    EXPECT_THAT(ui.grid().column("File Name"), ElementsAre(".0123456789abcdef.tmp", "Outbox/Interview 0a1b2c3d.ics",
                                                           "Outbox/Letter to Mary 0a1b2c3d.eml", "errorlog"));
    ui.picture("deletemp");
    ui.click("Delete Temporary Files");
    EXPECT_EQ(ui.grid().count(), 0);
    EXPECT_FALSE(fs::exists(home / ".0123456789abcdef.tmp"));
    EXPECT_FALSE(fs::exists(home / "Outbox" / "Interview 0a1b2c3d.ics"));
    EXPECT_TRUE(fs::exists(home / "Outbox" / "master_table.eml"));
    EXPECT_TRUE(fs::exists(home / "notes.txt"));
    // For a table, deleting means that no row is left in it; the database around it remains.
    EXPECT_FALSE(station.home.from(errorlog).exists());
    EXPECT_TRUE(Database::existsIn(home)) << "the workstation's own database stays";
}

TEST(WorkFiles, AreNeverTakenFromADataDirectory)
{
    TempFolder folder;
    writeFile(folder.path() / ".0123456789abcdef.tmp", "x");
    writeFile(folder.path() / ".0123456789abcdef.txt", "x");
    // The second argument is the data directory. With none given the .tmp file is found and the
    // .txt file is not; with the same folder given as both, nothing is offered.
    EXPECT_THAT(workFiles(folder.path(), {}), ElementsAre(".0123456789abcdef.tmp"));
    EXPECT_THAT(workFiles(folder.path(), folder.path()), IsEmpty());
    // The name leaves the folder and comes back in, as "../abc/.0123456789abcdef.txt" would for a
    // folder abc, so it leads to a file that does exist. The call must still return false and
    // leave the file in place.
    EXPECT_FALSE(removeWorkFile(folder.path(), "../" + folder.path().filename().string() + "/.0123456789abcdef.txt"));
    EXPECT_TRUE(fs::exists(folder.path() / ".0123456789abcdef.txt"));
    EXPECT_TRUE(isKept("SECOND_MRDIRC_COPY"));
    EXPECT_FALSE(isKept("errorlog"));
}

TEST_F(Screens, TheAdjusterMovesTheChosenLayoutsFieldsInTheCompanysCopy)
{
    revoke(Right::ReportEditor);
    ui.menu({"Maintenance", "Adjust A Report Layout"});
    expectNoAccess();
    grant(Right::ReportEditor);
    ui.menu({"Maintenance", "Adjust A Report Layout"});
    EXPECT_EQ(ui.title(), "Adjusting A Report Layout");
    for (const char* button : {"Move Right", "Move Up", "Advanced Editing/VIew Layout"}) {
        ui.click(button);
        EXPECT_EQ(ui.answer(), "Choose a report layout first");
    }
    EXPECT_EQ(ui.tip("Layout"), "Right Click To Choose A Report");
    ui.click("Select Report To Adjust");
    ui.pick("icheck");
    EXPECT_EQ(ui.text("Layout"), "icheck");
    ui.picture("report_adj");

    // The standard layout is asked for explicitly and read before the first move, as the starting
    // point for the expected texts below.
    const std::string standard = findLayout(Report("icheck").useStandardLayout(), db.directory()).text;
    ui.click("Move Right");
    ui.click("Move Down");
    const fs::path copy = companyLayoutFile(db.directory(), "icheck").value();
    // The expected text applies the same two nudges in the order of the clicks, so this compares
    // the whole file and not just the fields that moved.
    EXPECT_EQ(readFile(copy), nudged(nudged(standard, Nudge::Right), Nudge::Down));
    EXPECT_NE(readFile(copy), standard);
    ui.click("Move Left");
    ui.click("Move Up");
    // Opposite moves must bring back the standard text exactly, so a nudge may not lose anything
    // on the way. The company's copy still exists at this point; it merely equals the standard.
    EXPECT_EQ(readFile(copy), standard);

    ui.click("Advanced Editing/VIew Layout");
    EXPECT_EQ(ui.title(), "Report Editor");
    ui.close();
    ui.click("Done");
    EXPECT_NE(ui.title(), "Adjusting A Report Layout");
}

// Seeds three contacts and opens a grid editor over them, keeping the answer its callback gives on
// closing.
class GridEditorTest : public Screens {
protected:
    GridEditorTest()
    {
        for (const char* number : {"100", "200", "300"})
            add(prcontac, {.emp_number = number});
    }
    void openEditor(screens::GridEditorArgs args)
    {
        run([this, args] { station.open(screens::puscreen, args, [this](bool cancelled) { acancel = cancelled; }); });
    }
    // Empty until the callback has run, so comparing it with false also fails when the callback
    // never came.
    std::optional<bool> acancel;
};

TEST_F(GridEditorTest, ShowsEveryColumnAndMovesAroundTheEnds)
{
    // heading2 renames the second column alone; the first and third still show their column names.
    openEditor({.table = "prcontac", .order = "emp_number", .caption = "Employee Contacts", .heading2 = "Date"});
    EXPECT_EQ(ui.title(), "Employee Contacts");
    const Texts headings = ui.grid().headings();
    ASSERT_GE(headings.size(), 3u);
    EXPECT_EQ(headings[0], "emp_number");
    EXPECT_EQ(headings[1], "Date");
    EXPECT_EQ(headings[2], "con_time");
    EXPECT_FALSE(ui.grid().isEditable(0, "emp_number"));
    EXPECT_EQ(ui.grid().current(), 0);
    // Three rows have the indexes 0 to 2. Previous on row 0 wraps to 2, and Next on row 2 wraps
    // back to 0.
    ui.click("Previous");
    EXPECT_EQ(ui.grid().current(), 2);
    ui.click("Next");
    EXPECT_EQ(ui.grid().current(), 0);

    ui.click("Search");
    EXPECT_EQ(ui.title(), "Locate A Record");
    ui.pick("200");
    EXPECT_EQ(ui.grid().current(), 1);
    ui.click("Print");
    EXPECT_EQ(ui.answer(), "You cannot print this data!");
    ui.click("Edit");
    EXPECT_EQ(ui.answer("OK"), "Place this form in edit mode?");
    EXPECT_TRUE(ui.grid().isEditable(0, "emp_number"));
    // The new number is looked up right after typing, with no save step between: an edit in the
    // grid goes straight to the table.
    ui.grid().type(0, "emp_number", "150");
    EXPECT_TRUE(db.find(prcontac, &Prcontac::emp_number, "150"));
    ui.click("Edit");
    EXPECT_EQ(ui.answer("OK"), "Place this form in Lookup mode?");
    EXPECT_FALSE(ui.grid().isEditable(0, "emp_number"));

    ui.click("Add");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to add a record?");
    EXPECT_EQ(db.from(prcontac).count(), 4);
    // The first Del is cancelled and the second confirmed, taking the count from 4 to 3. Had the
    // cancelled one erased a row too, 2 would be left.
    ui.click("Del");
    EXPECT_EQ(ui.answer("Cancel"), "Are your sure you want to erase this record?");
    ui.click("Del");
    ui.answer("OK");
    EXPECT_EQ(db.from(prcontac).count(), 3);

    // Closing the window reports false, meaning not cancelled; the next test shows that the CANCEL
    // button reports true.
    ui.close();
    EXPECT_EQ(acancel, false);
}

TEST_F(GridEditorTest, CancelTellsTheCallerToGiveUpAndAFilterCanLeaveNoRow)
{
    // No contact has the number 999, so the grid is empty. Search and Del need a row and are
    // disabled, while Add stays enabled because it makes one.
    openEditor({.table = "prcontac", .caption = "None", .restriction = col(&Prcontac::emp_number) == "999"});
    EXPECT_EQ(ui.grid().count(), 0);
    EXPECT_FALSE(ui.isEnabled("Search"));
    EXPECT_FALSE(ui.isEnabled("Del"));
    EXPECT_TRUE(ui.isEnabled("Add"));
    ui.click("CANCEL");
    EXPECT_EQ(acancel, true);

    run([this] { station.open(screens::vdscreen, {.table = "prcontac", .caption = "Contacts"}); });
    EXPECT_EQ(ui.title(), "Contacts");
    EXPECT_FALSE(ui.has("CANCEL"));
    EXPECT_EQ(ui.grid().count(), 3);
}

} // namespace
} // namespace talvs::maintenance
