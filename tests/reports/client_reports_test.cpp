/*
 * Seeds clients, receivables, contacts and history lines, then checks the client reports from two
 * sides. Some tests call the report function and read its rows through rowsOf or printedColumn;
 * others go through a screen: open it, answer its questions, let period give the dates, pick a
 * destination with onScreen, and only then read the captured printout from printed. Rows are built
 * on top of the clients and employees the base office supplies, so expected counts include its own
 * departments. Dates sit on or just beside the edges of the period, because the boundary is
 * usually what is being proved.
 */
#include "clients/departments.h"
#include "data/code_tables.h"
#include "data/receivables.h"
#include "data/timecards.h"
#include "reports/client_reports.h"
#include "reports_office.h"

// The client reports that make their own rows: the falloffs, the rosters and labels, and utilization with pay.
namespace talvs::reports {
namespace {

// Both ends belong to the period: rows dated 02/01 and 02/28 are expected inside it, and rows of
// 01/31 and 03/01 outside.
const DateRange february{{2026, 2, 1}, {2026, 2, 28}};

// Adds short ways to enter receivables and contacts, and to turn typed report rows into strings
// that a matcher can compare at once.
class ClientReports : public ReportsOffice {
protected:
    // Enters an invoice unless another code is given. The sign is stored as passed, so a test that
    // enters a payment writes the negative amount itself.
    void receivable(const Arcustmr& client, Date day, Decimal amount, const char* code = arcode::invoice)
    {
        add(artrans, {.number = client.number, .transcode = code, .transdate = day, .amount = amount});
    }
    // The initials are the same for every contact entered here, so tests that select by staffer
    // use helpers of their own.
    void called(const Arcustmr& client, Date day, const std::string& action)
    {
        add(arcontac, {.number = client.number, .date = day, .intial = "TES", .action = action});
    }
    // Row must be named by the caller, since it cannot be deduced from a lambda. It must also be
    // the type the report really holds: the static_cast is unchecked, and a wrong Row would be
    // undefined behaviour, not a failed test.
    template <class Row>
    std::vector<std::string> rowsOf(const Report& report, const std::function<std::string(const Row&)>& line) const
    {
        // The strings keep the order of chosenRows, so the choice between ElementsAre and
        // UnorderedElementsAre decides whether a test also fixes the sort order.
        std::vector<std::string> lines;
        for (const Record* row : report.chosenRows())
            lines.push_back(line(static_cast<const Row&>(*row)));
        return lines;
    }
};

// A client is quiet when none of its receivables of any kind fall in the period. The row shown is
// then its latest one on either side of the period, which is why acme East shows a March date in a
// February report.
TEST_F(ClientReports, TheInvoiceFalloffListsEachQuietClientOnceWithItsLatestRowOutsideThePeriod)
{
    // Two clients of one name at two locations, each listed with its own latest row: on equal dates the larger one.
    receivable(acme, {2026, 1, 10}, 100_d);
    receivable(acme, {2026, 1, 10}, 250_d);
    // The largest amount, but on an older date: it must lose to the two rows of 01/10, which shows
    // that the date is compared before the amount. Among those two, 250 beats 100.
    receivable(acme, {2025, 12, 1}, 900_d);
    const Arcustmr acmeEast = addClient("20200", "ACME TOOL", [](Arcustmr& client) { client.location = "EAST"; });
    receivable(acmeEast, {2026, 1, 5}, 40_d);
    receivable(acmeEast, {2026, 3, 2}, 75_d); // after the period: still quiet in it
    // Active in the period: by an invoice, and by a payment alone.
    receivable(bolt, {2026, 2, 14}, 60_d);
    const Arcustmr cole = addClient("20300", "COLE PRINTING");
    receivable(cole, {2026, 1, 3}, 80_d);
    // Dated on the first day, so this payment is enough to keep the client off the list. The
    // report tested by clientsNotInvoiced further down treats payments the other way and does not
    // count them.
    receivable(cole, {2026, 2, 1}, -80_d, arcode::payment);
    // Never serviced, and without any row.
    const Arcustmr dent = addClient("20400", "DENT WORKS", [](Arcustmr& client) { client.overcred = true; });
    receivable(dent, {2025, 11, 1}, 10_d);
    addClient("20500", "EDGE SUPPLY");

    const Report report = invoiceFalloff(db, february);
    EXPECT_THAT(rowsOf<NotInvoiced>(report,
                                    [](const NotInvoiced& row) {
                                        return row.number + " " + row.transdate.text() + " " + row.amount.text();
                                    }),
                testing::UnorderedElementsAre("20000 01/10/2026 250", "20200 03/02/2026 75"));
}

// Goes through the menu action, which first brings the contact fields of the clients up to date
// from their departments and then prints. The printed line therefore joins three sources: the
// PERSONNEL contact, the AP contact and the latest receivable.
TEST_F(ClientReports, TheInvoiceFalloffActionRefreshesTheContactsAndPrintsTheBillingExtension)
{
    // The AP department supplies the billing contact. Its extension 77 differs from the 5 of
    // PERSONNEL, so a mix-up of the two would show both in the print and in the stored client.
    add(arcldept, {.number = acme.number,
                   .deptname = "AP",
                   .contact = "LEE CHAN",
                   .phone = "(814)555-0199",
                   .ext = "77",
                   .cliid = newDepartmentId(db)});
    add(arcldept, {.number = acme.number,
                   .deptname = "PERSONNEL",
                   .contact = "KIM ROSS",
                   .phone = "(814)555-0111",
                   .ext = "5",
                   .cliid = newDepartmentId(db)});
    receivable(acme, {2026, 1, 20}, 1234.5_d);
    open(screens::notinvoicedclient);
    EXPECT_EQ(ui.title(), "Choose A Date Range");
    period(february);
    onScreen();
    const PrintCapture::Printout& report = printed.of("notInvoicedClient");
    EXPECT_THAT(report.line("ACME TOOL"),
                AllOf(HasSubstr("KIM ROSS (814)555-0111 ext. 5"), HasSubstr("LEE CHAN (814)555-0199 ext. 77"),
                      HasSubstr("01/20/2026 1,234.50")));
    EXPECT_EQ(report.line("Clients:"), "Clients: 1");
    // Unlike the rows built by clientsNotInvoiced, which leave the client as it was, this action
    // writes to the client table, and the change outlives the report.
    EXPECT_EQ(stored(arcustmr, acme).phone3ext, "77") << "the refresh stays";
}

// Here only an invoice counts as activity. The clients listed have receivables but no invoice in
// the period, with the amount and date of their latest invoice before it. Billing details come
// from the AP department and go into the report row alone.
TEST_F(ClientReports, TheInvoiceProgramListsClientsWithoutAnInvoiceInThePeriodFromTheirDepartments)
{
    receivable(acme, {2026, 2, 1}, 10_d);  // invoiced on the first day
    receivable(bolt, {2026, 2, 28}, 10_d); // and on the last
    const Arcustmr cole = addClient("20300", "COLE PRINTING", [](Arcustmr& client) { client.bname = "OLD NAME"; });
    // Falls inside the period, yet does not keep the client off the list, because it is a payment.
    receivable(cole, {2026, 2, 10}, -5_d, arcode::payment); // payments only
    receivable(cole, {2025, 12, 5}, 99_d);
    receivable(cole, {2026, 1, 10}, 10_d);                  // its latest invoice before the period
    // Were payments considered, the row would show 01/20/2026 and -3 in place of 01/10/2026 and
    // 10.
    receivable(cole, {2026, 1, 20}, -3_d, arcode::payment); // later, but no invoice
    // Lower case and padded with blanks on purpose: the department must still be recognised as AP,
    // and its contact must come out as RAY FOX.
    add(arcldept, {.number = cole.number,
                   .deptname = " ap ",
                   .contact = " ray fox ",
                   .phone = "(814)555-0123",
                   .ext = "9",
                   .cliid = newDepartmentId(db)});
    const Arcustmr dent = addClient("20400", "DENT WORKS");
    receivable(dent, {2026, 3, 1}, 10_d); // invoiced only after the period: 0 and no date
    addClient("20500", "EDGE SUPPLY");    // no receivables at all

    const Report report = clientsNotInvoiced(db, february);
    // The line for 20400 ends in two blanks because the separators stay when the billing name and
    // extension are empty. That client has no AP department to take them from.
    EXPECT_THAT(rowsOf<NotInvoiced>(report,
                                    [](const NotInvoiced& row) {
                                        return row.number + " [" + row.transdate.text() + "] " + row.amount.text() +
                                               " " + row.bname + " " + row.phone3ext;
                                    }),
                ElementsAre("20300 [01/10/2026] 10 RAY FOX 9", "20400 [] 0  "));
    EXPECT_EQ(stored(arcustmr, cole).bname, "OLD NAME") << "the client is not written";
}

// Produces one row for each department of a client not contacted in the period, repeating the
// client's latest contact on each. A client with no department still gets one row, with blank
// department and date if nobody ever called.
TEST_F(ClientReports, TheContactFalloffListsEachDepartmentOfTheQuietClientsWithTheirLatestContact)
{
    department(acme, "SHIPPING", "ZOE HART");
    department(acme, "AP", "LEE CHAN"); // three departments: three rows
    called(acme, {2026, 1, 5}, "Left a message");
    // At 150 characters this also tests the cut: the report row holds the first 100. The other
    // contact of the same day is only 20 long, so the size tells which of the two was taken.
    called(acme, {2026, 3, 3}, std::string(150, 'x')); // after the period, the latest
    called(acme, {2026, 3, 3}, "Second call that day");
    called(bolt, {2026, 2, 28}, "In the period"); // contacted: not listed
    called(bolt, {2026, 1, 1}, "Earlier");
    addClient("20300", "COLE PRINTING"); // never contacted, no department
    const Arcustmr dent = addClient("20400", "DENT WORKS", [](Arcustmr& client) { client.overcred = true; });
    called(dent, {2025, 1, 1}, "Long ago");

    const Report report = contactFalloff(db, february);
    // Sizes stand in for the action texts: 100 is the cut text of 03/03, and 0 belongs to the
    // client without a contact. ElementsAre also fixes the order, by client name and then
    // department, although SHIPPING was entered before AP.
    EXPECT_THAT(rowsOf<KeyContact>(report,
                                   [](const KeyContact& row) {
                                       return row.name + "/" + row.deptname + "/" + row.date.text() + "/" +
                                              std::to_string(row.action.size());
                                   }),
                ElementsAre("ACME TOOL/AP/03/03/2026/100", "ACME TOOL/FLOOR/03/03/2026/100",
                            "ACME TOOL/SHIPPING/03/03/2026/100", "COLE PRINTING///0"));
}

TEST_F(ClientReports, TheContactFalloffPrintsFromItsKey)
{
    called(acme, {2026, 1, 5}, "Left a message");
    open(screens::quendrix_contact);
    period(february);
    onScreen();
    const PrintCapture::Printout& report = printed.of("quendrix_contact");
    EXPECT_THAT(report.line("FLOOR"), HasSubstr("PAT MORGAN (814)555-0140 ext. 12 01/05/2026"));
    EXPECT_THAT(report.text, HasSubstr("Left a message"));
    EXPECT_THAT(report.line("DOCK"), HasSubstr("never"));
    // Counts printed rows, not calls: one contact was entered, but acme and bolt each bring one
    // department.
    EXPECT_EQ(report.line("Contacts:"), "Contacts: 2");
}

// Selects by the client's start date. acme starts on the first day of the period and is taken;
// bolt starts the day after its end and is not.
TEST_F(ClientReports, TheRosterByDateTakesTheClientsStartedInThePeriod)
{
    change(arcustmr, acme, [](Arcustmr& client) { client.start = {2026, 2, 1}; });
    change(arcustmr, bolt, [](Arcustmr& client) { client.start = {2026, 3, 1}; });
    open(screens::custnam_by_date);
    period(february);
    onScreen();
    // The printout carries the name of the roster layout, not of the menu key, so this key and
    // custnam_by_number are both looked up as custnam.
    const PrintCapture::Printout& report = printed.of("custnam");
    EXPECT_THAT(report.text, HasSubstr("ACME TOOL (20000)"));
    EXPECT_THAT(report.text, Not(HasSubstr("BOLT WORKS")));
    EXPECT_EQ(report.line("contacts"), "1 contacts");
}

// Runs three keys in a row against the same data: a roster, labels, and labels addressed to a
// contact. Each asks for the client type before the destination.
TEST_F(ClientReports, RostersAndLabelsAskTheClientTypeThenWhereToPrint)
{
    // A false cstatus makes bolt a prospect, while acme stays active. Every selection below relies
    // on this split.
    change(arcustmr, bolt, [](Arcustmr& client) { client.cstatus = false; });
    open(screens::custnam_by_number);
    EXPECT_EQ(ui.title(), "Client Type");
    ui.tick("Prospect");
    ui.click("Ok");
    onScreen();
    EXPECT_THAT(printed.of("custnam").text, AllOf(HasSubstr("BOLT WORKS"), Not(HasSubstr("ACME TOOL"))));

    open(screens::client_labels);
    // Ok with no box ticked does not mean nobody: both kinds of client are printed.
    ui.click("Ok");
    onScreen();
    EXPECT_THAT(printed.of("client").text, AllOf(HasSubstr("ACME TOOL"), HasSubstr("BOLT WORKS")));

    // Entered just before the key that needs it. Opening client2 copies the PERSONNEL contact into
    // the client's cname1, and the label takes its ATTN line from there.
    add(arcldept,
        {.number = acme.number, .deptname = "PERSONNEL", .contact = "KIM ROSS", .cliid = newDepartmentId(db)});
    open(screens::client2);
    ui.tick("Active");
    ui.click("Ok");
    onScreen();
    EXPECT_THAT(printed.of("client2").text, AllOf(HasSubstr("ATTN: KIM ROSS"), Not(HasSubstr("BOLT WORKS"))));
    EXPECT_EQ(stored(arcustmr, acme).cname1, "KIM ROSS") << "the refresh stays";
}

// Checks the query and the screen with the same lines. Of the six codes entered for acme, R, OT
// and OPY are reported, while DT, V and H are dropped.
TEST_F(ClientReports, UtilizationWithPayTakesRegularOvertimeAndOtherPayOfThePeriod)
{
    const auto line = [&](const Arcustmr& client, const char* code, Date weekEnding, const char* po) {
        add(postback, {{.employee = ann.emp_number,
                        .emplname = ann.emp_name,
                        .number = client.number,
                        .ponumber = po,
                        .transcode = code,
                        .payrate = 12_d,
                        .billrate = 18_d,
                        .units = 10,
                        .wkenddate = weekEnding}});
    };
    for (const char* code : {"R", "OT", "OPY", "DT", "V", "H"})
        line(acme, code, {2026, 2, 7}, "PO-2");
    line(acme, "R", {2026, 1, 31}, "PO-1"); // before the period
    line(bolt, "R", {2026, 2, 14}, "PO-1");

    // Four lines remain: R, OT and OPY of acme plus the R of bolt. The line for the week ending
    // 01/31 is outside the period.
    EXPECT_EQ(payUtilization(db, february, "").chosenRows().size(), 4u);
    const Report acmes = payUtilization(db, february, acme.number);
    EXPECT_THAT(printedColumn(acmes, &PayUtilization::transcode), testing::UnorderedElementsAre("R", "OT", "OPY"));

    open(screens::payutiliza);
    EXPECT_EQ(ui.title(), "Choose A Date Range");
    // Has to be typed before period(), which answers the question and moves on to the destination.
    ui.type("Company #", acme.number);
    period(february);
    onScreen();
    const PrintCapture::Printout& report = printed.of("payutiliza");
    EXPECT_THAT(report.text, HasSubstr("client 20000"));
    // 3 lines of 10 hours: 360.00 of pay, 540.00 billed.
    EXPECT_EQ(report.line("Total"), "Total 30.00 360.00 540.00");
}

// The scope is either one staffer, matched on the initials of the contact, or a salesperson,
// matched on the client's salesman. Both match without regard to case, which is why "tes" and "ab"
// are entered in lower case.
TEST_F(ClientReports, CallbacksTakeTheirScope)
{
    change(arcustmr, acme, [](Arcustmr& client) { client.salesman = "ab"; });
    const auto contact = [&](const Arcustmr& client, Date callback, bool job, const char* initials,
                             const char* action) {
        add(arcontac, {.number = client.number,
                       .date = {2026, 1, 2},
                       .intial = initials,
                       .action = action,
                       .callback = callback,
                       .joborder = job});
    };
    contact(acme, {2026, 2, 1}, true, "tes", "acme job");
    contact(acme, {2026, 2, 28}, false, "MAR", "acme call");
    contact(bolt, {2026, 2, 10}, false, "TES", "bolt call");
    // Callback one day after the period. It fits the staffer, salesperson and job tests, so only
    // its date can keep it out.
    contact(acme, {2026, 3, 1}, true, "TES", "acme later");

    // With a staffer, justJobs has no effect: the first case returns "bolt call", which is not a
    // job order. With a salesperson, or with all of them, justJobs narrows the result, so "acme
    // call" drops out.
    const struct {
        CallbackCriteria criteria;
        std::vector<std::string> actions;
    } cases[] = {
        {{.staffer = "TES", .justJobs = true}, {"acme job", "bolt call"}},
        {{.allSalespeople = true, .justJobs = true}, {"acme job"}},
        {{.allSalespeople = true}, {"acme job", "acme call", "bolt call"}},
        {{.salesperson = "AB"}, {"acme job", "acme call"}},
        {{.salesperson = "AB", .justJobs = true}, {"acme job"}},
        {{.salesperson = ""}, {"bolt call"}},
    };
    // Taken by value because the cases are const and the dates still have to be filled in.
    for (auto [criteria, actions] : cases) {
        criteria.dates = february;
        EXPECT_THAT(printedColumn(clientCallbacks(db, criteria), &ClientCallback::action),
                    testing::UnorderedElementsAreArray(actions))
            << criteria.salesperson << criteria.allSalespeople << criteria.justJobs;
    }

    open(screens::callback);
    // The tick comes first, since clicking All Sales Persons already leads on to the date
    // question.
    ui.tick("Just Jobs");
    ui.click("All Sales Persons");
    period(february);
    onScreen();
    const PrintCapture::Printout& report = printed.of("callback");
    EXPECT_THAT(report.text, AllOf(HasSubstr("All Sales Persons, job orders only"), HasSubstr("acme job"),
                                   Not(HasSubstr("acme call"))));
    EXPECT_EQ(report.line("Callbacks:"), "Callbacks: 1");
}

// A line belongs to the period by its batchdate, the only date entered here. The run of 01/31 is
// therefore left out, and with it bolt.
TEST_F(ClientReports, SalesByHoursTakesTheInvoiceLinesOfTheRunsInThePeriod)
{
    const auto line = [&](const Arcustmr& client, Date run, Decimal hours) {
        add(arinvbak, {.batchdate = run,
                       .number = client.number,
                       .transcode = "R",
                       .billrate = 20_d,
                       .units = hours,
                       .emplname = "ADAMS, ANN"});
    };
    line(acme, {2026, 2, 3}, 8_d);
    line(acme, {2026, 2, 10}, 12.5_d);
    line(bolt, {2026, 1, 31}, 40_d);
    open(screens::salesfighr);
    period(february);
    onScreen();
    const PrintCapture::Printout& report = printed.of("salesfighr");
    EXPECT_THAT(report.text, Not(HasSubstr("BOLT WORKS")));
    // 20.5 hours at 20.00
    EXPECT_EQ(report.line("Total"), "Total 20.50 410.00");
}

// Cancel in this question does not call the report off. The report goes on with whatever dates and
// client the window shows at that moment.
TEST_F(ClientReports, TheRangeWithAClientKeepsWhatItShowsOnCancel)
{
    add(postback, {{.employee = ann.emp_number,
                    .number = bolt.number,
                    .transcode = "R",
                    .units = 5,
                    .wkenddate = {2026, 2, 21}}});
    add(postback, {{.employee = ann.emp_number,
                    .number = acme.number,
                    .transcode = "R",
                    .units = 7,
                    .wkenddate = {2026, 2, 14}}});
    open(screens::payutiliza);
    EXPECT_EQ(ui.text("Start Date"), today.text());
    EXPECT_EQ(ui.text("End Date"), today.text());
    EXPECT_EQ(ui.text("Company #"), "");
    // Replaces both dates, which opened as today. The printout below shows 02/01/2026 to
    // 02/28/2026, so the office's today lies in March 2026.
    ui.grid().click(ui.grid().rowOf("Last Full Month"));
    // The blanks around the number must be trimmed, or no line would match client 20100.
    ui.type("Company #", " " + bolt.number + " ");
    ui.picture("drange_client");
    ui.click("Cancel");
    onScreen();
    const PrintCapture::Printout& report = printed.of("payutiliza");
    EXPECT_THAT(report.text, HasSubstr("Weeks ending 02/01/2026 to 02/28/2026, client 20100"));
    // The 5 hours are bolt's; acme's 7 fall in the same month and are kept out by the client
    // number alone. Pay and billing are zero because the lines were entered without rates.
    EXPECT_EQ(report.line("Total"), "Total 5.00 0.00 0.00");
}

// The window reads the history once, on opening, and each Print filters those lines again. The
// codes differ from utilization with pay: DT counts here and OPY does not.
TEST_F(ClientReports, TheUtilizationReportFiltersTheLinesReadWhenItOpened)
{
    add(prskill, {.skill_code = "WELD", .skill_text = "WELDER"});
    const auto line = [&](const Premploy& employee, const Arcustmr& client, const char* code, Date weekEnding,
                          const char* skill = "WELD") {
        add(postback, {{.employee = employee.emp_number,
                        .number = client.number,
                        .ponumber = "PO-7",
                        .skillcode = skill,
                        .transcode = code,
                        .billrate = 20_d,
                        .units = 10,
                        .wkenddate = weekEnding}});
    };
    for (const char* code : {"R", "OT", "DT", "OPY", "P"})
        line(ann, acme, code, today - 3);
    line(bob, bolt, "R", today - 2);
    line(bob, bolt, "R", today - 2, "NONE"); // no such skill: left out
    // The window starts at today - 6, so that today is the seventh day. This line is one day too
    // old.
    line(ann, acme, "R", today - 7);         // before the last seven days

    open(screens::utiliza);
    EXPECT_EQ(ui.title(), "Utilization Report Criteria");
    EXPECT_EQ(ui.text("Start Date"), (today - 6).text());
    ui.picture("utiliza");
    // If Print read the history again, this line would raise the total to 50 hours and 1,000.00.
    line(ann, acme, "R", today); // after the window read the history
    ui.click("Print");
    onScreen();
    // R, OT and DT of ADAMS and BOB's R: 40 hours at 20.00
    EXPECT_EQ(printed.of("utiliza").line("Total"), "Total 40.00 800.00");
    // The window is still open after printing, so the criteria can be narrowed and printed again.
    // Only bob's one valid line is left: 10 hours at 20.00.
    ui.type("Company #", bolt.number);
    ui.click("Print");
    onScreen();
    EXPECT_EQ(printed.of("utiliza").line("Total"), "Total 10.00 200.00");
    EXPECT_EQ(ui.title(), "Utilization Report Criteria");
    ui.close();
}

// Covers the ways a client can relate to a salesperson: acme (active) and bolt (prospect) belong
// to ZIM, cole has no code, and dent has one that no salesperson carries. cole and dent are
// members, so they are added while the fixture is constructed, before SetUp runs.
class SalesAndStaff : public ClientReports {
protected:
    void SetUp() override
    {
        add(arslsman, {.code = "ZIM", .name = "ZIMMER"});
        change(arcustmr, acme, [](Arcustmr& client) { client.csalesman = "ZIM"; });
        change(arcustmr, bolt, [](Arcustmr& client) { client.csalesman = "ZIM", client.cstatus = false; });
        // Contacts carry the first three letters of a user's name, so MAR leads to MARIA and TES
        // to TESTER.
        addUser("MARIA");
        addUser("TESTER");
    }
    void contactBy(const Arcustmr& client, Date day, const char* initials, const char* action)
    {
        add(arcontac, {.number = client.number, .date = day, .intial = initials, .action = action});
    }

    Arcustmr cole = addClient("20300", "COLE PRINTING");                                           // no code
    Arcustmr dent = addClient("20400", "DENT WORKS", [](Arcustmr& c) { c.csalesman = "NOBODY"; }); // unknown
};

// Contacts appear only when the client's code is found among the salespeople, so those of cole and
// dent stay out even when no salesperson is asked for.
TEST_F(SalesAndStaff, ContactsBySalespersonNeedAKnownSalesperson)
{
    contactBy(acme, {2026, 2, 1}, "TES", "acme first day");
    contactBy(acme, {2026, 2, 28}, "MAR", "acme last day");
    contactBy(acme, {2026, 3, 1}, "TES", "acme after");
    contactBy(bolt, {2026, 2, 10}, "TES", "bolt");
    contactBy(cole, {2026, 2, 10}, "TES", "cole");
    contactBy(dent, {2026, 2, 10}, "TES", "dent");
    const auto actions = [&](std::string_view salesperson, const ClientTypes& types, std::string_view client) {
        return printedColumn(contactsBySalesperson(db, february, salesperson, types, client), &ClientContact::action);
    };
    // The order is by client before date: bolt's call of 02/10 follows acme's of 02/28.
    EXPECT_THAT(actions("", {}, ""), ElementsAre("acme first day", "acme last day", "bolt"));
    EXPECT_THAT(actions("ZIM", {.active = true}, ""), ElementsAre("acme first day", "acme last day"));
    EXPECT_THAT(actions("ZIM", {}, bolt.number), ElementsAre("bolt"));
    // Each would also pass on an empty list. The check of the same selection above, with its three
    // contacts, is what gives this one its weight.
    EXPECT_THAT(printedColumn(contactsBySalesperson(db, february, "", {}, ""), &ClientContact::slsname),
                testing::Each(testing::Eq("ZIMMER")));

    open(screens::client_contact);
    EXPECT_EQ(ui.title(), "Which Salesman");
    // The questions come in a fixed order: salesperson, dates, client type, destination. The type
    // question leaves out Mailings here.
    ui.click("ALL");
    period(february);
    EXPECT_EQ(ui.title(), "Client Type");
    EXPECT_FALSE(ui.has("Mailings"));
    ui.tick("Prospect");
    ui.click("Ok");
    onScreen();
    const PrintCapture::Printout& report = printed.of("plinsgard");
    EXPECT_THAT(report.text, AllOf(HasSubstr("Salesperson: ZIMMER (ZIM)"), HasSubstr("bolt"), Not(HasSubstr("acme"))));
    EXPECT_EQ(report.line("Contacts:"), "Contacts: 1");
}

// The window stays open between printouts and keeps its dates, so Start and Finish are typed once
// and serve three reports.
TEST_F(SalesAndStaff, ContactsByStafferStayOpenForOneOrAll)
{
    contactBy(acme, {2026, 2, 3}, "TES", "tester's");
    contactBy(bolt, {2026, 2, 4}, "MAR", "maria's");
    // Lies in the period, but its initials lead to no user, so even ALL leaves it out.
    contactBy(bolt, {2026, 2, 5}, "XYZ", "nobody's");
    open(screens::ch_staffer);
    EXPECT_EQ(ui.title(), "Which Staffer");
    ui.picture("ch_staffer");
    ui.type("Start", "02/01/2026");
    ui.type("Finish", "02/28/2026");
    ui.click("ALL");
    onScreen();
    const auto& all = printed.of("plinsgardSTAFF");
    EXPECT_THAT(all.text, AllOf(HasSubstr("Staffer: MARIA"), HasSubstr("Staffer: TESTER"), Not(HasSubstr("nobody"))));
    EXPECT_EQ(all.line("Contacts:"), "Contacts: 2");

    EXPECT_EQ(ui.title(), "Which Staffer");
    ui.grid().doubleClick(ui.grid().rowOf("MARIA"));
    onScreen();
    EXPECT_EQ(printed.of("plinsgardSTAFF").line("Contacts:"), "Contacts: 1");
    // Combines with ALL: the company filter applies to every staffer, which removes maria's
    // contact with bolt.
    ui.type("Company #", acme.number);
    ui.click("ALL");
    onScreen();
    EXPECT_THAT(printed.of("plinsgardSTAFF").text, AllOf(HasSubstr("tester's"), Not(HasSubstr("maria's"))));
    ui.close();
}

// One window, several printouts: the chosen salesperson and the boxes stay as they were, and each
// step below changes just one or two of them.
TEST_F(SalesAndStaff, TheSalespersonScreenPrintsRostersOnOkAndLabelsOnItsRightClick)
{
    open(screens::sales_client_active);
    EXPECT_EQ(ui.title(), "Which Salesman");
    EXPECT_TRUE(ui.isTicked("Prospect"));
    EXPECT_TRUE(ui.isTicked("Active"));
    EXPECT_FALSE(ui.isTicked("Mailings"));
    // Here having no row chosen is a selection of its own. It prints cole, whose code is blank,
    // and not the clients of ZIMMER.
    ui.click("Ok"); // nobody chosen: the clients without a code
    onScreen();
    EXPECT_THAT(printed.of("custnam").text, AllOf(HasSubstr("COLE PRINTING"), Not(HasSubstr("ACME TOOL"))));

    ui.grid().click(ui.grid().rowOf("ZIMMER"));
    ui.picture("salesclientactive");
    ui.tick("Mailings"); // both kinds ticked: mailings play no part
    ui.click("Ok");
    onScreen();
    EXPECT_THAT(printed.of("custnam").text, AllOf(HasSubstr("ACME TOOL"), HasSubstr("BOLT WORKS")));

    ui.tick("Prospect", false); // Active and Mailings: no active client of ZIMMER is mailed
    ui.click("Ok");
    onScreen();
    EXPECT_THAT(printed.of("custnam").text, Not(HasSubstr("ACME TOOL")));
    // Prospect is still off, so the labels leave out bolt. acme appears although the roster with
    // the same boxes dropped it.
    ui.rightClick("Ok"); // the labels ignore Mailings
    onScreen();
    EXPECT_THAT(printed.of("client").text, AllOf(HasSubstr("ACME TOOL"), Not(HasSubstr("BOLT WORKS"))));
    ui.close();
}

} // namespace
} // namespace talvs::reports
