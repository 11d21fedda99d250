/*
 * Checks how an employee or a client is merged into a Word template, from the rules for names up
 * to the copy that is opened. Two tests call the functions for names and paths directly; the
 * others work through the merge screens. There a set-up row ties bookmarks to expressions, a merge
 * button fills a copy beside the template, and the test reads that copy back. Tests that call
 * setUp do so before opening the screen, because opening it on an empty table makes a row of its
 * own.
 */
#include "data/employees.h"
#include "data/skill_screens.h"
#include "documents/tables.h"
#include "documents/word_merge.h"
#include "documents_test.h"
#include "platform/core/files.h"
#include "support/docx_reader.h"
#include "support/temp_folder.h"

namespace talvs::documents {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

// What follows the comma moves to the front: "DOE, JANE M." becomes "Jane M. Doe". A name without
// a comma keeps its order and ends in a blank, as in "Cher ". The first name keeps the blank
// behind it when another word follows ("Jane ") and has none when it stands alone ("Richard").
// These blanks are part of the expected values and show up in merged letters, so they must not be
// trimmed here.
TEST(MergeNames, AreWorkedOutFromTheStoredNameAndZipCode)
{
    struct Case {
        const char* name;
        const char* zip;
        MergeNames names;
    };
    for (const Case& test : std::vector<Case>{
             {"DOE, JANE M.", "12345-6789", {"Jane M. Doe", "Jane ", "12345-6789"}},
             {"ROE, RICHARD", "12345-    ", {"Richard Roe", "Richard", "12345"}},
             {"ROE,RICHARD", "12345", {"Richard Roe", "Richard", "12345"}},
             {"CHER", "", {"Cher ", "Cher", ""}},
             {"MARY ANN SMITH", "", {"Mary Ann Smith ", "Mary ", ""}},
             // A ZIP code stored without its dash keeps all nine digits.
             {"DOE, JANE", "123456789", {"Jane Doe", "Jane", "12345-6789"}},
             // The sixth character is the one after the fifth, however many bytes that takes.
             {"DOE, JANE", "1234\u00C96789", {"Jane Doe", "Jane", "1234\u00C9-6789"}},
             {"DOE, JANE", "1234\U0001D54C6789", {"Jane Doe", "Jane", "1234\U0001D54C-6789"}},
         }) {
        const MergeNames names = employeeNames(test.name, test.zip);
        EXPECT_EQ(names.propname, test.names.propname) << test.name;
        EXPECT_EQ(names.fname, test.names.fname) << test.name;
        EXPECT_EQ(names.myzip, test.names.myzip) << test.zip;
    }
    // For a client the blanks around both names are removed, the company name is put in mixed
    // case, and the ZIP code is empty.
    const MergeNames client = clientNames("ACME TOOL AND DIE ", " Pat Smith ");
    EXPECT_EQ(client.propname, "Acme Tool And Die");
    EXPECT_EQ(client.fname, "Pat Smith");
    EXPECT_EQ(client.myzip, "");
}

// The copy's name is the template's name without its extension, then two dashes with two blanks on
// either side, then the record's name and .docx. Only the extension of the file itself is dropped,
// so a folder such as v1.2 stays whole. Slashes in the record's name become underscores, which
// keeps the copy in the template's folder: "../../etc" gives ".._.._etc".
TEST(MergedCopy, LiesBesideTheTemplateUnderTheRecordsName)
{
    struct Case {
        const char* templatePath;
        const char* name;
        const char* copy;
    };
    for (const Case& test : std::vector<Case>{
             {"/letters/Offer.docx", "DOE, JANE M.", "/letters/Offer  --  DOE, JANE M..docx"},
             {"/letters.2026/v1.2/Offer.docx", "DOE, JANE", "/letters.2026/v1.2/Offer  --  DOE, JANE.docx"},
             {"/letters/Offer", "DOE, JANE", "/letters/Offer  --  DOE, JANE.docx"},
             {"/letters/Offer.docx", "A/B SUPPLY ", "/letters/Offer  --  A_B SUPPLY.docx"},
             {"/letters/Offer.docx", "../../etc", "/letters/Offer  --  .._.._etc.docx"},
         })
        EXPECT_EQ(mergedCopy(test.templatePath, test.name).string(), test.copy) << test.name;
}

class WordMergeTest : public DocumentsTest {
protected:
    WordMergeTest()
    {
        jane = addEmployee("123456789", "DOE, JANE M.", [](Premploy& row) { row.emp_zip = "12345-6789"; });
        // In this notation [name:Sir or Madam] is a bookmark around existing text and [zip] an
        // empty one. Read back, the bookmark's name stands in brackets before its text: "[name]Sir
        // or Madam".
        writeTemplate(templatePath(), {"Dear [name:Sir or Madam],", "ZIP [zip]", "From [city]"});
    }

    fs::path templatePath() const { return documents.path() / "Offer.docx"; }
    // The name's own full stop stays in front of the extension, hence the two dots.
    fs::path copyPath() const { return documents.path() / "Offer  --  DOE, JANE M..docx"; }

    /// Template 1 with rows given as bookmark and expression, the first for row 1, the tenth for row 10.
    void setUp(const Table<MergeSetUp>& table, const std::vector<std::pair<std::string, std::string>>& rows,
               const fs::path& file)
    {
        MergeSetUp record;
        // The columns are pointers to members of MergeSetUp, so the same loop could fill any
        // template by its number. Rows beyond those given keep the values of a new record.
        const MergeTemplateColumns& columns = mergeTemplate(1);
        record.*columns.path = file.string();
        for (std::size_t k = 0; k < rows.size(); ++k) {
            record.*columns.bookmarks[k] = rows[k].first;
            record.*columns.expressions[k] = rows[k].second;
        }
        add(table, record);
    }

    void openEmployee()
    {
        open(screens::empldocs, {jane.emp_number, jane.emp_name});
        ASSERT_EQ(ui.title(), "Employee Merge Documents");
    }

    Premploy jane;
};

TEST_F(WordMergeTest, FillsTheBookmarksAndOpensTheCopy)
{
    // Rows 1 and 10 share the bookmark "name", which makes the order of filling visible. The
    // fourth row has no bookmark, so its text is never worked out, although it is no valid
    // expression. The empty pairs only hold the places up to row 10.
    setUp(empdoc,
          {{"name", "propname"},
           {"zip", "myzip"},
           {"city", "proper(emp_city) + \", \" + emp_state"},
           {"", "this row is skipped"},
           {"", ""},
           {"", ""},
           {"", ""},
           {"", ""},
           {"", ""},
           {"name", "\" and \" + pradmin.emp_name"}},
          templatePath());
    openEmployee();
    EXPECT_EQ(ui.text("Propname"), "Jane M. Doe");
    EXPECT_EQ(ui.text("Myzip"), "12345-6789");
    ui.type("Fname", "Janie");

    ui.click("Word merge"); // Word 95: rows 1 to 10
    // Row 1 replaces "Sir or Madam", and row 10 adds its text behind that of row 1 instead of
    // overwriting it.
    EXPECT_THAT(readDocument(copyPath()), ElementsAre("Dear [name]Jane M. Doe and DOE, JANE M.,", "ZIP [zip]12345-6789",
                                                      "From [city]Springfield, PA"));
    EXPECT_THAT(desktop.opened(), ElementsAre(copyPath().string()));
    // The template stays as it was.
    EXPECT_THAT(readDocument(templatePath()), ElementsAre("Dear [name]Sir or Madam,", "ZIP [zip]", "From [city]"));

    ui.rightClick("Word merge"); // Word 97: row 10 first, into the same copy
    // The copy is made anew from the template: nothing of the first merge is left, and the two
    // texts have changed places.
    EXPECT_THAT(readDocument(copyPath())[0], "Dear [name] and DOE, JANE M.Jane M. Doe,");
    EXPECT_EQ(desktop.opened().size(), 2U);

    ui.click("Word 2007 merge");
    // This button fills from row 1 to row 10 again, so the text is the same as after the first
    // merge.
    EXPECT_THAT(readDocument(copyPath())[0], "Dear [name]Jane M. Doe and DOE, JANE M.,");
    ui.picture("empldocs");
}

TEST_F(WordMergeTest, RefusesWhatCannotBeMergedAndWritesNothing)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> rows;
        fs::path templateFile;
        const char* message;
    };
    const fs::path binary = documents.path() / "Old.doc";
    writeFile(binary, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 not a zip", 17));
    int tab = 0;
    for (const Case& test : std::vector<Case>{
             {{{"nowhere", "propname"}}, templatePath(), "has no bookmark nowhere"},
             {{{"name", "propname +"}}, templatePath(), "The Field Name of the bookmark name, propname +"},
             {{{"name", ""}}, templatePath(), "The bookmark name has no Field Name"},
             {{{"name", "propname"}}, documents.path() / "Missing.docx", "Missing.docx is not found"},
             {{{"name", "propname"}}, binary, "is not a Word document (.docx)"},
         }) {
        // Removes the set-up of the case before, so that the row added next is the only one the
        // screen can find.
        db.removeAll(empdoc, db.from(empdoc).all());
        setUp(empdoc, test.rows, test.templateFile);
        openEmployee();
        ui.click("Word merge");
        // The number printed on failure is that of the case, counting from one.
        EXPECT_THAT(ui.answer(), HasSubstr(test.message)) << ++tab;
        ui.close();
    }
    // Checked after all the cases: a refusal must come before a copy is written or a program
    // started. The copy of Old.doc would carry .docx, as merged copies do.
    EXPECT_FALSE(fs::exists(copyPath()));
    EXPECT_FALSE(fs::exists(documents.path() / "Old  --  DOE, JANE M..docx"));
    EXPECT_TRUE(desktop.opened().empty());
}

TEST_F(WordMergeTest, SaysWhenNoProgramTakesTheCopyAndKeepsIt)
{
    setUp(empdoc, {{"name", "fname"}}, templatePath());
    // From here on no program takes a document, so opening the copy fails after it has been
    // written.
    desktop.removePrograms();
    openEmployee();
    ui.click("Word 2007 merge");
    EXPECT_EQ(ui.title(), "Cannot Execute Word");
    // This screen names Word95 for the Word 2007 button, while the client screen says Word 2007.
    // Both wordings are expected as they stand.
    EXPECT_EQ(ui.answer(), "Word95 Not Found");
    ui.rightClick("Word merge");
    EXPECT_EQ(ui.answer(), "Word97 Not Found");
    // The blank before the comma belongs to fname: "DOE, JANE M." gives "Jane " because a middle
    // initial follows.
    EXPECT_EQ(readDocument(copyPath())[0], "Dear [name]Jane ,");
    ui.rightClick("Word 2007 merge"); // does nothing
    // The screen's own title shows that no message box came up.
    EXPECT_EQ(ui.title(), "Employee Merge Documents");
}

TEST_F(WordMergeTest, TheClientSideMergesTheClientIntoItsOwnSetUp)
{
    const Arcustmr client = addClient("10001", "ACME TOOL", [](Arcustmr& row) {
        row.cname1 = "Pat Smith";
        row.type = "A";
    });
    // The client's type, A, matches this skill's code, which is how jskill.title in the set-up
    // comes to give WELDING.
    add(jskill, {.wskill = "A", .title = "WELDING"});
    // A client has no ZIP code to merge, so "myzip + uname" yields the user's name alone, TESTER.
    setUp(clidoc, {{"name", "propname + \" / \" + fname"}, {"zip", "jskill.title"}, {"city", "myzip + uname"}},
          templatePath());
    desktop.removePrograms();
    open(screens::clidocs, {client.number, client.name});
    ASSERT_EQ(ui.title(), "Client Merge Documents");
    EXPECT_FALSE(ui.shows("Myzip"));
    ui.click("Word 2007 merge");
    EXPECT_EQ(ui.answer(), "Word 2007 Not Found");
    // The missing program does not undo the merge; the copy is there under the client's name.
    EXPECT_THAT(readDocument(documents.path() / "Offer  --  ACME TOOL.docx"),
                ElementsAre("Dear [name]Acme Tool / Pat Smith,", "ZIP [zip]WELDING", "From [city]TESTER"));
    ui.picture("clidocs");
}

TEST_F(WordMergeTest, EditsTheSharedSetUpAndCancelKeepsWhatIsStored)
{
    openEmployee();
    ASSERT_EQ(db.from(empdoc).all().size(), 1U); // made when the table was empty
    ui.page("Page2");
    // Page2 edits the second template of the same row: t2name is its path, b20 and f20 its tenth
    // bookmark and expression. The checks follow the typing directly, so each entry must be stored
    // without a separate save.
    ui.willChooseFile(templatePath());
    ui.rightClick("Document Name");
    ui.type("Book Mark Name 10", "name");
    ui.type("Field Name 10", "propname");
    EXPECT_EQ(db.from(empdoc).first()->t2name, templatePath().string());
    EXPECT_EQ(db.from(empdoc).first()->b20, "name");
    EXPECT_EQ(db.from(empdoc).first()->f20, "propname");

    // Neither a file dialog closed without a choice nor Cancel in the expression window may touch
    // the stored path or expression.
    ui.willChooseFile(std::nullopt);
    ui.rightClick("Document Name");
    ui.rightClick("Field Name 10");
    EXPECT_EQ(ui.title(), "Create Information For Document Bookmark");
    ui.click("Cancel");
    EXPECT_EQ(db.from(empdoc).first()->t2name, templatePath().string());
    EXPECT_EQ(db.from(empdoc).first()->f20, "propname");

    // The merge uses the page in view, so this fills the second template's bookmark and not the
    // first's.
    ui.click("Word merge");
    EXPECT_EQ(readDocument(copyPath())[0], "Dear [name]Jane M. Doe,");

    // A page without bookmarks saves the template unchanged under the merged name.
    ui.page("Page3");
    ui.willChooseFile(templatePath());
    ui.rightClick("Document Name");
    ui.click("Word merge");
    EXPECT_EQ(readDocument(copyPath()), readDocument(templatePath()));
    ui.close();
    // Opening the screen a second time finds the row made the first time and goes on using it.
    open(screens::empldocs, {jane.emp_number, jane.emp_name});
    EXPECT_EQ(db.from(empdoc).all().size(), 1U); // and never another
}

TEST_F(WordMergeTest, TheExpressionBuilderTakesWhatTheFieldNameHolds)
{
    openEmployee();
    ui.rightClick("Field Name 1");
    ASSERT_EQ(ui.title(), "Create Information For Document Bookmark");
    ui.click("Expression");
    // Of the 45 characters typed, the box takes 40. That is also what arrives in f11, the first
    // expression of the first template, so nothing is cut off silently on storing.
    ui.keys(std::string(45, 'x'));
    EXPECT_EQ(ui.text("Expression"), std::string(40, 'x'));
    ui.click("OK");
    EXPECT_TRUE(ui.message().text.empty()) << ui.message().text;
    EXPECT_EQ(db.from(empdoc).first()->f11, std::string(40, 'x'));
}

TEST_F(WordMergeTest, LibreOfficeReadsTheMergedDocument)
{
    const QString office = QStandardPaths::findExecutable("libreoffice");
    // The rest needs an outside program, so the test is skipped, not failed, where that is absent.
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    setUp(empdoc, {{"name", "propname"}, {"zip", "myzip"}}, templatePath());
    openEmployee();
    ui.click("Word merge");
    // A profile folder of its own keeps the conversion apart from the settings, and from any
    // running copy, of the user's LibreOffice.
    TempFolder profile;
    QProcess convert;
    convert.start(office,
                  {"-env:UserInstallation=file://" + QString::fromStdString(profile.path().string()), "--headless",
                   "--convert-to", "pdf", "--outdir", QString::fromStdString(documents.path().string()),
                   QString::fromStdString(copyPath().string())});
    // Allows two minutes, as the time is given in milliseconds. The result is false on a timeout
    // or when the program did not start.
    ASSERT_TRUE(convert.waitForFinished(120'000));
    QProcess text;
    // The dash as output name makes pdftotext write to standard output, where the test reads it.
    text.start("pdftotext", {QString::fromStdString((documents.path() / "Offer  --  DOE, JANE M..pdf").string()), "-"});
    ASSERT_TRUE(text.waitForFinished());
    const std::string shown = text.readAllStandardOutput().toStdString();
    // No bracketed names here: bookmarks are invisible on the page, and only the test's own reader
    // shows them.
    EXPECT_THAT(shown, HasSubstr("Dear Jane M. Doe,"));
    EXPECT_THAT(shown, HasSubstr("ZIP 12345-6789"));
}

} // namespace
} // namespace talvs::documents
