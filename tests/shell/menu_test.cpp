/*
 * Plays entries of the main menu as a user would and checks which box refuses them, which screen
 * they open and what they do to windows already open. The tree from mainMenu() is flattened into
 * caption paths, and refusalOf() plays one path and returns the title of the box it raised, so the
 * tests of rights come down to comparing titles. The tests share one station and change its rights
 * between calls, while the fixture has the company's areas switched on beforehand, so that a
 * missing switch is not mistaken for a missing right. The tests at the end provoke errors and
 * check what is shown, what is logged and which words are kept out of both.
 */
#include "data/payables.h"
#include "data/settings.h"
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

// Walks the tree depth first and appends to paths without clearing it, so the caller passes an
// empty vector. A path holds the captions from the top heading down: "Reports", "ACA" and "Large
// Employer Calculation" make one path of three. The recursion ends at entries that have no entries
// of their own.
void collectPaths(const std::vector<MenuEntry>& entries, const Texts& above, std::vector<Texts>& paths)
{
    for (const MenuEntry& entry : entries) {
        // A fresh copy per entry keeps siblings apart. If the caption were pushed onto one shared
        // list, the second entry under a heading would carry the first one's caption as well.
        Texts path = above;
        path.push_back(entry.caption);
        // A heading that merely opens a submenu has no steps and adds no path of its own, though
        // its captions still lead the paths of the entries below it. An entry with both steps and
        // entries would be recorded first and then descended into.
        if (!entry.steps.empty())
            paths.push_back(path);
        collectPaths(entry.entries, path, paths);
    }
}

// Starts the tests with the company's areas in use and one client on file. Tests that need a
// narrower setting take rights or switches away themselves.
class Menu : public MainWindowTest {
protected:
    Menu()
    {
        // An entry whose area is switched off can be refused with a different title before its
        // right is looked at, as the test of the order of checks shows. With the switches on, the
        // title tells about the right.
        changeCompany([](Prclient& c) { c.useap = c.usear = c.usegl = c.usevacgen = true; });
        addClient("10000", "ACME");
    }

    /// The title of the box that the entry puts up, which is dismissed; blank when there is none.
    std::string refusalOf(const Texts& path)
    {
        ui.menu(path);
        const Message box = ui.message();
        // Empty text stands for no box at all. Nothing is pressed in that case, and a screen that
        // the entry may have opened stays open.
        if (box.text.empty())
            return {};
        // The last button is pressed whatever its caption, so the caller need not know which box
        // came up. The box must have at least one button. It was copied before this, so the title
        // can still be returned once the box has gone.
        ui.answer(box.buttons.back());
        return box.title;
    }
};

// Collects the entries that answer with something other than the usual refusal and compares the
// whole map at once, so one failure shows every deviation instead of the first. The key is the
// last caption alone: entries of the same name, such as the two called Invoice
// Payments/Adjustments, share one place in the map.
TEST_F(Menu, AUserWithoutRightsIsRefusedEverywhere)
{
    station.rights = {};
    std::vector<Texts> paths;
    collectPaths(mainMenu(), {}, paths);
    std::map<std::string, std::string> exceptions;
    for (const Texts& path : paths) {
        // No right guards these two, so they would open here. The table test below strikes them
        // from its list for the same reason.
        if (path.back() == "Setup" || path.back() == "About TALVS")
            continue;
        if (const std::string title = refusalOf(path); title != "No Access Allowed")
            exceptions[path.back()] = title;
    }
    // A blank title means that the entry put up no box. The two with "Not Available" give that
    // answer even to a user without any right, so they test none before it.
    EXPECT_EQ(exceptions, (std::map<std::string, std::string>{{"Download Web Applications Server", "Web Ad Approval"},
                                                              {"Email Clients", ""},
                                                              {"Email Employees", ""},
                                                              {"Large Employer Calculation", "Not Available"},
                                                              {"W2 Count", "Not Available"}}));
}

/// Each entry and the right that it tests, as the catalogue gives them, so that an entry cannot borrow a neighbour's.
TEST_F(Menu, EachEntryTestsItsOwnRight)
{
    // Most rows give a path and a right and leave the title to its default. A row names a title
    // when the refusal looks different.
    struct Case {
        Texts path;
        Right right;
        const char* title = "No Access Allowed"; // blank: nothing at all is shown
    };
    // Sales Tax On Payments Received is blank here although the test without any rights sees "No
    // Access Allowed" for it. There the right to the whole receivables area is missing too, and
    // that is what raises the box; here the area's right is held and the entry's own refusal is
    // silent.
    const Case cases[] = {
        {{"Employees"}, Right::Employees},
        {{"Clients"}, Right::Clients},
        {{"Orders"}, Right::JobOrders},
        {{"Payroll", "Pay Cycle Processing"}, Right::PayCycle},
        {{"Payroll", "Quarterly Cycle Processing"}, Right::QuarterlyYearly},
        {{"Payroll", "Year-End Processing"}, Right::QuarterlyYearly},
        {{"Payroll", "Mag Media/W2's"}, Right::QuarterlyYearly},
        {{"Payroll", "Advance Check"}, Right::AdvanceCheck},
        {{"Payroll", "Payroll Voided Checks"}, Right::PayrollVoidedChecks},
        {{"Payroll", "Vacation Calculator"}, Right::PayCalculator},
        {{"Payroll", "Sick Pay  Calculator"}, Right::PayCalculator},
        {{"AP", "Payable Accounts"}, Right::Payees},
        {{"AP", "Invoice Payments/Adjustments"}, Right::ApPayments},
        {{"AP", "Checking Accounts"}, Right::CheckingAccounts},
        {{"AP", "Check Processing"}, Right::ApCheckProcessing},
        {{"AP", "AP Balance Report"}, Right::ApBalanceReport},
        {{"AP", "AP Voided Checks"}, Right::ApVoidedChecks},
        {{"AP", "AP Aged Analysis"}, Right::ApAgedAnalysis},
        {{"AP", "AP Charges by Ledger"}, Right::ApChargesByLedger},
        {{"AP", "AP Callback"}, Right::PayeeContacts},
        {{"AP", "AP Check Register"}, Right::ApBalanceReport},
        {{"AP", "AP Health Insurance Contribution Report"}, Right::ApBalanceReport},
        {{"AR", "Invoice Processing"}, Right::InvoiceProcessing},
        {{"AR", "Invoice History"}, Right::InvoiceHistory},
        {{"AR", "Invoice Payments/Adjustments"}, Right::ArPayments},
        {{"AR", "Calculate Finance Charges"}, Right::FinanceCharges},
        {{"AR", "Statement Processing"}, Right::StatementProcessing},
        {{"AR", "Outstanding AR Limit Report"}, Right::ArLimitReport},
        {{"AR", "Clients With Credit Report"}, Right::ClientsWithCredit},
        {{"AR", "Update Statement Records"}, Right::InvoiceProcessing},
        {{"AR", "Aged Analysis"}, Right::ArAgedAnalysis},
        {{"AR", "A/R Summary"}, Right::ArSummary},
        {{"AR", "Top 10 Clients"}, Right::ArAgedAnalysis},
        {{"AR", "Sales Tax On Payments Received"}, Right::SalesTaxReport, ""},
        {{"GL", "Assets"}, Right::Assets},
        {{"GL", "Ledger / Statements"}, Right::LedgerStatements},
        {{"Reports", "Staffing Reports", "Contact Report"}, Right::ContactReport},
        {{"Reports", "Staffing Reports", "Availability List"}, Right::AvailabilityList},
        {{"Reports", "Staffing Reports", "Current Confirmations", "By Client Type"}, Right::CurrentConfirmations},
        {{"Reports", "Staffing Reports", "Current Confirmations", "By Staffer"}, Right::CurrentConfirmations},
        {{"Reports", "Staffing Reports", "Daily Confirmations", "By Client"}, Right::DailyConfirmations},
        {{"Reports", "Staffing Reports", "Daily Confirmations", "By Staffer"}, Right::DailyConfirmations},
        {{"Reports", "Staffing Reports", "Calendar Confirmations", "Client Type"}, Right::CurrentConfirmations},
        {{"Reports", "Staffing Reports", "Calendar Confirmations", "Employee"}, Right::CurrentConfirmations},
        {{"Reports", "Staffing Reports", "Calendar Confirmations", "Staffer"}, Right::CurrentConfirmations},
        {{"Reports", "Staffing Reports", "Job Orders Ending", "By Client"}, Right::JobOrdersEnding},
        {{"Reports", "Staffing Reports", "Job Orders Ending", "By Staffer"}, Right::JobOrdersEnding},
        {{"Reports", "Staffing Reports", "Assignments Ended"}, Right::JobOrdersEnding},
        {{"Reports", "Staffing Reports", "Unemployment"}, Right::UnemploymentReport},
        {{"Reports", "Staffing Reports", "Drug Screen/Police Expirations"}, Right::ScreeningReport},
        {{"Reports", "Employee Reports", "Rosters/Labels", "By Name"}, Right::EmployeeReports},
        {{"Reports", "Employee Reports", "Rosters/Labels", "By Number"}, Right::EmployeeReports},
        {{"Reports", "Employee Reports", "Rosters/Labels", "By Custom Skill Screen"}, Right::EmployeeReports},
        {{"Reports", "Employee Reports", "Rosters/Labels", "By W11"}, Right::EmployeeReports},
        {{"Reports", "Employee Reports", "Rosters/Labels", "Label"}, Right::EmployeeReports},
        {{"Reports", "Employee Reports", "Rosters/Labels", "Birthday", "List"}, Right::EmployeeReports},
        {{"Reports", "Employee Reports", "Rosters/Labels", "Birthday", "Label"}, Right::EmployeeReports},
        {{"Reports", "Employee Reports", "Employee Deduction Report"}, Right::EmployeeDeductionsReport},
        {{"Reports", "Employee Reports", "Referral"}, Right::ReferralReport},
        {{"Reports", "Employee Reports", "Benefit Eligibility"}, Right::BenefitEligibility},
        {{"Reports", "Employee Reports", "Callback"}, Right::EmployeeCallbackReport},
        {{"Reports", "Employee Reports", "Alien Expiration"}, Right::AlienExpiration},
        {{"Reports", "Employee Reports", "Optional  Skills Expiration"}, Right::ScreeningReport},
        {{"Reports", "Employee Reports", "Placement Verification"}, Right::PlacementVerification},
        {{"Reports", "Employee Reports", "Applicant Tracking"}, Right::ApplicantTracking},
        {{"Reports", "Employee Reports", "Temp Experience"}, Right::TemporaryExperience},
        {{"Reports", "Employee Reports", "First Time Confirmations"}, Right::FirstTimeConfirmations},
        {{"Reports", "Employee Reports", "GA New Hire Mag Media"}, Right::FirstTimeConfirmations},
        {{"Reports", "Client Reports", "Roster/Labels", "By Name"}, Right::ClientReports},
        {{"Reports", "Client Reports", "Roster/Labels", "By Number"}, Right::ClientReports},
        {{"Reports", "Client Reports", "Roster/Labels", "By Date"}, Right::ClientReports},
        {{"Reports", "Client Reports", "Roster/Labels", "Label"}, Right::ClientReports},
        {{"Reports", "Client Reports", "Roster/Labels", "Label With Attn Line"}, Right::ClientReports},
        {{"Reports", "Client Reports", "Roster/Labels", "Client Roster/Label By Salesperson"}, Right::ClientReports},
        {{"Reports", "Client Reports", "Client Falloff", "Invoice Date"}, Right::WeeklySalesAnalysis},
        {{"Reports", "Client Reports", "Client Falloff", "Contact Date"}, Right::WeeklySalesAnalysis},
        {{"Reports", "Client Reports", "Contacts By Salesperson"}, Right::WeeklySalesAnalysis},
        {{"Reports", "Client Reports", "Contacts By Staffer"}, Right::WeeklySalesAnalysis},
        {{"Reports", "Client Reports", "Callback"}, Right::ClientCallbackReport},
        {{"Reports", "Client Reports", "GMGP History"}, Right::GrossMarginHistory},
        {{"Reports", "Client Reports", "GMGP History From Invoices"}, Right::GrossMarginFromInvoices},
        {{"Reports", "Client Reports", "Utilization Report"}, Right::Utilization},
        {{"Reports", "Client Reports", "Utilization Report w/Pay"}, Right::Utilization},
        {{"Reports", "Client Reports", "Gross Sales"}, Right::GrossSales},
        {{"Reports", "Client Reports", "Gross Sales By Invoice"}, Right::GrossSales},
        {{"Reports", "Client Reports", "Sales By Hours"}, Right::GrossSales},
        {{"Reports", "Management Reports", "Weekly Sales Analysis"}, Right::WeeklySalesAnalysis},
        {{"Reports", "Management Reports", "Sales By Invoice"}, Right::SalesByInvoice},
        {{"Reports", "Management Reports", "Staffer Productivity"}, Right::StafferProductivity},
        {{"Reports", "Management Reports", "Staffer Productivity From Invoices"}, Right::StafferInvoicesAndCallService},
        {{"Reports", "Management Reports", "Hire Act Retention Credit"}, Right::StafferInvoicesAndCallService},
        {{"Reports", "Workers Comp Analysis", "Workers Comp Analysis From Timecards"}, Right::WorkersCompAnalysis},
        {{"Reports", "Workers Comp Analysis", "Workers Comp Analysis By Check"}, Right::WorkersCompAnalysis},
        {{"Reports", "Workers Comp Analysis", "Workers Comp Analysis By Client"}, Right::WorkersCompAnalysis},
        {{"Reports", "Workers Comp Analysis", "Workers Comp Analysis By Client Summary"}, Right::WorkersCompAnalysis},
        {{"Reports", "Workers Comp Analysis", "Skill Code Analysis"}, Right::SkillCodeAnalysis},
        {{"Reports", "Daily Pay Reports", "Daily Billing"}, Right::DailyPayReports},
        {{"Reports", "Daily Pay Reports", "Daily Check Register"}, Right::DailyPayReports},
        {{"Reports", "Daily Pay Reports", "Daily Check Register Summary"}, Right::DailyPayReports},
        {{"Reports", "Daily Pay Reports", "Daily GMGP"}, Right::DailyGrossMargin},
        {{"Reports", "Daily Pay Reports", "Weekly Check Register"}, Right::DailyPayReports},
        {{"Reports", "Daily Pay Reports", "Weekly Check Register Summary"}, Right::DailyPayReports},
        {{"Reports", "Daily Pay Reports", "Possible Overtime"}, Right::DailyPayReports},
        {{"Reports", "Daily Pay Reports", "Check Register By Employee", "Check Register By Employee Detail"},
         Right::DailyPayReports},
        {{"Reports", "Daily Pay Reports", "Check Register By Employee", "Check Register By Employee Summary"},
         Right::DailyPayReports},
        {{"Reports", "Callback Calendar/Appointments"}, Right::CallbackCalendar},
        {{"Reports", "Mail Merge"}, Right::MailMerge},
        {{"Reports", "Chart Merge"}, Right::ChartMerge},
        {{"Reports", "Email Employees"}, Right::MailMerge, ""},
        {{"Reports", "Email Clients"}, Right::MailMerge, ""},
        {{"Integrated Solutions", "Download Web Applications Server"},
         Right::DownloadWebApplications,
         "Web Ad Approval"},
        {{"Integrated Solutions", "Online Applicants"}, Right::OnlineApplicants},
        {{"Integrated Solutions", "Paycard Verification"}, Right::PayrollDirectDeposit},
        {{"Integrated Solutions", "Upload Paycard Data"}, Right::PayrollDirectDeposit},
        {{"Integrated Solutions", "Upload Account # Paycard Data"}, Right::PayrollDirectDeposit},
        {{"Integrated Solutions", "Upload Paycard W2 Data"}, Right::PayrollDirectDeposit},
        {{"Integrated Solutions", "Tax Credit Reporting"}, Right::TaxCreditReporting},
        {{"Maintenance", "Codes & Tables", "Optional Skills"}, Right::CodesAndTables},
        {{"Maintenance", "Codes & Tables", "Employee Locations"}, Right::CodesAndTables},
        {{"Maintenance", "Codes & Tables", "Testing Skills"}, Right::CodesAndTables},
        {{"Maintenance", "Codes & Tables", "Referrals"}, Right::CodesAndTables},
        {{"Maintenance", "Codes & Tables", "Custom Skill Screens"}, Right::CodesAndTables},
        {{"Maintenance", "Codes & Tables", "AR/PR Codes"}, Right::TransactionCodes},
        {{"Maintenance", "Codes & Tables", "Deduction Text"}, Right::TransactionCodes},
        {{"Maintenance", "Codes & Tables", "Health Care Deductions"}, Right::TransactionCodes},
        {{"Maintenance", "Codes & Tables", "AP Codes"}, Right::TransactionCodes},
        {{"Maintenance", "Codes & Tables", "Bank Trans Codes"}, Right::TransactionCodes},
        {{"Maintenance", "Codes & Tables", "Sales Codes"}, Right::TransactionCodes},
        {{"Maintenance", "Codes & Tables", "Work Comp Codes"}, Right::SkillAndWorkCompCodes},
        {{"Maintenance", "Codes & Tables", "Skill Codes"}, Right::SkillAndWorkCompCodes},
        {{"Maintenance", "Codes & Tables", "Cell Phone Carriers"}, Right::SystemAdministrator},
        {{"Maintenance", "Codes & Tables", "Company Information"}, Right::SystemAdministrator},
        {{"Maintenance", "Codes & Tables", "Tax Table"}, Right::TaxTables},
        {{"Maintenance", "Codes & Tables", "Local Tax Table"}, Right::TaxTables},
        {{"Maintenance", "Codes & Tables", "Benefit Contributions"}, Right::TaxTables},
        {{"Maintenance", "Change Employee SSN#"}, Right::ChangeSsn},
        {{"Maintenance", "Applicant Purge"}, Right::Purge},
        {{"Maintenance", "Pack Data"}, Right::PackData},
        {{"Maintenance", "Free Disk Space"}, Right::PackData},
        {{"Maintenance", "Repair A Table"}, Right::PackData},
        {{"Maintenance", "Run Alternate Program"}, Right::RunAlternateProgram},
        {{"Maintenance", "Edit Misc Transactions"}, Right::EditMiscTransactions},
        {{"Maintenance", "Update YTD Pay Records"}, Right::UpdateYtd},
        {{"Maintenance", "Report Editor"}, Right::ReportEditor},
        {{"Maintenance", "Adjust A Report Layout"}, Right::ReportEditor},
        {{"Maintenance", "Call Service"}, Right::StafferInvoicesAndCallService},
    };
    // The menu itself supplies the list to be ticked off. A new entry in mainMenu() therefore
    // makes this test fail until it has a row above or is named as unguarded below.
    std::vector<Texts> paths;
    collectPaths(mainMenu(), {}, paths);
    std::set<Texts> unlisted(paths.begin(), paths.end());
    // These four are not refused for want of a right, so they cannot have a row in the table and
    // are struck off by hand.
    for (const Texts& unguarded : std::vector<Texts>{{"Reports", "Employee Reports", "W2 Count"},
                                                     {"Reports", "ACA", "Large Employer Calculation"},
                                                     {"Maintenance", "Setup"},
                                                     {"Maintenance", "About TALVS"}})
        unlisted.erase(unguarded);
    // Whole paths are erased, not last captions, so Invoice Payments/Adjustments under AP and
    // under AR need a row each.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path.back());
        unlisted.erase(each.path);
        // The user holds the administrator's rights except the one in the row. An entry that
        // tested a neighbour's right would find it held and go ahead, and the title would not
        // match. Taking away all rights could not show this, since any right tested would then
        // refuse.
        station.rights = Rights::administrator().without(each.right);
        EXPECT_EQ(refusalOf(each.path), each.title);
    }
    // What is left over has steps in the menu but no row, so its right has not been checked.
    EXPECT_THAT(unlisted, testing::IsEmpty()) << "an entry that the table does not name";
}

// The number is stored as a setting before the entry is played, and the box has to repeat it. The
// full stop is part of the expected text, so the number must end its sentence.
TEST_F(Menu, TheWebNoticeGivesTheSalesTelephone)
{
    revoke(Right::DownloadWebApplications);
    db.set(maker::salesTelephone, "555-0199");
    ui.menu({"Integrated Solutions", "Download Web Applications Server"});
    EXPECT_THAT(ui.answer(), HasSubstr("at 555-0199."));
}

// An entry in these two areas needs the area's right besides its own. The first half holds the
// entries' own rights and lacks the areas', the second holds one area's right and nothing else.
TEST_F(Menu, ReceivablesAndLedgerNeedTheirAreasRightToo)
{
    station.rights = Rights::all().without(Right::AccountsReceivable).without(Right::GeneralLedger);
    std::vector<Texts> paths;
    collectPaths(mainMenu(), {}, paths);
    for (const Texts& path : paths) {
        // The first caption is the top heading. It can be read without a check because
        // collectPaths adds a caption before it records a path, so none is empty.
        if (path.front() == "AR" || path.front() == "GL") {
            EXPECT_EQ(refusalOf(path), "No Access Allowed") << path.back();
        }
    }
    // Now the area's check passes and the entry's own right is missing, which gives no box for
    // this entry. The same blank result as in the table shows that the box in the loop came from
    // the area.
    station.rights = {Right::AccountsReceivable};
    EXPECT_EQ(refusalOf({"AR", "Sales Tax On Payments Received"}), "");
}

// Entries do not share one order of checks. Each is played with more than one condition unmet, and
// the title that comes up tells which condition was looked at first.
TEST_F(Menu, SwitchesAndDataAreTestedInTheirOwnOrder)
{
    constexpr auto switchedOff = "You must Update your Company Information!";
    // The ledger's switch is left on, since no entry under GL is played here.
    changeCompany([](Prclient& c) { c.useap = c.usear = c.usevacgen = false; });
    EXPECT_EQ(refusalOf({"AP", "Checking Accounts"}), switchedOff);
    // The receivables switch is off, yet the title is not the one for a switched-off area, so this
    // entry does not stop at the switch.
    EXPECT_EQ(refusalOf({"AR", "Top 10 Clients"}), "Not Available");

    // From here on both the switch and the right are missing. Checking Accounts changes its answer
    // from the switch to the right, so it tests the right first. Invoice Processing and the
    // Vacation Calculator still complain of the switch, so they test that first.
    station.rights = {};
    EXPECT_EQ(refusalOf({"AP", "Checking Accounts"}), "No Access Allowed");
    EXPECT_EQ(refusalOf({"AR", "Invoice Processing"}), switchedOff);
    EXPECT_EQ(refusalOf({"Payroll", "Vacation Calculator"}), switchedOff);
    // With the table emptied as well, three conditions fail at once for this entry, and "No Data"
    // wins over both the right and the switch.
    db.from(apcustmr).remove();
    EXPECT_EQ(refusalOf({"AP", "Invoice Payments/Adjustments"}), "No Data");
}

TEST_F(Menu, TheTempExperienceReportIsNotTheEmployeeScreenOfThatName)
{
    // Held by reference, because the list is filled while the test runs; a copy taken here would
    // stay empty whatever was opened.
    const auto& openings = standIn(screens::tempexp);
    refusalOf({"Reports", "Employee Reports", "Temp Experience"});
    EXPECT_TRUE(openings.empty());
}

// Plain screens titled "Run" and "History" take the place of the two invoice windows, so the test
// sees by title which one is open. History is opened first, Invoice Processing is refused while it
// stands, and the same entry works once History has been closed.
TEST_F(Menu, OnlyOneInvoiceWindowIsOpenAtATime)
{
    registry.modeless<Screen>(screens::invoice, "Run");
    registry.modeless<Screen>(screens::einvoice, "History");
    ui.menu({"AR", "Invoice History"});
    EXPECT_EQ(refusalOf({"AR", "Invoice Processing"}), "Processor Is Open");
    // Brings History to the front first, so that the close falls on it and not on another window.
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
        // Pressing the button also returns the text of the question, so this one call both checks
        // the wording and moves on.
        EXPECT_EQ(ui.answer(button), "Do you want to update YTD data?");
    }
    for (const char* button : {"No", "Yes"}) {
        ui.menu({"AR", "Calculate Finance Charges"});
        ui.answer(button);
    }
    // Two runs leave one update and two cycles: the answer decides whether the update screen
    // opens, while the pay cycle follows either way. Finance charges were also played twice but
    // opened once, so there one of the answers ends the matter.
    EXPECT_EQ(updates.size(), 1U);
    EXPECT_EQ(cycles.size(), 2U);
    EXPECT_EQ(charges.size(), 1U);
}

// Goes through the three stages of one entry: without the right it is refused, with the right but
// no screen it says so at once instead of asking its question, and with a screen it asks and then
// opens.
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

// Choosing from the menu means going to the main window, which takes the focus from the form. The
// edit commands must therefore act on the box that had the focus before, together with its
// selection.
TEST_F(Menu, EditCommandsReachTheBoxThatHadTheFocus)
{
    // Declared ahead of the form because the field writes into it, which must remain possible
    // until the form has closed.
    std::string note;
    Screen& form = ui.open<Screen>(station, "Notes");
    ui.run([&] { form.setContents(Fields{{"Note", field(note, Unstored::Draft)}}); });
    ui.click("Note");
    // Selecting the whole text is what makes Copy take "abc" and Clear empty the box; with no
    // selection there would be nothing to copy.
    ui.keys("abc{Ctrl+A}");
    ui.toWindow("TALVS");
    ui.menu({"Edit", "Copy"});
    ui.menu({"Edit", "Clear"});
    EXPECT_EQ(ui.text("Note"), "");
    // Clear has left the copied text alone, so the first paste gives "abc" again. The second goes
    // in at the caret behind it, which makes "abcabc"; had the first left its text selected, the
    // result would be "abc".
    ui.menu({"Edit", "Paste"});
    ui.menu({"Edit", "Paste"});
    ui.close();
    EXPECT_EQ(note, "abcabc");
}

// As with the edit commands, the main window is in front when Save As is chosen, so the command
// has to find its way to the editor. The name is typed as "Mine" and looked up as "mine", so both
// spellings must lead to the same layout file.
TEST_F(Menu, SaveAsReachesTheReportEditor)
{
    ui.menu({"Maintenance", "Report Editor"});
    ui.toWindow("TALVS");
    ui.menu({"Edit", "Save As..."});
    ui.keys("Mine{Enter}");
    EXPECT_TRUE(companyLayoutFile(db.directory(), "mine"));
}

// The editor is opened so that Quit has a further window to close besides the main one.
TEST_F(Menu, QuitClosesEveryWindowAndF1OpensTheGuide)
{
    ui.menu({"Maintenance", "About TALVS"});
    ui.picture("about");
    ui.keys("{F1}");
    // Demands exactly one opened document, so opening the guide twice, or something else beside
    // it, fails too.
    EXPECT_THAT(desktop.opened(), ElementsAre((programFolder() / userGuideFile).string()));
    ui.menu({"Maintenance", "Report Editor"});
    EXPECT_THAT(ui.titles(), testing::Contains("Report Editor"));
    ui.menu({"Quit"});
    EXPECT_EQ(quits, 1);
    // ElementsAre without arguments matches an empty list, so not even the main window may be
    // left.
    EXPECT_THAT(ui.titles(), ElementsAre());
}

using Errors = MainWindowTest;

// Runs the same failure twice, because the second box offers two ways on: OK keeps the program
// running and Cancel quits it. In between it looks at the stored listing and at the screen that
// displays it.
TEST_F(Errors, AreLoggedWithoutSecretsAndShown)
{
    expectsErrors = true;
    // Works out where the throw stands: the current line plus one, so 50 here means 51 in the box.
    // The throw must stay on the line directly after this one; even a comment put between them
    // would make the expected text wrong.
    const auto line = static_cast<int>(std::source_location::current().line()) + 1;
    const auto fail = [] { throw Error("no route with host=db password='open sesame' or postgresql://me:pw@db/x"); };
    run(fail);
    // Reads the title while the box is still up. The next call returns the text and dismisses the
    // box, so the order matters.
    EXPECT_EQ(ui.message().title, "Fatal Error");
    // The quoted password goes together with its key, and the connection address goes as a whole,
    // while the host in front of them stays readable. The password contains a blank, so cutting at
    // the first blank would leave "sesame'" behind.
    EXPECT_EQ(ui.answer(), "Error Number:         1\nno route with host=db (withheld) or (withheld)\nTest\n"
                           "menu_test.cpp\nLine number:" +
                               fixed(line, 10));
    EXPECT_EQ(ui.answer("OK"), "OK to return to program -- Cancel to Quit");
    EXPECT_EQ(quits, 0);

    // The stored listing separates its lines with "\r", where the box uses "\n". It must be as
    // free of the password as the box is.
    const std::string listing = station.home.from(errorlog).first()->listing;
    EXPECT_THAT(listing, StartsWith("\rError Number:         1\r"));
    EXPECT_THAT(listing, HasSubstr("User: TESTER"));
    EXPECT_THAT(listing, Not(HasSubstr("sesame")));

    open(screens::errorgrid);
    EXPECT_THAT(ui.text("Details"), HasSubstr("Calling Chain:"));
    ui.picture("errorgrid");
    ui.close();

    // The count of quits was still 0 after OK, so the 1 below comes from Cancel alone.
    run(fail);
    ui.answer();
    ui.answer("Cancel");
    EXPECT_EQ(quits, 1);
}

// Calls errorListing directly, without a box. "sesame" is the last word of each value, so a search
// that stopped too early, at the blank inside the double quotes or at the escaped quote in it\'s,
// would leave it in the listing.
TEST_F(Errors, ASecretIsWithheldHoweverItIsWritten)
{
    for (const char* message : {"PGPASSWORD=sesame", "sslpassword = sesame", "api_key=sesame",
                                R"(password = "open sesame")", R"(password='it\'s sesame')"})
        EXPECT_THAT(errorListing(station, {.message = message}, 1), Not(HasSubstr("sesame")));
}

// The error viewer takes a table's name as its argument and then lists that table instead of the
// errors. A name that matches no table gives a box that repeats the name.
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
