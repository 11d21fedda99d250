/*
 * Drives the query builder screen through its boxes and buttons, then checks the messages, the
 * count it shows and the result file it leaves. The fixture stores three employees and opens the
 * screen; the tests then type a query, press Run and look at the outcome through result() or by
 * opening the file under home() again. Within a test the order of steps matters, since the boxes
 * keep their contents between runs and later checks build on the result of an earlier one.
 */
#include "data/users.h"
#include "documents/results.h"
#include "documents_test.h"
#include "platform/core/files.h"

#include <fstream>

namespace talvs::documents {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class QueryBuilderTest : public DocumentsTest {
protected:
    QueryBuilderTest()
    {
        // Sets only the birth date, to today. The spreadsheet test reads that same date back in
        // cell D2.
        const auto interviewed = [](Premploy& employee) { employee.emp_birth = today; };
        addEmployee("000000001", "DOE, JANE", interviewed);
        addEmployee("000000002", "ROE, RICHARD", interviewed);
        addEmployee("000000003", "POE, EDGAR", interviewed);
        open(screens::creaquer, current);
    }

    // Types into three boxes only. Order By, How Related and the others keep what an earlier step
    // of the same test put there.
    void fill(const std::string& fields, const std::string& tables, const std::string& outputTo = "people")
    {
        ui.type("Fields", fields);
        ui.type("Table Names", tables);
        ui.type("Output To", outputTo);
    }
};

TEST_F(QueryBuilderTest, RunsIntoAResultFileThatStaysWithTheCaller)
{
    fill("emp_number, emp_name AS name", "premploy");
    ui.type("Order By", "emp_name DESC");
    // Leaves employees 1 and 2 of the three. Descending by name puts ROE before DOE, so row 0
    // below is ROE, RICHARD.
    ui.type("How Related", "emp_number <> \"000000003\"");
    ui.click("Run");
    EXPECT_EQ(ui.text("# Selected"), "2");
    ui.picture("creaquer");

    const ResultFile stored = ResultFile::open(home() / "people.db");
    std::vector<std::string> columns;
    for (const ColumnInfo& column : stored.type().columns())
        columns.push_back(column.name);
    // The ok column comes first although Fields did not ask for it, and it starts unticked. The
    // alias given with AS becomes the column's name.
    EXPECT_THAT(columns, ElementsAre("ok", "emp_number", "name"));
    ASSERT_EQ(stored.rows().size(), 2u);
    EXPECT_EQ(stored.rows()[0].get("name"), Value("ROE, RICHARD"));
    EXPECT_FALSE(stored.rows()[0].get("ok").flag());
    EXPECT_EQ(result().alias(), "people");

    // Without Output To the rows are temporary, under QUERTEMP; a second run replaces them without a question.
    ui.type("Output To", "");
    ui.click("Run");
    EXPECT_EQ(ui.answer(), "Data will be temporary");
    // Emptying the condition brings employee 3 back, so the second run has 3 rows where the first
    // had 2. That difference shows the temporary file was replaced and not kept or added to.
    ui.type("How Related", "");
    ui.click("Run");
    EXPECT_EQ(ui.answer(), "Data will be temporary");
    EXPECT_EQ(ResultFile::open(home() / "QUERTEMP.db").rows().size(), 3u);
    EXPECT_EQ(ui.text("# Selected"), "3");
}

TEST_F(QueryBuilderTest, RefusesABadQueryAndChangesNothing)
{
    // A good run first, so that there is a count of 3 which the refused queries must leave alone.
    fill("emp_name", "premploy");
    ui.click("Run");
    ASSERT_EQ(ui.text("# Selected"), "3");

    // Each case is the Fields and Table Names boxes with a part of the expected message. Positions
    // count from one: in "emp_name, nosuch" the comma is character 9, the blank 10, and the
    // unknown name starts at 11.
    const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cases{
        {{"", "premploy"}, "Fields are required"},
        {{"emp_name", ""}, "Table names are required"},
        {{"emp_name, nosuch", "premploy"}, "Fields: The name \"nosuch\" is not known (at character 11"},
        {{"emp_name, emp_number AS emp_name", "premploy"}, "Fields: The field name emp_name is given twice"},
        {{"emp_name", "premploy JOIN"}, "Table Names: A table's name is missing"},
        // Neither the stored password nor the sealed applicant password can be read.
        {{"name, password", "datadict"}, "Fields: The column password of datadict cannot be read"},
        {{"invform", "prclient"}, "Fields: The column invform of prclient cannot be read"},
    };
    for (const auto& [boxes, message] : cases) {
        fill(boxes.first, boxes.second);
        ui.click("Run");
        EXPECT_THAT(ui.answer(), HasSubstr(message));
        EXPECT_EQ(ui.text("# Selected"), "3");
    }
    // A star leaves the unreadable column out where naming it is refused, so this query runs. The
    // second check shows that other columns of the table do come through.
    fill("*", "datadict");
    ui.click("Run");
    EXPECT_EQ(result().type().find("password"), nullptr);
    EXPECT_NE(result().type().find("intial"), nullptr);

    // A file that is not a result is never replaced.
    std::ofstream(home() / "letter.doc") << "Dear Sir";
    fill("emp_name", "premploy", "letter.doc");
    ui.click("Run");
    EXPECT_THAT(ui.answer(), HasSubstr("letter.doc is not a result of a query, so it is not replaced."));
    // The message alone would not prove that the file was left alone, so its contents are compared
    // too.
    EXPECT_EQ(readFile(home() / "letter.doc"), "Dear Sir");
}

TEST_F(QueryBuilderTest, TotalsThePayAndBillingOfPostedTime)
{
    const Arcustmr client = addClient("100", "ACME TOOL");
    const Joborder order = addJobOrder(client);
    const Premploy jane = db.find(premploy, &Premploy::emp_number, "000000001").value();
    const Premploy edgar = db.find(premploy, &Premploy::emp_number, "000000003").value();
    const Prassign janes = addAssignment(jane, order);
    addPostedTime(janes, 40);
    // The second line has its own rates, so the total must be a sum of products. Taking all 45
    // units at 12.00 would give 540.00 and not the expected 570.00.
    addPostedTime(janes, 5, [](Postempt& line) {
        line.transcode = "OT";
        line.payrate = 18;
        line.billrate = 27;
    });
    addPostedTime(addAssignment(edgar, order), 20);

    // By hand: Jane 40 x 12.00 + 5 x 18.00 = 570.00 paid, 40 x 18.00 + 5 x 27.00 = 855.00 billed, 285.00 margin;
    // Edgar 20 x 12.00 = 240.00 and 20 x 18.00 = 360.00, 120.00 margin.
    fill("employee, sum(units * payrate) AS pay, sum(units * billrate) AS bill, "
         "sum(units * billrate) - sum(units * payrate) AS margin",
         "postempt");
    ui.type("Group By", "employee");
    // Filters whole groups after summing. Jane has 45 units and Edgar 20, so both stay.
    ui.type("Must Have", "sum(units) > 0");
    ui.click("Run");
    ASSERT_EQ(result().rows().size(), 2u);
    // Reads the columns by name, so the ok column that every result starts with does not enter the
    // comparison.
    const auto row = [&](std::size_t i) {
        const AnyRecord& line = result().rows()[i];
        return std::vector<Value>{line.get("employee"), line.get("pay"), line.get("bill"), line.get("margin")};
    };
    EXPECT_EQ(row(0), (std::vector<Value>{"000000001", 570, 855, 285}));
    EXPECT_EQ(row(1), (std::vector<Value>{"000000003", 240, 360, 120}));
}

TEST_F(QueryBuilderTest, SavesAndRestoresItsTenBoxes)
{
    fill("emp_name", "premploy", "  people  ");
    ui.type("Top", "10");
    ui.tick("Percent");
    // The name is chosen without an extension; the file read back below is everyone.sql.
    ui.willChooseFile(home() / "everyone");
    ui.click("Save");
    EXPECT_EQ(ui.lastFileQuestion().title, "Select A File Name For The SQL");
    const SavedValues saved = readSavedValues(home() / "everyone.sql");
    EXPECT_EQ(saved.at("opyquery1"), Value("emp_name"));
    EXPECT_EQ(saved.at("opyquery7"), Value("  people")); // as typed, leading blanks included
    EXPECT_EQ(saved.at("opyquery8"), Value(10));
    EXPECT_EQ(saved.at("opyquery0"), Value(true));
    EXPECT_EQ(saved.at("opyquery9"), Value(false));

    // A file that lacks some of the names leaves those boxes at their defaults; an unknown name is ignored.
    writeFile(home() / "part.sql", "opyquery4 = \"prclient\"\nopyquery3 = \"name\"\nsomething = 1\n");
    ui.willChooseFile(home() / "part.sql");
    ui.click("Restore");
    // The boxes still held the values typed for Save. The empty Fields, the 0.00 in Top and the
    // cleared Percent show that Restore resets what the file lacks.
    EXPECT_EQ(ui.text("Table Names"), "prclient");
    EXPECT_EQ(ui.text("Order By"), "name");
    EXPECT_EQ(ui.text("Fields"), "");
    EXPECT_EQ(ui.text("Top"), "0.00");
    EXPECT_FALSE(ui.isTicked("Percent"));

    // A dialog closed without a name does nothing.
    ui.willChooseFile(std::nullopt);
    ui.click("Restore");
    EXPECT_EQ(ui.text("Table Names"), "prclient");
}

TEST_F(QueryBuilderTest, ViewsTicksAndExportsTheRowsInView)
{
    ui.click("View");
    EXPECT_EQ(ui.answer(), "You must create data first");

    // Output To may name a subfolder; the result then lies in sub under home().
    fill("emp_number, emp_name, emp_birth", "premploy", "sub/people");
    ui.type("Order By", "emp_number");
    ui.click("Run");
    EXPECT_TRUE(isResultFile(home() / "sub" / "people.db"));
    ui.click("Only OK");
    EXPECT_TRUE(rowsWithin(result()).empty()); // nothing is ticked yet

    ui.click("View");
    ASSERT_EQ(ui.title(), "Talvs Mail Merge Data Viewer");
    // The viewer opens on the view that Only OK narrowed, so its grid is empty until the right
    // click brings all three rows back.
    EXPECT_EQ(ui.grid().count(), 0);
    ui.rightClick("Show OK Records");
    ASSERT_EQ(ui.grid().count(), 3);
    // Grid rows count from zero, so this ticks 000000002, the second by number. Opening the file
    // again further down shows that the tick reached the disk.
    ui.grid().click(1, "ok");
    ui.picture("mailgrid");
    ui.close();
    ASSERT_EQ(ui.title(), "TALVS SQL");
    EXPECT_TRUE(ResultFile::open(home() / "sub" / "people.db").rows()[1].get("ok").flag());

    // With one row ticked the same button now leaves one row in view, and the sheet holds the
    // headings and that row only.
    ui.click("Only OK");
    ui.click("XLS");
    const auto sheet = home() / "sub" / "people.xlsx";
    EXPECT_THAT(desktop.opened(), ElementsAre(sheet.string()));
    EXPECT_THAT(readSheet(sheet),
                ElementsAre("A1 text ok", "B1 text emp_number", "C1 text emp_name", "D1 text emp_birth", "A2 flag 1",
                            "B2 text 000000002", "C2 text ROE, RICHARD", "D2 date " + today.text("yyyy-MM-dd")));

    // DBF copies the rows in view to the stem of Output To in the workstation's folder, which becomes current.
    ui.click("DBF");
    // The folder part of "sub/people" is dropped here: the copy is people.db directly under
    // home(), while the first result lies in sub.
    EXPECT_EQ(result().file(), home() / "people.db");
    EXPECT_EQ(result().rows().size(), 1u);
    EXPECT_EQ(ui.text("# Selected"), "1");
}

} // namespace
} // namespace talvs::documents
