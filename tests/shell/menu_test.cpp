#include "data/maker.h"
#include "data/payables.h"
#include "platform/desktop/system.h"
#include "platform/printing/layout/library.h"
#include "shell/home.h"
#include "shell/main/error_listing.h"
#include "shell/main/menu.h"
#include "shell/screen.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/employees.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/receivables.h"
#include "shell/screens/shell.h"
#include "support/main_window.h"

namespace talvs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

void collectPaths(const std::vector<MenuEntry>& entries, const Texts& above, std::vector<Texts>& paths)
{
    for (const MenuEntry& entry : entries) {
        Texts path = above;
        path.push_back(entry.caption);
        if (!entry.steps.empty())
            paths.push_back(path);
        collectPaths(entry.entries, path, paths);
    }
}

class Menu : public MainWindowTest {
protected:
    Menu()
    {
        changeCompany([](Prclient& c) { c.useap = c.usear = c.usegl = c.usevacgen = true; });
        addClient("10000", "ACME");
    }

    /// The title of the box that the entry puts up, which is dismissed; blank when there is none.
    std::string refusalOf(const Texts& path)
    {
        ui.menu(path);
        const Message box = ui.message();
        if (box.text.empty())
            return {};
        ui.answer(box.buttons.back());
        return box.title;
    }
};

TEST_F(Menu, AUserWithoutRightsIsRefusedEverywhere)
{
    station.rights = {};
    std::vector<Texts> paths;
    collectPaths(mainMenu(), {}, paths);
    std::map<std::string, std::string> exceptions;
    for (const Texts& path : paths) {
        if (path.back() == "Setup" || path.back() == "About TALVS")
            continue;
        if (const std::string title = refusalOf(path); title != "No Access Allowed")
            exceptions[path.back()] = title;
    }
    EXPECT_EQ(exceptions, (std::map<std::string, std::string>{{"Download Web Applications Server", "Web Ad Approval"},
                                                              {"Email Clients", ""},
                                                              {"Email Employees", ""},
                                                              {"Large Employer Calculation", "Not Available"},
                                                              {"W2 Count", "Not Available"}}));
}

TEST_F(Menu, TheWebNoticeGivesTheSalesTelephone)
{
    revoke(Right::DownloadWebApplications);
    db.set(maker::salesTelephone, "555-0199");
    ui.menu({"Integrated Solutions", "Download Web Applications Server"});
    EXPECT_THAT(ui.answer(), HasSubstr("at 555-0199."));
}

TEST_F(Menu, ReceivablesAndLedgerNeedTheirAreasRightToo)
{
    station.rights = Rights::all().without(Right::AccountsReceivable).without(Right::GeneralLedger);
    std::vector<Texts> paths;
    collectPaths(mainMenu(), {}, paths);
    for (const Texts& path : paths) {
        if (path.front() == "AR" || path.front() == "GL") {
            EXPECT_EQ(refusalOf(path), "No Access Allowed") << path.back();
        }
    }
    station.rights = {Right::AccountsReceivable};
    EXPECT_EQ(refusalOf({"AR", "Sales Tax On Payments Received"}), "");
}

TEST_F(Menu, SwitchesAndDataAreTestedInTheirOwnOrder)
{
    constexpr auto switchedOff = "You must Update your Company Information!";
    changeCompany([](Prclient& c) { c.useap = c.usear = c.usevacgen = false; });
    EXPECT_EQ(refusalOf({"AP", "Checking Accounts"}), switchedOff);
    EXPECT_EQ(refusalOf({"AR", "Top 10 Clients"}), "Not Available");

    station.rights = {};
    EXPECT_EQ(refusalOf({"AP", "Checking Accounts"}), "No Access Allowed");
    EXPECT_EQ(refusalOf({"AR", "Invoice Processing"}), switchedOff);
    EXPECT_EQ(refusalOf({"Payroll", "Vacation Calculator"}), switchedOff);
    db.from(apcustmr).remove();
    EXPECT_EQ(refusalOf({"AP", "Invoice Payments/Adjustments"}), "No Data");
}

TEST_F(Menu, TheTempExperienceReportIsNotTheEmployeeScreenOfThatName)
{
    const auto& openings = standIn(screens::tempexp);
    refusalOf({"Reports", "Employee Reports", "Temp Experience"});
    EXPECT_TRUE(openings.empty());
}

TEST_F(Menu, OnlyOneInvoiceWindowIsOpenAtATime)
{
    registry.modeless<Screen>(screens::invoice, "Run");
    registry.modeless<Screen>(screens::einvoice, "History");
    ui.menu({"AR", "Invoice History"});
    EXPECT_EQ(refusalOf({"AR", "Invoice Processing"}), "Processor Is Open");
    ui.toWindow("History");
    ui.close();
    ui.menu({"AR", "Invoice Processing"});
    EXPECT_EQ(ui.title(), "Run");
}

TEST_F(Menu, QuestionsComeBeforeTheirScreens)
{
    const auto& updates = standIn(screens::upptd);
    const auto& cycles = standIn(screens::vdocheck);
    const auto& charges = standIn(screens::dofinchg);
    for (const char* button : {"Cancel", "OK"}) {
        ui.menu({"Payroll", "Pay Cycle Processing"});
        EXPECT_EQ(ui.answer(button), "Do you want to update YTD data?");
    }
    for (const char* button : {"No", "Yes"}) {
        ui.menu({"AR", "Calculate Finance Charges"});
        ui.answer(button);
    }
    EXPECT_EQ(updates.size(), 1U);
    EXPECT_EQ(cycles.size(), 2U);
    EXPECT_EQ(charges.size(), 1U);
}

TEST_F(Menu, AScreenThatIsMissingIsNamedWithoutItsQuestion)
{
    revoke(Right::PackData);
    EXPECT_EQ(refusalOf({"Maintenance", "Pack Data"}), "No Access Allowed");
    grant(Right::PackData);
    EXPECT_EQ(refusalOf({"Maintenance", "Pack Data"}), "Not Available");

    const auto& packs = standIn(ScreenKey<>{"vpackdat"});
    ui.menu({"Maintenance", "Pack Data"});
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to pack the talvs data?");
    EXPECT_EQ(packs.size(), 1U);
}

TEST_F(Menu, EditCommandsReachTheBoxThatHadTheFocus)
{
    std::string note;
    Screen& form = ui.open<Screen>(station, "Notes");
    ui.run([&] { form.setContents(Fields{{"Note", field(note)}}); });
    ui.click("Note");
    ui.keys("abc{Ctrl+A}");
    ui.toWindow("TALVS");
    ui.menu({"Edit", "Copy"});
    ui.menu({"Edit", "Clear"});
    EXPECT_EQ(ui.text("Note"), "");
    ui.menu({"Edit", "Paste"});
    ui.menu({"Edit", "Paste"});
    ui.close();
    EXPECT_EQ(note, "abcabc");
}

TEST_F(Menu, SaveAsReachesTheReportEditor)
{
    ui.menu({"Maintenance", "Report Editor"});
    ui.toWindow("TALVS");
    ui.menu({"Edit", "Save As..."});
    ui.keys("Mine{Enter}");
    EXPECT_TRUE(companyLayoutFile(db.directory(), "mine"));
}

TEST_F(Menu, QuitClosesEveryWindowAndF1OpensTheGuide)
{
    ui.menu({"Maintenance", "About TALVS"});
    ui.picture("about");
    ui.keys("{F1}");
    EXPECT_THAT(desktop.opened(), ElementsAre((programFolder() / userGuideFile).string()));
    ui.menu({"Maintenance", "Report Editor"});
    EXPECT_THAT(ui.titles(), testing::Contains("Report Editor"));
    ui.menu({"Quit"});
    EXPECT_EQ(quits, 1);
    EXPECT_THAT(ui.titles(), ElementsAre());
}

using Errors = MainWindowTest;

TEST_F(Errors, AreLoggedWithoutSecretsAndShown)
{
    expectsErrors = true;
    const auto line = static_cast<int>(std::source_location::current().line()) + 1;
    const auto fail = [] { throw Error("no route with host=db password='open sesame' or postgresql://me:pw@db/x"); };
    run(fail);
    EXPECT_EQ(ui.message().title, "Fatal Error");
    EXPECT_EQ(ui.answer(), "Error Number:         1\nno route with host=db (withheld) or (withheld)\nTest\n"
                           "menu_test.cpp\nLine number:" +
                               fixed(line, 10));
    EXPECT_EQ(ui.answer("OK"), "OK to return to program -- Cancel to Quit");
    EXPECT_EQ(quits, 0);

    const std::string listing = station.home.from(errorlog).first()->listing;
    EXPECT_THAT(listing, StartsWith("\rError Number:         1\r"));
    EXPECT_THAT(listing, HasSubstr("User: TESTER"));
    EXPECT_THAT(listing, Not(HasSubstr("sesame")));

    open(screens::errorgrid);
    EXPECT_THAT(ui.text("Details"), HasSubstr("Calling Chain:"));
    ui.picture("errorgrid");
    ui.close();

    run(fail);
    ui.answer();
    ui.answer("Cancel");
    EXPECT_EQ(quits, 1);
}

TEST_F(Errors, ASecretIsWithheldHoweverItIsWritten)
{
    for (const char* message : {"PGPASSWORD=sesame", "sslpassword = sesame", "api_key=sesame",
                                R"(password = "open sesame")", R"(password='it\'s sesame')"})
        EXPECT_THAT(errorListing(station, {.message = message}, 1), Not(HasSubstr("sesame")));
}

TEST_F(Errors, TheViewerShowsAnyTableByName)
{
    addClient("10000", "ACME");
    open(screens::errorgrid, "ARCUSTMR");
    EXPECT_EQ(ui.grid().rowOf("ACME"), 0);
    ui.close();
    open(screens::errorgrid, "nothing");
    EXPECT_EQ(ui.answer(), "There is no table named nothing.");
}

} // namespace
} // namespace talvs
