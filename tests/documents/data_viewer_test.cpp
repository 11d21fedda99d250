/*
 * Drives the data viewer screen as a user would and then checks the result file on disk and the
 * contact tables. The fixture makes a result file current and opens the screen on the same
 * `current` object, so the screen and the test share one result. Ticks are judged by opening the
 * file anew, which means a tick counts only once it is stored. The filter goes both ways: the
 * viewer takes it from the result on opening and leaves its own there on closing.
 */
#include "data/contacts.h"
#include "documents_test.h"

namespace talvs::documents {
namespace {

using testing::ElementsAre;

const std::vector<ColumnInfo> employeeColumns{{.name = "ok", .kind = Kind::Flag},
                                              {.name = "ssn", .kind = Kind::Text, .width = 9},
                                              {.name = "emp_name", .kind = Kind::Text, .width = 30},
                                              {.name = "emp_state", .kind = Kind::Text, .width = 2}};

class DataViewerTest : public DocumentsTest {
protected:
    // The alias becomes the file's name, and that name decides which note buttons the viewer
    // shows. A failed ASSERT here ends only this helper; the calling test goes on.
    void openSet(const std::string& alias, std::vector<ColumnInfo> columns, std::vector<std::vector<Value>> rows)
    {
        makeResult(alias, std::move(columns), rows);
        open(screens::mailgrid, current);
        ASSERT_EQ(ui.title(), "Talvs Mail Merge Data Viewer");
    }

    std::vector<bool> ticks()
    {
        // The flags come in stored order and include rows that a filter hides, so their positions
        // can differ from the grid's.
        std::vector<bool> flags;
        const ResultFile stored = ResultFile::open(result().file());
        for (const AnyRecord& row : stored.rows())
            flags.push_back(row.get("ok").flag());
        return flags;
    }

    void openEmployees()
    {
        openSet("qbeemploy", employeeColumns,
                {{false, "000000001", "DOE, JANE", "NY"},
                 {false, "000000002", "ROE, RICHARD", "NJ"},
                 {false, "000000003", "POE, EDGAR", "NY"}});
    }
};

TEST_F(DataViewerTest, TicksTheRowsInViewAndLeavesItsFilterWithTheCaller)
{
    // The result is put in place by hand because openSet opens the screen at once and leaves no
    // moment to set the filter first.
    current.result->emplace(ResultFile::create(home() / "qbeemploy.db", employeeColumns,
                                               {{false, "000000001", "DOE, JANE", "NY"},
                                                {false, "000000002", "ROE, RICHARD", "NJ"},
                                                {false, "000000003", "POE, EDGAR", "NY"}}));
    result().filter = "emp_state = \"NY\"";
    open(screens::mailgrid, current);
    EXPECT_EQ(ui.grid().count(), 2);

    // Rows that the filter hides are neither ticked nor unticked.
    ui.click("ALL / NONE");
    EXPECT_THAT(ticks(), ElementsAre(true, false, true));
    ui.grid().click(0, "ok");
    EXPECT_THAT(ticks(), ElementsAre(false, false, true));
    ui.rightClick("ALL / NONE");
    EXPECT_THAT(ticks(), ElementsAre(false, false, false));

    // Grid row 1 is the third stored row here, since the second is from NJ and hidden.
    ui.grid().click(1, "ok");
    ui.click("Show OK Records");
    EXPECT_THAT(ui.grid().column("emp_name"), ElementsAre("POE, EDGAR"));
    ui.close();
    // The viewer's own condition has replaced the one on `emp_state`; the two are not joined.
    EXPECT_EQ(result().filter, "ok");

    // Edits and rows added past the last one go to the file at once.
    open(screens::mailgrid, current);
    ui.rightClick("Show OK Records");
    EXPECT_EQ(ui.grid().count(), 3);
    ui.grid().type(2, "emp_name", "POE, EDGAR A");
    ui.grid().click(2, "ssn");
    // Down on the last row adds a new one, and the keys that follow land in its `ssn` cell.
    ui.keys("{Down}");
    ui.keys("000000009{Enter}");
    ui.close();
    const ResultFile stored = ResultFile::open(result().file());
    ASSERT_EQ(stored.rows().size(), 4u);
    EXPECT_EQ(stored.rows()[2].get("emp_name"), Value("POE, EDGAR A"));
    EXPECT_EQ(stored.rows()[3].get("ssn"), Value("000000009"));
    EXPECT_EQ(result().filter, "");
}

TEST_F(DataViewerTest, AddsAnMrgNoteForEachTickedEmployee)
{
    // The one-digit minute and second show that `con_time` is padded with zeros: 14, 5, 9 becomes
    // 14:05:09.
    station.clock.set(DateTime(today, 14, 5, 9));
    openEmployees();
    EXPECT_TRUE(ui.has("Create Employee MSG"));
    EXPECT_FALSE(ui.has("Create Client MSG"));

    // With nothing ticked the questions are asked and nothing is written.
    ui.click("Create Employee MSG");
    EXPECT_EQ(ui.answer(), "Do you want to add a \"MRG\" comment for each selected employee?");
    ui.keys("Sent the spring letter{Enter}");
    EXPECT_EQ(ui.answer("Cancel"), "Do you want to add CALLBACK DATE for each selected employee?");
    EXPECT_EQ(db.from(prcontac).count(), 0);

    ui.grid().click(0, "ok");
    ui.grid().click(2, "ok");
    ui.click("Create Employee MSG");
    EXPECT_EQ(ui.message().title, "Confirm MRG Comment");
    ui.answer("OK");
    // The blanks around the text must not reach the stored note, which is compared without them
    // below.
    ui.keys("  Sent the spring letter  {Enter}");
    EXPECT_EQ(ui.message().title, "Call Back Employee");
    ui.answer("OK");
    ui.keys("{Enter}"); // the date dialog, on a week from today
    const std::vector<Prcontac> notes = db.from(prcontac).all();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].emp_number, "000000001");
    EXPECT_EQ(notes[1].emp_number, "000000003");
    EXPECT_EQ(notes[0].notes, "MRG -- Sent the spring letter");
    EXPECT_EQ(notes[0].con_date, today);
    EXPECT_EQ(notes[0].con_time, "14:05:09");
    EXPECT_EQ(notes[0].intials, "TES");
    EXPECT_EQ(notes[0].callback, today + 7);

    // Cancel at the first question writes nothing.
    ui.click("Create Employee MSG");
    ui.answer("Cancel");
    EXPECT_EQ(db.from(prcontac).count(), 2);
}

TEST_F(DataViewerTest, AddsClientNotesAndShowsOnlyTheButtonsOfTheDataSet)
{
    // The set's name is given in capitals and is still recognised. Its row is ticked from the
    // start, so no click is needed before the note.
    openSet("QBEASSG", {{.name = "ok", .kind = Kind::Flag}, {.name = "no", .kind = Kind::Text, .width = 10}},
            {{true, "100"}});
    EXPECT_TRUE(ui.has("Comment:"));
    ui.picture("mailgrid_assignments");
    ui.click("Client");
    ui.answer("OK");
    ui.keys("{Enter}"); // a prompt closed without typing gives "MRG -- " alone
    // Cancel at the callback question still writes the note, only without a callback date.
    ui.answer("Cancel");
    const std::vector<Arcontac> notes = db.from(arcontac).all();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].number, "100"); // the job-order set holds the client in `no`
    EXPECT_EQ(notes[0].action, "MRG --");
    EXPECT_TRUE(notes[0].g_m);
    EXPECT_TRUE(notes[0].callback.empty());
    ui.close();

    // A query's result, or a data set saved under another name, shows no note button.
    openSet("people", employeeColumns, {});
    // These are the same columns as in the employee set, so it is the name and not the columns
    // that brings up the buttons.
    for (const char* button : {"Create Employee MSG", "Create Client MSG", "Client", "Employee", "Comment:"})
        EXPECT_FALSE(ui.has(button)) << button;
}

} // namespace
} // namespace talvs::documents
