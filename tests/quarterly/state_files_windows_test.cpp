// The state file windows, worked as a clerk works them.
#include "data/checks.h"
#include "data/payables.h"
#include "data/tax_tables.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "quarterly/forms/screens.h"
#include "quarterly/state_reconciliation.h"
#include "quarterly/tables.h"
#include "shell/screens/quarterly.h"
#include "support/main_window.h"
#include "support/office.h"
#include "support/positions.h"
#include "support/temp_folder.h"

namespace talvs::quarterly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The first quarter of 2026 in Nevada, worked by hand with a limit of 1,000.00 at 2.95%:
///   ANN  Jan 16 600.00 (week ending the 11th: month 1), Feb 13 500.00 (the 8th: month 2): 1,100.00, 1,000.00 under
///        the limit;
///   BOB  Mar 13 300.00 (the 14th: month 3): all under the limit;
///   SUE  Feb 13 200.00 with no state code: an error of the list, and in no total.
/// Totals 1,400.00 gross, 1,300.00 taxable, 100.00 excess; contribution 1,300.00 x 2.95% = 38.35.
class StateFileWindows : public OfficeTest {
protected:
    // The employees are members with initialisers, so they are stored before this body runs and
    // the checks can take their numbers and names. Each test therefore starts from the same four
    // checks.
    StateFileWindows() : OfficeTest(registerScreens)
    {
        check(ann, {2026, 1, 16}, {2026, 1, 11}, 600, "NVS");
        check(ann, {2026, 2, 13}, {2026, 2, 8}, 500, "NVS");
        check(bob, {2026, 3, 13}, {2026, 3, 14}, 300, "NVS");
        check(sue, {2026, 2, 13}, {2026, 2, 8}, 200, "");
    }

    // The state withheld is set to a tenth of the gross, which makes 140.00 over the three Nevada
    // checks. The week ending and the check date are separate arguments because the month counts
    // go by the week ending.
    void check(const Premploy& employee, Date date, Date wkend, Decimal gross, const std::string& state)
    {
        add(prsnpsht, {.snp_number = employee.emp_number,
                       .snp_ename = employee.emp_name,
                       .snp_wkend = wkend,
                       .snp_ckdate = date,
                       .snp_gross = gross,
                       .snp_statwh = gross / 10,
                       .emp_sttax = state});
    }

    /// "Create Data" through the state question and the list of directories.
    void createData(const char* button)
    {
        // The caption differs between the two windows, "Create Data" in the Nevada one and "CREATE
        // DATA" in the California one, so the caller passes it. The window must already be open.
        ui.click(button);
        EXPECT_EQ(ui.title(), "State Report Information");
        ui.type("2 - CHARACTER STATE ABBREVIATION:", "nv");
        ui.type("STATE UNEMPLOYMENT LIMIT:", "1000");
        ui.type("STATE UNEMPLOYMENT RATE:", "2.95");
        // Three answers are in and the quarter is still open, so OK stays disabled. Choosing the
        // quarter completes the question.
        EXPECT_FALSE(ui.isEnabled("OK"));
        ui.choose("QUARTER NUMBER:", "1");
        ui.picture("geqstate");
        ui.click("OK");
        EXPECT_EQ(ui.title(), "W2 Data Directories");
        ui.picture("sqpaths");
        // "Exit" accepts the directories and lets the merge run, while "Cancel" gives it up.
        // Afterwards the Nevada window puts its list of states on top, which the caller has to
        // close before going on.
        ui.click("Exit");
    }

    // Ann's number is higher than Bob's although her name sorts first and her checks are added
    // first. The wage records stand in order of number, so Bob's comes before Ann's in the file.
    Premploy ann = addEmployee("900000002", "ABLE, ANN B.");
    Premploy bob = addEmployee("900000001", "BAKER, BOB");
    Premploy sue = addEmployee("900000003", "STONE, SUE");
    TempFolder folder;
};

TEST_F(StateFileWindows, TheNevadaFileFromTheChooserToTheDisk)
{
    // The ZIP code is the company ZIP's first five characters and the extension its seventh to tenth, whatever bytes
    // a letter before them or the dash takes.
    changeCompany([](Prclient& company) { company.clt_zip = "\U0001D54C\u00C9345\u20136789"; });
    open(screens::choose_mag_media, 0);
    ui.picture("choose_mag_media");
    EXPECT_EQ(ui.grid().current(), -1) << "no state is chosen until the user picks one";
    ui.click("RUN");
    EXPECT_EQ(ui.message().title, "Select a State");
    EXPECT_EQ(ui.answer("OK"), "You Must Select a State");
    EXPECT_EQ(ui.title(), "STATE QUARTERLY");
    ui.grid().click(ui.grid().rowOf("NV"));
    ui.click("RUN");
    EXPECT_EQ(ui.title(), "Magnetic Media Creator -- Federal & State -- Nevada");
    EXPECT_FALSE(ui.has("Control Number"));
    ui.picture("magqtr99nv_quarter");

    createData("Create Data");
    EXPECT_EQ(ui.title(), "List of States");
    // The one row is Sue's check, with its empty state beside her number. Ann and Bob carry a
    // state and are not listed.
    EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"", sue.emp_number}));
    ui.picture("errstate");
    ui.close();
    EXPECT_TRUE(ui.shows("2 employees of NV in quarter 1: wages under the limit 1,300.00, contribution 38.35."));

    ui.page("Employer");
    ui.type("Unemployment Account Number", "1234 5600"); // a mask of digits alone drops a blank
    EXPECT_EQ(ui.text("Unemployment Account Number"), "12345600");
    ui.type("Unemployment Account Number", "12345600");
    ui.type("Contact Person", "PAT LEE");
    ui.type("Contact Telephone", "(775)555-0100");
    ui.picture("magqtr99nv_employer");
    ui.page("File");
    ui.type("Folder", folder.path().string());
    ui.picture("magqtr99nv_file");
    ui.click("Create File");
    EXPECT_THAT(ui.answer(), HasSubstr("W2REPORT has been written"));

    const std::string file = readFile(folder / "W2REPORT");
    // A record is 512 characters followed by two bytes that end the line, so record n, counted
    // from 0, starts at n x 514.
    ASSERT_EQ(file.size(), 6u * 514u); // RA, RE, two wage records, the summary, RF
    const std::string bobWage = file.substr(2 * 514, 512);
    EXPECT_EQ(at(bobWage, 1, 18), "RS32WAGE 900000001");
    // "BAKER, BOB" is split at the comma: the first name goes to position 19, filled with blanks,
    // and the last name to position 49.
    EXPECT_EQ(at(bobWage, 19, 15), "BOB            ");
    EXPECT_EQ(at(bobWage, 49, 5), "BAKER");
    // Six digits of month and year, 032026, and then the gross in cents over eleven digits: 300.00
    // becomes 00000030000. Ann's gross is read below from position 203, which is 197 + 6, and
    // shows her two checks added together, 600.00 + 500.00.
    EXPECT_EQ(at(bobWage, 197, 17), "03202600000030000");
    EXPECT_EQ(at(bobWage, 225, 2), "01");
    EXPECT_EQ(at(bobWage, 248, 9), "12345600 ");
    const std::string annWage = file.substr(3 * 514, 512);
    EXPECT_EQ(at(annWage, 203, 11), "00000110000");
    EXPECT_EQ(at(annWage, 225, 2), "02");
    const std::string ra = file.substr(0, 512);
    EXPECT_EQ(at(ra, 396, 7), "PAT LEE");
    // The brackets and the dash of the telephone number are dropped, and its ten digits are filled
    // with blanks to fifteen.
    EXPECT_EQ(at(ra, 423, 15), "7755550100     ");
    // Of the ten characters of the ZIP, the first five become " E345": the letter outside the
    // Basic Multilingual Plane turns into a blank and the accented E into a plain one. The sixth,
    // the dash, is left out, and 6789 follows directly.
    EXPECT_EQ(at(ra, 342, 9), " E3456789");
    EXPECT_EQ(at(file.substr(514, 512), 165, 9), " E3456789");
    const std::string summary = file.substr(4 * 514, 512);
    EXPECT_EQ(at(summary, 38, 7), "0000002");
    // Three amounts in cents, fourteen digits each: gross 1,400.00, excess 100.00 and taxable
    // 1,300.00. The excess is what Ann earned above the limit, 1,100.00 - 1,000.00.
    EXPECT_EQ(at(summary, 46, 14), "00000000140000");
    EXPECT_EQ(at(summary, 61, 14), "00000000010000");
    EXPECT_EQ(at(summary, 76, 14), "00000000130000");
    // Employees counted per month of the quarter by week ending: Ann in the first, Ann again in
    // the second, Bob in the third. By check date the result would be the same here.
    EXPECT_EQ(at(summary, 104, 23), "0000001 0000001 0000001");

    ui.click("Paper Summary");
    EXPECT_EQ(ui.title(), "Quarterly Remittance");
    EXPECT_EQ(ui.text("Current Taxes Due"), "38.35");
    ui.type("Send In", "38.35");
    ui.close();
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "magqtr99nv");
    EXPECT_THAT(printed.last().text, HasSubstr("38.35"));
}

TEST_F(StateFileWindows, AFileThatCannotBeWrittenIsNamedAndTheOldOneStays)
{
    open(screens::magqtr99NV, 0);
    createData("Create Data");
    ui.close(); // the list of states
    ui.page("File");
    // The folder "missing" does not exist below the temporary one, which is what makes the write
    // fail. The window reports the failure and leaves no file there.
    ui.type("Folder", (folder / "missing").string());
    ui.click("Create File");
    EXPECT_THAT(ui.answer(), HasSubstr("could not be written"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing" / "W2REPORT"));
}

TEST_F(StateFileWindows, AnEmployerNumberWithADashKeepsTheFocusByTabAndByClick)
{
    open(screens::magqtr99CA, 0);
    const std::string month = "ENTER THE PAYMENT MONTH/YEAR: (i.e 0397)";
    // Typing ends by leaving the box, so the number has been checked by the time the message is
    // read. The click on another box further down is the second way of leaving it.
    ui.type("Employer Number", "12-345678");
    EXPECT_EQ(ui.message().title, "Employer Number");
    EXPECT_EQ(ui.answer(), "Enter the employer identification number without dashes.");
    EXPECT_EQ(ui.focused(), "Employer Number");
    ui.click(month);
    // The message comes again because the number is checked at each attempt to leave. The focus
    // returns and the text stays as typed, so the user can correct it.
    EXPECT_EQ(ui.answer(), "Enter the employer identification number without dashes.");
    EXPECT_EQ(ui.focused(), "Employer Number");
    EXPECT_EQ(ui.text("Employer Number"), "12-345678");

    ui.type("Employer Number", "12345678");
    EXPECT_EQ(ui.message().text, "");
    ui.click(month);
    EXPECT_EQ(ui.focused(), month);

    // The close box still closes the window: nothing of the number is kept
    ui.type("Employer Number", "12-345678");
    // The message has to be answered before the close box can be used. After closing, no new
    // message may be waiting and the window's title must be gone from the open ones.
    ui.answer();
    ui.close();
    EXPECT_EQ(ui.message().text, "");
    EXPECT_THAT(ui.titles(), testing::Not(testing::Contains("Quarterly Mag Media State")));
}

TEST_F(StateFileWindows, TheStateDisketteFromTheMergeToDriveA)
{
    // This number shows up in the employer number box without being typed, so the first attempt to
    // generate is refused for its dash.
    changeCompany([](Prclient& company) { company.clt_sid = "1234-5678"; });
    open(screens::magqtr99CA, 0);
    EXPECT_EQ(ui.title(), "Quarterly Mag Media State");
    createData("CREATE DATA");
    ui.type("ENTER THE PAYMENT MONTH/YEAR: (i.e 0397)", "03 26"); // a mask of digits alone drops a blank
    EXPECT_EQ(ui.text("ENTER THE PAYMENT MONTH/YEAR: (i.e 0397)"), "0326");
    ui.click("GENERATE W2 STATE DISK");
    EXPECT_THAT(ui.answer(), HasSubstr("without dashes"));
    EXPECT_EQ(ui.focused(), "Employer Number");
    // The refusal comes before anything is written: the table of report lines is still empty.
    EXPECT_EQ(db.from(wsreport).count(), 0);

    ui.type("Employer Number", "12345678");
    ui.choose("SELECT WAGE PLAN CODE: (CA only)", "S");
    ui.picture("magmedia");
    ui.click("GENERATE W2 STATE DISK");
    EXPECT_EQ(ui.answer(), "9 lines are ready to copy to diskette.");
    ui.click("BROWSE REPORT");
    EXPECT_EQ(ui.grid().count(), 9);
    EXPECT_TRUE(ui.grid().isFixedPitch(0, "Line")) << "the columns of the 128-character lines stand one under another";
    ui.picture("wsreport");
    ui.close();

    // The answer to the folder dialog is set before the click that opens it. The three messages
    // that follow are then answered in the order in which they appear.
    ui.willChooseFile(folder.path());
    ui.click("COPY THE FILE TO DISKETTE");
    EXPECT_EQ(ui.answer(), "This will require 1 disk");
    EXPECT_EQ(ui.answer(), "Insert a blank formated diskette into \"Drive A\"");
    EXPECT_EQ(ui.answer(), "All finished - Thank you");
    const std::string file = readFile(folder / "w2report");
    // Nine lines of 128 characters, each with two bytes to end it, so line n, counted from 0,
    // starts at n x 130. The total is the last one, n = 8.
    ASSERT_EQ(file.size(), 9u * 130u);
    const std::string total = file.substr(8 * 130, 128);
    // The total carries the two employees as 0000002 and the taxable wages of 1,300.00 as
    // 00000000130000 cents.
    EXPECT_EQ(at(total, 1, 28), "1ST0000002 06 00000000130000");
    // The eight digits of the employer number are filled with zeros to twelve, 123456780000, and
    // the payment month and year 0326 follow.
    EXPECT_EQ(at(file.substr(5 * 130, 128), 3, 16), "1234567800000326");

    ui.click("PAPER  REPORT SUMMARY");
    ui.type("STATE UNEMPLOYMENT LIMIT:", "1000");
    // The summary asks for the limit and the rate again. The mask of the rate drops the minus sign
    // and shows four decimals, so -2.95 reads 2.9500.
    ui.type("STATE UNEMPLOYMENT RATE:", "-2.95");
    EXPECT_EQ(ui.text("STATE UNEMPLOYMENT RATE:"), "2.9500");
    ui.choose("QUARTER NUMBER:", "1");
    ui.click("OK");
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "mqsta");
    EXPECT_THAT(printed.last().text, HasSubstr("1,300.00"));
}

// Lines edited outside the screen, as a maintenance program edits any table, reach the diskette one byte a
// character, 128 to a line: an accent its plain letter, a letter outside the Basic Multilingual Plane a blank.
TEST_F(StateFileWindows, TheStateDisketteCopiesEditedLinesOneByteACharacter)
{
    // The first line is exactly full: 13 characters and 115 X make 128, though in UTF-8 they take
    // 132 bytes. It must come out uncut. The second has 6 characters and is filled with blanks to
    // 128.
    std::vector<Wsreport> edited{{.rfeild = "2AM\u00DCNCHEN \U0001D54CLM" + std::string(115, 'X')},
                                 {.rfeild = "2EK\u00D6LN"}};
    db.insertAll(wsreport, edited);
    open(screens::magqtr99CA, 0);
    ui.willChooseFile(folder.path());
    ui.click("COPY THE FILE TO DISKETTE");
    EXPECT_EQ(ui.answer(), "This will require 1 disk");
    EXPECT_EQ(ui.answer(), "Insert a blank formated diskette into \"Drive A\"");
    EXPECT_EQ(ui.answer(), "All finished - Thank you");
    EXPECT_THAT(recordsOf(readFile(folder / "w2report")),
                ElementsAre("2AMUNCHEN  LM" + std::string(115, 'X'), padded("2EKOLN", 128)));
}

// The company's city, ZIP and ZIP extension stand where the layout places them when a letter before them takes more
// than one byte: an accent takes two, a dash that is an en dash three, a letter outside the Basic Multilingual Plane
// four. The employer number is filled with zeros to twelve characters.
TEST_F(StateFileWindows, TheStateDisketteCountsTheCompanysCityAndZipByCharacters)
{
    open(screens::magqtr99CA, 0);
    createData("CREATE DATA");
    ui.type("ENTER THE PAYMENT MONTH/YEAR: (i.e 0397)", "0326");
    ui.type("Employer Number", "1234567\u00C9");
    const std::string accented = "M\u00DCNCHEN OBERSCHLEISSHE", astral = "M\U0001D54CNCHEN OBERSCHLEISSHE";
    const struct {
        std::string city, zip, written, code, extension;
    } companies[] = {
        {accented + ",BY", "12345\u20136789", "MUNCHEN OBERSCHLEISSHE", "12345", " 6789"},
        {accented + "I,B", "\u00C92345-6789", "MUNCHEN OBERSCHLEISSHEI,B", "E2345", "-6789"},
        {astral + ",BY", "12345\u00A06789", "M NCHEN OBERSCHLEISSHE", "12345", " 6789"},
        {astral + "I,B", "\u00C92345", "M NCHEN OBERSCHLEISSHEI,B", "E2345", "     "},
        {",\u00C9VORA", "12345", "EVORA", "12345", "     "},
    };
    for (const auto& company : companies) {
        changeCompany([&](Prclient& row) {
            row.clt_city = company.city;
            row.clt_zip = company.zip;
        });
        // Generating again replaces the earlier lines instead of adding to them, which the count
        // of nine checks on each pass.
        ui.click("GENERATE W2 STATE DISK");
        ui.answer();
        std::vector<std::string> lines;
        // The checks below pick lines by index, so the rows must be read in the order of their row
        // ids.
        db.from(wsreport).orderBy({rowId()}).each([&](const Wsreport& row) { lines.push_back(row.rfeild); });
        ASSERT_EQ(lines.size(), 9u) << company.city;
        // The company's address stands on both of these lines, with the five characters of the
        // extension, dash included, before those of the ZIP code. A ZIP without an extension
        // leaves five blanks.
        for (const std::size_t line : {1, 3}) {
            EXPECT_EQ(at(lines[line], 3, 25), padded(company.written, 25)) << company.city;
            EXPECT_EQ(at(lines[line], 38, 5), company.extension) << company.zip;
            EXPECT_EQ(at(lines[line], 43, 5), company.code) << company.zip;
        }
        // The number typed has eight characters, the last an accented E. It counts as one
        // character, so four zeros fill it to twelve.
        EXPECT_EQ(at(lines[5], 3, 12), "1234567E0000");
    }
}

TEST_F(StateFileWindows, CancellingTheListOfDirectoriesMergesNothing)
{
    // A row left from an earlier merge. It is still there after the cancel, which shows that the
    // old totals are not cleared before the directories are accepted.
    add(msq, {.snp_number = "OLD"});
    open(screens::magqtr99CA, 0);
    ui.click("CREATE DATA");
    ui.choose("QUARTER NUMBER:", "1");
    ui.type("STATE UNEMPLOYMENT LIMIT:", "1000");
    ui.type("STATE UNEMPLOYMENT RATE:", "1");
    ui.click("OK");
    ui.click("Cancel");
    EXPECT_EQ(ui.answer(), "Merge data has been cancelled!");
    EXPECT_THAT(valuesOf(msq, &MergedTotals::snp_number), ElementsAre("OLD"));
}

TEST_F(StateFileWindows, TheStateQuestionClosedByItsCloseBoxGoesOnOnceItIsComplete)
{
    add(msq, {.snp_number = "OLD"});
    open(screens::magqtr99CA, 0);
    const std::string screen = ui.title();
    ui.click("CREATE DATA");
    ui.type("STATE UNEMPLOYMENT LIMIT:", "1000");
    ui.type("STATE UNEMPLOYMENT RATE:", "1");
    // Closed without a quarter, the question counts as given up: the first screen is back and no
    // list of directories opens.
    ui.close(); // no quarter yet
    EXPECT_EQ(ui.title(), screen);

    ui.click("CREATE DATA");
    ui.choose("QUARTER NUMBER:", "1");
    ui.type("STATE UNEMPLOYMENT LIMIT:", "1000");
    ui.click("STATE UNEMPLOYMENT RATE:");
    // The keys are sent without leaving the box, so the rate is not yet taken over when the window
    // closes. Closing has to take it in first, or the question would look incomplete and the
    // directories would not open.
    ui.keys("1"); // still being typed
    ui.close();
    EXPECT_EQ(ui.title(), "W2 Data Directories");
    ui.click("Cancel");
    EXPECT_EQ(ui.answer(), "Merge data has been cancelled!");
    EXPECT_THAT(valuesOf(msq, &MergedTotals::snp_number), ElementsAre("OLD"));
}

TEST_F(StateFileWindows, TheListOfDirectoriesAddsInOrderAndTakesOnlyDataDirectories)
{
    open(screens::w2paths);
    EXPECT_EQ(ui.title(), "W2 Data Directories");
    for (const char* move : {"First", "Previous", "Next", "Last"}) {
        ui.click(move);
        EXPECT_EQ(ui.message().title, "Error") << move;
        EXPECT_EQ(ui.answer(), "There are no records!") << move;
    }
    ui.click("Add");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to add a new record?");
    ui.willChooseFile(folder.path());
    ui.click("Get Data Directory");
    // The temporary folder holds neither file, so it is refused and the new record stays as it
    // was. The database's own directory is accepted without a message.
    EXPECT_EQ(ui.answer(), "File \"PRSNPSHT.dbf\" and/or file \"PREMPLOY\" was not found in the selected directory");
    ui.willChooseFile(db.directory());
    ui.click("Get Data Directory");
    ui.click("Add");
    ui.answer("OK");
    ui.picture("w2paths");
    // Each added record takes the next order number, so the two adds give 1 and 2.
    EXPECT_THAT(valuesOf(w2path, &W2path::morder), ElementsAre(1, 2));
    EXPECT_EQ(std::filesystem::path(db.from(w2path).orderBy({&W2path::morder}).first()->apath), db.directory());
    ui.click("Del");
    EXPECT_EQ(ui.answer("Yes"), "Are your sure you want to erase this record?");
    EXPECT_EQ(db.from(w2path).count(), 1);
}

TEST_F(StateFileWindows, EditTakesTheDirectorysLockOrSaysItIsHeldAndGoesToTheDirectoryBox)
{
    const W2path row = add(w2path, {.morder = 1});
    open(screens::w2paths);
    {
        // The lock belongs to another connection, as if a second workstation were editing the row.
        // The inner block releases it at its end, which is what lets the second "Edit" succeed.
        const Lock held = db.connect().lockRow(w2path, row.rowId);
        ui.click("Edit");
        const Message told = ui.message();
        EXPECT_EQ(told.text, "Sorry record cannot be changed at this time!!");
        EXPECT_EQ(told.title, "Record In Use!!!");
        EXPECT_EQ(told.icon, Icon::Stop);
        ui.answer();
        EXPECT_EQ(ui.focused(), "Directory");
    }
    ui.click("Edit");
    EXPECT_EQ(ui.message().text, "");
    EXPECT_EQ(ui.focused(), "Directory");
    // The screen now holds the lock itself, so an attempt from another connection throws.
    EXPECT_THROW(db.connect().lockRow(w2path, row.rowId).release(), InUse);
}

TEST_F(StateFileWindows, StateInformationAddsAStateOnce)
{
    open(screens::magstateinfo);
    ui.click("Add");
    EXPECT_EQ(ui.title(), "Select");
    ui.grid().doubleClick(ui.grid().rowOf("NV"));
    ui.click("Add");
    ui.grid().doubleClick(ui.grid().rowOf("NV"));
    // The second choice of NV adds nothing, and this third round is closed without a choice. One
    // row is left after three presses of "Add".
    ui.click("Add");
    ui.close(); // no choice
    EXPECT_THAT(valuesOf(magStateInfo, &MagStateInfo::stateid), ElementsAre("NV"));
    ui.grid().type(0, "State Employer ID", "NV-778");
    // The rate's mask holds no sign and seven whole digits.
    ui.grid().type(0, "State UI Rate", "-3.4");
    EXPECT_THAT(valuesOf(magStateInfo, &MagStateInfo::statuirate), ElementsAre(3.4_d));
    // Eight whole digits are typed and the mask has room for seven, so the 8 is lost and the
    // decimals stay: 1234567.5.
    ui.grid().type(0, "State UI Rate", "12345678.5");
    EXPECT_THAT(valuesOf(magStateInfo, &MagStateInfo::statuirate), ElementsAre(1234567.5_d));
    // nor does the wage limit
    ui.grid().type(0, "State UI Limit", "-7000.00");
    EXPECT_THAT(valuesOf(magStateInfo, &MagStateInfo::statuilim), ElementsAre(7000.0_d));
    ui.picture("magstateinfo");
    ui.click("Del");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to delete this record?");
    EXPECT_EQ(db.from(magStateInfo).count(), 0);
}

TEST_F(StateFileWindows, TheStateReconciliationPostsTheDifferenceToThePayee)
{
    // The figures are handed in as the file windows would total them: 140 is a tenth of the
    // 1,400.00 gross and 38.35 the contribution. The state is given in lower case, yet the screen
    // shows it, and the payee is stored, under "NV".
    open(screens::qrecscrs, {.m_sname = "nv",
                             .empstat = 140,
                             .ourunp = 38.35_d,
                             .chosenqtr = 1,
                             .begmo = 1,
                             .selmo = 3,
                             .cutoffdate = {2026, 3, 31},
                             .myyear = 2026});
    EXPECT_TRUE(ui.shows("STATE - NV"));
    EXPECT_TRUE(ui.shows("For Quarter Ending: 03/31/2026"));
    // Posting needs a payee, so this button stays disabled until one has been picked with
    // "Unemploy".
    EXPECT_FALSE(ui.isEnabled("Unemploy Tran"));
    ui.click("Unemploy");
    EXPECT_EQ(ui.title(), "AP Accounts");
    ui.pick("US TREASURY - FUTA");
    // Index 1 is the unemployment row, index 0 the withholding. The choice is stored as soon as it
    // is made, before anything is posted.
    EXPECT_EQ(qtrinfoPayees(db, "NV")[1].name, "US TREASURY - FUTA");
    ui.picture("qrecscrs");
    ui.click("Unemploy Tran");
    EXPECT_EQ(ui.title(), "Choose A Date");
    ui.close(); // today, March 11
    const auto posted = db.from(aptrans).where(&Aptrans::transcode, std::string("575")).all();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].amount, 38.35_d);
    EXPECT_EQ(posted[0].po_or_ref, "UNEMP QTR RECON -- 1");
    // The posted row is dated within January to March and so counts as paid: 38.35 - 38.35 leaves
    // nothing owed.
    EXPECT_EQ(ui.text("Unemploy Owe"), "0.00");
    ui.click("Print");
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "qtrrec2");
}

class NewHireWindows : public OfficeTest {
protected:
    NewHireWindows() : OfficeTest(registerScreens)
    {
        // The new hire needs an assignment to a client: this one is in Georgia and started two
        // days before the test's today.
        const Arcustmr client = addClient("10001", "PEACH MILLS", [](Arcustmr& c) { c.state = "GA"; });
        add(prassign,
            {.emp_number = maria.emp_number, .number = client.number, .emp_status = "CON", .startdate = today - 2});
    }

    Premploy maria = addEmployee("900000010", "CRUZ, MARIA L.");
    TempFolder folder;
};

TEST_F(NewHireWindows, PrintTheListThenWriteTheFile)
{
    open(screens::gamag);
    EXPECT_EQ(ui.title(), "GA Employee New Hire List");
    EXPECT_EQ(ui.text("Name of File:"), "filename.txt");
    ui.type("Name of File:", (folder / "newhires.txt").string());
    ui.click("Create File");
    // The file is made from the list last printed on this workstation, so printing has to come
    // first. Without it the window says so and creates no file.
    EXPECT_THAT(ui.answer(), HasSubstr("No new-hire list has been printed on this workstation yet"));
    EXPECT_FALSE(std::filesystem::exists(folder / "newhires.txt"));

    ui.click("Print Report");
    ui.click("Screen");
    EXPECT_EQ(printed.last().layout, "lastempl");
    EXPECT_THAT(printed.last().text, HasSubstr("CRUZ"));
    EXPECT_THAT(printed.last().text, HasSubstr("900-00-0010"));
    ui.picture("gamag");
    ui.click("Create File");
    EXPECT_EQ(ui.answer(), "All finished - Thank you");
    const std::string file = readFile(folder / "newhires.txt");
    // Three records of 801, 802 and 801 characters, each with two bytes to end it. The second
    // therefore starts at 803 and the third at 803 + 804 = 1607.
    EXPECT_EQ(file.size(), 801u + 2 + 802 + 2 + 801 + 2);
    EXPECT_EQ(file.substr(801 + 2, 11), "W4900000010");
    EXPECT_EQ(file.substr(801 + 2 + 802 + 2, 3), "T43");

    ui.type("Name of File:", (folder / "missing" / "newhires.txt").string());
    ui.click("Create File");
    EXPECT_THAT(ui.answer(), HasSubstr("Cannot open or create output file"));
    // After a failed write the closing message of the earlier, successful run must not appear
    // again.
    EXPECT_FALSE(ui.shows("All finished - Thank you"));
}

class NewHireMenu : public MainWindowTest {
protected:
    NewHireMenu()
        : MainWindowTest([](ScreenRegistry& registry) {
              // The menu belongs to the main window, so the shell's screens are registered
              // together with the quarterly ones.
              registerShellScreens(registry);
              registerScreens(registry);
          })
    {
    }
};

TEST_F(NewHireMenu, TheMenuEntryOpensTheScreenOnlyWithItsRight)
{
    ui.menu({"Reports", "Employee Reports", "GA New Hire Mag Media"});
    EXPECT_EQ(ui.title(), "GA Employee New Hire List");
    ui.close();
    // The right is taken away while the main window is open, and the next use of the menu entry
    // already has to respect it.
    revoke(Right::FirstTimeConfirmations);
    ui.menu({"Reports", "Employee Reports", "GA New Hire Mag Media"});
    expectNoAccess();
}

} // namespace
} // namespace talvs::quarterly
