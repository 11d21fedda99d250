#include "calendar_office.h"
#include "shell/screens/clients.h"
#include "shell/screens/employees.h"

// The page "Callback Calendar": the chosen day's callbacks from the two contact logs.
namespace talvs::callbacks {
namespace {

class CallbacksPage : public CalendarOffice {
protected:
    // The page shows these two rows as its contacts: PERSONNEL becomes Contact 1 with its phone,
    // AP becomes Contact 2.
    void SetUp() override
    {
        add(arcldept,
            {.number = zenith.number, .deptname = "PERSONNEL", .contact = "PAT LEE", .phone = "(814)555-0140"});
        add(arcldept, {.number = zenith.number, .deptname = "AP", .contact = "JO KING", .phone = "(814)555-0150"});
    }
    void openCallbacks(Date start = {})
    {
        openCalendar(start);
        ui.page("Callback Calendar");
    }
    GridDriver list() { return ui.grid("Callback list"); }

    // Both are stored while the fixture is constructed, so before SetUp. ACME sorts ahead of
    // ZENITH, which makes it the client that a locator with no better starting point begins on.
    Premploy bob = addEmployee("100000002", "BAKER, BOB");
    Arcustmr acme = addClient("20100", "ACME TOOL");
};

TEST_F(CallbacksPage, ListsTheDaysClientsBeforeItsEmployeesWithTheirContacts)
{
    employeeCallback(ann, today, "TES", "Ask about weekend work");
    clientCallback(zenith, today, "TES", "Confirm the order for Monday", today - 2);
    clientCallback(zenith, today, "TES", "Send the new rates", today - 1);
    clientCallback(acme, today + 2, "TES", "Quarterly visit");
    employeeCallback(bob, today, "MAR", "Mary's call");
    // Blank initials belong to no staffer, so under TES this row leaves its day unmarked on the
    // map; it counts once "All" is pressed.
    employeeCallback(bob, today + 3, "", "Nobody's call");
    openCallbacks();
    EXPECT_EQ(list().column("Comment"),
              (Texts{"Confirm the order for Monday", "Send the new rates", "Ask about weekend work"}));
    EXPECT_EQ(ui.text("Name"), "ZENITH FOODS");
    EXPECT_TRUE(ui.shows("Company"));
    EXPECT_TRUE(ui.shows("Contact One"));
    EXPECT_EQ(ui.text("Contact 1"), "PAT LEE"); // refreshed from the departments on opening
    EXPECT_EQ(ui.text("Phone"), "(814)555-0140");
    EXPECT_EQ(ui.text("Contact 2"), "JO KING");
    // The day of the contact, not of the callback, which is today for this row.
    EXPECT_EQ(ui.text("Date Taken"), (today - 2).text());
    EXPECT_EQ(map().colourOf(cellOf(today + 2)), map_colour::marked);
    EXPECT_EQ(map().colourOf(cellOf(today + 3)), map_colour::ownMonth);
    ui.picture("showappt callbacks");

    list().click(2);
    EXPECT_EQ(ui.text("Name"), "ADAMS, ANN");
    EXPECT_TRUE(ui.shows("Employee Name"));
    EXPECT_TRUE(ui.shows("Alt Phone Number"));
    EXPECT_EQ(ui.text("Phone 2"), "(610)555-0102");

    // "All" drops the initials from the title and adds Mary's row to the three of TES, hence four.
    ui.click("All");
    EXPECT_EQ(ui.title(), " -- Callback Calendar/Appointments");
    EXPECT_EQ(list().count(), 4);
    // Choosing a row puts its initials in the title but does not filter by them: the list keeps
    // its four rows and the map its marks.
    list().click(3);
    EXPECT_EQ(ui.title(), "MAR -- Callback Calendar/Appointments");
    EXPECT_EQ(list().count(), 4);
    EXPECT_EQ(map().colourOf(cellOf(today + 3)), map_colour::marked);

    ui.type("Initials", "");
    clickDay(today + 3);
    EXPECT_EQ(list().column("Comment"), (Texts{"Nobody's call"}));
    // The day's one callback has blank initials, so choosing MAR empties the list, while the
    // employee labels stay.
    ui.choose("Staffer", "MARY  MAR");
    EXPECT_EQ(list().count(), 0);
    EXPECT_TRUE(ui.shows("Employee Name"));
}

TEST_F(CallbacksPage, WhatIsTypedChangesOnlyTheListUntilRefreshData)
{
    const Prcontac logged = employeeCallback(ann, today, "TES", "Ask about weekend work");
    openCallbacks();
    ui.type("Name", "adams, annie");
    EXPECT_EQ(ui.text("Name"), "ADAMS, ANNIE");
    list().rightClick(0, "Comment");
    EXPECT_EQ(ui.title(), "Notes");
    ui.type("Notes", "Ask about weekend work. Call after six.");
    ui.close();
    EXPECT_EQ(list().cell(0, "Comment"), "Ask about weekend work. Call after six.");
    // Neither the note nor the name reached the tables; the edits live in the open page alone.
    EXPECT_EQ(stored(prcontac, logged).notes, "Ask about weekend work");
    EXPECT_EQ(stored(premploy, ann).emp_name, "ADAMS, ANN");

    employeeCallback(bob, today, "TES", "Logged elsewhere meanwhile");
    EXPECT_EQ(list().count(), 1);
    ui.click("Refresh Data");
    // Refreshing reads the tables again, which brings in Bob's new row and discards the typed
    // note.
    EXPECT_EQ(list().column("Comment"), (Texts{"Ask about weekend work", "Logged elsewhere meanwhile"}));
}

TEST_F(CallbacksPage, EmployeeAndClientsOpenTheContactLogsUnderTheirRights)
{
    const auto& employeeLogs = standIn(screens::econlog);
    const auto& clientLogs = standIn(screens::arcontac);
    employeeCallback(ann, today, "TES", "Ask about weekend work");
    openCallbacks();
    EXPECT_EQ(ui.tip("Employee"), "Employee's telephone contact information");
    EXPECT_EQ(ui.tip("Clients"), "Client's telephone contact information");
    revoke(Right::CallbackCalendarEmployee);
    ui.click("Employee");
    expectNoAccess();
    revoke(Right::CallbackCalendarClients);
    ui.click("Clients");
    expectNoAccess();
    grant(Right::CallbackCalendarEmployee);
    grant(Right::CallbackCalendarClients);

    ui.click("Employee");
    EXPECT_EQ(ui.title(), "Locate An Employee");
    ui.close();
    // Closing the employee locator without a pick opens no log, unlike the client locator below.
    EXPECT_THAT(employeeLogs, IsEmpty());
    ui.click("Employee");
    ui.pick("BAKER, BOB");
    ASSERT_EQ(employeeLogs.size(), 1U);
    EXPECT_EQ(employeeLogs[0].emp_number, bob.emp_number);
    EXPECT_EQ(employeeLogs[0].emp_name, "BAKER, BOB");

    // Not a client's row: the locator starts on the first client.
    ui.click("Clients");
    EXPECT_EQ(ui.title(), "Locate A Client");
    ui.close();
    ASSERT_EQ(clientLogs.size(), 1U);
    EXPECT_EQ(clientLogs[0], (Picked{acme.number, "ACME TOOL"}));
    ui.click("Clients");
    ui.pick("ZENITH FOODS");
    ASSERT_EQ(clientLogs.size(), 2U);
    EXPECT_EQ(clientLogs[1], (Picked{zenith.number, "ZENITH FOODS"}));
    ui.click("Clients");
    ui.close();
    // A close hands over the client on which the locator stands, so ZENITH here means that it
    // started on the last one picked and not on ACME again.
    EXPECT_EQ(clientLogs.back().number, zenith.number);
}

TEST_F(CallbacksPage, AClientsRowStartsTheClientLocatorOnItAndTheEmployeeLocatorOnNobody)
{
    const auto& employeeLogs = standIn(screens::econlog);
    const auto& clientLogs = standIn(screens::arcontac);
    clientCallback(zenith, today, "TES", "Send the new rates");
    openCallbacks();
    ui.click("Clients");
    // Nothing is picked, so the number handed over is the locator's starting point: the client of
    // the selected row, although ACME sorts first.
    ui.close();
    ASSERT_EQ(clientLogs.size(), 1U);
    EXPECT_EQ(clientLogs[0].number, zenith.number);
    ui.click("Employee");
    ui.pick("ADAMS, ANN");
    ASSERT_EQ(employeeLogs.size(), 1U);
    EXPECT_EQ(employeeLogs[0].emp_number, ann.emp_number);
}

} // namespace
} // namespace talvs::callbacks
