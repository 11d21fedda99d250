/*
 * Checks the exchange with the call service's own database in both directions. sendToCallService()
 * replaces what an earlier exchange left there with people, or with a job and its assignments.
 * called() then records results as the product would, and retrieveFromCallService() turns them
 * into contact notes and statuses. called() updates rows that a send has written, so the send must
 * come first. The job number left by the send decides whether the next retrieve also works on
 * assignments or on employees alone. The last tests cover failed writes, locks and connections
 * that cannot be made.
 */
#include "data/contacts.h"
#include "data/settings.h"
#include "outside/call_service.h"
#include "support/agency.h"
#include "support/all_or_nothing.h"
#include "support/call_service_product.h"

#include <thread>

namespace talvs::outside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// A person has a status as an employee and another on each assignment. Bob is INT as an employee
// but AVL on the order, so a test can tell which of the two a send went by.
class CallServiceTest : public AgencyTest {
protected:
    CallServiceTest()
    {
        // The status is left at its default, which the tests count on being AVL.
        ann = addEmployee("111111111", "BAKER, ANN MARIE", [](Premploy& e) { e.emp_phone = "(412)555-0101"; });
        bob = addEmployee("222222222", "ADAMS, BOB", [](Premploy& e) {
            e.emp_phone = "(724)555-0202";
            e.emp_status = "INT";
        });
        cy = addEmployee("333333333", "CARTER, CY", [](Premploy& e) { e.emp_status = "CON"; });
        client = addClient("10001", "ACME TOOL", [](Arcustmr& c) {
            c.address1 = "1 MILL ROAD";
            c.address2 = "SUITE 4";
            c.city = "PITTSBURGH";
            c.state = "PA";
            c.zipcode = "15201";
        });
        // cliid 77 is shared with the order below. It leads a send from the job to this contact.
        department = add(arcldept, {.number = client.number,
                                    .contact = "DANA DOE",
                                    .phone = "(412)555-9999",
                                    .fax = "(412)555-9998",
                                    .email = "dana@acme.example",
                                    .cliid = 77});
        // 5 needed less 2 already there leaves the 3 positions that a send must write.
        order = addJobOrder(client, [](Joborder& o) {
            o.title = "PACKER";
            o.cliid = 77;
            o.empneed = 5;
            o.emphave = 2;
            o.perm = true;
            o.billrate = 18.5_d;
            o.orddate = Date(2026, 3, 2);
            o.startdate = Date(2026, 3, 9);
        });
        // Two assignments of one person on one order, with different status and pay. A send has to
        // write both as personnel, but only one person.
        addAssignment(ann, order, [](Prassign& a) {
            a.emp_status = "AVL";
            a.pay = 12.25_d;
        });
        addAssignment(ann, order, [](Prassign& a) {
            a.emp_status = "PEN";
            a.pay = 13;
        });
        addAssignment(bob, order, [](Prassign& a) { a.emp_status = "AVL"; });
        addAssignment(cy, order, [](Prassign& a) { a.emp_status = "CON"; });
        // What an earlier exchange left behind.
        product.execute("INSERT INTO callservice (id, ssn) VALUES (9, '999999999');"
                        "INSERT INTO callservicepersonel (name) VALUES ('OLD');"
                        "INSERT INTO callserviceclient (clientid) VALUES (5);"
                        "INSERT INTO staffclientpoc (clientid) VALUES (5);"
                        "INSERT INTO callservicejob (clientid) VALUES (5);"
                        "INSERT INTO staffjoborderskills (joborderid) VALUES (5);"
                        "INSERT INTO callserviceskills (skill, name) VALUES (12, 'KEPT');");
    }

    // Each send opens a connection of its own, as does each retrieve, so nothing passes between
    // them except through the two databases.
    SendOutcome send(CallMode mode, std::set<std::string> statuses, const std::string& jobno = {})
    {
        Progress silent;
        return sendToCallService(db, connectCallService(db), {mode, std::move(statuses), jobno}, silent);
    }

    // The initials and the time come back in each note as "15:04:05 TES". The day given here is
    // used when the call result brings none of its own.
    RetrieveOutcome retrieve()
    {
        Progress silent;
        return retrieveFromCallService(db, connectCallService(db), "TES", DateTime(today, 15, 4, 5), silent);
    }

    /// The call result of a person, as the product records it.
    void called(const std::string& ssn, const std::string& columns)
    {
        // columns goes into the statement as it stands, so texts in it need their own quotes. All
        // rows of that person are changed, and nothing happens if there is none.
        product.execute("UPDATE callservice SET " + columns + " WHERE ssn = '" + ssn + "'");
    }

    // Lists the notes as each() visits them. Tests that expect several compare them without regard
    // to order.
    std::vector<std::string> notes() const
    {
        std::vector<std::string> lines;
        db.from(prcontac).each([&](const Prcontac& c) {
            lines.push_back(c.emp_number + " " + c.con_date.text("MM/dd/yyyy") + " " + c.con_time + " " + c.intials +
                            " [" + c.notes + "]");
        });
        return lines;
    }

    // Reads the row again, because ann, bob and cy are copies made at the start and do not follow
    // a retrieve.
    std::string statusOf(const Premploy& employee) const { return stored(premploy, employee).emp_status; }
    std::vector<std::string> assignmentStatuses() const { return valuesOf(prassign, &Prassign::emp_status); }

    CallServiceProduct product;
    Premploy ann, bob, cy;
    Arcustmr client;
    Arcldept department;
    Joborder order;
};

TEST_F(CallServiceTest, EmployeeModeEmptiesTheProductAndWritesEachPersonOfTheStatusesOnce)
{
    // In this mode the employee's own status decides: Ann and Bob are sent, and Cy with CON is
    // not.
    const SendOutcome sent = send(CallMode::Employees, {"AVL", "INT"});
    EXPECT_EQ(sent.people, 2U);
    EXPECT_FALSE(sent.job);
    // sctable is in name order (ADAMS, BAKER); the people go in number order, with their place in it as id.
    EXPECT_THAT(
        product.lines("SELECT id, firstname, lastname, ssn, areacode, phone, payrate, available, failreason "
                      "FROM callservice ORDER BY rowid"),
        ElementsAre("2|ANN|BAKER|111111111|412|5550101|0|1|NULL", "1|BOB|ADAMS|222222222|724|5550202|0|1|NULL"));
    // Old rows also go from the tables that this mode does not fill. The skills are the exception
    // and keep theirs.
    for (const char* table :
         {"callservicepersonel", "callserviceclient", "staffclientpoc", "callservicejob", "staffjoborderskills"})
        EXPECT_THAT(product.lines(std::string("SELECT * FROM ") + table), IsEmpty()) << table;
    EXPECT_THAT(product.lines("SELECT skill, name FROM callserviceskills"), ElementsAre("12|KEPT"));

    send(CallMode::Employees, {});
    EXPECT_THAT(product.lines("SELECT * FROM callservice"), IsEmpty()) << "no status chosen selects nobody";
}

TEST_F(CallServiceTest, AssignmentModeWritesTheJobWithItsClientContactAndSkill)
{
    // Now the status of the assignment decides. Ann's two rows and Bob's one make 3 personnel but
    // 2 people, and Cy's CON row stays out.
    const SendOutcome sent = send(CallMode::Assignments, {"AVL", "PEN"}, order.jobno);
    EXPECT_EQ(sent.people, 2U);
    EXPECT_EQ(sent.personnel, 3U);

    EXPECT_THAT(product.lines("SELECT clientid, clientname FROM callserviceclient"), ElementsAre("10001|ACME TOOL"));
    const auto contact = product.lines("SELECT contactid, clientid, reporttoname, reporttophone, reporttofax, "
                                       "reporttoemail, reporttoaddress, reporttosuite, reporttocity, reporttostate, "
                                       "reporttozip FROM staffclientpoc");
    ASSERT_EQ(contact.size(), 1U);
    // Takes the text before the first bar. The job row below has to carry the same number in
    // contactid, so the send must use the id the product gave and not one of its own.
    const std::string contactid = contact[0].substr(0, contact[0].find('|'));
    EXPECT_EQ(contactid, "2") << "numbered by the product's database";
    EXPECT_EQ(contact[0], "2|10001|DANA DOE|(412)555-9999|(412)555-9998|dana@acme.example|1 MILL ROAD|SUITE 4|"
                          "PITTSBURGH|PA|15201");
    // The title of the order becomes a skill under 999, the code that also links it to the job.
    // The older skill stays beside it.
    EXPECT_THAT(product.lines("SELECT skill, name FROM callserviceskills ORDER BY skill"),
                ElementsAre("12|KEPT", "999|PACKER"));
    const auto job = product.lines("SELECT joborderid, clientid, creationdate, startdate, jobordernumber, "
                                   "description, contactid, permanent, billrate, positions FROM callservicejob");
    EXPECT_THAT(job, ElementsAre("1|10001|2026-03-02|2026-03-09|10001-0001|PACKER|2|1|18.5|3"));
    EXPECT_THAT(product.lines("SELECT joborderid, skillcode FROM staffjoborderskills"), ElementsAre("1|999"));

    // BAKER twice, on both of her assignments, under her one id; ADAMS once.
    EXPECT_THAT(product.lines("SELECT id, ssn, firstname FROM callservice ORDER BY rowid"),
                ElementsAre("2|111111111|ANN", "1|222222222|BOB"));
    // Personnel are written in name order, ADAMS before BAKER, while callservice goes by number.
    // Each row has the pay of its own assignment, so Ann appears with 12.25 and with 13.
    EXPECT_THAT(product.lines("SELECT name, id, ssn, joborder, payrate, areacode, phone FROM callservicepersonel "
                              "ORDER BY rowid"),
                ElementsAre("BOB, ADAMS|1|222222222|1|12|724|5550202", "ANN, BAKER|2|111111111|1|12.25|412|5550101",
                            "ANN, BAKER|2|111111111|1|13|412|5550101"));
    EXPECT_EQ(product.lines("SELECT payrate FROM callservice WHERE ssn = '111111111'").at(0), "12.25")
        << "the pay of the person's first row in name order";
}

TEST_F(CallServiceTest, AssignmentModeWithoutAJobNumberSendsAnEmptyJob)
{
    send(CallMode::Assignments, {"CON"});
    // Client and contact still get one row each, with placeholders, so the job does not stand
    // alone.
    EXPECT_THAT(product.lines("SELECT clientid, clientname FROM callserviceclient"), ElementsAre("0|Not Found"));
    EXPECT_THAT(product.lines("SELECT reporttoname FROM staffclientpoc"), ElementsAre("Not Found"));
    EXPECT_THAT(product.lines("SELECT jobordernumber, positions FROM callservicejob"), ElementsAre("          |1"));
    // Cy is found through the CON assignment although no order was named.
    EXPECT_THAT(product.lines("SELECT ssn FROM callservice"), ElementsAre("333333333"));

    // The job number is blank, so a retrieve then works in employee mode.
    called("333333333", "lastcalled = '2026-03-10 09:00:00', available = 1, failed = 0");
    EXPECT_FALSE(retrieve().jobMode);
    // The note names no job and says Available, where job mode would say Interested.
    EXPECT_THAT(notes(), ElementsAre("333333333 03/11/2026 15:04:05 TES [Call Service Available]"));
}

TEST_F(CallServiceTest, RetrievingInEmployeeModeSetsStatusesAndNotesEachCall)
{
    const Premploy dee = addEmployee("444444444", "DAVIS, DEE", [](Premploy& e) { e.emp_status = "AVL"; });
    const Premploy eve = addEmployee("555555555", "EVANS, EVE", [](Premploy& e) { e.emp_status = "AVL"; });
    send(CallMode::Employees, {"AVL", "INT"});
    // A: a message left, in capitals and whatever `available` says; B: declined; C: interested, with the day they
    // are available; "declined" in the reason changes nothing; and EVE was not called.
    called(ann.emp_number, "lastcalled = '2026-03-10 09:00', failreason = 'SUCCESSFUL CALL/MESSAGE LEFT', "
                           "available = 0, qtime = '2026-03-10 09:01:00'");
    // With both flags at 0 Bob becomes inactive. His result brings no day, so the note gets that
    // of the retrieve, 03/11, while Ann's takes the day of qtime and Dee's that of availability.
    called(bob.emp_number, "lastcalled = '2026-03-10 09:05', available = 0, failed = 0");
    called(dee.emp_number, "lastcalled = '2026-03-10 09:10', available = 1, failed = 0, availability = '2026-03-16'");
    // Without lastcalled the row is not a call, so neither the reason nor available = 0 touches
    // Eve's status.
    called(eve.emp_number, "failreason = 'Declined', available = 0");
    // A second row for Dee, with no value given for failed. It adds no note and leaves her AVL, so
    // four called rows give three notes.
    product.execute("INSERT INTO callservice (id, ssn, lastcalled, available, failreason) "
                    "VALUES (9, '444444444', '2026-03-10', 0, 'caller DECLINED')");

    const RetrieveOutcome outcome = retrieve();
    EXPECT_FALSE(outcome.jobMode);
    // The store drops the notes' trailing blanks, as it does of every text.
    EXPECT_THAT(notes(), UnorderedElementsAre("111111111 03/10/2026 15:04:05 TES [Call Service Left Message]",
                                              "222222222 03/11/2026 15:04:05 TES [Call Service Inactive]",
                                              "444444444 03/16/2026 15:04:05 TES [Call Service Available]"));
    EXPECT_EQ(statusOf(ann), "AVL");
    EXPECT_EQ(statusOf(bob), "INA");
    EXPECT_EQ(statusOf(dee), "AVL");
    EXPECT_EQ(statusOf(eve), "AVL");
    EXPECT_THAT(assignmentStatuses(), ElementsAre("AVL", "PEN", "AVL", "CON")) << "employee mode leaves them be";

    // The results stay until cleared, so a second retrieve notes them again.
    retrieve();
    EXPECT_EQ(notes().size(), 6U);
    Progress silent;
    clearCallService(connectCallService(db), silent);
    for (const char* table : callServiceTables)
        EXPECT_THAT(product.lines(std::string("SELECT * FROM ") + table), IsEmpty()) << table;
    // With neither results nor a job left, a retrieve is no error and simply writes nothing.
    EXPECT_EQ(retrieve().notes, 0U);
}

TEST_F(CallServiceTest, RetrievingInJobModeSetsTheAssignmentOfTheJob)
{
    // Dee needs an AVL assignment on the job to be part of the send. It is taken away again before
    // the retrieve.
    const Premploy dee = addEmployee("444444444", "DAVIS, DEE");
    addAssignment(dee, order, [](Prassign& a) { a.emp_status = "AVL"; });
    send(CallMode::Assignments, {"AVL"}, order.jobno);
    // The reason is shorter than in the test above and in other capitals, and still means a
    // message was left. The day of qtime, 03/09, becomes that of the note.
    called(ann.emp_number, "lastcalled = '2026-03-10', failreason = 'Successful Call/Message ', qtime = '2026-03-09'");
    // failed = 1 rejects Bob on the job and turns his own status from INT to AVL. In employee
    // mode, with both flags at 0, he became INA.
    called(bob.emp_number, "lastcalled = '2026-03-10', available = 0, failed = 1");
    called(dee.emp_number, "lastcalled = '2026-03-10', available = 1, failed = 0");
    // DEE's assignment goes meanwhile: her result changes nothing.
    db.from(prassign).where(&Prassign::emp_number, dee.emp_number).remove();
    // Cy was not part of the send, whose only status was AVL. A row in the product is enough for
    // the retrieve to find the assignment on the job.
    product.execute("INSERT INTO callservice (id, ssn, lastcalled, available, failed) "
                    "VALUES (9, '333333333', '2026-03-10', 1, 0)");

    const RetrieveOutcome outcome = retrieve();
    EXPECT_TRUE(outcome.jobMode);
    // retrieve() is not told the job. The number comes back from what the send left in the
    // product.
    EXPECT_EQ(outcome.jobno, "10001-0001");
    // ANN's first assignment on the job only; BOB rejected on the job and available again; CY interested.
    EXPECT_THAT(assignmentStatuses(), ElementsAre("LPM", "PEN", "REJ", "PEN"));
    EXPECT_EQ(statusOf(bob), "AVL");
    EXPECT_EQ(statusOf(ann), "AVL");
    // Interest moves the assignment from CON to PEN, but the employee's own status stays as it
    // was.
    EXPECT_EQ(statusOf(cy), "CON");
    EXPECT_THAT(notes(),
                UnorderedElementsAre("111111111 03/09/2026 15:04:05 TES [Call Service Left Message 10001-0001]",
                                     "222222222 03/11/2026 15:04:05 TES [Call Service Rejected 10001-0001]",
                                     "333333333 03/11/2026 15:04:05 TES [Call Service Interested10001-0001]"));
}

TEST_F(CallServiceTest, AFailedRetrieveChangesNothingInEitherDatabase)
{
    send(CallMode::Employees, {"AVL", "INT"});
    called(ann.emp_number, "lastcalled = '2026-03-10', available = 0");
    called(bob.emp_number, "lastcalled = '2026-03-10', available = 1, failed = 0");
    const auto productBefore = product.lines("SELECT * FROM callservice ORDER BY rowid");
    // Each result leads to more than one write, a note and a status. If a later one fails, the
    // earlier ones must not remain.
    failAtEveryWrite(db, [&] { retrieve(); });
    EXPECT_EQ(product.lines("SELECT * FROM callservice ORDER BY rowid"), productBefore);

    // A row that another workstation holds refuses the whole retrieve.
    const Database other = db.connect();
    // A second connection plays the other workstation. held has to stay in scope while retrieve()
    // runs, since the lock is tied to it.
    const Lock held = other.lockRow(premploy, ann.rowId);
    // Notes may be there already from the runs above, so the count is compared with this one and
    // not with zero.
    const std::size_t before = notes().size();
    try {
        retrieve();
        // ADD_FAILURE() does not end the test, so the count of notes is still checked afterwards.
        ADD_FAILURE() << "retrieved over a locked row";
    } catch (const CallServiceError& failure) {
        EXPECT_EQ(failure.title(), "Talvs Error");
        // The text is compared only up to the line number, which shifts whenever the code around
        // it changes.
        EXPECT_THAT(failure.what(), StartsWith("Error Number:0-Method Name:savestatus-Line Number:"));
    }
    // Only Ann's row is locked, yet Bob's result must not be noted either.
    EXPECT_EQ(notes().size(), before);
}

TEST_F(CallServiceTest, ABusyProductIsAwaitedAndThenNamedWithTheDriversNumber)
{
    // Connected before the product is held, so that the wait falls on the send. The second half
    // uses the same connection with a shorter patience.
    odbc::Connection connection = connectCallService(db);
    Progress silent;
    product.hold();
    // The product is let go after 600 ms, and the send on the main thread has to wait that long
    // instead of giving up.
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        product.release();
    });
    sendToCallService(db, connection, {CallMode::Employees, {"AVL"}}, silent);
    // The thread works on product by reference, so it has to be finished before the test goes on.
    later.join();
    EXPECT_THAT(product.lines("SELECT ssn FROM callservice"), ElementsAre("111111111"));

    // Now the wait is 300 ms and nobody releases the product, so the send must give up. The
    // message carries the driver's number 5, whereas the locked employee row above gave 0.
    connection.awaitBusy(std::chrono::milliseconds(300));
    product.hold();
    EXPECT_THAT(
        [&] {
            sendToCallService(db, connection, {CallMode::Employees, {"AVL"}}, silent);
        },
        ThrowsMessage<CallServiceError>(
            AllOf(StartsWith("Error Number:5-Method Name:callservicejob-Line Number:"), HasSubstr("locked"))));
    product.release();
}

TEST_F(CallServiceTest, AConnectionThatCannotBeMadeIsAProblemWithTheInstallation)
{
    db.set(maker::callServiceConnection, "DSN=No Such Source;");
    try {
        connectCallService(db);
        FAIL() << "connected";
    } catch (const CallServiceError& failure) {
        // The exception type is the same as for a failed exchange. The title and the first line of
        // the text tell the user that the installation is at fault.
        EXPECT_EQ(failure.title(), "Call Service Not Found");
        EXPECT_THAT(failure.what(), StartsWith("Problem with Callservice Installation\nError Number:"));
        EXPECT_THAT(failure.what(), HasSubstr("Method Name:"));
    }
    db.set(maker::callServiceConnection, "");
    // This case is a Refusal and not a CallServiceError, and its text has to name the setting that
    // needs attention.
    EXPECT_THAT([&] { connectCallService(db); }, ThrowsMessage<Refusal>(HasSubstr("call-service-connection")));
}

} // namespace
} // namespace talvs::outside
