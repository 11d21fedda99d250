/*
 * Drives the screen that downloads web applications through the main window, against a local HTTPS
 * server that plays the page and two SOAP services. The fixture points the settings at that server
 * and answers getskills with the text in `answer`, which a test sets before it presses the button.
 * A left click asks the first service and a right click the second. What follows is read from the
 * message boxes, the database, the files in the station's home directory and the calls the
 * services recorded.
 */
#include "data/company.h"
#include "data/employees.h"
#include "data/settings.h"
#include "data/skill_screens.h"
#include "data/skills.h"
#include "outside/forms/screens.h"
#include "outside/web_sample.h"
#include "platform/core/files.h"
#include "platform/desktop/browser/web_browser.h"
#include "shell/screens/outside.h"
#include "support/https_server.h"
#include "support/main_window.h"

#include <QStatusBar>
#include <QTest>

namespace talvs::outside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The office with the stand-in web applicant service, whose getskills answers `answer`.
class WebDownloadTest : public MainWindowTest {
protected:
    WebDownloadTest()
        : MainWindowTest([](ScreenRegistry& registry) {
              registerShellScreens(registry);
              registerScreens(registry);
          })
    {
        // The page must be served before a test opens the screen, since openScreen() waits until
        // /download has been asked for.
        server.serve("/download",
                     [](const HttpsServer::Request&) { return HttpsServer::Answer{.body = "<h1>Applications</h1>"}; });
        // Both services share one handler that reads `answer` at the time of the call, so a test
        // can change it between two downloads. Which service was asked shows only in first.calls()
        // and second.calls().
        for (SoapService* service : {&first, &second})
            service->offer("getskills", {"fein", "password", "folder", "owner"},
                           [this](const std::map<std::string, std::string>&) { return answer; });
        db.set(maker::webPageBase, server.address("/"));
        db.set(maker::webService, first.descriptionAddress());
        db.set(maker::webAlternateService, second.descriptionAddress());
        db.set(maker::webDomain, "applicants.example.com");
        // Only the call to the second service carries this owner; the first gets the initials of
        // the station.
        db.set(maker::webAlternateOwner, "123456789");
        changeCompany([](Prclient& company) { company.clt_fid = "12-3456789"; });
        // The ampersand, the blank and the # would each cut or spoil a query string if the
        // password went into the page address unencoded.
        setWebPassword(station.home.directory(), db, "p&ss #1");
    }

    /// Opens the screen from the menu and waits for its page.
    void openScreen()
    {
        ui.menu({"Integrated Solutions", "Download Web Applications Server"});
        ASSERT_EQ(ui.title(), "Retrieve Online Applications");
        waitForPages(1);
    }
    void waitForPages(std::size_t count)
    {
        // The count runs from the start of the test, so after one Refresh the caller waits for 2,
        // not for 1 more. A failed ASSERT here leaves only this helper, and the test goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.receivedAt("/download").size() >= count; }, 60'000));
    }

    void download() { ui.click("Download Prepared Applications"); }

    std::string answer = "No";
    // Declared before the two services, which are built on it and must be destroyed before it.
    HttpsServer server;
    SoapService first{server, "/service", "/soap"};
    SoapService second{server, "/second/service", "/second/soap"};
};

TEST_F(WebDownloadTest, ShowsTheAccountsPageWithEveryValueEncoded)
{
    // Set before the screen opens, because the first page request already carries the initials as
    // its owner.
    station.initials = "T&S";
    openScreen();
    EXPECT_TRUE(ui.shows("powered by"));
    EXPECT_TRUE(ui.shows("applicants.example.com"));
    EXPECT_FALSE(window.statusBar()->isVisible()) << "hidden while the screen is open";
    const HttpsServer::Request page = server.receivedAt("/download").at(0);
    // Equality of the whole map also rules out stray keys: an unencoded "T&S" would arrive as
    // owner "T" and a second key "S".
    EXPECT_EQ(page.query,
              (std::map<std::string, std::string>{{"user", "12-3456789"}, {"word", "p&ss #1"}, {"owner", "T&S"}}));
    ui.picture("talvsweb_dl");

    ui.click("Main Screen/Refresh");
    waitForPages(2);

    // A page address that is not https is named, and the page is not asked for.
    db.set(maker::webPageBase, "http://127.0.0.1:1/");
    ui.click("Main Screen/Refresh");
    EXPECT_THAT(ui.answer(), HasSubstr("talvsweb_dl.page_base is not a secure (https) web address"));
    // Still the two requests from before: the refused address does not make the screen fall back
    // on the earlier one.
    EXPECT_EQ(server.receivedAt("/download").size(), 2U);
    ui.close();
    EXPECT_TRUE(window.statusBar()->isVisible());
}

TEST_F(WebDownloadTest, CallsTheServiceAndSaysWhenNothingComes)
{
    openScreen();
    QWidget* button = ui.widget("Download Prepared Applications");
    std::vector<bool> enabledDuringCalls;
    // Takes the place of the fixture's handler, to note the state of the button while the call is
    // under way. The button is looked up beforehand, once the screen is open.
    first.offer("getskills", {"fein", "password", "folder", "owner"}, [&](const std::map<std::string, std::string>&) {
        enabledDuringCalls.push_back(button->isEnabled());
        return answer;
    });
    // Eleven characters without any part marks count as nothing to process, just like an empty
    // answer. The longer unmarked text in AFailedCallIsReportedAndTheButtonComesBack is reported
    // as an error instead.
    const std::vector<std::pair<std::string, std::string>> answers{
        {"FEIN refused", "FEIN or Password is incorrect!"},
        {"12345678901", "No Applications to process!"},
        {"", "No Applications to process!"},
    };
    for (const auto& [given, shown] : answers) {
        answer = given;
        download();
        // Title and icon are read first, while the box is still open; answer() then answers it and
        // returns its text.
        const Message message = ui.message();
        EXPECT_EQ(message.title, "Alert");
        EXPECT_EQ(message.icon, Icon::Warning);
        EXPECT_EQ(ui.answer(), shown);
        EXPECT_TRUE(ui.isEnabled("Download Prepared Applications"));
    }
    EXPECT_THAT(enabledDuringCalls, ElementsAre(false, false, false));
    ASSERT_EQ(first.calls().size(), 3u);
    // The entry under the empty key is the operation's name. The FEIN goes out filled with blanks
    // to 15 characters, 10 of its own and 5 added, while the page gets it unpadded.
    EXPECT_EQ(first.calls()[0], (std::map<std::string, std::string>{{"", "getskills"},
                                                                    {"fein", "12-3456789     "},
                                                                    {"password", "p&ss #1"},
                                                                    {"folder", "\\"},
                                                                    {"owner", "TES"}}));
    // An answer without applications must leave no trace, neither a table file nor an employee
    // under a W number.
    EXPECT_FALSE(std::filesystem::exists(station.home.directory() / "master_table.txt"));
    EXPECT_TRUE(db.from(premploy).where(col(&Premploy::emp_number).startsWith("W")).count() == 0);
}

TEST_F(WebDownloadTest, ImportsADownloadAndTheRightClickAsksTheSecondServer)
{
    openScreen();
    // Key 7 becomes W00000007, a W and the key filled with zeros to eight digits. The second
    // applicant gives only three columns, so the name without a middle name is covered too.
    answer = downloadText(currentForm(), {fullApplicant(), {{"pk", "8"}, {"lname", "Doe"}, {"fname", "Jo"}}},
                          {{"7", "welder", "T"}}, {{"7", "Peoria"}});
    download();
    EXPECT_EQ(ui.answer(), "All Finished");
    EXPECT_EQ(employeeName(db, "W00000007"), "SMITH, ANN LEE.");
    EXPECT_EQ(employeeName(db, "W00000008"), "DOE, JO");
    // XML reads every line end as a line feed.
    EXPECT_EQ(readFile(station.home.directory() / "cities_table.txt"), "pk,city\n7,Peoria\n");

    // An application again, whose number is on file, and two new ones under names on file.
    Values again = fullApplicant();
    again["pk"] = "9";
    answer = downloadText(currentForm(), {fullApplicant(), again, {{"pk", "10"}, {"lname", "Doe"}, {"fname", "Jo"}}},
                          {}, {});
    // Key 7 is already on file and is passed over without a question. Key 9 brings the first
    // question, answered OK, and is stored; key 10 brings the second, answered Cancel, and is not.
    // Only key 7 is then listed as not imported.
    ui.rightClick("Download Prepared Applications");
    EXPECT_EQ(ui.message().title, "Add SMITH, ANN LEE. anyway?");
    EXPECT_EQ(ui.answer("OK"), "There is an Application already in the system with this name!");
    EXPECT_EQ(ui.answer("Cancel"), "There is an Application already in the system with this name!");
    EXPECT_EQ(ui.answer(), "All Finished\n\nNot imported, since the service's key makes no employee number or that "
                           "number is already on file:\nSMITH, ANN LEE.");
    EXPECT_EQ(employeeName(db, "W00000009"), "SMITH, ANN LEE.");
    EXPECT_EQ(employeeName(db, "W00000010"), "");
    // The right click went to the second service alone, with the alternate owner; the first still
    // has just the call of the earlier download.
    ASSERT_EQ(second.calls().size(), 1u);
    EXPECT_EQ(second.calls()[0].at("owner"), "123456789");
    EXPECT_EQ(first.calls().size(), 1u);
}

// The 10th character of the record id decides, counted in characters: a letter of two bytes or of four before it
// moves no byte into its place, a letter of two bytes there is one character, from "A" on, and an id of nine
// characters has a blank there however many bytes it takes.
TEST_F(WebDownloadTest, TheRecordIdsTenthCharacterIsCountedInCharacters)
{
    Jskill screen;
    screen.wskill = "A";
    screen.title = "FORKLIFT SCREEN";
    add(jskill, screen);
    // Case 1 has its "A" at byte 11, and byte 10 is "9". Case 2 has it at byte 13, and at unit 11
    // in UTF-16. Case 4 has the digit "5" in tenth place, which is no letter. Case 5 has nine
    // characters, yet its byte 10 is "Q" and its UTF-16 unit 10 is "S", so either wrong count
    // would find a letter.
    const struct {
        std::string pk, recordid, letter; // no letter: the standard check list
    } cases[] = {
        {"1", "\u00C923456789A", "A"}, {"2", "\U0001D54C23456789A", "A"}, {"3", "123456789\u00E9", "\u00C9"},
        {"4", "12345678\u00E95", ""},  {"5", "\U0001D54C23456QRS", ""},
    };
    std::vector<Values> applicants;
    std::vector<CsvRow> skills;
    for (const auto& c : cases) {
        // The key goes into the first name to keep the names apart; equal names would bring up the
        // question whether to add the person anyway.
        applicants.push_back({{"pk", c.pk}, {"recordid", c.recordid}, {"lname", "Case"}, {"fname", "No" + c.pk}});
        skills.push_back({c.pk, "welder", "T"});
        // Each applicant ticks one skill of the standard list and one of the lettered screens, so
        // the result shows which of the two was used.
        skills.push_back({c.pk, "L1", "T"});
    }
    openScreen();
    answer = downloadText(currentForm(), applicants, skills, {});
    download();
    EXPECT_EQ(ui.answer(), "All Finished");
    for (const auto& c : cases) {
        const std::string number = "W0000000" + c.pk;
        const auto own = db.find(equery, &Equery::emp_number, number);
        const auto list = db.find(pallskill, &Pallskill::emp_number, number);
        // The standard list has a row in both cases; with a letter its welder mark stays off and
        // the tick lands in the applicant's own screen.
        ASSERT_TRUE(list) << c.recordid;
        if (c.letter.empty()) {
            EXPECT_FALSE(own) << c.recordid;
            EXPECT_TRUE(list->welder) << c.recordid;
        } else {
            ASSERT_TRUE(own) << c.recordid;
            EXPECT_EQ(own->wskill, c.letter) << c.recordid;
            // No screen is on file for the accented letter, so its title stays blank while the
            // letter itself is kept.
            EXPECT_EQ(own->title, c.letter == "A" ? "FORKLIFT SCREEN" : "") << c.recordid;
            EXPECT_TRUE(own->l[0]) << c.recordid;
            EXPECT_FALSE(list->welder) << c.recordid;
        }
    }
}

TEST_F(WebDownloadTest, AFailedCallIsReportedAndTheButtonComesBack)
{
    openScreen();
    first.fail();
    download();
    const std::string message = ui.answer();
    EXPECT_EQ(message, "The web applicant service refused the call to getskills.");
    EXPECT_THAT(message, Not(HasSubstr("p&ss")));
    EXPECT_TRUE(ui.isEnabled("Download Prepared Applications"));

    // The service answers again, but with text that lacks the part marks. It must be turned down
    // before master_table.txt is written.
    first.fail(false);
    answer = "pk,lname\r\n7,Roe and no separators";
    download();
    EXPECT_THAT(ui.answer(), HasSubstr("without the marks that divide its three parts"));
    EXPECT_FALSE(std::filesystem::exists(station.home.directory() / "master_table.txt"));

    // The settings are changed with the screen open and count from the next press, so they are
    // read at each download.
    db.set(maker::webService, "http://127.0.0.1:1/service?WSDL");
    download();
    EXPECT_EQ(ui.answer(), "The address of the web applicant service is not a secure (https) web address.");
    db.set(maker::webService, "");
    download();
    EXPECT_THAT(ui.answer(), HasSubstr("The setting talvsweb_dl.service is blank."));
    EXPECT_TRUE(ui.isEnabled("Download Prepared Applications"));
}

TEST_F(WebDownloadTest, TheMenuEntryNeedsItsRight)
{
    // The right is withdrawn before the menu is used; the notice comes up in place of the screen,
    // whose title must not appear.
    revoke(Right::DownloadWebApplications);
    ui.menu({"Integrated Solutions", "Download Web Applications Server"});
    EXPECT_EQ(ui.message().title, "Web Ad Approval");
    ui.answer();
    EXPECT_NE(ui.title(), "Retrieve Online Applications");
}

// Unlike the current form, the older one asks for its page with the keys fein and password, leaves
// the status bar visible and makes the number from WEB and the key without zeros: 5 becomes WEB5.
TEST_F(WebDownloadTest, TheOlderFormIsReachedByNameAndAsksItsOwnOperation)
{
    SoapService older{server, "/soap/server", "/soap/older"};
    older.offer("getapplicationdata", {"fein", "password"}, [this](const std::map<std::string, std::string>&) {
        return downloadText(olderForm(), {{{"pk", "5"}, {"lname", "Old"}, {"fname", "Timer"}}}, {{"5", "welder", "T"}},
                            {});
    });
    server.serve("/login/", [](const HttpsServer::Request&) { return HttpsServer::Answer{.body = "<p>Log in</p>"}; });
    db.set(maker::oldWebPageBase, server.address("/"));
    db.set(maker::oldWebService, older.descriptionAddress("?wsdl"));
    run([this] { station.open({"talvsweb"}); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.receivedAt("/login/").empty(); }, 60'000));
    EXPECT_EQ(server.receivedAt("/login/").at(0).query,
              (std::map<std::string, std::string>{{"fein", "12-3456789"}, {"password", "p&ss #1"}}));
    EXPECT_TRUE(window.statusBar()->isVisible());
    ui.click("Get Applications");
    EXPECT_EQ(ui.answer(), "All Finished");
    EXPECT_EQ(employeeName(db, "WEB5"), "OLD, TIMER");
    // Three entries, as the operation's name is recorded beside the two parameters.
    EXPECT_EQ(older.calls().at(0).size(), 3u) << "the FEIN and the password only";
}

} // namespace
} // namespace talvs::outside
