/*
 * Drives the clientad screen by its buttons, keys, prompts and lists, and compares what it shows
 * with the stored arcustmr rows. The fixture adds three clients to the acme client of
 * ClientsOffice, one of them restricted, and most of the navigation rests on their order by name:
 * ACME, BOARD, SMITH, ZENITH. Their order by number is another one, so a mix-up of the two would
 * show. Later tests cover adding, deleting, locked rows, rights and the handing of a client to
 * other screens.
 */
#include "clients/clients_office.h"
#include "clients/roster.h"
#include "clients/tables.h"
#include "data/code_tables.h"
#include "data/contacts.h"
#include "data/ledger.h"
#include "data/receivables.h"
#include "data/skill_screens.h"
#include "platform/core/text.h"
#include "shell/screens/assignments.h"
#include "shell/screens/documents.h"
#include "shell/screens/joborders.h"
#include "shell/screens/profitability.h"
#include "shell/screens/receivables.h"

namespace talvs::clients {
namespace {

class ClientMaster : public ClientsOffice {
protected:
    // The title ends in the number, as in "BOARD FOODS  --  30000", so its last five characters
    // are the client's number.
    std::string shownNumber() { return right(ui.title(), 5); }
    void answerPrompt(const std::string& text) { ui.keys(text + "{Enter}"); }

    Arcustmr zenith = addClient("12345", "ZENITH FOODS");
    // The word in the location, even after a blank, is what restricts this client to users who
    // have the ViewStaff right.
    Arcustmr hidden = addClient("30000", "BOARD FOODS", [](Arcustmr& client) { client.location = " RESTRICTED"; });
    Arcustmr smith = addClient("40000", "SMITH FOODS");
};

TEST_F(ClientMaster, RestrictedClientsAreHiddenWithoutTheRight)
{
    open(screens::clientad, {hidden.number});
    EXPECT_EQ(ui.title(), "BOARD FOODS  --  30000");
    EXPECT_EQ(ui.focused(), "Find");
    ui.close();

    revoke(Right::ViewStaff);
    open(screens::clientad, {hidden.number});
    // Asked for the hidden client, the screen shows the next one by name instead.
    EXPECT_EQ(shownNumber(), smith.number);
    // From SMITH the first step back passes over BOARD to ACME; the second finds nothing before it
    // and stays.
    ui.keys("{Ctrl+PgUp}{Ctrl+PgUp}");
    EXPECT_EQ(shownNumber(), acme.number);
    ui.click("?");
    answerPrompt("foo");
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("SMITH FOODS", "ZENITH FOODS"));
    ui.pick("ZENITH FOODS");
    // ZENITH is the last by name, so the step forward leaves it shown.
    ui.keys("{Ctrl+PgDown}");
    EXPECT_EQ(shownNumber(), zenith.number);

    ui.type("Name", "board foods");
    // The name belongs to the hidden client, and no message appears that would give its existence
    // away.
    EXPECT_EQ(ui.message().text, "");
    ui.type("Name", "  smith foods");
    EXPECT_EQ(ui.answer(), "This name is already in the system!");
    // For a client's name the message is a warning and not a refusal: the name is stored, without
    // its leading blanks and in capitals.
    EXPECT_EQ(stored(arcustmr, zenith).name, "SMITH FOODS");
}

TEST_F(ClientMaster, ASearchGoesToTheNextMatchOrStays)
{
    open(screens::clientad);
    // The searches depend on their order, as each starts from the client that the one before left
    // shown. No name holds "zz", so SMITH stays; "123" finds 12345; "5" leaves ZENITH where it is.
    const std::tuple<bool, const char*, std::string> searches[] = {{true, "smi", smith.number},
                                                                   {true, "zz", smith.number},
                                                                   {false, "123", zenith.number},
                                                                   {false, "5", zenith.number}};
    for (const auto& [byName, sought, found] : searches) {
        // A left click searches by name, a right click by number.
        byName ? ui.click("Search") : ui.rightClick("Search");
        answerPrompt(sought);
        EXPECT_EQ(shownNumber(), found) << sought;
    }
    ui.rightClick("Find");
    ui.pick("20000");
    EXPECT_EQ(shownNumber(), acme.number);

    ui.click("?");
    answerPrompt("foo");
    EXPECT_FALSE(ui.has("Cancel"));
    ui.keys("{Escape}");
    // Escape does not take the search back: the list stood on its first match, BOARD FOODS, and
    // that client is now shown. Closing the window does the same below.
    EXPECT_EQ(shownNumber(), hidden.number);
    ui.rightClick("Find");
    ui.pick("20000");
    ui.click("?");
    answerPrompt("foo");
    ui.close();
    EXPECT_EQ(shownNumber(), hidden.number);

    // A fragment in no name lists one empty row, and choosing it leaves the client shown.
    ui.click("?");
    answerPrompt("zzz");
    ui.picture("brwcli_no_match");
    ui.close();
    for (const char* ending : {"{Enter}", "{Escape}"}) {
        ui.click("?");
        answerPrompt("zzz");
        EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"", "", ""}));
        ui.keys(ending);
        EXPECT_EQ(shownNumber(), hidden.number) << ending;
    }
}

TEST_F(ClientMaster, WithNoClientShownOnlyAddWorks)
{
    // These company settings are what a new client starts with, so they are set to values that the
    // checks below can tell apart.
    changeCompany([](Prclient& company) { company.stax = 0.06_d, company.fchgrt = 0, company.fterm = 30; });
    // No client has this number, so the screen opens empty.
    open(screens::clientad, {"99999"});
    for (const char* button : {"Find", "Del", "SALES", "Cal", "Contact", "Print"})
        EXPECT_FALSE(ui.isEnabled(button)) << button;
    ui.click("Add");
    ui.answer("Cancel");
    EXPECT_TRUE(ui.shows("No client"));

    ui.click("Add");
    EXPECT_EQ(ui.answer("OK"), "Are you sure you want to add a new customer?");
    ui.keys("new co{Tab}");
    const Arcustmr added = findClient(db, shownNumber()).value();
    EXPECT_EQ(std::tie(added.name, added.type, added.start, added.lednum),
              std::tuple("NEW CO", "1", today, readCompany(db).ilednum));
    // The switches follow the company's rates: a sales tax of 0.06 turns salestax on, a finance
    // charge of 0 leaves financechg off. The next test sets them the other way round.
    EXPECT_TRUE(added.invoice && added.prstate && added.salestax && !added.financechg);
    EXPECT_EQ(added.staxper, 0.06_d);
    // Without a finance charge the company's 30 days are not taken over; with one, in the next
    // test, they are.
    EXPECT_EQ(added.chgdaysold, 0);

    // Its terms and rates take no sign.
    ui.type("Terms Days", "-30");
    ui.type("Sales tax rate", "-.07");
    ui.type("Fin Chg (Dec)", "-.015");
    const Arcustmr terms = findClient(db, shownNumber()).value();
    EXPECT_EQ(std::tie(terms.chgdaysold, terms.staxper, terms.fchgrt), std::tuple(30, 0.07_d, 0.015_d));
}

TEST_F(ClientMaster, ATakenNumberIsDrawnAgain)
{
    changeCompany([](Prclient& company) { company.stax = 0, company.fchgrt = 0.015_d, company.fterm = 30; });
    // Both generators have the same seed and so give the same draws. The second client is first
    // offered the number that the first one took, and must draw again.
    Random random(7), sameDraws(7);
    const Arcustmr first = clients::addClient(db, random, today);
    const Arcustmr second = clients::addClient(db, sameDraws, today);
    EXPECT_NE(first.number, second.number);
    EXPECT_TRUE(second.financechg && !second.salestax);
    EXPECT_EQ(second.chgdaysold, 30);
}

TEST_F(ClientMaster, OnlyAClientWithoutBusinessIsDeletedAndThenWhole)
{
    // Two clients get a bar to deletion, an account entry for ZENITH and a job order for BOARD.
    // ACME and SMITH both get dependent rows, so that deleting SMITH can be seen to spare ACME's.
    add(artrans, {.number = zenith.number});
    addJobOrder(hidden);
    for (const Arcustmr& client : {acme, smith}) {
        add(arcontac, {.number = client.number});
        add(aradskl, {.number = client.number});
    }
    const Arcldept department = addContactPerson(smith, "SHIPPING", "AL");

    open(screens::clientad, {zenith.number});
    ui.click("Del");
    // Account data refuse the deletion at once, while job orders are reported after the question
    // has been answered with OK.
    EXPECT_EQ(ui.answer(), "No deletion allowed has AR data!!");
    ui.keys("{Ctrl+PgUp}{Ctrl+PgUp}");
    ui.click("Del");
    ui.answer("OK");
    EXPECT_EQ(ui.answer(), "This client has joborders!");

    ui.keys("{Ctrl+PgDown}");
    {
        // With one dependent row locked the deletion must fail as a whole, so both arcontac rows
        // are still there. The lock ends with this block, and the same clicks then succeed.
        const Lock held = db.lockRow(arcldept, department.rowId);
        ui.click("Del");
        ui.answer("OK");
        ui.answer();
        EXPECT_EQ(db.from(arcontac).count(), 2);
    }
    ui.click("Del");
    ui.answer("OK");
    // With SMITH gone the screen returns to the first client by name.
    EXPECT_EQ(shownNumber(), acme.number);
    EXPECT_FALSE(findClient(db, smith.number));
    EXPECT_THAT(valuesOf(arcontac, &Arcontac::number), ElementsAre(acme.number));
    EXPECT_THAT(valuesOf(aradskl, &Aradskl::number), ElementsAre(acme.number));
    EXPECT_FALSE(db.from(arcldept).exists());
}

TEST_F(ClientMaster, ThePickersFillTheRecordAndPrintShowsIt)
{
    add(arslsman, {.code = "JD", .name = "JANE DOE"});
    add(jskill, {.wskill = "A", .title = "FORKLIFT DRIVERS"});
    add(gl, {.glno = "8123", .name = "TEMP SALES"});
    addContactPerson(acme, "PERSONNEL", "PAT LEE");
    addContactPerson(acme, "AP", "MAX COHEN");
    // A contact of another client, who must appear neither in ACME's list nor on its print.
    addContactPerson(smith, "PERSONNEL", "SOMEONE ELSE");
    changeClient(acme, [](Arcustmr& client) { client.overcred = true, client.salesman = "OLD"; });
    open(screens::clientad);
    // Nobody has typed this name: the contact of the AP department is filled in when the client is
    // shown.
    EXPECT_EQ(ui.text("Attn"), "MAX COHEN");
    // The name field has a red ground while overcred is set; moving to the last client at the end
    // must take it away.
    EXPECT_EQ(ui.widget("Name")->palette().color(QPalette::Base), QColor(255, 128, 128));

    ui.click("Contact");
    EXPECT_THAT(ui.grid().column("Contact"), ElementsAre("PAT LEE", "MAX COHEN"));
    ui.pick("PAT LEE");
    EXPECT_EQ(ui.text("Phone"), "(814)555-0140");
    ui.rightClick("Sales");
    ui.pick("JANE DOE");
    ui.rightClick("Prospects");
    // Closing the Prospects list without a choice keeps OLD, although no salesperson has that
    // code.
    ui.close();
    ui.click("Type");
    ui.pick("FORKLIFT DRIVERS");
    EXPECT_EQ(ui.text("Type"), "Forklift Drivers");
    ui.click("Invoice Ledger #");
    ui.pick("TEMP SALES");
    EXPECT_EQ(ui.text("Invoice Ledger #"), "8123 -- Temp Sales");
    ui.type("Notes", "Steel toes required. Call before 7.");
    ui.picture("clientad");

    ui.click("Print");
    ui.click("Screen");
    EXPECT_THAT(printed.of("client1").line("Salesperson"), HasSubstr("JD JANE DOE"));
    EXPECT_THAT(printed.of("client1").text, testing::AllOf(HasSubstr("PAT LEE"), Not(HasSubstr("SOMEONE ELSE"))));

    // A right click empties the ledger number and its name, which the left click had filled from
    // the list.
    ui.rightClick("Invoice Ledger #");
    const Arcustmr client = stored(arcustmr, acme);
    // The Sales field is stored in csalesman and the Prospects field in salesman.
    EXPECT_EQ(std::tie(client.csalesman, client.salesman, client.type, client.lednum, client.ledname),
              std::tuple("JD", "OLD", "A", "", ""));
    ui.keys("{Ctrl+End}");
    EXPECT_EQ(ui.text("Phone"), "");
    EXPECT_NE(ui.widget("Name")->palette().color(QPalette::Base), QColor(255, 128, 128));
}

TEST_F(ClientMaster, TheSalespersonPickerGivesTheListsValueWhicheverWayItCloses)
{
    add(arslsman, {.code = "JD", .name = "JANE DOE"});
    add(arslsman, {.code = "MK", .name = "MAX KING"});
    changeClient(acme, [](Arcustmr& client) { client.salesman = "OLD", client.csalesman = "JD"; });
    open(screens::clientad);
    // Each way starts from the code that the one before left, so their order counts: {Down}
    // reaches MK because the way before it ended on JD, the row above.
    const std::vector<std::pair<std::string, Action>> ways = {
        {"JD", [&] { ui.keys("{Escape}"); }}, // the code passed in
        {"MK", [&] { ui.grid().click(ui.grid().rowOf("MAX KING")), ui.keys("{Escape}"); }},
        {"JD", [&] { ui.grid().click(ui.grid().rowOf("JANE DOE")), ui.close(); }},
        {"MK", [&] { ui.keys("{Down}{Escape}"); }},
        {"JD", [&] { ui.pick("JANE DOE"); }},
    };
    for (const auto& [code, way] : ways) {
        ui.rightClick("Sales");
        EXPECT_FALSE(ui.has("Cancel")) << "the list's value is the answer whichever way it closes";
        way();
        EXPECT_EQ(ui.text("Sales"), code);
    }
    ui.rightClick("Prospects");
    ui.picture("locsales");
    ui.keys("{Escape}");
    EXPECT_EQ(ui.text("Prospects"), "OLD") << "a code that is not listed comes back as it was";
}

TEST_F(ClientMaster, TheBillingContactOfAHeldClientIsLeftAloneInSilence)
{
    // The department is in small letters and must still be taken for AP.
    addContactPerson(acme, "ap", "MAX COHEN");
    // Showing a client writes its billing contact into the client's row. With that row locked the
    // field stays empty and no message appears.
    Lock held = db.lockRow(arcustmr, acme.rowId);
    open(screens::clientad);
    EXPECT_EQ(ui.text("Attn"), "");
    held.release();
    // Going to another client and back shows this one anew, and now the contact can be written.
    ui.keys("{Ctrl+End}{Ctrl+Home}");
    EXPECT_EQ(ui.text("Attn"), "MAX COHEN");
    EXPECT_EQ(stored(arcustmr, acme).phone3ext, "12");
}

TEST_F(ClientMaster, OnlyAWebAddressIsOpened)
{
    open(screens::clientad);
    for (const char* address : {"file:///bin/sh", "www.acme.example"}) {
        ui.rightClick("Website");
        answerPrompt(address);
        ui.click("Website");
        // A refused address may bring up a message, which has to be answered before the next pass.
        if (!ui.message().text.empty())
            ui.answer();
    }
    EXPECT_THAT(desktop.opened(), ElementsAre(testing::StartsWith("http://www.acme.example")));
    ui.type("Desc.", "");
    // The website label can be reached by keyboard: Enter opens the address a second time, and the
    // menu key below acts as the right click.
    ui.keys("{Tab}{Enter}");
    EXPECT_EQ(desktop.opened().size(), 2U);
    ui.keys("{Menu}");
    answerPrompt("{Backspace}");
    // With the address emptied, the label returns to its standard text.
    EXPECT_EQ(ui.text("Website"), "Company Web Site");
}

TEST_F(ClientMaster, TheWebAddressTakesWhatItsColumnHoldsAndARefusalKeepsWhatWasTyped)
{
    open(screens::clientad);
    ui.rightClick("Website");
    ui.keys(std::string(210, 'w'));
    // Of the 210 characters typed the prompt takes 200, and the same 200 are stored.
    EXPECT_EQ(ui.text("Enter The Company Website"), std::string(200, 'w'));
    ui.keys("{Enter}");
    EXPECT_EQ(stored(arcustmr, acme).website, std::string(200, 'w'));

    // Held at another workstation: the prompt stays open on what was typed, and goes on once the row is free.
    ui.keys("{Ctrl+End}{Ctrl+Home}"); // moving gives up this window's lock
    // A second connection plays the other workstation, so its lock shuts out this window.
    const Database other = db.connect();
    Lock held = other.lockRow(arcustmr, acme.rowId);
    ui.rightClick("Website");
    ui.keys("www.acme.example{Enter}");
    EXPECT_FALSE(ui.message().text.empty());
    ui.answer();
    EXPECT_EQ(ui.title(), "Enter The Company Website");
    EXPECT_EQ(ui.text("Enter The Company Website"), "www.acme.example");
    held.release();
    ui.keys("{Enter}");
    EXPECT_EQ(stored(arcustmr, acme).website, "www.acme.example");
}

TEST_F(ClientMaster, AVisitGoesStraightIntoTheCalendar)
{
    // One contact is filled in and the second is not, so the text of the appointment shows both an
    // entry and its empty lines.
    changeClient(acme, [](Arcustmr& client) { client.cname1 = "PAT", client.cphone1 = "555", client.cdata = "a\nb"; });
    open(screens::clientad);
    ui.rightClick("Add");
    EXPECT_THAT(desktop.appointments(),
                ElementsAre(testing::FieldsAre(
                    DateTime(today, 8), 60, acme.name, "",
                    testing::StartsWith("ACME TOOL & DIE\nMAIN PLANT\n12 MAIN ST\nDOCK 4\nERIE, PA    16501-2210\n"
                                        "PAT\n\nPhone: 555\n\n\nPhone: \nFax: \na\nb"),
                    "Client", 30)));
    // With no calendar program to take the visit, the same click must end in a message.
    desktop.removePrograms();
    ui.rightClick("Add");
    EXPECT_EQ(ui.answer(), "Outlook Not Found!");
}

TEST_F(ClientMaster, EachCommandTestsItsOwnRight)
{
    const std::pair<const char*, Right> clicks[] = {
        {"Add", Right::AddDeleteClient}, {"Del", Right::AddDeleteClient},     {"SALES", Right::ClientSales},
        {"AR", Right::ClientAccount},    {"GM/GP", Right::ClientGrossMargin}, {"DIRC", Right::ClientDirections},
        {"Print", Right::PrintClient},   {"M", Right::ClientMailMerge},       {"EMPL", Right::ClientEmployees},
        {"USAGE", Right::ClientUsage},   {"Orders", Right::ClientOrders},     {"DEPT", Right::ClientDepartments},
        {"MARK%", Right::ClientMarkup},  {"Contact", Right::DepartmentFilter}};
    open(screens::clientad);
    for (const auto& [button, right] : clicks) {
        SCOPED_TRACE(button);
        // Everything but the one right is granted, so a refusal can have no other cause.
        station.rights = Rights::administrator().without(right);
        ui.click(button);
        expectNoAccess();
    }
    // Now no right is left, to test what the right clicks of these buttons ask for.
    station.rights = {};
    for (const char* button : {"Add", "M", "Contact"}) {
        ui.rightClick(button);
        expectNoAccess();
    }
    // This right click still opens its prompt, as it asks for none of the rights.
    ui.rightClick("USAGE");
    EXPECT_EQ(ui.title(), "Reverse Search Criteria");
}

TEST_F(ClientMaster, OtherAreasAreHandedTheClient)
{
    // These are references to lists that fill as the screens are opened; copies taken here would
    // stay empty.
    const auto& accounts = standIn(screens::ctrans);
    const auto& profits = standIn(screens::profit);
    const auto& merges = standIn(screens::clidocs);
    const auto& orders = standIn(screens::joborder);
    const auto& defaults = standIn(screens::gmwork);
    const auto& calendars = standIn(screens::month_view);
    open(screens::clientad, {smith.number});
    for (const char* button : {"AR", "GM/GP", "Orders", "MARK%", "Cal"})
        ui.click(button);
    ui.rightClick("M");

    // The first three screens are handed number and name, while the job orders, the defaults and
    // the calendar are checked for the number.
    for (const auto* openings : {&accounts, &profits, &merges})
        EXPECT_THAT(*openings, ElementsAre(Picked{smith.number, smith.name}));
    EXPECT_EQ(orders.at(0).client, smith.number);
    EXPECT_EQ(defaults.at(0).number, smith.number);
    EXPECT_THAT(calendars, ElementsAre(testing::FieldsAre("clients", smith.number, today)));
}

} // namespace
} // namespace talvs::clients
