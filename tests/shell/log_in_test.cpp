/*
 * Drives the log-in form of the main window by typed text, clicks and key strokes, and reads the
 * outcome from the shared `station`: its user, rights, open database and options. The usual path
 * is logIn, which opens the form from the menu, fills it and presses Continue; ui.answer() then
 * takes the message that a refusal brings up. The form stays open after a refusal, so several
 * tests correct one thing and press Continue again. Tests that need another agency build one in a
 * temporary folder or from an older schema.
 */
#include "data/new_agency.h"
#include "data/schema.h"
#include "shell/home.h"
#include "shell/screen.h"
#include "shell/screens/shell.h"
#include "support/main_window.h"
#include "support/stopped_holder.h"

#include <QApplication>

namespace talvs {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

constexpr auto notAnAgency = "Directory does not contain appropriate data files!";

// Stored under the table name prclient, so a database made from it lags behind Prclient. Both
// columns must come through an upgrade unchanged, while those missing here have to be filled with
// defaults.
struct OlderCompany : Record {
    RECORD(OlderCompany);
    COLUMN(l_name, Text<40>);
    COLUMN(p_invoice, Flag);
};

// Stands in the table datadict with the password as plain text, not passed through storedPassword,
// and with the rights as a row of 20 flags.
struct OlderUser : Record {
    RECORD(OlderUser);
    COLUMN(name, Text<25>);
    COLUMN(password, Text<15>);
    COLUMNS(secur, 20, Flag);
};

// Starts with MARIA on file, who has only the Clients right, and with no user at the station. Her
// password is her own name, accepted in upper or lower case.
class LoggingIn : public MainWindowTest {
protected:
    LoggingIn()
    {
        addUser("MARIA", {Right::Clients});
        station.user.clear();
    }
    // The double-click interval belongs to the whole application, so a changed typing speed would
    // otherwise carry over into the tests that follow.
    ~LoggingIn() override { QApplication::setDoubleClickInterval(interval_); }

    void start() { ui.menu({"Maintenance", "Setup"}); }
    // Does not look at the outcome: a caller that expects a message has to take it with
    // ui.answer() before it goes on.
    void logIn(const std::string& user, const std::string& password, const std::filesystem::path& directory)
    {
        start();
        ui.type("User Name", user);
        ui.type("Directory", directory.string());
        ui.type("Password", password);
        ui.click("Continue");
    }

private:
    int interval_ = QApplication::doubleClickInterval();
};

TEST_F(LoggingIn, GivesTheUsersRightsAndRemembersTheDirectory)
{
    logIn("maria", "maria", db.directory());
    EXPECT_EQ(station.user, "MARIA");
    EXPECT_EQ(station.initials, "MAR");
    EXPECT_EQ(station.rights, Rights{Right::Clients});
    EXPECT_EQ(ui.title(), "TALVS -- Data Directory = " + db.directory().string());
    EXPECT_TRUE(std::filesystem::is_directory(station.documentsFolder));
    ui.picture("main_window");

    // No directory is typed this time. Name, Enter, password, Enter must be enough, so the
    // directory has to come from what the first log-in stored for this user.
    station.user.clear();
    start();
    EXPECT_EQ(ui.text("Directory"), "");
    ui.keys("Maria{Enter}MARIA");
    ui.picture("clogdata");
    ui.keys("{Enter}");
    EXPECT_TRUE(station.loggedIn);
}

TEST_F(LoggingIn, TheBoxesTakeWhatTheWorkstationsRecordHolds)
{
    // The user name and the directory are kept in the workstation's own record, mrdirc.
    start();
    // Both texts are longer than their box takes: 30 characters are cut to 25, and 401 to 400.
    ui.type("User Name", std::string(30, 'M'));
    EXPECT_EQ(ui.text("User Name"), std::string(25, 'M'));
    ui.type("Directory", std::string(401, 'd'));
    EXPECT_EQ(ui.text("Directory"), std::string(400, 'd'));
}

TEST_F(LoggingIn, EnterAfterTypingTheDirectoryLogsIn)
{
    start();
    // Ctrl+A selects what the directory box already holds, so that the typed path replaces it
    // instead of being added to it.
    ui.keys("maria{Tab}maria{Tab}{Ctrl+A}" + db.directory().string() + "{Enter}");
    EXPECT_TRUE(station.loggedIn);
    EXPECT_EQ(ui.title(), "TALVS -- Data Directory = " + db.directory().string());
}

TEST_F(LoggingIn, AWrongPasswordAndTheCloseBoxLeaveNoRights)
{
    // "MARI" is the right password less its last letter, so a comparison of beginnings alone would
    // wrongly let it in.
    logIn("MARIA", "MARI", db.directory());
    EXPECT_EQ(ui.answer(), "That password is incorrect");
    EXPECT_EQ(ui.focused(), "Password");
    EXPECT_EQ(ui.text("Password"), "");
    ui.close();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(station.rights, Rights());
    // Joining the two checks both at once: had the failed log-in set the initials to MAR, this
    // would read MARIAMAR.
    EXPECT_EQ(station.user + station.initials, "MARIA");
    ui.menu({"Reports", "Employee Reports", "W2 Count"});
    expectNoAccess();
}

TEST_F(LoggingIn, WithoutADataDirectoryTheProgramEnds)
{
    // The workstation's own database opens, but it is no agency's data, and the refused path must
    // not end up in the user's settings.
    logIn("MARIA", "MARIA", station.home.directory());
    EXPECT_EQ(ui.answer(), notAnAgency);
    EXPECT_EQ(settingsOf(station.home, "MARIA").path, "");
    // With no data directory accepted, closing the form repeats the refusal and then calls the
    // window's quit callback once.
    ui.close();
    EXPECT_EQ(ui.answer(), notAnAgency);
    EXPECT_EQ(quits, 1);
}

TEST_F(LoggingIn, AnotherDirectoryClosesTheWindowsFirst)
{
    const TempFolder folder;
    const Database other = createAgency(folder / "Other", {"OTHER AGENCY", {"OTTO", "PW"}, "OT"});
    // 77 differs from the default of 30, so finding it in the options later proves that they were
    // read from this database.
    other.from(prclient).update({{&Prclient::lump, 77}});
    bool mayClose = false;
    // This screen refuses to close until mayClose turns true. The lambda holds a reference, so the
    // flag can be switched while the screen is open.
    ui.open<Screen>(station, "Old Window").closeOnlyIf([&] { return mayClose; });

    logIn("OTTO", "PW", other.directory());
    EXPECT_THAT(ui.answer(), HasSubstr("Close the open windows"));
    EXPECT_EQ(station.rights, Rights());

    mayClose = true;
    ui.type("Password", "PW");
    ui.click("Continue");
    // One title means that only the main window is left: the old screen was closed before the
    // directory changed.
    EXPECT_EQ(ui.titles().size(), 1U);
    EXPECT_EQ(station.db().directory(), other.directory());
    EXPECT_EQ(station.options.lump, 77);
}

TEST_F(LoggingIn, ADirectoryWhoseLockFileIsGoneIsRefusedWithWhatToDo)
{
    if (!testPostgres().empty())
        GTEST_SKIP() << "a server keeps its locks itself";
    const TempFolder folder;
    const fs::path directory = createAgency(folder / "Other", {"OTHER AGENCY", {"OTTO", "PW"}, "OT"}).directory();
    fs::remove(directory / "talvs.locks");

    logIn("OTTO", "PW", directory);
    EXPECT_THAT(ui.answer(), AllOf(HasSubstr("talvs.locks at " + directory.string() + " is missing"),
                                   HasSubstr("Have everyone leave the program"),
                                   HasSubstr("talvs-init \"" + directory.string() + "\" --new-lock-file")));
    EXPECT_EQ(station.rights, Rights());
    // The refusal must not make the file again by itself; the message leaves that to talvs-init,
    // once everyone is out of the program.
    EXPECT_FALSE(fs::exists(directory / "talvs.locks"));
}

TEST_F(LoggingIn, ADirectoryThatAnotherWorkstationKeepsBusyInItsStartIsRefusedInOneLineAndThenServes)
{
    if (!testPostgres().empty())
        GTEST_SKIP() << "a server keeps its locks itself";
    const TempFolder folder;
    const fs::path directory = createAgency(folder / "Other", {"OTHER AGENCY", {"OTTO", "PW"}, "OT"}).directory();
    // Kept behind a pointer so that the hold on the database file can be released in the middle of
    // the test, by reset().
    auto stopped = std::make_unique<StoppedHolder>(std::vector<HeldBytes>{{.file = directory / "talvs.sqlite"}});

    logIn("OTTO", "PW", directory);
    const std::string told = ui.answer();
    EXPECT_THAT(told, HasSubstr("The database at " + directory.string() +
                                " is being kept busy by another workstation that is starting"));
    EXPECT_THAT(told, testing::Not(HasSubstr("\n")));
    EXPECT_EQ(station.rights, Rights());

    stopped.reset();
    ui.type("Password", "PW");
    ui.click("Continue");
    EXPECT_EQ(station.db().directory(), directory);
    EXPECT_EQ(station.rights, Rights::administrator());
}

TEST_F(LoggingIn, AnOlderDirectoryIsUpgradedOnlyWhenTheUserAgrees)
{
    // The schema points to its tables, so they are declared first and outlive both it and the
    // database.
    const Table<OlderCompany> olderCompany{"prclient"};
    const Schema older{.tables = {&datadict, &olderCompany}};
    const TestDatabase old(older);
    old.insert(olderCompany, {.l_name = "OLD AGENCY", .p_invoice = false});
    old.insert(datadict, {.name = "OTTO", .password = storedPassword("PW")});

    logIn("OTTO", "PW", old.directory());
    EXPECT_EQ(ui.message().title, "Your Data Structures Need To Be Updated");
    // Cancel declines the upgrade but not the log-in: the old tables stay, and an option they lack
    // reads as its default, here 30.
    ui.answer("Cancel");
    EXPECT_TRUE(station.loggedIn);
    EXPECT_TRUE(station.db().needsUpgrade());
    EXPECT_EQ(station.options.lump, 30);

    // The options that the old record lacks start as they always were; the one that it has stays as it was.
    logIn("OTTO", "PW", old.directory());
    ui.answer("OK");
    EXPECT_FALSE(station.db().needsUpgrade());
    const Prclient company = readCompany(station.db());
    EXPECT_EQ(company.l_name, "OLD AGENCY");
    // These added flags do not share one default, so filling new columns with plain false would
    // fail here.
    EXPECT_TRUE(company.usener && company.p_paycheck && !company.c_paycheck);
    EXPECT_FALSE(company.p_invoice);
    EXPECT_EQ(company.lump, 30);
    EXPECT_TRUE(station.options.usener);
}

TEST_F(LoggingIn, AUserTableThatIsItselfBehindStillAdmitsItsUsers)
{
    const Table<OlderUser> olderUsers{"datadict"};
    const Schema older{.tables = {&olderUsers}};
    const TestDatabase old(older);
    // Only the first flag is set, which has to come out as Right::Employees after the upgrade.
    old.insert(olderUsers, {.name = "OTTO", .password = "pw", .secur = {true}});

    // The password is checked against the old table first, so a wrong one is refused before any
    // upgrade is offered.
    logIn("OTTO", "WRONG", old.directory());
    EXPECT_EQ(ui.answer(), "That password is incorrect");
    ui.type("Password", "PW");
    ui.click("Continue");
    ui.answer("OK");
    EXPECT_EQ(station.rights, Rights{Right::Employees});
    EXPECT_FALSE(station.db().needsUpgrade());
    // The upgrade replaces the plain text with another stored form, and the same password must
    // still be accepted afterwards.
    EXPECT_NE(station.db().from(datadict).first()->password, "pw");
    EXPECT_TRUE(authenticate(station.db(), "otto", "pw"));
}

TEST_F(LoggingIn, ADatabaseWithoutUsersIsNoDataDirectory)
{
    const TempFolder elsewhere;
    logIn("MARIA", "MARIA", openHome(elsewhere.path()).directory());
    EXPECT_EQ(ui.answer(), notAnAgency);
    EXPECT_FALSE(station.loggedIn);
}

TEST_F(LoggingIn, APasswordMayHaveAccentedLetters)
{
    add(datadict, {.name = "Zoë", .password = storedPassword("mañana")});
    logIn("zoë", "mañana", db.directory());
    EXPECT_TRUE(station.loggedIn);
}

TEST_F(LoggingIn, SelectDataChecksTheFolderAndCancelKeepsTheDocuments)
{
    start();
    ui.type("User Name", "MARIA");
    ui.click("Select Data");
    ui.willChooseFile(documents.path());
    ui.click("Data Directory");
    EXPECT_EQ(ui.answer(), notAnAgency);
    ui.willChooseFile(db.directory());
    ui.click("Data Directory");
    ui.willChooseFile(documents.path());
    ui.click("Resume/Word Documents Directory");
    // No path stands for a cancelled file dialog, which must leave the folder chosen just before
    // in place.
    ui.willChooseFile(std::nullopt);
    ui.click("Resume/Word Documents Directory");
    ui.picture("talv1stdata");
    ui.close();

    EXPECT_EQ(ui.text("Directory"), db.directory().string());
    // Emptied so that the value checked below can only come from the log-in.
    station.documentsFolder.clear();
    ui.keys("MARIA{Enter}");
    EXPECT_EQ(station.documentsFolder, documents.path());
}

TEST_F(LoggingIn, FunctionKeysTypeTheirTextsWhileSwitchedOn)
{
    offerLogIn(station.home, "MARIA", db.directory());
    start();
    ui.click("Automatic Text Keys");
    ui.type("F5", "one;two");
    // Types a speed in seconds and returns the resulting interval in milliseconds: ".8" gives 800,
    // while "2.5" is cut to the upper limit and gives 2000.
    const auto speedAfter = [this](const char* typed) {
        ui.type("Typing Speed (0.5 to 2.0)", typed);
        // The same pause ends a typed search in a list.
        EXPECT_EQ(QApplication::keyboardInputInterval(), QApplication::doubleClickInterval());
        return QApplication::doubleClickInterval();
    };
    EXPECT_EQ(speedAfter("2.5"), 2000);
    EXPECT_EQ(speedAfter(".8"), 800);
    EXPECT_EQ(ui.text("Typing Speed (0.5 to 2.0)"), "0.8");
    EXPECT_EQ(speedAfter("0.3"), 300);
    EXPECT_EQ(speedAfter(".5"), 500);
    EXPECT_EQ(speedAfter("0.0"), 500);
    ui.tick("Use these key assignments");
    ui.picture("talv1stkeys");
    ui.close();
    ui.close();

    Screen& form = ui.open<Screen>(station, "Notes");
    // The form's fields refer to these strings, so they have to live until the form is closed at
    // the end.
    std::string first;
    std::string second;
    ui.run([&] {
        form.setContents(Fields{{"First", field(first, Unstored::Draft)}, {"Second", field(second, Unstored::Draft)}});
    });
    ui.click("First");
    // The semicolon in the F5 text moves on to the next box, so one key press puts "one" in First
    // and "two" in Second.
    ui.keys("{F5}{Tab}");
    EXPECT_EQ(first + "/" + second, "one/two");

    // Written straight to the record with no new log-in, so the switch has to be looked up again
    // after the keys were set up. F5 then types nothing and both texts stay as they were.
    station.home.from(mrdirc).update({{&Mrdirc::keyon, false}});
    ui.keys("{F5}{Tab}");
    EXPECT_EQ(first + "/" + second, "one/two");
    ui.close();
}

} // namespace
} // namespace talvs
