/*
 * Tests the paycard upload from the screen inward: the fixture fills the office with holders, a
 * test presses the buttons, and the written PAYCARD.CSV and the marks in add_emp_info are compared
 * with literals. createFile walks through the boxes that one successful press of Create File
 * raises, and marked reads back who counts as sent. A marked holder drops out of the next run, so
 * the order of the runs within a test decides what each of them finds. The verification list and
 * the splitting of names are checked apart from the upload.
 */
#include "data/employees.h"
#include "directdeposit/forms/screens.h"
#include "directdeposit/paycards.h"
#include "platform/core/files.h"
#include "shell/screens/directdeposit.h"
#include "support/main_window.h"

namespace talvs::directdeposit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Differs from 03/11/2026, the day that the uploads stamp, so marking this holder a second time
// would show in marked().
const Date earlier{2026, 1, 2};

/// Office and screens, with the paycard holders of every kind that the selection must tell apart.
class PaycardTest : public MainWindowTest {
protected:
    PaycardTest()
        : MainWindowTest([](ScreenRegistry& registry) {
              registerShellScreens(registry);
              registerScreens(registry);
          })
    {
        // The comma in the address would start a new column, so the upload puts a blank in its
        // place: "ST, APT" comes out with two blanks.
        holder("000000001", "SMITH, JOHN", [](Premploy& e) {
            e.emp_addr = "12 MAIN ST, APT 4";
            e.emp_city = "SPRINGFIELD";
            e.emp_state = "IL";
            e.emp_zip = "62701-1234";
            e.email = "john@example.com";
            e.emp_phone = "(217)555-0101";
            e.emp_birth = Date(1985, 7, 4);
            e.bankacct = "4111222233334444";
        });
        // The outer blanks of the address go, its quotes stay as they are, and the second address
        // line follows after one blank. The missing email and birth date must leave empty columns,
        // not shift the later ones.
        holder("000000002", "SMITH, MARY ANN B.", [](Premploy& e) {
            e.emp_addr = "  5 \"OLD\" MILL RD ";
            e.emp_addr2 = "UNIT 9";
            e.emp_city = "DECATUR";
            e.emp_state = "IL";
            e.emp_zip = "62521";
            e.emp_phone = "(217)555-0102";
            e.bankacct = "4111000011112222";
        });
        // A name that ends at its comma has only a last name. The comma that ends the address
        // becomes a blank, and that blank stays in the file: "PO BOX 7 ".
        holder("000000003", "DOE,", [](Premploy& e) {
            e.emp_addr = "PO BOX 7,";
            e.emp_city = "PEORIA";
            e.emp_state = "IL";
            e.emp_zip = "61602";
            e.email = "doe@example.com";
            e.emp_birth = Date(2000, 1, 31);
            e.bankacct = "4111555566667777";
        });
        // Without a comma the whole name counts as a first name, and the accented letter is
        // written as a plain E.
        holder("000000004", "RENÉE", [](Premploy& e) {
            e.emp_addr = "1 RUE DU LAC";
            e.emp_city = "CHAMPAIGN";
            e.emp_state = "IL";
            e.emp_zip = "61820";
            e.email = "renee@example.com";
            e.emp_phone = "(217)555-0104";
            e.emp_birth = Date(1990, 12, 1);
            e.bankacct = "4111888899990000";
        });
        // Sent before: left out of the uploads, but still counted by the verification list.
        holder("000000005", "SENT, ALREADY", {}, [](AddEmpInfo& f) {
            f.log2 = true;
            f.date1 = earlier;
        });
        holder("000000006", "FLAG, OFF", {}, [](AddEmpInfo& f) { f.log1 = false; });
        // Does not go through holder, so nothing here sets log1 for this employee.
        addEmployee("000000007", "NO, FACTS");
    }

    // Sets log1 before it calls facts, so that an adjustment can take the flag away again, as
    // FLAG, OFF does.
    void holder(const std::string& number, const std::string& name, const Adjust<Premploy>& adjust,
                const Adjust<AddEmpInfo>& facts = {})
    {
        addEmployee(number, name, adjust);
        AddEmpInfo row = extraFacts(db, number);
        row.log1 = true;
        if (facts)
            facts(row);
        db.update(add_emp_info, row);
    }

    std::filesystem::path fileNamed(const std::string& name) const { return station.home.directory() / name; }

    /// The employees marked as sent, with the day.
    Texts marked() const
    {
        Texts rows;
        // Asks for log2 alone, so a mark on somebody who holds no card would show up as well.
        db.from(add_emp_info).where(col(&AddEmpInfo::log2)).each([&](const AddEmpInfo& f) {
            rows.push_back(f.emp_number + " " + f.date1.text());
        });
        // The query names no order. Each row begins with the employee number, so sorting the texts
        // sorts by employee.
        std::ranges::sort(rows);
        return rows;
    }

    /// Presses Create File and says yes or no to marking; returns the byte count that was shown.
    std::string createFile(const char* marking)
    {
        ui.click("Create File");
        const Message total = ui.message();
        EXPECT_EQ(total.title, "File Created");
        // The byte count has to be answered first; only then does the question about marking come
        // up.
        ui.answer();
        const Message question = ui.message();
        EXPECT_EQ(question.title, "Alert");
        EXPECT_EQ(question.icon, Icon::Question);
        // The answer returns the text of the box it closes. The file is already written at this
        // point, so Cancel declines the marks and not the file.
        EXPECT_EQ(ui.answer(marking), "Update Paycard records as being sent? File has been created.");
        return total.text;
    }

    // What marked() gives while no upload has marked anybody: the one holder that the fixture
    // itself sets as sent.
    const Texts unsent{"000000005 01/02/2026"};
};

// Written by hand from the file's description, with none of the writer's code.
const std::string cardNumberLines =
    "JOHN,,SMITH,4111222233334444,12 MAIN ST  APT 4,SPRINGFIELD,IL,62701-1234,john@example.com,(217)555-0101,"
    "07/04/1985,US,000000001,SSN,USA\r\n"
    "MARY,ANN B.,SMITH,4111000011112222,5 \"OLD\" MILL RD UNIT 9,DECATUR,IL,62521,,(217)555-0102,,US,000000002,SSN,"
    "USA\r\n"
    ",,DOE,4111555566667777,PO BOX 7 ,PEORIA,IL,61602,doe@example.com,,01/31/2000,US,000000003,SSN,USA\r\n"
    "RENEE,,,4111888899990000,1 RUE DU LAC,CHAMPAIGN,IL,61820,renee@example.com,(217)555-0104,12/01/1990,US,"
    "000000004,SSN,USA\r\n";

TEST_F(PaycardTest, EachMenuEntryWritesItsLayoutAndMarksTheFilesHoldersOnOk)
{
    ui.menu({"Integrated Solutions", "Upload Paycard Data"});
    EXPECT_EQ(ui.title(), "New Paycards");
    EXPECT_EQ(ui.text("New Paycards"), "PAYCARD.CSV");
    EXPECT_TRUE(ui.shows("Powered By Your Paycard Provider"));
    ui.picture("paycard_cardsend");

    const std::string total = createFile("Cancel");
    const std::string file = readFile(fileNamed("PAYCARD.CSV"));
    EXPECT_EQ(file, "firstname,initial,lastname,cardnumber,address,city,state,zipcode,email,phone,dob,country,govid,"
                    "govidtype,govidissuer\r\n" +
                        cardNumberLines);
    // The count is set to the right in ten places: a size of three digits gets seven blanks before
    // it.
    EXPECT_EQ(total, "Total Bytes = " + std::string(10 - std::to_string(file.size()).size(), ' ') +
                         std::to_string(file.size()));
    EXPECT_EQ(marked(), unsent) << "Cancel marks nobody";
    ui.close();

    // Cancel marked nobody, so this second layout finds the same four holders and writes the same
    // lines under another heading.
    ui.menu({"Integrated Solutions", "Upload Account # Paycard Data"});
    createFile("OK");
    EXPECT_EQ(readFile(fileNamed("PAYCARD.CSV")),
              "firstname,initial,lastname,accountnumber,address,city,state,zipcode,email,phone,dob,country,govid,"
              "govidtype,govidissuer\r\n" +
                  cardNumberLines);
    EXPECT_THAT(marked(), ElementsAre("000000001 03/11/2026", "000000002 03/11/2026", "000000003 03/11/2026",
                                      "000000004 03/11/2026", "000000005 01/02/2026"));

    // All four are marked now, so a further press has nobody left to write.
    ui.click("Create File");
    EXPECT_EQ(ui.message().icon, Icon::Stop);
    EXPECT_EQ(ui.answer(), "Zero Paycards have been processed, File not created!");
    // The heading says accountnumber where the first file said cardnumber, which is three letters
    // longer.
    EXPECT_EQ(readFile(fileNamed("PAYCARD.CSV")).size(), file.size() + 3) << "the file of the last run stays";
}

TEST_F(PaycardTest, TheInstantIssueLayoutHasEighteenColumns)
{
    // Leaves one holder to upload. SENT, ALREADY loses log1 too, but keeps log2 and so still
    // appears in marked().
    db.from(add_emp_info).where(col(&AddEmpInfo::emp_number) != "000000001").update({{&AddEmpInfo::log1, false}});
    open(screens::instant_cardsend);
    createFile("OK");
    // The four columns from webUID to secretanswer stay empty, and the card number goes into the
    // last column, instantIssue.
    EXPECT_EQ(readFile(fileNamed("PAYCARD.CSV")),
              "productId,firstname,initial,lastname,dob,idType,id,address,city,state,zipcode,email,phone,webUID,"
              "webPWD,secretQuestion,secretanswer,instantIssue\r\n"
              "631,JOHN,,SMITH,07/04/1985,2,000000001,12 MAIN ST  APT 4,SPRINGFIELD,IL,62701-1234,john@example.com,"
              "(217)555-0101,,,,,4111222233334444\r\n");
    EXPECT_THAT(marked(), ElementsAre("000000001 03/11/2026", "000000005 01/02/2026"));
}

TEST_F(PaycardTest, ARefusedFileOrMarkChangesNothing)
{
    open(screens::paycard_cardsend, false);
    ui.type("New Paycards", "no such folder/PAYCARD.CSV");
    ui.click("Create File");
    // Only the start is compared, because the reason after the colon is not part of what is
    // tested.
    EXPECT_THAT(ui.notice(), StartsWith("Cannot open or create output file\n" +
                                        fileNamed("no such folder/PAYCARD.CSV").string() + ": "));
    EXPECT_EQ(ui.message().text, "") << "nothing is asked";
    EXPECT_EQ(marked(), unsent);

    // Another workstation holds one of the rows: none of them is marked, and the file stays as written.
    ui.type("New Paycards", "PAYCARD.CSV");
    const Database other = db.connect();
    // The lock comes from a second connection and lasts until held goes out of scope at the end of
    // the test, so it covers the whole attempt to mark.
    const Lock held = other.lockRow(add_emp_info, extraFacts(db, "000000003").rowId);
    ui.click("Create File");
    ui.answer();
    ui.answer("OK");
    EXPECT_THAT(ui.answer(), StartsWith("No paycard record has been marked as sent, and the file stays as it was "
                                        "written.\n"));
    EXPECT_EQ(marked(), unsent);
    EXPECT_THAT(readFile(fileNamed("PAYCARD.CSV")), HasSubstr(cardNumberLines));
}

TEST_F(PaycardTest, TheUploadNeedsItsRight)
{
    revoke(Right::PayrollDirectDeposit);
    for (const char* entry : {"Paycard Verification", "Upload Paycard Data", "Upload Account # Paycard Data"}) {
        ui.menu({"Integrated Solutions", entry});
        EXPECT_EQ(ui.message().title, "No Access Allowed");
        EXPECT_EQ(ui.answer(), "You are not authorized entry into this area");
    }
    // The refusal comes before anything is printed.
    EXPECT_TRUE(printed.all().empty());
}

TEST_F(PaycardTest, TheVerificationListShowsSentAndUnsentHoldersAndPrintsWithNone)
{
    ui.menu({"Integrated Solutions", "Paycard Verification"});
    EXPECT_EQ(ui.title(), "Print Options");
    ui.click("Screen");
    const auto& list = printed.of("cardlist");
    // Only the last four digits of the number are shown, and the missing birth date and email take
    // no room in the line.
    EXPECT_EQ(list.line("SMITH, MARY ANN B."),
              "xxx-xx-0002 SMITH, MARY ANN B. 5 \"OLD\" MILL RD UNIT 9 DECATUR IL 62521");
    // The list keeps the comma in the address, which the upload replaces.
    EXPECT_EQ(list.line("SMITH, JOHN"),
              "xxx-xx-0001 SMITH, JOHN 07/04/1985 12 MAIN ST, APT 4 SPRINGFIELD IL 62701-1234 john@example.com");
    EXPECT_NE(list.line("SENT, ALREADY"), "");
    // An empty line means that the list has no such name.
    EXPECT_EQ(list.line("FLAG, OFF"), "");
    EXPECT_EQ(list.line("NO, FACTS"), "");
    // The four unsent holders and the one sent before.
    EXPECT_EQ(list.line("Paycard holders:"), "Paycard holders: 5");

    db.from(add_emp_info).update({{&AddEmpInfo::log1, false}});
    ui.menu({"Integrated Solutions", "Paycard Verification"});
    ui.click("Screen");
    EXPECT_THAT(printed.of("cardlist").text, HasSubstr("No employee holds a paycard."));
}

TEST(CardName, SplitsAtTheCommaAndTheFirstBlank)
{
    struct Case {
        const char* name;
        const char* first;
        const char* initial;
        const char* last;
    };
    // Only the first comma parts the last name, so "DICK, JR" is split at its blank into "DICK,"
    // and "JR". In the last case 30 letters are cut to 24, from A to X, and the rest is dropped
    // instead of moving into the initial.
    for (const Case& c :
         std::vector<Case>{{"SMITH, JOHN", "JOHN", "", "SMITH"},
                           {"SMITH, MARY ANN B.", "MARY", "ANN B.", "SMITH"},
                           {"SMITH,JOHN Q", "JOHN", "Q", "SMITH"},
                           {"DOE,", "", "", "DOE"},
                           {"CHER", "CHER", "", ""},
                           {"PAT LEE", "PAT", "LEE", ""},
                           {"VAN DYKE, DICK, JR", "DICK,", "JR", "VAN DYKE"},
                           {"X, ABCDEFGHIJKLMNOPQRSTUVWXYZABCD", "ABCDEFGHIJKLMNOPQRSTUVWX", "", "X"}}) {
        const CardName split = cardName(c.name);
        // The parentheses around Texts keep the macro from taking the commas inside the braces as
        // separators of its arguments.
        EXPECT_THAT((Texts{split.first, split.initial, split.last}), ElementsAre(c.first, c.initial, c.last)) << c.name;
    }
}

} // namespace
} // namespace talvs::directdeposit
