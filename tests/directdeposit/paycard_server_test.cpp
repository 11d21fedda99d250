/*
 * Tests sending new paycard holders from an employee server reached over ODBC. The fixture fills
 * that server's tables and points the station's data source setting at it; the form then reads the
 * holders, writes PAYCARD.CVS and asks whether to mark them as sent. Writing and marking are
 * separate steps, so the tests compare the file with serverFile and the server's rows with marks
 * after each answer. Marks are read over the fixture's own connection and so show what the form
 * has really committed.
 */
#include "directdeposit/forms/screens.h"
#include "directdeposit/paycard_server.h"
#include "platform/core/files.h"
#include "shell/screens/directdeposit.h"
#include "support/odbc_server.h"
#include "support/office.h"
#include "support/test_database.h"

namespace talvs::directdeposit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The server's employees: two holders to send, one sent already, one whose flag is off, one without paycard facts,
/// and one whose flags are numbers other than 1 and an absent sent flag.
class ServerPaycardTest : public OfficeTest {
protected:
    ServerPaycardTest() : OfficeTest(registerScreens)
    {
        server.execute("CREATE TABLE premploy (record_id integer PRIMARY KEY, fname varchar(30), mname varchar(30), "
                       "lname varchar(30), bankacct varchar(17), emp_addr varchar(40), emp_addr2 varchar(40), "
                       "emp_city varchar(30), emp_state varchar(2), emp_zip varchar(10), email varchar(80), "
                       "emp_phone varchar(13), emp_birth date, emp_number varchar(9), emp_name varchar(40), "
                       "dept integer)");
        // mrecord_id ties a row to premploy.record_id. log1 flags a paycard, log2 says it was sent
        // and date1 when.
        server.execute("CREATE TABLE add_emp_info (mrecord_id integer, log1 integer, log2 integer, date1 date)");
        const auto employee = [&](std::int64_t id, std::vector<odbc::Parameter> values) {
            // The id fills the first of the fourteen placeholders; the list is a copy, so
            // inserting into it is harmless to the caller.
            values.insert(values.begin(), id);
            server.execute("INSERT INTO premploy (record_id, fname, mname, lname, bankacct, emp_addr, emp_addr2, "
                           "emp_city, emp_state, emp_zip, email, emp_phone, emp_birth, emp_number) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           values);
        };
        const odbc::Parameter absent = nullptr;
        // In the file the comma of this address becomes a blank, which leaves two blanks in "12
        // MAIN ST  APT 4", the zip code is cut to 62701, and the absent values become empty
        // fields.
        employee(11, {"JOHN", absent, "SMITH", "4111222233334444", "12 MAIN ST, APT 4", absent, "SPRINGFIELD", "IL",
                      "62701-1234", absent, "(217)555-0101", Date(), "000000001"});
        // The two address lines are joined with a blank after the leading one is dropped, while
        // the quotation marks stay as they are.
        employee(12, {"MARY", "ANN B.", "SMITH, JR", "4111000011112222", " 5 \"OLD\" MILL RD", "UNIT 9", "DECATUR",
                      "IL", "62521", "mary@example.com", "(217)555-0102", Date(1985, 7, 4), "000000002"});
        employee(13, {"SENT", absent, "ALREADY", "1", "", "", "", "", "", "", "", Date(), "000000003"});
        employee(14, {"FLAG", absent, "OFF", "2", "", "", "", "", "", "", "", Date(), "000000004"});
        employee(15, {"NO", absent, "FACTS", "3", "", "", "", "", "", "", "", Date(), "000000005"});
        employee(16, {"PAT", "", "LEE", "4111999900001111", "9 ELM", "", "URBANA", "IL", "61801", "", "",
                      Date(2001, 2, 3), "000000006"});
        // A log1 of 2 counts as set and an absent log2 as not sent, so 11, 12 and 16 are due. 13
        // was sent already, 14 has its flag off and 15 has no row here.
        for (const auto& [id, log1, log2] : {std::tuple<std::int64_t, std::int64_t, odbc::Parameter>{11, 1, 0},
                                             {12, 1, absent},
                                             {13, 1, std::int64_t{1}},
                                             {14, 0, 0},
                                             {16, 2, absent}})
            server.execute("INSERT INTO add_emp_info (mrecord_id, log1, log2, date1) VALUES (?, ?, ?, ?)",
                           {id, log1, log2, id == 13 ? Date(2026, 1, 2) : Date()});
        station.home.set(talvsserver::data_source, std::string(OdbcDatabase::dataSource));
    }

    /// Record id, sent flag and date of each paycard row.
    Texts marks() const
    {
        Texts rows;
        // Absent values show as "-", which keeps a null apart from a stored 0: "12 - -" against
        // "11 0 -".
        for (const odbc::Row& row :
             server.query("SELECT mrecord_id, log2, date1 FROM add_emp_info ORDER BY mrecord_id"))
            rows.push_back(row[0].value_or("-") + " " + row[1].value_or("-") + " " + row[2].value_or("-"));
        return rows;
    }

    void createFile(const char* marking)
    {
        ui.click("Create File");
        answerFile(marking);
    }
    /// The byte count, and yes or no to marking.
    void answerFile(const char* marking)
    {
        EXPECT_EQ(ui.message().title, "File Created");
        ui.answer();
        EXPECT_EQ(ui.answer(marking), "Update Paycard records as being sent? File has been created.");
    }

    std::filesystem::path fileNamed(const std::string& name) const { return station.home.directory() / name; }

    OdbcDatabase database;
    // Declared after the database, so it opens once the database exists and closes before the
    // database goes away.
    odbc::Connection server = database.connect();
    const Texts unmarked{"11 0 -", "12 - -", "13 1 2026-01-02", "14 0 -", "16 - -"};
};

// Written by hand from the file's description, with none of the writer's code.
const std::string serverFile =
    "firstname,initial,lastname,accountnumber,address,city,state,zipcode,email,phone,dob,country,govid,govidtype,"
    "govidissuer,keyfield\r\n"
    "JOHN,,SMITH,4111222233334444,12 MAIN ST  APT 4,SPRINGFIELD,IL,62701,,(217)555-0101,,US,000000001,SSN,USA,11\r\n"
    "MARY,ANN B.,SMITH  JR,4111000011112222,5 \"OLD\" MILL RD UNIT 9,DECATUR,IL,62521,mary@example.com,"
    "(217)555-0102,07/04/1985,US,000000002,SSN,USA,12\r\n"
    "PAT,,LEE,4111999900001111,9 ELM,URBANA,IL,61801,,,02/03/2001,US,000000006,SSN,USA,16\r\n";

TEST_F(ServerPaycardTest, WritesTheHoldersAndMarksExactlyThemOnOk)
{
    open(screens::paycard_cardsend_acct);
    EXPECT_EQ(ui.title(), "Paycards -- Verify Paycard Verification report prior to creating data. ");
    EXPECT_EQ(ui.text("New Paycards"), "PAYCARD.CVS");
    ui.picture("paycard_cardsend_acct");

    // Declining leaves the file written but the holders unmarked, so the next run picks the same
    // three and gives the same bytes.
    createFile("Cancel");
    EXPECT_EQ(readFile(fileNamed("PAYCARD.CVS")), serverFile);
    EXPECT_EQ(marks(), unmarked);

    createFile("OK");
    EXPECT_EQ(readFile(fileNamed("PAYCARD.CVS")), serverFile);
    // Only the three holders in the file get the flag and today's date. 13 keeps its earlier date,
    // which shows that it was not marked again.
    EXPECT_THAT(marks(),
                ElementsAre("11 1 2026-03-11", "12 1 2026-03-11", "13 1 2026-01-02", "14 0 -", "16 1 2026-03-11"));

    // All holders are marked now, so nothing is due.
    ui.click("Create File");
    EXPECT_EQ(ui.answer(), "Zero Paycards have been processed, File not created!");
}

TEST_F(ServerPaycardTest, AFailedMarkMarksNobody)
{
    // The trigger fails the update of 16, the last holder in the file. Marks already made on 11
    // and 12 must be undone with it, so the marking has to be all or nothing.
    server.execute("CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN IF NEW.mrecord_id = 16 THEN RAISE "
                   "EXCEPTION 'held by another workstation'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
    server.execute("CREATE TRIGGER refusing BEFORE UPDATE ON add_emp_info FOR EACH ROW EXECUTE FUNCTION refuse()");
    open(screens::paycard_cardsend_acct);
    createFile("OK");
    const std::string refusal = ui.answer();
    EXPECT_THAT(refusal, StartsWith("No paycard record has been marked as sent, and the file stays as it was "
                                    "written.\n"));
    EXPECT_THAT(refusal, HasSubstr("held by another workstation"));
    EXPECT_EQ(marks(), unmarked);
    // The file was complete before the marking began and survives its failure.
    EXPECT_EQ(readFile(fileNamed("PAYCARD.CVS")), serverFile);
}

TEST_F(ServerPaycardTest, ALogInIsAskedWhenTheDataSourceHasNoneAndIsNotKept)
{
    station.home.set(talvsserver::data_source, std::string(OdbcDatabase::anonymous));
    open(screens::paycard_cardsend_acct);
    ui.click("Create File");
    EXPECT_EQ(ui.title(), std::string("Log In To ") + OdbcDatabase::anonymous);
    ui.type("Log-in name", database.user());
    ui.type("Password", "s3cret-typed");
    ui.click("OK");
    answerFile("OK");
    EXPECT_EQ(readFile(fileNamed("PAYCARD.CVS")), serverFile);
    // The typed password must not show up in the station's settings or in the agency's database.
    EXPECT_THAT(dump(station.home), Not(HasSubstr("s3cret-typed")));
    EXPECT_THAT(dump(db), Not(HasSubstr("s3cret-typed")));
}

TEST_F(ServerPaycardTest, NoConnectionWritesNothing)
{
    writeFile(fileNamed("PAYCARD.CVS"), "an earlier file\r\n");
    // One data source does not exist and the other carries a connection attribute after a
    // semicolon; both end in the same message.
    for (const char* dataSource : {OdbcDatabase::missing, "talvsserver;DRIVER=x"}) {
        station.home.set(talvsserver::data_source, std::string(dataSource));
        open(screens::paycard_cardsend_acct);
        ui.click("Create File");
        EXPECT_THAT(ui.answer(), StartsWith("There was a problem creating the file.")) << dataSource;
        ui.close();
    }
    // The earlier file is untouched, so the connection must succeed before the output file is
    // opened for writing.
    EXPECT_EQ(readFile(fileNamed("PAYCARD.CVS")), "an earlier file\r\n");
    EXPECT_EQ(marks(), unmarked);
}

} // namespace
} // namespace talvs::directdeposit
