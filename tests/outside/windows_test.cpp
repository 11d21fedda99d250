#include "data/checks.h"
#include "data/contacts.h"
#include "data/settings.h"
#include "outside/forms/screens.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "shell/screens/matching.h"
#include "shell/screens/outside.h"
#include "support/call_service_product.h"
#include "support/office.h"

namespace talvs::outside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The people are chosen so that the order by name differs from the order of entry and of number:
// ADAMS is added second and has the higher number, yet must come first in the lists. The job order
// has an ampersand in its title and a blank end date, both of which matter in the job board's
// address.
class OutsideWindows : public OfficeTest {
protected:
    OutsideWindows() : OfficeTest(registerScreens)
    {
        ann = addEmployee("111111111", "BAKER, ANN", [](Premploy& e) {
            e.emp_phone = "(412)555-0101";
            e.emp_status = "CON";
        });
        bob = addEmployee("222222222", "ADAMS, BOB", [](Premploy& e) { e.emp_status = "AVL"; });
        client = addClient("10001", "ACME TOOL", [](Arcustmr& c) {
            c.city = "PITTSBURGH";
            c.state = "PA";
        });
        order = addJobOrder(client, [](Joborder& o) {
            o.title = "PACKER & LOADER";
            o.empneed = 5;
            o.enddate = Date();
        });
    }

    // Fills in the date range box, which must already be open, and leaves it with OK. Both ends
    // count: {today, today} finds a check of today.
    void period(DateRange dates)
    {
        EXPECT_EQ(ui.title(), "Choose A Date Range");
        ui.type("Start Date", dates.first.text());
        ui.type("End Date", dates.last.text());
        ui.click("OK");
    }

    // Copies as they were when added. What a screen changes later has to be read anew, as with
    // stored(premploy, bob).
    Premploy ann, bob;
    Arcustmr client;
    Joborder order;
};

// The tax-credit screen

TEST_F(OutsideWindows, TaxCreditScreenGathersShowsAndWritesTheFile)
{
    // One check each within the last seven days, so both employees fall into the period chosen
    // below.
    add(prsnpsht, {.snp_number = ann.emp_number, .snp_ckdate = today - 5, .snp_regpay = 400, .snp_reghrs = 40});
    add(prsnpsht, {.snp_number = bob.emp_number, .snp_ckdate = today - 5, .snp_regpay = 100, .snp_reghrs = 10});
    open(screens::netpay);
    EXPECT_EQ(ui.title(), "Tax Credit Electronic Filing");
    ui.click("Write File");
    EXPECT_EQ(ui.answer(), "You must \"Get Data\" first");

    // Typed before the data is gathered, and found at the start of both records in the file.
    ui.type("Location Number Of Employee", "N2");
    ui.click("Get Data");
    period({today - 7, today});
    EXPECT_EQ(ui.text("Employee Last Name"), "ADAMS");
    EXPECT_EQ(ui.text("Employee SSN"), "222222222");
    // Pressed on the first line to show that it neither wraps round to BAKER nor leaves the fields
    // blank.
    ui.click("Previous");
    EXPECT_EQ(ui.text("Employee Last Name"), "ADAMS") << "Previous stops at the first line";
    ui.click("Next");
    EXPECT_EQ(ui.text("Employee Last Name"), "BAKER");
    ui.click("Next");
    EXPECT_EQ(ui.text("Employee Last Name"), "BAKER") << "Next stops at the last line";
    EXPECT_EQ(ui.text("Employee Telephone Number"), "4125550101");
    ui.picture("netpay");

    const auto file = homeFolder / "paydata.txt";
    // At 1000 bytes the old file is longer than the 328 to come, so anything left of it would show
    // in the size.
    writeFile(file, std::string(1000, 'x')); // a longer file of an earlier run
    ui.willChooseFile(file);
    ui.click("Write File");
    EXPECT_EQ(ui.lastFileQuestion().title, "Select or Create");
    EXPECT_FALSE(ui.lastFileQuestion().confirmOverwrite) << "an existing file is replaced without a question";
    EXPECT_EQ(ui.answer(), "File " + file.string() + " has been written");
    const std::string written = readFile(file);
    // Two records of 164 bytes, which is why the second one is looked for at offset 164. In each,
    // the location fills 5 characters and the last name starts right after it.
    ASSERT_EQ(written.size(), 328U);
    EXPECT_EQ(written.substr(0, 20), "N2   ADAMS          ");
    EXPECT_EQ(written.substr(164, 20), "N2   BAKER          ");
    EXPECT_EQ(ui.text("Employee Last Name"), "ADAMS") << "back on the first line";

    // No file chosen, as when the user cancels the file box. The notice comes and the file written
    // before stays as it was.
    ui.willChooseFile(std::nullopt);
    ui.click("Write File");
    EXPECT_EQ(ui.notice(), "Cannot open or create output file");
    EXPECT_EQ(readFile(file), written);

    // The year to date, by the right click.
    add(sy, {.snp_number = ann.emp_number, .snp_regpay = 4000, .snp_reghrs = 400});
    // No period is asked for here. The figures come from the year's table, where only BAKER has a
    // row, so ADAMS is gone from the screen.
    ui.rightClick("Get Data");
    EXPECT_EQ(ui.text("Employee Last Name"), "BAKER");
    EXPECT_EQ(ui.text("Employee YTD Hours (Reg+OT)"), "400");
}

// Escape ends the period as its close box and Cancel do, with the dates the boxes show: the end being typed too.
TEST_F(OutsideWindows, EscapeInThePeriodKeepsTheEndBeingTyped)
{
    // The two checks lie on either side of the end date typed below, 02/25/2026, so the file shows
    // which end was used.
    add(prsnpsht, {.snp_number = ann.emp_number, .snp_ckdate = {2026, 2, 20}, .snp_regpay = 400, .snp_reghrs = 40});
    add(prsnpsht, {.snp_number = bob.emp_number, .snp_ckdate = {2026, 3, 6}, .snp_regpay = 100, .snp_reghrs = 10});
    open(screens::netpay);
    ui.click("Get Data");
    ui.type("Start Date", "02/12/2026");
    ui.click("End Date");
    // Ctrl+A selects what the box holds so that the new date replaces it. Escape then comes while
    // the cursor is still in the box, before moving away could have taken the date over.
    ui.keys("{Ctrl+A}02/25/2026{Escape}");
    EXPECT_EQ(ui.title(), "Tax Credit Electronic Filing");
    const auto file = homeFolder / "paydata.txt";
    ui.willChooseFile(file);
    ui.click("Write File");
    ui.answer();
    const std::string written = readFile(file);
    // One record of 164 bytes. If the typed end were lost and a later one used, the check of
    // 03/06/2026 would add a second.
    ASSERT_EQ(written.size(), 164U) << "only the check of 02/20/2026";
    EXPECT_THAT(written, testing::AllOf(HasSubstr("BAKER"), testing::Not(HasSubstr("ADAMS"))));
}

// The telephone's digits are its characters 2-4, 6-8 and 10-13, whatever takes more than one byte before them.
TEST_F(OutsideWindows, TaxCreditScreenTakesTheTelephonesDigitsByCharacters)
{
    add(prsnpsht, {.snp_number = ann.emp_number, .snp_ckdate = today - 5, .snp_regpay = 400, .snp_reghrs = 40});
    // In the first number the dash takes three bytes but is only character 9, so the last four
    // digits still start at character 10. In the second, character 6 is a letter of four bytes; it
    // is copied whole, and 55 and 0101 follow from their usual places.
    for (const auto& [phone, digits] :
         {std::pair{"(412)555\u20130101", "4125550101"}, std::pair{"(412)\U0001D54C55-0101", "412\U0001D54C550101"}}) {
        // Written straight to the table because the screen reads the telephone from there when it
        // gathers; it is closed at the end of each round to start afresh.
        db.from(premploy)
            .where(&Premploy::emp_number, ann.emp_number)
            .update({{&Premploy::emp_phone, std::string(phone)}});
        open(screens::netpay);
        ui.click("Get Data");
        period({today - 7, today});
        EXPECT_EQ(ui.text("Employee Last Name"), "BAKER");
        EXPECT_EQ(ui.text("Employee Telephone Number"), digits);
        ui.close();
    }
}

// The mail takes the path of the file just written, here march.txt, while its text keeps the fixed
// name Paydata.Txt. Without an intake address the mail screen does not open at all.
TEST_F(OutsideWindows, TheTaxCreditMailCarriesTheFileLastWritten)
{
    add(prsnpsht, {.snp_number = ann.emp_number, .snp_ckdate = today, .snp_regpay = 400, .snp_reghrs = 40});
    open(screens::netpay);
    ui.click("Mail");
    // The message tells the user which setting to give, so the name of the option is part of what
    // is checked.
    EXPECT_THAT(ui.answer(), HasSubstr("--set tax-credit-intake=")) << "no intake address set";
    EXPECT_THAT(ui.titles(), ElementsAre("Tax Credit Electronic Filing"));

    db.set(maker::taxCreditIntake, "intake@service.example");
    ui.click("Get Data");
    period({today, today});
    const auto file = documents / "march.txt";
    ui.willChooseFile(file);
    ui.click("Write File");
    ui.answer();
    ui.click("Mail");
    EXPECT_EQ(ui.title(), "Send Email");
    EXPECT_EQ(ui.text("EMAIL"), "intake@service.example");
    EXPECT_EQ(ui.text("SUBJECT"), "Transfer To Orlavex ");
    EXPECT_EQ(ui.text("ATTACHMENT"), file.string());
    ui.picture("netpmail");
    ui.click("Send");
    ASSERT_EQ(desktop.mails().size(), 1U);
    const MailDraft mail = desktop.mails()[0];
    EXPECT_THAT(mail.to, ElementsAre("intake@service.example"));
    EXPECT_THAT(mail.body, StartsWith("Here is the \"Paydata.Txt\" File\n"));
    EXPECT_THAT(mail.attachments, ElementsAre("march.txt"));

    // A missing attachment is named and nothing is sent. The mail screen stays open, so the path
    // can be put right and sent again.
    ui.type("ATTACHMENT", (documents / "gone.txt").string());
    ui.click("Send");
    EXPECT_THAT(ui.answer(), HasSubstr("gone.txt"));
    ui.type("ATTACHMENT", file.string());
    // With no mail program left, Send must report it; the count below stays at one mail, so
    // neither failed attempt got through.
    desktop.removePrograms();
    ui.click("Send");
    EXPECT_EQ(ui.answer(), "Outlook Not Found!");
    EXPECT_EQ(desktop.mails().size(), 1U);
}

// The calling product's screen

class CallServiceWindow : public OutsideWindows {
protected:
    // Bob's assignment is pending while he himself is AVL, so a test can tell whether the ticks
    // were matched with the assignment or with the employee.
    CallServiceWindow()
    {
        addAssignment(bob, order, [](Prassign& a) { a.emp_status = "PEN"; });
    }

    CallServiceProduct product;
};

// Retrieving adds a contact note per person each time, so results that were kept are noted again:
// 2 notes after the first round, 4 after the second. Only OK to the question empties the product's
// table.
TEST_F(CallServiceWindow, SendsAndRetrievesAndClearsOnlyWhenAsked)
{
    open(screens::callservice);
    EXPECT_EQ(ui.title(), "Call Service Interface");
    EXPECT_TRUE(ui.isTicked("CON")) << "only CON at first";
    EXPECT_FALSE(ui.isTicked("AVL"));
    ui.tick("AVL");
    ui.click("Create Data And Send To Call Service");
    EXPECT_EQ(ui.answer(), "Finished");
    // Sorted by the product's id, which shows the order of sending: ADAMS before BAKER, by name.
    EXPECT_THAT(product.lines("SELECT ssn FROM callservice ORDER BY id"), ElementsAre("222222222", "111111111"));
    ui.picture("callservice");

    // Plays the product having called both people and found neither available, which turns Bob's
    // status from AVL to INA.
    product.execute("UPDATE callservice SET lastcalled = '2026-03-10', available = 0");
    ui.click("Retrieve Data From Call Service");
    EXPECT_EQ(ui.answer("Cancel"), "Do You Want To Clear The Results From Call Service");
    EXPECT_EQ(ui.answer(), "Finished");
    EXPECT_EQ(db.from(prcontac).count(), 2);
    EXPECT_EQ(stored(premploy, bob).emp_status, "INA");
    EXPECT_EQ(product.lines("SELECT ssn FROM callservice").size(), 2U) << "kept on Cancel";

    ui.click("Retrieve Data From Call Service");
    EXPECT_EQ(ui.answer("OK"), "Do You Want To Clear The Results From Call Service");
    EXPECT_EQ(ui.answer(), "Finished");
    EXPECT_EQ(db.from(prcontac).count(), 4) << "the same results noted again";
    EXPECT_THAT(product.lines("SELECT ssn FROM callservice"), IsEmpty());

    ui.close();
    open(screens::callservice);
    EXPECT_TRUE(ui.isTicked("AVL")) << "the ticks are remembered on the workstation";
}

TEST_F(CallServiceWindow, TheJobNumberComesFromEitherListOfJobOrders)
{
    const auto& openings = standIn(screens::inqjob, order.jobno);
    const auto& closed = standIn(screens::inqjob_not, std::string("10001-0009"));
    open(screens::callservice);
    ui.click("Choose A Joborder Number");
    EXPECT_EQ(ui.text("Job Number"), order.jobno);
    ui.rightClick("Choose A Joborder Number");
    EXPECT_EQ(ui.text("Job Number"), "10001-0009");
    EXPECT_EQ(openings.size(), 1U);
    // The second list was opened with the number that the first had just put into the box.
    EXPECT_THAT(closed, ElementsAre(order.jobno));

    // With assignment records the ticks are matched with the status of the assignment. CON is
    // cleared and PEN ticked, so Bob is sent although his own status is AVL.
    ui.choose("Records", "Assignment Records");
    ui.type("Job Number", order.jobno);
    ui.tick("CON", false);
    ui.tick("PEN");
    ui.click("Create Data And Send To Call Service");
    EXPECT_EQ(ui.answer(), "Finished");
    EXPECT_THAT(product.lines("SELECT jobordernumber, description FROM callservicejob"),
                ElementsAre("10001-0001|PACKER & LOADER"));
    EXPECT_THAT(product.lines("SELECT name, ssn FROM callservicepersonel"), ElementsAre("BOB, ADAMS|222222222"));
}

TEST_F(CallServiceWindow, WithoutItsDatabaseTheScreenDoesNotOpen)
{
    // Set before the screen opens, since connecting is the first thing it does.
    db.set(maker::callServiceConnection, "DSN=No Such Source;");
    open(screens::callservice);
    EXPECT_EQ(ui.title(), "Call Service Not Found");
    EXPECT_THAT(ui.answer(), StartsWith("Problem with Callservice Installation\nError Number:"));
    EXPECT_FALSE(ui.has("Create Data And Send To Call Service"));
    // A screen that never opened must not overwrite the remembered ticks with its own defaults.
    EXPECT_FALSE(station.home.readSetting("defscstat")) << "the ticks are not saved";
}

TEST_F(CallServiceWindow, TheContactReportListsTheAvailabilityNotes)
{
    // Time and initials are the same for all notes; only the person, the day and the text decide
    // what is counted.
    const auto note = [&](const Premploy& who, Date on, const std::string& text) {
        add(prcontac,
            {.emp_number = who.emp_number, .con_date = on, .con_time = "10:00:00", .intials = "TES", .notes = text});
    };
    // Ann has the phrase once alone and once after other text, and both count, giving her the 2.
    // Bob's note in the range is of another kind, and his matching one is 30 days old, outside the
    // seven days asked for.
    note(ann, today - 1, "Call Service Available");
    note(ann, today, "Available for clerical work. Call Service Available");
    note(bob, today, "Call Service Left Message");
    note(bob, today - 30, "Call Service Available");
    // Without the right the report must be refused before its print options appear, so this is
    // checked first.
    revoke(Right::ContactReport);
    open(screens::callsreport);
    expectNoAccess();
    grant(Right::ContactReport);
    open(screens::callsreport);
    EXPECT_EQ(ui.title(), "Print Options");
    ui.click("Screen");
    period({today - 7, today});
    const PrintCapture::Printout& report = printed.of("scapplcant");
    EXPECT_THAT(report.line("BAKER"), StartsWith("BAKER, ANN 111111111 (412)555-0101 CON"));
    EXPECT_THAT(report.line("BAKER"), HasSubstr("TES 2 0 1 1"));
    EXPECT_EQ(report.line("ADAMS"), "") << "left a message only, and available before the range";
    // The totals repeat Ann's four figures after the count of employees, 1, since hers is the only
    // line.
    EXPECT_EQ(report.line("Employees:"), "Employees: 1 2 0 1 1");
}

// The job board

TEST_F(OutsideWindows, TheJobBoardGetsTheOrderAsQueryKeysEachEncoded)
{
    // The right is checked on opening, so it has to be granted before the screen is opened again.
    revoke(Right::JobBoard);
    open(screens::jobboard, order.jobno);
    expectNoAccess();
    grant(Right::JobBoard);
    open(screens::jobboard, order.jobno);
    EXPECT_EQ(ui.title(), "Job Board Interface");
    EXPECT_EQ(ui.text("JOB TITLE"), "PACKER & LOADER");
    // The settings are asked for one at a time, the host before the referral code, and no address
    // is opened until both are there. That is why a single address is counted further down.
    ui.click("Send to Job Board");
    EXPECT_THAT(ui.answer(), HasSubstr("--set job-board-host="));
    db.set(maker::jobBoardHost, "jobs.example");
    ui.click("Send to Job Board");
    EXPECT_THAT(ui.answer(), HasSubstr("--set job-board-referral-code="));
    db.set(maker::jobBoardReferral, "ABCD123");
    EXPECT_FALSE(ui.isEnabled("FEE"));
    ui.picture("jobboard");
    ui.click("Send to Job Board");
    ASSERT_EQ(desktop.opened().size(), 1U);
    // A blank becomes +, the ampersand in the title %26 and the slash %2F, so no value can start a
    // new key. Figures keep their width: 0.00 fills 8 characters and 5 fills 3. The order's blank
    // end date still goes out as two slashes among blanks.
    EXPECT_EQ(desktop.opened()[0],
              "http://jobs.example/partner/login?REFERCODE=ABCD123&JOBTYPE=1&JOBORDERKEY=10001-0001&JOBCODE=10001-0001&"
              "EMPNAME=&EMPDESCR=&JOBTITLE=PACKER+%26+LOADER&JOBREQ=&JOBCITY=PITTSBURGH&JOBST=PA&JOBAC=&"
              "START=03%2F02%2F2026&END=++%2F++%2F++++&RATE=++++0.00&FEE=++++0.00&NUMREQ=++5");

    // A rate typed under Temporary still goes after the switch to Direct Hire.
    ui.type("RATE", "-15.5"); // a rate takes no sign
    // The switch locks RATE and opens FEE, but the rate typed before keeps its value and is sent
    // as 15.50.
    ui.choose("JOB TYPE", "Direct Hire");
    EXPECT_FALSE(ui.isEnabled("RATE"));
    ui.type("FEE", "-1200"); // nor does a fee, nor a count of people
    // The comma is for the screen only; the address carries 1200.00 without it.
    EXPECT_EQ(ui.text("FEE"), "1,200.00");
    ui.type("NUMBER REQUIRED", "-3");
    // A line end, an equals sign, an ampersand and a # together: each has a meaning in an address
    // and must arrive as plain text, as %0A, %3D, %26 and %23.
    ui.type("EMPLOYER DESCRIPTION", "Line one\nA=B & C#");
    ui.click("Send to Job Board");
    const std::string& second = desktop.opened().at(1);
    EXPECT_THAT(second, HasSubstr("&JOBTYPE=3&"));
    EXPECT_THAT(second, HasSubstr("&EMPDESCR=Line+one%0AA%3DB+%26+C%23&"));
    EXPECT_THAT(second, HasSubstr("&RATE=+++15.50&FEE=+1200.00&"));
    EXPECT_THAT(second, testing::EndsWith("&NUMREQ=++3"));
    // Two digits leave one blank of the three places, so the sign is dropped without costing a
    // digit.
    ui.type("NUMBER REQUIRED", "-12");
    ui.click("Send to Job Board");
    EXPECT_THAT(desktop.opened().at(2), testing::EndsWith("&NUMREQ=+12"));
}

} // namespace
} // namespace talvs::outside
