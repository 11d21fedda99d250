/*
 * Drives the chart screen from a saved query, a query built on the spot or the caller's own result
 * to a workbook on disk, which readSheet turns back into texts for its cells, chart type, series,
 * title and place. The fixture posts time whose sums are worked out by hand, and margins.sql
 * groups it into one row for each employee. The expressions typed on the screen are then worked
 * out on those rows. The last tests call the chart types and the worksheet writers directly,
 * without a screen.
 */
#include "data/rights.h"
#include "documents/chart_merge.h"
#include "documents/chart_types.h"
#include "documents_test.h"
#include "platform/core/files.h"
#include "support/all_or_nothing.h"
#include "support/temp_folder.h"

#include <QProcess>
#include <QStandardPaths>

namespace talvs::documents {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds the posted time, the saved query and the way to the screen that the tests share. Time that
// a test adds goes into the same postempt table, so a query without a condition takes it in as
// well.
class ChartMergeTest : public DocumentsTest {
protected:
    ChartMergeTest()
    {
        // By hand: Jane is paid 40 x 12.00 + 5 x 18.00 = 570.00 and billed 40 x 18.00 + 5 x 27.00 = 855.00, a
        // margin of 285.00; Edgar is paid 20 x 12.00 = 240.00 and billed 20 x 18.00 = 360.00, a margin of 120.00.
        const Joborder order = addJobOrder(addClient("100", "ACME TOOL"));
        // Both of Jane's lines hang on one assignment; the second overrides the code and the rates
        // to make overtime. The query has to add them up into one row.
        const Prassign jane = addAssignment(addEmployee("000000001", "DOE, JANE"), order);
        addPostedTime(jane, 40);
        addPostedTime(jane, 5, [](Postempt& line) {
            line.transcode = "OT";
            line.payrate = 18;
            line.billrate = 27;
        });
        addPostedTime(addAssignment(addEmployee("000000003", "POE, EDGAR"), order), 20);
        // The Top of 1 tells two ways of running this file apart: Excel Chart yields both
        // employees, while a right click on Create Data yields only the first.
        writeSavedQuery(home() / "margins.sql",
                        {.fields = "emplname, sum(units * payrate) AS pay, sum(units * billrate) AS bill",
                         .groupBy = "emplname",
                         .tables = "postempt",
                         .outputTo = "margins",
                         .top = 1});
    }

    // The workbook is named after the query's output, margins, and not after the chart's title.
    std::filesystem::path chart() const { return home() / "margins chart.xlsx"; }

    void openChart(screens::ChartCall call = {})
    {
        // Replaces whatever the caller put there, so that every chart opened here works on the
        // fixture's current data set.
        call.current = current;
        open(screens::talvcrht, call);
        // ASSERT_EQ needs a function that returns void, and a failure leaves only this helper: the
        // calling test goes on.
        ASSERT_EQ(ui.title(), "SEND DATA TO EXCEL CHART");
    }
};

TEST_F(ChartMergeTest, ChartsASavedQueryRunAgain)
{
    openChart();
    EXPECT_EQ(ui.text("CHART TYPE"), "Area (1)");
    ui.type("SQL File", (home() / "margins.sql").string());
    ui.type("TITLE", "emplname");
    ui.type("1", "pay");
    ui.type("2", "bill");
    ui.type("4", "bill - pay"); // the third is left empty
    // The outer blanks are there to be trimmed: the workbook's title is "Gross Margin".
    ui.type("CHART TITLE", "  Gross Margin  ");
    ui.click("Excel Chart");
    // The file's Top of 1 gives way to the screen's, which is 0.
    EXPECT_EQ(ui.text("# Records"), "2");
    EXPECT_THAT(desktop.opened(), ElementsAre(chart().string()));
    // The category goes into column A and each expression into the column of its own number after
    // that, so the fourth lands in E. The empty third writes no cells in D but keeps its series,
    // since a later expression is filled. For Jane, E1 is 855 - 570 = 285.
    EXPECT_THAT(readSheet(chart()),
                ElementsAre("A1 text DOE, JANE", "B1 number 570", "C1 number 855", "E1 number 285",
                            "A2 text POE, EDGAR", "B2 number 240", "C2 number 360", "E2 number 120",
                            "chart areaChart standard", "series Sheet1!$A$1:$A$2 Sheet1!$B$1:$B$2",
                            "series Sheet1!$A$1:$A$2 Sheet1!$C$1:$C$2", "series Sheet1!$A$1:$A$2 Sheet1!$D$1:$D$2",
                            "series Sheet1!$A$1:$A$2 Sheet1!$E$1:$E$2", "title Gross Margin", "place 100 200 500 300"));
    // Five columns reach from A to E, and two rows end at row 2.
    EXPECT_EQ(chartSource(5, 2), "Sheet1!$A$1:E$2");
    ui.picture("talvcrht");

    // Reset Chart draws the same rows again with the new type and title.
    ui.choose("CHART TYPE", "Pie (5)");
    ui.type("CHART TITLE", "Pay");
    ui.click("Reset Chart");
    EXPECT_THAT(readSheet(chart()), Contains("chart pieChart"));
    EXPECT_THAT(readSheet(chart()), Contains("title Pay"));
    // Reset Chart opens the workbook again after writing it, which makes the second opening.
    EXPECT_EQ(desktop.opened().size(), 2u);
}

TEST_F(ChartMergeTest, ChartsTheCallersResultAndSaysWhenThereIsNothingToChart)
{
    openChart();
    ui.click("Reset Chart");
    EXPECT_EQ(ui.answer(), "There is no chart yet: Excel Chart makes one.");
    ui.click("Excel Chart");
    // The text begins with the data set's name, which is still empty here; after the query below
    // it begins with "margins".
    EXPECT_EQ(ui.answer(), " -- Dataset is empty\nYou must have at least one record\nto create a chart!");

    // Create Data builds the data set with the query builder, in the chart's own set.
    ui.click("Create Data");
    ASSERT_EQ(ui.title(), "TALVS SQL");
    ui.type("Fields", "emplname, units");
    ui.type("Table Names", "postempt");
    // No posted line has more than 40 units, so the query runs and gives a data set that has a
    // name but no rows.
    ui.type("How Related", "units > 100");
    ui.type("Output To", "margins");
    ui.click("Run");
    ui.close();
    ASSERT_EQ(ui.title(), "SEND DATA TO EXCEL CHART");
    ui.click("Excel Chart");
    EXPECT_EQ(ui.answer(), "margins -- Dataset is empty\nYou must have at least one record\nto create a chart!");
    // An empty data set is refused before a workbook is written.
    EXPECT_FALSE(std::filesystem::exists(chart()));

    // With only the first expression the chart covers A and B; an empty category leaves its cells empty.
    ui.willChooseFile(home() / "margins.sql");
    ui.rightClick("Create Data");
    EXPECT_EQ(ui.text("# Records"), "1"); // run as Run runs it, with the file's own Top
    ui.type("1", "pay");
    ui.click("Excel Chart");
    // No category was typed, so there is no A1 cell, though the series still refers to it. The one
    // row is Jane's, with 40 x 12.00 + 5 x 18.00 = 570.
    EXPECT_THAT(readSheet(chart()),
                ElementsAre("B1 number 570", "chart areaChart standard", "series Sheet1!$A$1:$A$1 Sheet1!$B$1:$B$1",
                            "title ", "place 100 200 500 300"));
}

TEST_F(ChartMergeTest, TheShippedDailyMarginChartTakesTheTickedCodesByWholeSlot)
{
    // Client 200: 10 hours of regular time, paid 10.00 and billed 20.00; a line of the code "O", which stands in the
    // ticked codes only as a part of "OT ", and a regular line made before the period, are both left out.
    const Joborder other = addJobOrder(addClient("200", "BETA WORKS"));
    const Prassign sam = addAssignment(addEmployee("000000004", "ROE, SAM"), other);
    addPostedTime(sam, 10, [](Postempt& line) {
        line.payrate = 10;
        line.billrate = 20;
    });
    addPostedTime(sam, 7, [](Postempt& line) { line.transcode = "O"; });
    // One day before the period, which begins at today - 6.
    addPostedTime(sam, 9, [this](Postempt& line) { line.batchdate = today - 7; });
    station.reportDates = {today - 6, today};
    // Each code fills a slot of three characters, so this text ticks "R" and "OT". Looking for a
    // code anywhere in the text would also find "O". The empty cust takes in every client.
    const QueryVariables values{{"grsale", std::string("R  OT ")},
                                {"cust", std::string()},
                                {"addbperc", 0.1_d},
                                {"addperc", 0.05_d},
                                {"adddoll", Decimal()}};
    openChart({.chartFile = "gmgp.chr", .values = values});
    EXPECT_EQ(ui.text("SQL File"), "gmgp.sql");
    ui.click("Excel Chart");
    EXPECT_EQ(ui.text("# Records"), "2");
    // ACME TOOL billed 855.00 + 360.00 = 1,215.00 and paid 570.00 + 240.00 = 810.00: a margin of 405.00 and a
    // profit of 1,215.00 x 0.9 - 810.00 x 1.05 = 243.00. BETA WORKS: 100.00, and 200.00 x 0.9 - 100.00 x 1.05 = 75.00.
    const std::vector<std::string> sheet = readSheet(home() / "gmgp chart.xlsx");
    // The range below ends six places after the beginning, which would run past the end of a
    // shorter list. This has to stop the test and not merely report.
    ASSERT_GE(sheet.size(), 6u);
    EXPECT_THAT(std::vector(sheet.begin(), sheet.begin() + 6),
                ElementsAre("A1 text ACME TOOL", "B1 number 405", "C1 number 243", "A2 text BETA WORKS",
                            "B2 number 100", "C2 number 75"));
    EXPECT_THAT(sheet, Contains("chart barChart col clustered"));

    // One client only.
    ui.close();
    // With the percentages at zero and cust filled, only the ten regular hours of client 200 are
    // left: 200.00 billed less 100.00 paid is 100.
    openChart({.chartFile = "gmgp.chr",
               .values = {{"grsale", std::string("R  ")},
                          {"cust", std::string("200")},
                          {"addbperc", Decimal()},
                          {"addperc", Decimal()},
                          {"adddoll", Decimal()}}});
    ui.click("Excel Chart");
    EXPECT_EQ(ui.text("# Records"), "1");
    EXPECT_THAT(readSheet(home() / "gmgp chart.xlsx"), Contains("B1 number 100"));
}

TEST_F(ChartMergeTest, OpensWithACallersChartFileAndItsValues)
{
    makeFolder(db.directory() / "Reports");
    // A chart file in the Reports folder beside the data is used here, and it is found although
    // the screen asks for gmgp.chr in small letters. Its empty sqlFile leaves the screen with the
    // caller's result.
    writeChartSettings(db.directory() / "Reports" / "GMGP.CHR", {.first = {"units * addbperc"},
                                                                 .category = "grsale + emplname",
                                                                 .chartType = "51",
                                                                 .chartTitle = "Gross Margin",
                                                                 .sqlFile = ""});
    // The result's name becomes the workbook's name, "week chart.xlsx".
    makeResult("week",
               {{.name = "ok", .kind = Kind::Flag},
                {.name = "emplname", .kind = Kind::Text, .width = 30},
                {.name = "units", .kind = Kind::Number, .width = 8, .places = 2}},
               {{false, "DOE, JANE", 40}});
    // The values stand in for names in the expressions: units * addbperc is 40 x 1.5 = 60, and
    // grsale is put before the employee's name with its blanks kept.
    openChart({.chartFile = "gmgp.chr", .values = {{"grsale", "R  OT "}, {"addbperc", 1.5_d}}});
    EXPECT_EQ(ui.text("CHART TYPE"), "ColumnClustered (51)");
    EXPECT_EQ(ui.text("TITLE"), "grsale + emplname");
    ui.click("Excel Chart");
    EXPECT_THAT(readSheet(home() / "week chart.xlsx"),
                ElementsAre("A1 text R  OT DOE, JANE", "B1 number 60", "chart barChart col clustered",
                            "series Sheet1!$A$1:$A$1 Sheet1!$B$1:$B$1", "title Gross Margin", "place 100 200 500 300"));

    // Save writes the 24 values, and Restore reads the caller's file again without a dialog.
    ui.willChooseFile(home() / "mine");
    ui.click("Save");
    EXPECT_EQ(ui.lastFileQuestion().title, "Select A File Name For The Chart");
    const SavedValues saved = readSavedValues(home() / "mine.chr");
    EXPECT_EQ(saved.size(), 24u);
    // The expression is saved as it was typed, not as the 60 it gave, so it can be worked out
    // again on other rows.
    EXPECT_EQ(saved.at("opyqd11"), Value("units * addbperc"));
    EXPECT_EQ(saved.at("opyqch"), Value("51"));
    // Changes the field first, so that the old text can only come back through Restore.
    ui.type("TITLE", "emplname");
    ui.click("Restore");
    EXPECT_EQ(ui.text("TITLE"), "grsale + emplname");
}

TEST_F(ChartMergeTest, OpensFromTheMenuByItsName)
{
    run([this] { station.open({"talvcrht"}); });
    EXPECT_EQ(ui.title(), "SEND DATA TO EXCEL CHART");
    EXPECT_EQ(ui.text("CHART TYPE"), "Area (1)");
    EXPECT_THAT(ui.entries("CHART TYPE"), Contains("XYScatterSmoothNoMarkers (73)"));
    // The number of entries; that it equals the number of the type looked for above is chance.
    EXPECT_EQ(ui.entries("CHART TYPE").size(), 73u);
}

TEST_F(ChartMergeTest, WithoutItsRightChartsOnlyTheCallersFile)
{
    revoke(Right::ChartMerge);
    // Names its query by the full path, so the screen can run it although the user may not type a
    // file.
    writeChartSettings(home() / "margins.chr",
                       {.first = {"pay"}, .category = "emplname", .sqlFile = (home() / "margins.sql").string()});
    openChart({.chartFile = (home() / "margins.chr").string()});
    EXPECT_FALSE(ui.isEditable("SQL File"));
    // Each of the three ways to other data is refused: building a query, running a saved one and
    // reading a chart file.
    ui.click("Create Data");
    expectNoAccess();
    ui.rightClick("Create Data");
    expectNoAccess();
    ui.click("Restore");
    expectNoAccess();
    ui.click("Excel Chart");
    // Edgar's 240 in the second row shows that the caller's query did run, and with both of its
    // rows.
    EXPECT_THAT(readSheet(chart()), Contains("B2 number 240"));
}

TEST(ChartTypes, AreTheSpreadsheetsListDrawnAsTheirNearestFlatType)
{
    ASSERT_EQ(chartTypes().size(), 73u);
    const TempFolder folder;
    // Several numbers share one drawing, such as 4 and 91, so the type cannot be read back from
    // the workbook.
    const std::vector<std::pair<int, std::string>> cases{
        {-4098, "areaChart standard"},
        {77, "areaChart percentStacked"},
        {57, "barChart bar clustered"},
        {61, "barChart bar stacked"},
        {112, "barChart col clustered"},
        {94, "barChart col percentStacked"},
        {-4102, "pieChart"},
        {71, "pieChart"},
        {80, "doughnutChart"},
        {4, "lineChart standard"},
        {91, "lineChart standard"},
        {64, "lineChart percentStacked"},
        {15, "scatterChart lineMarker"},
        {74, "scatterChart lineMarker"},
        {73, "scatterChart smoothMarker"},
        {83, "areaChart standard"},
        {-4151, "radarChart marker"},
        {82, "radarChart filled"},
    };
    const std::vector<SheetRow> rows{{Value("Mon"), Value(3)}, {Value("Tue"), Value(4)}};
    for (const auto& [number, drawn] : cases) {
        // Each round writes over the same file, so what is read back must come from the type just
        // written.
        const auto file = folder.path() / "chart.xlsx";
        writeChartSheet(file, rows, {.lastColumn = 2, .chartType = number, .title = "t"});
        EXPECT_THAT(readSheet(file), Contains("chart " + drawn)) << chartTypeOf(number)->name;
    }
}

TEST(Worksheets, AWorksheetThatFailsAtAnyStepLeavesTheOldOneWhole)
{
    const TempFolder folder;
    const auto file = folder.path() / "chart.xlsx";
    const std::vector<SheetRow> rows{{Value("Mon"), Value(3)}, {Value("Tue"), Value(4)}};
    writeChartSheet(file, rows, {.title = "last week"});
    const std::string lastWeek = readFile(file);
    // The write is made to fail at each of its file steps in turn, and the result is the number of
    // steps. A new step in the writer changes this count.
    EXPECT_EQ(failAtEveryFileStep(folder.path(), [&] { writeChartSheet(file, rows, {.title = "this week"}); }), 2)
        << "the workbook's write and its rename";
    // After the failures the write also goes through once; otherwise the check would pass with a
    // writer that never replaces the file.
    EXPECT_NE(readFile(file), lastWeek);
}

TEST(Worksheets, ReadBackInTheSpreadsheetProgram)
{
    // The only test here that needs another program, so it is skipped where that program is
    // missing.
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const TempFolder folder;
    const auto file = folder.path() / "people.xlsx";
    // The row values are picked for what a text file can spoil: a text that begins with an equals
    // sign, a comma and quotes in a name, a negative number, and a day that is missing.
    writeTableSheet(file, {"name", "pay", "day", "ok"},
                    {{Value("=1+1"), Value(570.25_d), Value(Date(2026, 3, 8)), Value(true)},
                     {Value("O'Hara, \"Pat\""), Value(-1), std::nullopt, Value(false)}});
    QProcess office;
    // A profile of its own inside the temporary folder keeps this run apart from the user's
    // settings and from an office program that is already open.
    office.start("soffice",
                 {"-env:UserInstallation=file://" + QString::fromStdString((folder.path() / "office").string()),
                  "--headless", "--convert-to", "csv", "--outdir", QString::fromStdString(folder.path().string()),
                  QString::fromStdString(file.string())});
    // Gives up to two minutes, since a first start has to build the profile. It is also false if
    // the program could not be started, and then there is no file to read.
    ASSERT_TRUE(office.waitForFinished(120000));
    // A text that looks like a formula stays a text.
    EXPECT_EQ(readFile(folder.path() / "people.csv"),
              "name,pay,day,ok\n=1+1,570.25,03/08/2026,TRUE\n\"O'Hara, \"\"Pat\"\"\",-1,,FALSE\n");
}

} // namespace
} // namespace talvs::documents
