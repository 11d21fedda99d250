/*
 * Walks through the screens reached from the client form, namely departments, activity, titles and
 * directions, and through the reverse search by title. Most tests store rows first, open a screen
 * directly or by its button on the form, work it like a user, and then compare the grid, the
 * database and the printed reports. Rights are changed before the screen concerned is opened.
 */
#include "clients/clients_office.h"
#include "clients/tables.h"
#include "clients/titles.h"
#include "data/code_tables.h"
#include "data/settings.h"
#include "shell/home.h"
#include "shell/screens/assignments.h"

#include <QApplication>
#include <QClipboard>

namespace talvs::clients {
namespace {

class ClientSubScreens : public ClientsOffice {
protected:
    void openFromForm(const char* button)
    {
        open(screens::clientad, {acme.number});
        ui.click(button);
    }
    void printOnScreen(const char* button)
    {
        ui.click(button);
        ui.click("Screen");
    }
    void place(const char* number, const char* name, Date start, const char* skillCode, const char* status = "CON")
    {
        // Each assignment belongs to the fixture's one job order for acme. The note is built from
        // the name, so a test can tell whose note is on display.
        addAssignment(addEmployee(number, name), order, [&](Prassign& assignment) {
            assignment.startdate = start;
            assignment.skillcode = skillCode;
            assignment.emp_status = status;
            assignment.notes = std::string("About ") + name;
        });
    }

    Arcustmr zenith = addClient("30000", "ZENITH FOODS");
    // Needs acme, which the base class has already stored by the time this member is initialized.
    Joborder order = addJobOrder(acme);
};

TEST_F(ClientSubScreens, ADepartmentNamedApBecomesTheBillingContact)
{
    addContactPerson(acme, "SHIPPING", "AL RAY");
    addContactPerson(acme, "PERSONNEL", "PAT LEE");
    addContactPerson(zenith, "AP", "SOMEONE ELSE");
    openFromForm("DEPT");
    EXPECT_EQ(ui.title(), "ACME TOOL & DIE -- Departments");
    EXPECT_THAT(ui.grid().column("Department"), ElementsAre("SHIPPING", "PERSONNEL"));

    ui.click("Add");
    ui.answer("OK");
    // The rows were listed in the order they were stored; after Add they are sorted by department,
    // so the new row with its empty name comes first and has the focus for the keys that follow.
    EXPECT_THAT(ui.grid().column("Department"), ElementsAre("", "PERSONNEL", "SHIPPING"));
    // What is typed in lower case is stored in capitals, and the ten digits 8145550199 come out as
    // (814)555-0199.
    ui.keys("ap{Tab}max cohen{Tab}controller{Tab}8145550199{Tab}");
    ui.type("Notes", "Pays on Fridays");
    ui.picture("clidept");
    printOnScreen("Print");
    EXPECT_EQ(printed.of("arcldept").line("MAX"), "AP MAX COHEN (814)555-0199");
    EXPECT_THAT(printed.text(), Not(HasSubstr("SOMEONE ELSE")));

    // A phone keeps its ten digits whether typed with blanks or pasted with its separators.
    ui.type("Fax", "215 555 0104");
    ui.click("Phone");
    QApplication::clipboard()->setText("(814) 555-0194");
    ui.keys("{Ctrl+A}{Ctrl+V}{Tab}");
    const Arcldept ap =
        db.from(arcldept).where(&Arcldept::number, acme.number).where(&Arcldept::deptname, "AP").first().value();
    EXPECT_EQ(ap.fax, "(215)555-0104");
    EXPECT_EQ(ap.phone, "(814)555-0194");

    ui.click("Close");
    // The form behind the closed screen must show the new contact without being opened again.
    EXPECT_EQ(ui.text("Attn"), "MAX COHEN");
}

TEST_F(ClientSubScreens, TheIdOfADeletedDepartmentIsNotGivenAgain)
{
    open(screens::clidept, {acme.number, acme.name});
    EXPECT_FALSE(ui.isEnabled("Del") || ui.isEnabled("Print"));
    // The first Add takes id 1, Del removes that row, and the second Add must take 2. Handing out
    // 1 again would tie anything still holding the old id to a different department.
    for (const char* button : {"Add", "Del", "Add"}) {
        ui.click(button);
        ui.answer("OK");
    }
    EXPECT_THAT(valuesOf(arcldept, &Arcldept::cliid), ElementsAre(2));
}

TEST_F(ClientSubScreens, ActivityListsTheChosenAssignmentsBySkillThenName)
{
    // The period runs from today - 7 to today, both included. EARLY and LATE miss it by one day,
    // FINISHED has a status that is not ticked, STAFF needs a right that is revoked below, and
    // ELSEWHERE belongs to another client. An assignment without a start date is listed all the
    // same.
    place("100000001", "YOUNG, FIRST DAY", today - 7, "CLER");
    place("100000002", "BAKER, LAST DAY", today, "WHSE");
    place("100000003", "ADAMS, NO START", {}, "WHSE");
    place("100000004", "EARLY", today - 8, "CLER");
    place("100000005", "LATE", today + 1, "CLER");
    place("100000006", "FINISHED", today, "CLER", "FIN");
    place("100000007", "STAFF", today, "CLER");
    db.from(premploy).where(&Premploy::emp_name, "STAFF").update({{&Premploy::pcycle, staffCycle}});
    addAssignment(addEmployee("100000008", "ELSEWHERE"), addJobOrder(zenith), [](Prassign& a) { a.startdate = today; });
    // Kept as references because the lists fill only later, when the double clicks ask for these
    // screens.
    const auto& employees = standIn(screens::employee);
    const auto& assignments = standIn(screens::assign);

    revoke(Right::ViewStaff);
    openFromForm("EMPL");
    ui.type("Start Date", (today - 7).text());
    ui.click("OK");
    ui.tick("CON");
    ui.close();
    // CLER comes before WHSE, and within WHSE the names decide, so YOUNG leads although it is last
    // by name.
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("YOUNG, FIRST DAY", "ADAMS, NO START", "BAKER, LAST DAY"));
    ui.picture("cliemp");

    // Sorting by name gives ADAMS, BAKER, YOUNG. Row 1 below is therefore BAKER, number 100000002,
    // and row 2 is YOUNG.
    ui.grid().clickHeader("Name");
    EXPECT_EQ(ui.text("Notes"), "About ADAMS, NO START");
    EXPECT_FALSE(ui.isEditable("Notes"));
    ui.grid().doubleClick(1, "Name");
    ui.grid().doubleClick(2, "Job#");
    EXPECT_EQ(employees.at(0).emp_number, "100000002");
    EXPECT_THAT(assignments, ElementsAre(testing::FieldsAre("100000001", "YOUNG, FIRST DAY", order.jobno, 0)));

    printOnScreen("Print Report");
    EXPECT_EQ(printed.of("cli_emp").line("100000002"),
              "100000002 BAKER, LAST DAY " + order.jobno + " 12.00 18.00 03/11/2026 CON WHSE");

    // An empty list of statuses selects nothing; it does not mean all of them.
    open(screens::cliemp, {acme.number, {today, today}, {}});
    EXPECT_EQ(ui.grid().count(), 0);
    grant(Right::ViewStaff);
    open(screens::cliemp, {acme.number, {today, today}, {"CON"}});
    EXPECT_THAT(ui.grid().column("Name"), testing::Contains("STAFF"));
}

TEST_F(ClientSubScreens, ATitleThatHasLeftTheCodeTableIsKept)
{
    add(addskill, {.sname = "WELDER"});
    // TYPIST is held by the client but is not in the code table, so a save that rebuilt the
    // client's titles from the table alone would lose it.
    add(aradskl, {.number = acme.number, .sname = "TYPIST"});
    openFromForm("USAGE");
    EXPECT_EQ(ui.title(), "Titles");
    ui.click("Add All");
    ui.click("Update Data");
    EXPECT_THAT(valuesOf(aradskl, &Aradskl::sname), ElementsAre("TYPIST", "WELDER"));
}

TEST_F(ClientSubScreens, TheReverseSearchPrintsTheClientsOfItsTitles)
{
    const Arcustmr hidden = addClient("40000", "BOARD", [](Arcustmr& client) { client.location = "RESTRICTED"; });
    for (const char* title : {"PACKER", "TYPIST", "WELDER"})
        add(addskill, {.sname = title});
    // Acme holds WELDER twice and zenith will hold two of the titles, yet each may get only one
    // label. The row for 55555 further down has no client behind it and must not produce a label
    // either.
    for (const Arcustmr& client : {zenith, acme, acme, hidden})
        add(aradskl, {.number = client.number, .sname = "WELDER"});
    add(aradskl, {.number = zenith.number, .sname = "PACKER"});
    add(aradskl, {.number = "55555", .sname = "PACKER"});
    addContactPerson(acme, " Personnel", "PAT LEE");
    addContactPerson(acme, "PERSONNEL", "SECOND");
    // This name is not exactly PERSONNEL, so zenith falls back on the contact in its own client
    // row.
    addContactPerson(zenith, "PERSONNEL DEPT", "NOT USED");
    changeClient(zenith, [](Arcustmr& client) { client.cname1 = "OWN CONTACT", client.cstatus = false; });

    revoke(Right::ViewStaff);
    open(screens::srchcli);
    for (const char* title : {"WELDER", "PACKER", "WELDER", "TYPIST"}) {
        ui.click("Add");
        ui.pick(title);
    }
    // Closing and opening again shows that the criteria are kept. WELDER was picked twice but is
    // listed once, and the order is that of picking.
    ui.close();
    open(screens::srchcli);
    EXPECT_THAT(ui.grid().column("Include In Search"), ElementsAre("WELDER", "PACKER", "TYPIST"));
    ui.picture("srchcli");

    printOnScreen("Search/Print");
    EXPECT_THAT(printed.of("srchcli").text,
                testing::ContainsRegex("PACKER[^A-Z]*ZENITH.*OWN CONTACT.*WELDER[^A-Z]*ACME.*PAT LEE.*ZENITH"));
    ui.rightClick("Search/Print");
    ui.click("Screen");
    EXPECT_THAT(printed.of("revsearch").text, HasSubstr("ATTN: PAT LEE"));
    EXPECT_THAT(
        labelsFor(clientsWithTitles(db, {"PACKER", "WELDER"}, false)),
        ElementsAre(testing::Field(&Revsearch::name, acme.name), testing::Field(&Revsearch::name, zenith.name)));
    for (const char* absent : {"BOARD", "TYPIST", "SECOND", "NOT USED"})
        EXPECT_THAT(printed.text(), Not(HasSubstr(absent)));
}

TEST_F(ClientSubScreens, SearchCriteriaAreErasedOneByOneOrAllAtOnce)
{
    const Arsrch first = station.home.insert(arsrch, {.sname = "WELDER"});
    station.home.insert(arsrch, {.sname = "PACKER"});
    open(screens::srchcli);
    {
        // The inner scope matters: the lock must be gone before the next Del, which is expected to
        // succeed on the same row.
        const Lock held = station.home.lockRow(arsrch, first.rowId);
        ui.click("Del");
        EXPECT_EQ(ui.answer(), "This record could not be locked!!!?");
    }
    ui.click("Del");
    ui.answer("Yes");
    EXPECT_THAT(ui.grid().column("Include In Search"), ElementsAre("PACKER"));
    ui.rightClick("Del");
    ui.answer("Yes");
    EXPECT_EQ(ui.grid().count(), 0);
}

TEST_F(ClientSubScreens, DirectionsArePrintedAndMapped)
{
    changeCompany([](Prclient& company) {
        company.l_addr = " 5 A&B Rd #2";
        company.l_city = "Lake City";
        company.l_state = "PA";
        company.l_zip = "";
    });
    openFromForm("DIRC");
    // Here Tab is part of the text, not a move to the next field, and is stored as such.
    ui.keys("Exit 27{Tab}left at the light");
    ui.picture("dirc");
    printOnScreen("Print");
    EXPECT_EQ(stored(arcustmr, acme).dirc, "Exit 27\tleft at the light");
    EXPECT_THAT(printed.of("clidirc").text, HasSubstr("left at the light"));

    ui.click("Create Map To Client Location On The WWW");
    EXPECT_THAT(ui.answer(), HasSubstr("map-service"));
    // Without this setting the button only answers with a message; with it, the same click opens
    // the address.
    db.set(maker::mapService, "maps.example");
    ui.click("Create Map To Client Location On The WWW");
    EXPECT_THAT(desktop.opened(),
                ElementsAre("https://maps.example/directions?go=1&do=nw&ct=NA&1y=US&1a=5+A%26B+Rd+%232&1p=&1c=Lake+City"
                            "&1s=PA&1z=&2y=US&2a=12+MAIN+ST&2p=&2c=ERIE&2s=PA&2z=16501&lr=2&x=48&y=8"));
}

} // namespace
} // namespace talvs::clients
