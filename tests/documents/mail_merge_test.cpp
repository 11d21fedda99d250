/*
 * Checks the path from a generated data set to a merged letter: names and birth dates are shaped,
 * the set is written as a result file, an ODBC data source is pointed at it, and the main document
 * receives the connection and the query. The tests then read as a word processor would, taking the
 * query out of the saved document and running it through the registered source, so a document and
 * a source that disagree show up as missing rows. The driver manager's configuration is shared by
 * the whole run and must be in place before its first use.
 */
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/employees.h"
#include "documents/mail_merge.h"
#include "documents_test.h"
#include "platform/core/files.h"
#include "platform/store/odbc.h"
#include "support/docx_reader.h"
#include "support/temp_folder.h"

#include <cstdlib>

namespace talvs::documents {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

// With a comma, the part before it is the last name, the next word the first name, and the middle
// name shrinks to one initial. Without a comma no last name is given at all: "Mary Ann Smith"
// yields Mary and A, and Smith is dropped.
TEST(MailMergeNames, SplitAsTheDataSetsNeed)
{
    struct Case {
        const char* name;
        // Limits the last name: at 20 the long double name ends in "-Wo", its twentieth character.
        // The 26-letter first name, tried with 25, keeps 24 letters.
        int width;
        SplitName split;
    };
    for (const Case& test : std::vector<Case>{
             {"Doe, Jane Marie", 25, {"Jane", "M", "Doe"}},
             {"Doe,  Jane   Marie ", 25, {"Jane", "M", "Doe"}},
             {"Roe, Richard", 25, {"Richard", "", "Roe"}},
             {"Mary Ann Smith", 25, {"Mary", "A", ""}},
             {"Cher", 25, {"Cher", "", ""}},
             {"Featherstonehaugh-Worthington, Bartholomew", 20, {"Bartholomew", "", "Featherstonehaugh-Wo"}},
             {"Smith, Abcdefghijklmnopqrstuvwxyz", 25, {"Abcdefghijklmnopqrstuvwx", "", "Smith"}},
         }) {
        const SplitName split = splitName(test.name, test.width);
        EXPECT_EQ(split.fname, test.split.fname) << test.name;
        EXPECT_EQ(split.mname, test.split.mname) << test.name;
        EXPECT_EQ(split.lname, test.split.lname) << test.name;
    }
}

TEST(MailMergeNames, BirthDatesInTheirThreeForms)
{
    // A day of one digit and one of two: the long forms pad the 5 with a blank so that both take
    // the same room, while the short form pads with zeros.
    const Date early{1980, 1, 5};
    const Date late{1975, 11, 23};
    EXPECT_EQ(shortBirthDate(early), "01/05/1980");
    EXPECT_EQ(employeeBirthDay(early), "January  5, 1980");
    // The assignment form has its comma after the month, the employee form after the day.
    EXPECT_EQ(assignmentBirthDay(early), "January,  5 1980");
    EXPECT_EQ(employeeBirthDay(late), "November 23, 1975");
    EXPECT_EQ(assignmentBirthDay(late), "November, 23 1975");
    // An empty date must give empty text in every form, not zeros or a stray comma.
    for (const auto& form : {shortBirthDate, employeeBirthDay, assignmentBirthDay})
        EXPECT_EQ(form(Date{}), "");
}

TEST(MailMergeConnection, BracesItsValuesAndRefusesAPathThatWouldEndThem)
{
    // Inside braces a semicolon is part of the value, so this path is allowed. A closing brace
    // would end the value early and let the rest of the path be read as further settings, hence
    // the refusal below.
    EXPECT_EQ(mailMergeConnection("/home/a;b/qbeemploy.db"),
              "DSN={TALVS Mail Merge};Database={/home/a;b/qbeemploy.db};");
    EXPECT_THROW(mailMergeConnection("/home/a};Driver={evil/qbeemploy.db"), Refusal);
    // The explicit length carries the zero byte into the string; built from the literal alone, the
    // string would stop in front of it.
    EXPECT_THROW(mailMergeConnection(std::string("/home/a\0b/x.db", 13)), Refusal);
}

/// The driver manager's configuration, in a folder of the test's own for the whole run: it reads where that lies
/// only once.
const fs::path& odbcFolder()
{
    // The statics are initialised in this order on the first call: the folder, then the
    // configuration that lies in it, then the path. The folder stays until the process ends, so
    // every later test finds the same `odbc.ini`.
    static const TempFolder folder;
    static const bool configured = [] {
        // Only the driver is described here; `odbc.ini` is written when a data source is
        // registered. The section name must be the one under which the data sets' driver is
        // registered, SQLite3.
        writeFile(folder / "odbcinst.ini", "[SQLite3]\nDescription=SQLite3 ODBC Driver\n"
                                           "Driver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so\n");
        // Both variables must be set before anything in the process uses ODBC, because later
        // changes would go unread.
        setenv("ODBCSYSINI", folder.path().c_str(), 1);
        setenv("ODBCINI", (folder / "odbc.ini").c_str(), 1);
        return true;
    }();
    static const fs::path path = configured ? folder.path() : fs::path();
    return path;
}

class MailMergeTest : public DocumentsTest {
protected:
    MailMergeTest()
    {
        // Comes first so that the configuration stands before any test of this fixture registers a
        // source.
        odbcFolder();
        // Richard is added before Jane although he sorts after her, so a data set in the order of
        // entry would fail the row checks.
        addEmployee("000000002", "ROE, RICHARD", [](Premploy& row) {
            row.emp_birth = Date{1975, 11, 23};
            // The one check that is set; the others are left alone so that both wordings,
            // "checked" and "not checked", turn up in the rows.
            row.refcheck = true;
        });
        jane = addEmployee("000000001", "DOE, JANE MARIE", [](Premploy& row) {
            row.emp_birth = Date{1980, 1, 5};
            row.emp_zip = "12345-6789";
        });
    }

    void openMerge()
    {
        open(screens::mailmrg);
        ASSERT_EQ(ui.title(), "Mail Merge");
    }

    // The closing message has to be answered before the merge screen can be used again, so each
    // build ends with that.
    void build(const char* button)
    {
        ui.click(button);
        EXPECT_EQ(ui.title(), "Finished");
        EXPECT_EQ(ui.answer(), "All Done!");
    }

    /// The rows that the word processor would read: the main document's statement through its data source.
    std::vector<std::string> readThroughDataSource(const fs::path& mainDocument)
    {
        // Stays empty when the document holds no query; no rows come back then, and the callers'
        // size checks fail.
        std::string statement;
        for (const std::string& line : docxTool({"merge", QString::fromStdString(mainDocument.string())}))
            if (line.starts_with("query="))
                statement = line.substr(6);
        QProcess isql;
        // Batch mode leaves out prompts and banners, so that the output is rows alone.
        isql.start("isql", {"-b", "-x0x09", mailMergeSource}); // columns apart by tabs
        isql.write((statement + "\n").c_str());
        // The end of input is what makes isql finish; without it the wait below would run into its
        // time limit.
        isql.closeWriteChannel();
        EXPECT_TRUE(isql.waitForFinished());
        std::vector<std::string> lines = split(isql.readAllStandardOutput().toStdString(), '\n');
        // Empty lines go, so that the number of lines is the number of rows.
        std::erase_if(lines, [](const std::string& line) { return trimmed(line).empty(); });
        return lines;
    }

    Premploy jane;
};

TEST_F(MailMergeTest, LinksTheMainDocumentToTheDataSetThroughTheDataSource)
{
    openMerge();
    // No data set has been built yet, so the merge stops with an error before any document is
    // made.
    ui.click("Start the Mail Merge");
    EXPECT_EQ(ui.title(), "Error");
    EXPECT_EQ(ui.answer(), "You must create data first");

    EXPECT_FALSE(ui.isEnabled("View Resulting Data Set"));
    build("Employee Master Record Information");
    ui.click("View Resulting Data Set");
    EXPECT_EQ(ui.title(), "Talvs Mail Merge Data Viewer");
    EXPECT_EQ(ui.grid().count(), 2);
    ui.close();
    ui.click("Start the Mail Merge");
    // With no document named, the merge makes a new one and puts its name in the field, where the
    // next start finds it.
    EXPECT_EQ(ui.text("Merge Document"), "Document1.docx");
    const fs::path main = documents / "Document1.docx";
    EXPECT_THAT(desktop.opened(), ElementsAre(main.string()));
    const fs::path dataSet = home() / "qbeemploy.db";
    // The first four lines must match exactly; of the query only the beginning is fixed, which
    // also holds the order of the leading columns.
    EXPECT_THAT(docxTool({"merge", QString::fromStdString(main.string())}),
                ElementsAre("mainDocumentType=formLetters", "linkToQuery", "dataType=odbc",
                            "connectString=DSN={TALVS Mail Merge};Database={" + dataSet.string() + "};",
                            HasSubstr("query=Select \"ok\",\"ssn\",\"fname\",\"mname\",\"lname\",\"name\",")));
    // The registered source must point at the very file that the document's connection string
    // names.
    EXPECT_THAT(readFile(odbcFolder() / "odbc.ini"), HasSubstr("Database=" + dataSet.string()));

    // Through the data source: in the order of the stored names, split, with both birth dates.
    const std::vector<std::string> rows = readThroughDataSource(main);
    ASSERT_EQ(rows.size(), 2U);
    // Only the listed values are required, in any place, so further columns do not disturb the
    // check. The names were stored in capitals and come out in mixed case.
    EXPECT_THAT(split(rows[0], '\t'),
                testing::IsSupersetOf({"000000001", "Jane", "M", "Doe", "Doe, Jane Marie", "12 Elm Street",
                                       "Springfield", "PA", "12345-6789", "01/05/1980", "January  5, 1980",
                                       "References not checked", "I Nine not checked", "W4 not checked"}));
    EXPECT_THAT(split(rows[1], '\t'),
                testing::IsSupersetOf({"000000002", "Richard", "Roe", "November 23, 1975", "References checked"}));
    ui.picture("mailmrg");
}

TEST_F(MailMergeTest, TheFinalDataSetIsTheOneThatIsMerged)
{
    writeTemplate(documents / "Letter.docx", {"Dear Sir,"});
    openMerge();
    build("Employee Master Record Information");
    ui.type("Merge Document", "Letter");
    // The answer to the file dialog is set before the click that opens it. The chosen name has no
    // extension, and the save adds `.mrg`.
    ui.willChooseFile(home() / "Final");
    ui.click("Save Final Data Set");
    const fs::path saved = home() / "Final.mrg";
    ASSERT_TRUE(fs::exists(saved));
    ui.click("Start the Mail Merge");
    const fs::path main = documents / "Letter.docx";
    // The letter keeps its text and gains the merge.
    EXPECT_THAT(readDocument(main), ElementsAre("Dear Sir,"));
    // The table in the saved file carries the file's new name, so the query has to say "Final" and
    // no longer the name of the built set.
    EXPECT_THAT(docxTool({"merge", QString::fromStdString(main.string())}),
                testing::Contains(HasSubstr("from \"Final\"")));
    EXPECT_EQ(readThroughDataSource(main).size(), 2U);

    // A query run in the builder does not replace what is merged.
    ui.click("Create A Data Set Through TALVS SQL");
    EXPECT_EQ(ui.title(), "TALVS SQL");
    ui.type("Fields", "emp_number");
    ui.type("Table Names", "premploy");
    ui.type("Output To", "builder");
    ui.click("Run");
    ui.close();
    // Proves that the query really ran; otherwise the check that the source still points at the
    // saved set would mean nothing.
    ASSERT_TRUE(fs::exists(home() / "builder.db"));
    ui.click("Start the Mail Merge");
    EXPECT_THAT(readFile(odbcFolder() / "odbc.ini"), HasSubstr("Database=" + saved.string()));
}

TEST(MailMergeSource, IsNotRegisteredForADriverThatIsNotInstalled)
{
    // This test has no fixture, so it sets up the configuration itself.
    odbcFolder();
    // A missing driver is reported by the return value and leaves no entry behind, while a name
    // with a semicolon is thrown out as a refusal.
    EXPECT_FALSE(odbc::registerUserDataSource("TALVS Test Nowhere", "No Such Driver", {{"Database", "/x.db"}}));
    EXPECT_TRUE(odbc::registerUserDataSource("TALVS Test Somewhere", dataSetDriver, {{"Database", "/x.db"}}));
    const std::string sources = readFile(odbcFolder() / "odbc.ini");
    EXPECT_THAT(sources, testing::Not(HasSubstr("Nowhere")));
    EXPECT_THAT(sources, HasSubstr("[TALVS Test Somewhere]\nDriver=SQLite3\nDatabase=/x.db"));
    EXPECT_THROW(static_cast<void>(odbc::registerUserDataSource("TALVS;x", dataSetDriver, {})), Refusal);
}

TEST(FinalDataSet, HoldsOnlyTheRowsWithinTheFilter)
{
    TempFolder folder;
    ResultFile data =
        ResultFile::create(folder / "qbeemploy.db", {{"ok", Kind::Flag, 0, 0, 0}, {"name", Kind::Text, 20, 0, 0}},
                           {{true, "Doe, Jane"}, {false, "Roe, Richard"}, {true, "Poe, Edgar"}});
    // A flag column is a complete condition by itself. The filter belongs to this object, and the
    // save applies it: of three rows the first and third are kept.
    data.filter = "ok";
    const ResultFile saved = saveFinalDataSet(data, folder / "Ticked");
    EXPECT_EQ(saved.file(), folder / "Ticked.mrg");
    ASSERT_EQ(saved.rows().size(), 2U);
    // Row 1 of the saved set was the third of the source, since Roe is not ticked.
    EXPECT_EQ(saved.type().find("name")->get(saved.rows()[1].record()), Value("Poe, Edgar"));
}

TEST_F(MailMergeTest, ClientAndAssignmentDataSetsTakeTheContactsFromTheDepartments)
{
    const Arcustmr acme = addClient("10001", "ACME TOOL", [](Arcustmr& row) {
        row.salesman = "JS";
        row.zipcode = "19101";
        row.cphone1 = "(215)555-0000";
    });
    // This client has no departments, so its own contact name must come through untouched.
    addClient("10002", "BETA BAKERY", [](Arcustmr& row) { row.cname1 = "KEPT CONTACT"; });
    add(arslsman, {.code = "JS", .name = "Joe Sales"});
    // The department is found in spite of the blanks and small letters. It also comes before a
    // second PERSONNEL row, and the first one found is used.
    add(arcldept,
        {.number = acme.number, .deptname = " personnel ", .contact = "PAT HIRING", .phone = "(215)555-1111"});
    add(arcldept, {.number = acme.number, .deptname = "PERSONNEL", .contact = "SECOND ONE"});
    add(arcldept, {.number = acme.number, .deptname = "AP", .contact = "AL PAYABLE", .ext = "12"});
    const Joborder order =
        addJobOrder(db.reread(arcustmr, acme.rowId).value(), [](Joborder& row) { row.title = "WAREHOUSE HELP"; });
    addAssignment(jane, order);
    // An assignment whose skill is not on file is left out.
    addAssignment(db.from(premploy).where(&Premploy::emp_number, "000000002").first().value(), order,
                  [](Prassign& row) { row.skillcode = "ZZZZ"; });

    openMerge();
    build("Client Master Record Information");
    // Building the set also changes the client's record: the personnel contact is stored there, in
    // capitals as the department has it. Only the data set shows "Pat Hiring".
    EXPECT_EQ(db.from(arcustmr).where(&Arcustmr::number, acme.number).first()->cname1, "PAT HIRING");
    ui.click("Start the Mail Merge");
    std::vector<std::string> rows = readThroughDataSource(documents / "Document1.docx");
    ASSERT_EQ(rows.size(), 2U);
    // The phone is the department's, ending in 1111, and not the client's own `cphone1`, ending in
    // 0000.
    EXPECT_THAT(split(rows[0], '\t'), testing::IsSupersetOf({"Acme Tool", "Pat Hiring", "(215)555-1111", "Al Payable",
                                                             "12", "Active Client", "JS", "Joe Sales"}));
    EXPECT_THAT(split(rows[1], '\t'), testing::IsSupersetOf({"Beta Bakery", "Kept Contact"}));

    build("Job Order Information");
    // The document made by the first merge is used again, and its query is replaced by that of the
    // new set.
    ui.click("Start the Mail Merge");
    const fs::path main = documents / "Document1.docx";
    EXPECT_THAT(docxTool({"merge", QString::fromStdString(main.string())}),
                testing::Contains(HasSubstr("\"addr1\",\"addr2\",\"city\",\"state\",\"czip\",\"cname\",\"cphone\"")));
    rows = readThroughDataSource(main);
    // Two assignments stand on the order; only Jane's counts, as Richard's has the unknown skill
    // code.
    ASSERT_EQ(rows.size(), 1U);
    // The element type is spelled out because the list mixes literals with a std::string, from
    // which it cannot be deduced.
    EXPECT_THAT(split(rows[0], '\t'), testing::IsSupersetOf<std::vector<std::string>>(
                                          {"Acme Tool", order.jobno, "Jane", "M", "Doe", "January,  5 1980", "19101",
                                           "Pat Hiring", "(215)555-1111", "Warehouse Help"}));

    build("Employee Assignment Information");
    ui.click("Start the Mail Merge");
    EXPECT_THAT(docxTool({"merge", QString::fromStdString(main.string())}),
                testing::Contains(HasSubstr("\"ephone\",\"altphone\"")));
    EXPECT_EQ(readThroughDataSource(main).size(), 1U);
}

TEST_F(MailMergeTest, RefusesAMainDocumentThatIsNotADocx)
{
    writeFile(documents / "Old.doc", "{\\rtf1 not a docx}");
    openMerge();
    build("Employee Master Record Information");
    ui.type("Merge Document", "Old.doc");
    ui.click("Start the Mail Merge");
    EXPECT_THAT(ui.answer(), HasSubstr("binary .doc files cannot be read"));
    // The refusal must leave the user's file byte for byte as it was, and nothing may be opened on
    // the desktop.
    EXPECT_EQ(readFile(documents / "Old.doc"), "{\\rtf1 not a docx}");
    EXPECT_TRUE(desktop.opened().empty());
}

} // namespace
} // namespace talvs::documents
