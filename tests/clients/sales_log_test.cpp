/*
 * Drives the sales log screen of one client: entering and reclassifying contacts, cutting long
 * actions, printing a period and composing an appointment. The tests put rows straight into the
 * contact table or enter them on the screen, then compare the grid, the stored rows and the
 * printed text. Expected dates such as 03/11/2026 rely on the fixed day that the test office uses
 * as today.
 */
#include "clients/clients_office.h"
#include "data/contacts.h"

#include <QClipboard>

namespace talvs::clients {
namespace {

class ClientSalesLog : public ClientsOffice {
protected:
    void openLog() { open(screens::arcontac, {acme.number, acme.name}); }
    Arcontac addCall(const std::string& client, Date day, const char* action)
    {
        return add(arcontac, clientContact(client, DateTime(day, 9), "BOB", action));
    }
};

TEST_F(ClientSalesLog, AContactStartsAsAPhoneCallAndHasOneKind)
{
    openLog();
    for (const char* control : {"Delete Comment", "Print", "Visit Type"})
        EXPECT_FALSE(ui.isEnabled(control)) << control;
    ui.choose("Client Potential", "Fair");
    ui.type("First Entered", "01/02/2020");
    EXPECT_EQ(stored(arcustmr, acme).potential, "Fair");
    EXPECT_EQ(stored(arcustmr, acme).start, Date(2020, 1, 2));

    ui.click("Add Comment");
    ui.keys("Needs six packers in April");
    EXPECT_EQ(ui.text("Visit Type"), "Phone");
    // Stored behind the screen's back with two kinds set at once, which the screen itself would
    // not produce; the poll brings it into the grid as row 1. Mail is shown ahead of Face to Face,
    // and choosing a kind must clear the other flag, while Job is independent of the kind.
    const Arcontac merged = add(arcontac, {.number = acme.number, .date = today + 1, .g_m = true, .g_f = true});
    ui.poll();
    ui.grid().click(1);
    EXPECT_EQ(ui.text("Visit Type"), "Mail");
    ui.choose("Visit Type", "Face to Face");
    ui.tick("Job");
    ui.picture("arcontac");

    const Arcontac changed = stored(arcontac, merged);
    EXPECT_TRUE(changed.g_f && changed.joborder && !changed.g_m);
    EXPECT_THAT(valuesOf(arcontac, &Arcontac::action), ElementsAre("Needs six packers in April", ""));
}

TEST_F(ClientSalesLog, OnlyAnActionChangedInTheCellIsCut)
{
    const Arcontac call = addCall(acme.number, today, std::string(7200, 'a').c_str());
    openLog();
    ui.grid().click(0, "Action");
    // Enters and leaves the cell without a change. The 7200 characters are over the limit of 7000
    // but must survive, since merely passing through a cell may not cost data.
    ui.keys("{F2}{Tab}");
    EXPECT_EQ(ui.message().text, "");
    EXPECT_EQ(stored(arcontac, call).action.size(), 7200U);

    ui.grid().click(0, "Action");
    ui.keys("{F2}");
    QApplication::clipboard()->setText(QString(7001, 'b'));
    ui.keys("{Ctrl+A}{Ctrl+V}{Tab}");
    EXPECT_EQ(ui.answer(), "Length has exceeded 7000 characters, Truncating");
    EXPECT_EQ(stored(arcontac, call).action, std::string(7000, 'b'));
}

TEST_F(ClientSalesLog, PrintsTheClientsContactsOfAPeriod)
{
    // One call lies just outside each end of the period and one exactly on each end, so both dates
    // prove to be included. The outsiders share the prefix "too ", which lets a single check
    // exclude both.
    addCall(acme.number, today - 11, "too early");
    addCall(acme.number, today - 10, "first day");
    addCall(acme.number, today, "last day");
    addCall(acme.number, today + 1, "too late");
    addCall("30000", today, "another client");
    openLog();
    ui.click("Print");
    ui.click("Screen");
    EXPECT_EQ(ui.text("Start Date"), today.text()) << "the dialog opens on today, whatever the log proposes";
    EXPECT_EQ(ui.text("End Date"), today.text());
    ui.type("Start Date", (today - 10).text());
    ui.click("OK");

    const auto& report = printed.of("arcon1");
    EXPECT_EQ(report.line("first day"), "03/01/2026 09:00:00 BOB Phone first day");
    EXPECT_THAT(report.text, testing::AllOf(HasSubstr("last day"), Not(HasSubstr("too ")), Not(HasSubstr("another"))));
}

TEST_F(ClientSalesLog, AnAppointmentNamesTheClientsContacts)
{
    const Arcldept personnel = addContactPerson(acme, "PERSONNEL", "PAT LEE");
    // Links the department to the client by its id. No such link is made for AP, hence the last
    // line of the expected body.
    changeClient(acme, [&](Arcustmr& client) { client.mcliid = personnel.cliid; });
    addCall(acme.number, today - 3, "Quote");
    openLog();
    ui.rightClick("Add Comment");
    EXPECT_EQ(ui.text("START"), "03/11/2026 08:00");
    EXPECT_EQ(ui.text("CATEGORY"), "CLIENT");
    EXPECT_EQ(ui.text("BODY"), "ACME TOOL & DIE\n12 MAIN ST\nDOCK 4\nERIE, PA    16501-2210\nPERSONNEL\nPAT LEE\n"
                               "(814)555-0140  12\nFax:(814)555-0141\ndesk@example.com\nNo AP Contact Attached\n");
}

} // namespace
} // namespace talvs::clients
