/*
 * Drives the screens that hand messages to the mail program and checks both what left and what was
 * recorded. A draft is a file that `desktop` collects and readMail turns back into lines. The job
 * lists gather the addresses of one order's assignments and pass them to a compose screen; contact
 * rows and assignment flags are written only when that screen closes after a sent draft. The mass
 * lists make their draft directly and skip the compose screen. Further tests cover the address
 * rule, the carriers behind the text addresses and the rights on the menu.
 */
#include "data/assignments.h"
#include "data/carriers.h"
#include "data/clients.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "data/statuses.h"
#include "documents/messages.h"
#include "documents_test.h"
#include "platform/core/files.h"
#include "support/main_window.h"

namespace talvs::documents {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The lines that read_mail.py prints for the draft that was handed over last.
std::vector<std::string> readMail(const std::string& file)
{
    QProcess python;
    python.start("python3", {READ_MAIL_SCRIPT, QString::fromStdString(file)});
    EXPECT_TRUE(python.waitForFinished());
    // An error in the script fails the test here, instead of passing for a draft with no lines.
    EXPECT_EQ(python.readAllStandardError().toStdString(), "");
    std::vector<std::string> lines = split(python.readAllStandardOutput().toStdString(), '\n');
    // The newline after the last printed line leaves an empty piece at the end, which would upset
    // the exact comparisons.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

TEST(AddressTest, TakesWhatTheRuleAllowsInAPaddedField)
{
    // All of these use a width of 80, so the rule about the field's last places does not come into
    // play.
    const std::vector<std::pair<std::string, bool>> cases{
        {"ann@example.com", true},
        {"ann", true},                    // no at sign
        {"ann@example", true},            // no period
        {"  ann@example.com", true},      // leading blanks are not part of it
        {"", false},                      // blank
        {"ann@b@example.com", false},     // two at signs
        {"ann smith@example.com", false}, // a blank inside
        {"@example.com", false},          // a leading at sign
        {"ann@example.com.", false},      // a trailing period
        {"ann@example..com", false},      // ".."
        {"ann.@example.com", false},      // a period before the at sign
        {"ann@.example.com", false},      // and after it
    };
    for (const auto& [address, passes] : cases)
        EXPECT_EQ(passesAddressTest(address, 80), passes) << '"' << address << '"';
    // The last period may not stand in the field's last two places, trailing blanks counted.
    EXPECT_FALSE(passesAddressTest("ann@example.c", 13));
    // The address has 13 characters with its period at place 12. In a field of 13 that is one of
    // the last two places; in a field of 15 those are 14 and 15, and it passes.
    EXPECT_TRUE(passesAddressTest("ann@example.c", 15));
    // What a mail program would read as two addresses is left out as well.
    EXPECT_TRUE(passesAddressTest("ann,bob@example.com", 80)); // a comma
    // A stricter test on top of the address rule: an address can pass the rule and still be kept
    // off the lists, because a comma or semicolon parts addresses in a mail program.
    EXPECT_FALSE(isListedAddress("ann,bob@example.com", 80));
    EXPECT_FALSE(isListedAddress("ann@example.com;bob", 80));
    EXPECT_TRUE(isListedAddress("ann@example.com", 80));
}

class MessagesTest : public DocumentsTest {
protected:
    MessagesTest()
    {
        client = addClient("20000", "ACME TOOL");
        // The blanks at the end of the title are deliberate: the log text is expected to carry the
        // title without them.
        order = addJobOrder(client, [](Joborder& row) { row.title = "FORKLIFT DRIVER  "; });
    }

    // The cell number goes into `phone2` of the employee, the carrier into `text2` of a separate
    // row in `add_emp_info`. An empty carrier leaves that second table alone.
    Premploy employee(const std::string& number, const std::string& name, const std::string& email,
                      const std::string& cell = "", const std::string& carrier = "")
    {
        Premploy added = addEmployee(number, name, [&](Premploy& row) {
            row.email = email;
            row.phone2 = cell;
        });
        if (!carrier.empty()) {
            // There must be one such row for the employee: an existing one is updated, and only a
            // missing one is inserted.
            if (db.find(add_emp_info, &AddEmpInfo::emp_number, number))
                db.from(add_emp_info).where(&AddEmpInfo::emp_number, number).update({{&AddEmpInfo::text2, carrier}});
            else {
                AddEmpInfo facts;
                facts.emp_number = number;
                facts.text2 = carrier;
                db.insert(add_emp_info, facts);
            }
        }
        return added;
    }
    // Every assignment goes on the fixture's single order, which is the one the job lists are
    // opened for.
    Prassign assign(const Premploy& who, const char* status)
    {
        return addAssignment(who, order, [status](Prassign& row) { row.emp_status = status; });
    }
    // Sorted by employee number, so that the tests can index the rows. Two rows of the same
    // employee have no fixed order between them.
    std::vector<Prcontac> contacts() const { return db.from(prcontac).orderBy({&Prcontac::emp_number}).all(); }
    // Needs at least one draft to have been handed over, since back() may not be called on an
    // empty list.
    std::vector<std::string> lastDraft() const { return readMail(desktop.opened().back()); }

    Arcustmr client;
    Joborder order;
};

TEST_F(MessagesTest, TheEmailListOffersTheJobOncePerEmployeeAndLogsWhatWasHandedOver)
{
    const Premploy ann = employee("000000001", "SMITH, ANN", "ann@example.com");
    // Shares Ann's name but not her number: the list has to tell employees apart by number, or one
    // of the two would vanish.
    const Premploy other = employee("000000002", "SMITH, ANN", "ann.smith@example.com"); // the same name
    const Premploy bob = employee("000000003", "BROWN, BOB", "bob@example");
    // Two periods in a row fail the address rule, so this assignment never reaches the list.
    const Premploy bad = employee("000000004", "ADAMS, AL", "al@example..com");
    const Prassign annAvailable = assign(ann, status::available);
    const Prassign annConfirmed = assign(ann, status::confirmed);
    assign(other, status::accepted);
    assign(bob, status::available);
    assign(bad, status::confirmed);

    open(screens::email_job_list, order.jobno);
    ASSERT_EQ(ui.title(), "Employee Email Distribution List");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("G", "Name", "J", "Email", "Send"));
    // Five assignments become three rows, sorted by name: one is dropped for its address, and
    // Ann's two are joined into one.
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("BROWN, BOB", "SMITH, ANN", "SMITH, ANN"));
    EXPECT_THAT(ui.grid().column("J"), ElementsAre("AVL", "CON", "ACC")) << "Ann's confirmed assignment stands for her";
    ui.picture("email_job_list");

    // Rows start out marked for sending, so a click takes the mark away.
    ui.grid().click(0, "Send"); // Bob is left out
    ui.click("Send To Outlook");
    ASSERT_EQ(ui.title(), "Send Email");
    // Each address stands between its own pair of semicolons, hence the double one where two meet.
    EXPECT_EQ(ui.text("BCC:"), ";ann@example.com;;ann.smith@example.com;");
    ui.type("SUBJECT", "Forklift work ");
    ui.type("MESSAGE", "Starts Monday.");
    const auto file = home() / "directions.txt";
    writeFile(file, "Gate 4");
    // The blanks around the path are cut off on sending; the field itself shows the trimmed path
    // afterwards.
    ui.type("ATTACHMENT", "  " + file.string() + " ");
    ui.picture("email_it");
    ui.click("Send");
    EXPECT_EQ(ui.text("ATTACHMENT"), file.string());
    // The recipients go in as blind copies, one line each, so they do not see one another's
    // addresses.
    EXPECT_THAT(lastDraft(), ElementsAre("Bcc: ann@example.com", "Bcc: ann.smith@example.com", "Subject: Forklift work",
                                         "Body: Starts Monday.", "Attachment: directions.txt Gate 4"));
    EXPECT_THAT(contacts(), IsEmpty()) << "nothing is logged until the compose screen closes";
    // Closing is the step that writes the log, and it does so because a draft was sent before.
    ui.close();

    ASSERT_EQ(ui.title(), "Employee Email Distribution List");
    const std::vector<Prcontac> logged = contacts();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].emp_number, ann.emp_number);
    EXPECT_EQ(logged[1].emp_number, other.emp_number);
    // The parts of the note are separated by carriage returns, with the attachment's full path as
    // the last part. Subject and title have lost their trailing blanks.
    EXPECT_EQ(logged[0].notes, "Email Sent -- FORKLIFT DRIVER " + order.jobno +
                                   "\rSubject:Forklift work\rBody:Starts Monday.\r" + file.string());
    EXPECT_EQ(logged[0].intials, "TES");
    EXPECT_EQ(logged[0].con_date, today);
    // The clock is not set in this test, so only the length of HH:MM:SS can be checked.
    EXPECT_EQ(logged[0].con_time.size(), 8u);
    // `log5` marks an email and `log4` a text message. Ann's available assignment had no row of
    // its own on the list, yet it is marked along with the confirmed one.
    EXPECT_TRUE(stored(prassign, annAvailable).log5) << "every assignment of hers on the order";
    EXPECT_TRUE(stored(prassign, annConfirmed).log5);
    EXPECT_FALSE(stored(prassign, annConfirmed).log4);
    for (const Prassign& row : db.from(prassign).where(&Prassign::emp_number, bob.emp_number).all())
        EXPECT_FALSE(row.log5);
}

TEST_F(MessagesTest, ClosingTheComposeScreenUnsentLogsNothing)
{
    assign(employee("000000001", "SMITH, ANN", "ann@example.com"), status::confirmed);
    open(screens::email_job_list, order.jobno);
    // The compose screen is opened and filled in but closed without Send, so neither table may
    // change.
    ui.click("Send To Outlook");
    ui.type("SUBJECT", "Work");
    ui.close();
    EXPECT_EQ(ui.title(), "Employee Email Distribution List");
    EXPECT_THAT(desktop.opened(), IsEmpty());
    EXPECT_THAT(contacts(), IsEmpty());
    EXPECT_FALSE(db.from(prassign).first()->log5);

    // Without a mail program the compose screen says so, and still nothing is logged.
    desktop.removePrograms();
    ui.click("Send To Outlook");
    ui.click("Send");
    EXPECT_EQ(ui.answer(), "Outlook Not Found!");
    // A send that failed counts as unsent: closing after it writes no log either.
    ui.close();
    EXPECT_THAT(contacts(), IsEmpty());
}

TEST_F(MessagesTest, TheStatusFilterHoldsForSendingAndAnEmptyOneSendsNothing)
{
    assign(employee("000000001", "SMITH, ANN", "ann@example.com"), status::confirmed);
    assign(employee("000000002", "BROWN, BOB", "bob@example.com"), status::available);
    open(screens::email_job_list, order.jobno);
    ui.click("Filter By Job Status");
    // The title is compared with its trailing blank.
    ASSERT_EQ(ui.title(), "Employee Status ");
    ui.tick("AVL", false);
    ui.tick("CON");
    ui.close();
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("SMITH, ANN"));
    ui.click("Send To Outlook");
    EXPECT_EQ(ui.text("BCC:"), ";ann@example.com;");
    ui.click("Send");
    ui.close();
    // Bob's row is hidden by the filter and so gets neither an address in the draft nor a contact
    // row.
    ASSERT_EQ(contacts().size(), 1u);
    EXPECT_EQ(contacts()[0].emp_number, "000000001");

    ui.click("Filter By Job Status");
    ui.tick("CON", false);
    // No assignment has this status, so the grid is empty and the send button has nothing to pass
    // on.
    ui.tick("INA");
    ui.close();
    EXPECT_EQ(ui.grid().count(), 0);
    ui.click("Send To Outlook");
    EXPECT_EQ(ui.title(), "Employee Email Distribution List") << "no compose screen without an address";
    // Still the one contact from the first send.
    EXPECT_EQ(contacts().size(), 1u);
}

TEST_F(MessagesTest, TheTextListAddressesTheCarriersGatewayAndLogsEveryRow)
{
    // Of the five employees only Ann and Eve can be reached. The others each fail for a different
    // reason: a number one digit short, the opt-out in place of a carrier, and a carrier that is
    // not in the table.
    const Premploy ann = employee("000000001", "SMITH, ANN", "", "(814)555-0101", "AT&T");
    const Premploy bob = employee("000000002", "BROWN, BOB", "", "(814)555-010", "AT&T"); // a digit short
    const Premploy cy = employee("000000003", "CARR, CY", "", "(814)555-0103", textMessageOptOut);
    const Premploy dee = employee("000000004", "DEAN, DEE", "", "(814)555-0104", "NO SUCH CARRIER");
    // The blanks after the carrier's name must not keep it from being found.
    const Premploy eve = employee("000000005", "EVANS, EVE", "", "(814)555-0105", "Boost Mobile   ");
    const Prassign annOne = assign(ann, status::available);
    const Prassign annTwo = assign(ann, status::confirmed);
    for (const Premploy& who : {bob, cy, dee, eve})
        assign(who, status::confirmed);

    open(screens::text_job_list, order.jobno);
    ASSERT_EQ(ui.title(), "Employee Text Message Distribution List");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("G", "Name", "J", "Text Number", "Send"));
    // Unlike the email list, this one keeps a row for every assignment, so Ann appears twice.
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("EVANS, EVE", "SMITH, ANN", "SMITH, ANN"));
    // The address is the number's digits followed by the carrier's address: (814)555-0101 becomes
    // 8145550101 in front of the at sign.
    EXPECT_THAT(ui.grid().column("Text Number"),
                ElementsAre("8145550105@sms.myboostmobile.com", "8145550101@txt.att.net", "8145550101@txt.att.net"));
    // Ann's confirmed assignment comes before the available one, although it was entered later.
    EXPECT_THAT(ui.grid().column("J"), ElementsAre("CON", "CON", "AVL"));
    EXPECT_TRUE(ui.shows("Each message is limited to 160 characters, some carriers will send multiple"));
    ui.picture("text_job_list");

    ui.grid().click(0, "Send");
    ui.click("Send To Outlook");
    EXPECT_FALSE(ui.has("ATTACHMENT"));
    ui.type("MESSAGE", "Work Monday?");
    ui.picture("email_it_text");
    ui.click("Send");
    // Ann's address is not reduced to one, as both of her rows are still marked. The empty subject
    // still gives its line.
    EXPECT_THAT(lastDraft(), ElementsAre("Bcc: 8145550101@txt.att.net", "Bcc: 8145550101@txt.att.net",
                                         "Subject: ", "Body: Work Monday?"));
    ui.close();
    const std::vector<Prcontac> logged = contacts();
    ASSERT_EQ(logged.size(), 2u) << "once for each of her rows";
    // With no subject the label stands alone, and as text messages take no attachment the note
    // ends with the body.
    EXPECT_EQ(logged[0].notes, "Text Message Sent -- FORKLIFT DRIVER " + order.jobno + "\rSubject:\rBody:Work Monday?");
    EXPECT_TRUE(stored(prassign, annOne).log4);
    EXPECT_TRUE(stored(prassign, annTwo).log4);
    // A text message must not set the flag that stands for an email.
    EXPECT_FALSE(stored(prassign, annTwo).log5);
    for (const Prassign& row : db.from(prassign).where(&Prassign::emp_number, eve.emp_number).all())
        EXPECT_FALSE(row.log4);
}

TEST_F(MessagesTest, AFlagThatAnotherWorkstationHoldsIsPassedOverAndTold)
{
    const Premploy ann = employee("000000001", "SMITH, ANN", "ann@example.com");
    const Premploy bob = employee("000000002", "BROWN, BOB", "bob@example.com");
    const Prassign annsRow = assign(ann, status::confirmed);
    const Prassign bobsRow = assign(bob, status::confirmed);
    // Acts as a second workstation, whose locks stand in the way of this test's own connection.
    const Database elsewhere = db.asNewOwner();
    // Kept in a named variable so that Bob's assignment is still locked when the compose screen
    // closes and the flags are written.
    const Lock held = elsewhere.lockRow(prassign, bobsRow.rowId);

    open(screens::email_job_list, order.jobno);
    ui.click("Send To Outlook");
    ui.click("Send");
    ui.close();
    EXPECT_EQ(ui.answer(), "1 assignment was in use at another workstation and kept its flag; the contact log has "
                           "every message.");
    // The lock costs only the flag. Both contact rows are written, which is what the message tells
    // the user.
    EXPECT_EQ(contacts().size(), 2u);
    EXPECT_TRUE(stored(prassign, annsRow).log5);
    EXPECT_FALSE(stored(prassign, bobsRow).log5);
}

TEST_F(MessagesTest, TheMassListsPutEveryAddressLeftOnOneDraft)
{
    employee("000000001", "SMITH, ANN", "ann@example.com");
    employee("000000002", "BROWN, BOB", "bob@example.com");
    // Two at signs here and no address at all in the next row; neither employee may appear on the
    // list.
    employee("000000003", "CARR, CY", "cy@@example.com");
    employee("000000004", "DEAN, DEE", "");
    open(screens::email_employees);
    ASSERT_EQ(ui.title(), "Employee Mass Email");
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("BROWN, BOB", "SMITH, ANN"));
    ui.picture("email_employees");
    // The row is only marked and stays in the grid, so Ann is still at row 1 for the edit that
    // follows.
    ui.grid().click(0, "Del");
    ui.grid().type(1, "Email", "ann.smith@example.com");
    ui.click("Send To  Outlook");
    // The mass list puts its addresses under To, not Bcc, and has no body.
    EXPECT_THAT(lastDraft(), ElementsAre("To: ann.smith@example.com", "Subject: "));
    // The list is read from the database again: row 1 is Ann by name order, and her stored address
    // is the old one.
    EXPECT_EQ(employeeMassList(db)[1].email, "ann@example.com") << "the edit changed only what was sent";

    // Without right 165 the button does nothing.
    revoke(Right::MailMerge);
    ui.click("Send To  Outlook");
    // The count is still that of the first draft, so the click without the right handed nothing
    // over.
    EXPECT_EQ(desktop.opened().size(), 1u);
    grant(Right::MailMerge);
    desktop.removePrograms();
    ui.click("Send To  Outlook");
    EXPECT_EQ(ui.answer(), "Outlook Not Found!");
    ui.close();

    add(arcldept, {.number = client.number, .deptname = "PERSONNEL", .email = "hr@acme.example"});
    // No client has this number. The department is still listed, with an empty name, and sorts
    // first for that reason.
    add(arcldept, {.number = "99999", .deptname = "AP", .email = "ap@nowhere.example"});
    add(arcldept, {.number = client.number, .deptname = "AP", .email = "ap@acme"});
    open(screens::email_clients);
    ASSERT_EQ(ui.title(), "Client Mass Email");
    EXPECT_THAT(ui.grid().column("Email"), ElementsAre("ap@nowhere.example", "hr@acme.example", "ap@acme"));
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("", "ACME TOOL", "ACME TOOL"));
}

// The field's width and the three places after the last period count characters: an accent takes two bytes and
// a letter outside the Basic Multilingual Plane four, and neither moves the address in or out of the lists.
TEST_F(MessagesTest, TheMassListsCountTheAddressTestInCharacters)
{
    const std::string astral = "\U0001D54C";
    // Gives `as` + 10 characters: four before the filler and six in "@ex.co". With 69 that is 79
    // characters, but 80 bytes, because the accented letter takes two.
    const auto accentedAddress = [](int as) { return "jos\u00E9" + std::string(as, 'a') + "@ex.co"; };
    // Gives `as` + 5 characters. With 75 the period is at place 79 of 80 and a single letter
    // follows it, so the address must fail; counted in bytes, that letter would look like four
    // places.
    const auto endingInAPeriod = [&](int as) { return std::string(as, 'a') + "@ex." + astral; };
    // 79 characters in a field of 80: "co" and a blank after the period; 80 characters: one letter after it.
    employee("000000001", "SMITH, ANN", accentedAddress(69));
    employee("000000002", "BROWN, BOB", endingInAPeriod(75));
    open(screens::email_employees);
    EXPECT_THAT(ui.grid().column("Email"), ElementsAre(accentedAddress(69)));
    ui.close();

    // The same in a department's field of 40.
    add(arcldept, {.number = client.number, .deptname = "PERSONNEL", .email = accentedAddress(29)});
    // The sums match those for the employees: 29 gives 39 characters and 35 gives 40, in a field
    // of 40.
    add(arcldept, {.number = client.number, .deptname = "AP", .email = endingInAPeriod(35)});
    open(screens::email_clients);
    EXPECT_THAT(ui.grid().column("Email"), ElementsAre(accentedAddress(29)));
}

TEST_F(MessagesTest, TheCarrierEditorAddsSearchesAndKeepsTheOptOut)
{
    open(screens::mod_cellphone);
    ASSERT_EQ(ui.title(), "Cell Phone Carriers");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("Carrier", "Address"));
    EXPECT_FALSE(ui.grid().isEditable(0, "Carrier")) << "lookup mode";
    ui.picture("mod_cellphone");
    // Taken before the new record is added, so that the expected number does not depend on how
    // many carriers the table starts with.
    const std::int64_t highest = db.from(cellphone).max(&Cellphone::record_id);

    ui.click("Add");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to add a record?");
    // The new row appears blank at the top, and adding it has switched the form to edit mode.
    EXPECT_EQ(ui.grid().cell(0, "Carrier"), "");
    EXPECT_TRUE(ui.grid().isEditable(0, "Carrier"));
    ui.grid().type(0, "Address", "@zed.example");
    ui.grid().type(0, "Carrier", "Zed Wireless");
    // There is no save step: the lookup right after typing already finds both values in the table.
    const auto added = db.find(cellphone, &Cellphone::carrier, "Zed Wireless");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->record_id, highest + 1);
    EXPECT_EQ(added->address, "@zed.example");

    // The name is changed in the table itself, behind the screen. Neither the padding nor the
    // mixed case may hide the row from the search or make it erasable.
    db.from(cellphone)
        .where(&Cellphone::carrier, textMessageOptOut)
        .update({{&Cellphone::carrier, " text message opt OUT "}});
    ui.run([] {});
    ui.click("Search");
    ui.keys("TEXT MESSAGE OPT OUT{Enter}");
    ASSERT_EQ(ui.grid().cell(ui.grid().current(), "Carrier"), " text message opt OUT");
    ui.click("Del");
    // The opt-out row brings a refusal, where other rows bring a question that can be confirmed.
    EXPECT_EQ(ui.answer(), "You may not erase this record?");
    EXPECT_TRUE(db.find(cellphone, &Cellphone::record_id, 1));

    ui.click("Search");
    // The search pays no attention to case, here in the other direction: small letters find the
    // capitalised name.
    ui.keys("zed wireless{Enter}");
    ui.click("Del");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to erase this record?");
    EXPECT_FALSE(db.find(cellphone, &Cellphone::carrier, "Zed Wireless"));

    ui.click("Search");
    ui.keys("nobody{Enter}");
    EXPECT_FALSE(ui.isEnabled("Del")) << "no row is current";
    // A search without a match leaves no row current, so one is chosen again before the buttons
    // are used.
    ui.grid().click(0);
    ui.click("Edit");
    // The form has been in edit mode since the record was added, so the same button now offers the
    // way back to lookup.
    EXPECT_EQ(ui.answer("OK"), "Place this form in Lookup mode?");
    EXPECT_FALSE(ui.grid().isEditable(0, "Carrier"));
    ui.click("Edit");
    // Cancel leaves the mode as it was, and the cells stay locked.
    EXPECT_EQ(ui.answer("Cancel"), "Place this form in edit mode?");
    EXPECT_FALSE(ui.grid().isEditable(0, "Carrier"));
}

TEST_F(MessagesTest, TheFileMailAttachesItsFileOrSaysWhyNot)
{
    // The address is passed with a trailing blank, which the draft's To line must not show.
    open(screens::empmail, std::string("payroll@example.com "));
    ASSERT_EQ(ui.title(), "Send Email");
    EXPECT_EQ(ui.text("SUBJECT"), "Transfer To Orlavex ");
    ui.picture("empmail");
    // A missing file stops the send before anything is handed over. The screen stays open, so the
    // path can be corrected and sent from there.
    ui.type("ATTACHMENT", (home() / "gone.txt").string());
    ui.click("Send");
    EXPECT_THAT(ui.answer(), testing::HasSubstr("was not found"));
    EXPECT_THAT(desktop.opened(), IsEmpty());

    const auto file = home() / "paydata.txt";
    writeFile(file, "PAY");
    ui.type("ATTACHMENT", file.string());
    ui.click("Send");
    // The subject has a blank at its end in the field but not in the draft.
    EXPECT_THAT(lastDraft(), ElementsAre("To: payroll@example.com", "Subject: Transfer To Orlavex",
                                         "Body: Here is the \"Paydata.Txt\" File.", "Attachment: paydata.txt PAY"));
    desktop.removePrograms();
    ui.click("Send");
    EXPECT_EQ(ui.answer(), "Outlook Not Found!");
}

} // namespace
} // namespace talvs::documents

namespace talvs::documents {
namespace {

// The fixture's base takes a single registering function, and the menu test needs the shell's own
// screens as well as those of the documents, so both are registered here.
void registerWithDocuments(ScreenRegistry& registry)
{
    registerShellScreens(registry);
    registerScreens(registry);
}

class MessagesMenu : public MainWindowTest {
protected:
    MessagesMenu() : MainWindowTest(registerWithDocuments) {}
};

TEST_F(MessagesMenu, TheMassListsAndTheCarriersOpenUnderTheirRights)
{
    const std::string mainTitle = ui.title();
    revoke(Right::MailMerge);
    ui.menu({"Reports", "Email Employees"});
    // The title is compared with the one noted at the start, because a refused entry gives no
    // message that could be checked.
    EXPECT_EQ(ui.title(), mainTitle) << "nothing opens, and nothing is said";
    grant(Right::MailMerge);
    ui.menu({"Reports", "Email Employees"});
    EXPECT_EQ(ui.title(), "Employee Mass Email");
    ui.close();
    ui.menu({"Reports", "Email Clients"});
    EXPECT_EQ(ui.title(), "Client Mass Email");
    ui.close();

    revoke(Right::SystemAdministrator);
    ui.menu({"Maintenance", "Codes & Tables", "Cell Phone Carriers"});
    // Here the missing right is answered with a notice, unlike the mass lists, which stay silent.
    expectNoAccess();
    grant(Right::SystemAdministrator);
    ui.menu({"Maintenance", "Codes & Tables", "Cell Phone Carriers"});
    EXPECT_EQ(ui.title(), "Cell Phone Carriers");
}

} // namespace
} // namespace talvs::documents
