#include "data/contacts.h"
#include "data/skill_screens.h"
#include "employees/forms/screens.h"
#include "platform/core/files.h"
#include "shell/screens/employees.h"
#include "support/office.h"

#include <QClipboard>

namespace talvs::employees {
namespace {

using testing::ElementsAre;

class EmployeeContactLog : public OfficeTest {
protected:
    // This body runs after the rows below are added, and before a test opens a screen. The time
    // 14, 5, 9 is what a new comment must show as 14:05:09.
    EmployeeContactLog() : OfficeTest(registerScreens) { station.clock.set(DateTime(today, 14, 5, 9)); }

    void openLog()
    {
        open(screens::employee, {ann.emp_number});
        ui.click("CONT");
    }
    // Stores the time text exactly as given, so a test can mix "9:30" with "10:15:00". The
    // initials BOB differ from the TES that the screen stamps, and a default Date stands for no
    // callback.
    Prcontac addContact(Date day, const char* time, std::string notes, Date callback = {})
    {
        return add(prcontac, {.emp_number = ann.emp_number,
                              .con_date = day,
                              .con_time = time,
                              .intials = "BOB",
                              .notes = std::move(notes),
                              .callback = callback});
    }
    // Keys go to whatever has the focus, so the caller must already be in the box or the cell
    // editor. Selecting all first makes the paste replace the old text.
    void paste(const std::string& text)
    {
        QApplication::clipboard()->setText(toQt(text));
        ui.keys("{Ctrl+A}{Ctrl+V}");
    }

    // The address, the three phones and the email are filled in because the appointment's text is
    // compared line by line.
    Premploy ann = addEmployee("300000003", "ADAMS, ANN M.", [](Premploy& e) {
        e.emp_addr = "4 ELM ST";
        e.emp_city = "ERIE";
        e.emp_state = "PA";
        e.emp_zip = "16501";
        e.emp_phone = "(814)555-0101";
        e.phone2 = "(814)555-0102";
        e.emp_aphone = "(814)555-0103";
        e.email = "ann@example.com";
    });
    // Has no matching employee. It shows that the log keeps to one number, and lets a contact be
    // opened without a master record. Being stored first, it also comes first in the valuesOf
    // lists.
    Prcontac anothers = add(prcontac, {.emp_number = "100000001", .con_date = today, .notes = "Not hers"});
};

TEST_F(EmployeeContactLog, CommentsAreStampedAndDeleted)
{
    add(jskill, {.wskill = "A", .title = "FORKLIFT DRIVERS"});
    openLog();
    ui.keys("{Ctrl+PgDown}");
    // The table already holds a row, but not hers, so the message depends on her own contacts.
    EXPECT_EQ(ui.answer(), "This EMPLOYEE has NOT been CONTACTED!");

    ui.click("Add Comment");
    ui.keys("Left a message{Tab}");
    // Each choice logs a row of its own and leaves the typed note alone, so one note and two
    // choices give three rows.
    ui.choose("Availability", "CLERICAL");
    ui.choose("Availability", "FORKLIFT DRIVERS");
    EXPECT_EQ(ui.focused(), "Comment");
    EXPECT_THAT(ui.grid().row(0), ElementsAre("03/11/2026", "14:05:09", "Left a message", "TES", ""));
    EXPECT_THAT(ui.grid().column("Notes"),
                ElementsAre("Left a message", "Available for Clerical work.", "Available for Forklift Drivers work."));

    // The row added last is the current one. Cancel must keep it and OK must erase just that one,
    // so two rounds take away a single row.
    ui.click("Delete Comment");
    ui.answer("Cancel");
    ui.click("Delete Comment");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to erase this record?");
    EXPECT_THAT(valuesOf(prcontac, &Prcontac::notes),
                ElementsAre("Not hers", "Left a message", "Available for Clerical work."));
}

TEST_F(EmployeeContactLog, AnArrowKeyOnOpeningLogsNothing)
{
    addContact(today - 1, "09:00:00", "Earlier");
    addContact(today, "09:00:00", "Latest");
    openLog();
    // The log opens on "Latest", the last row. Down has nowhere to go and must not start a third
    // row, and Up then reaches "Earlier".
    ui.keys("{Down}{Up}");
    EXPECT_EQ(ui.grid().count(), 2);
    EXPECT_EQ(ui.text("Comment"), "Earlier");
}

TEST_F(EmployeeContactLog, OpensOnTheLatestAndHeadingsSortOnlyHerRows)
{
    // Stored out of order on purpose. The expected order puts 10:15:00 before 9:30 on the same
    // day, as text does, because "1" comes before "9".
    addContact({2025, 10, 10}, "9:30", "third");
    addContact({2025, 10, 10}, "10:15:00", "second", {2026, 4, 1});
    addContact({2025, 9, 5}, "16:00:00", "first", {2026, 3, 20});
    openLog();
    EXPECT_THAT(ui.grid().column("Notes"), ElementsAre("first", "second", "third"));
    EXPECT_EQ(ui.text("Comment"), "third");

    // A row without a callback sorts first, then 20 March, then 1 April. The last row of the new
    // order becomes current.
    ui.grid().clickHeader("Callback");
    EXPECT_THAT(ui.grid().column("Notes"), ElementsAre("third", "first", "second"));
    EXPECT_EQ(ui.text("Comment"), "second");
    // This heading does not sort: by text the notes would read first, second, third, but the
    // callback order stays.
    ui.grid().clickHeader("Notes");
    EXPECT_THAT(ui.grid().column("Notes"), ElementsAre("third", "first", "second"));

    // Stamps the current row, "second", with the user's initials. The next click dates grid row 0,
    // "third". In stored order these are indexes 2 and 1, after the other employee's row.
    ui.rightClick("Initial");
    ui.grid().rightClick(0, "Callback");
    ui.close();
    EXPECT_THAT(valuesOf(prcontac, &Prcontac::intials), ElementsAre("", "BOB", "TES", "BOB"));
    EXPECT_EQ(valuesOf(prcontac, &Prcontac::callback)[1], today);
}

TEST_F(EmployeeContactLog, OnlyANoteChangedInTheCellIsCut)
{
    const Prcontac contact = addContact(today, "08:00:00", "");
    openLog();
    ui.rightClick("Comment");
    EXPECT_EQ(ui.title(), "Notes -- Maximum 7000 characters!");
    // The large editor stores all 7200 characters despite its title. Entering and leaving the cell
    // without typing must not shorten them either.
    paste(std::string(7200, 'a'));
    ui.click("Close");
    ui.grid().click(0, "Notes");
    ui.keys("{F2}{Tab}");
    EXPECT_EQ(stored(prcontac, contact).notes.size(), 7200U);

    ui.grid().click(0, "Notes");
    ui.keys("{F2}");
    // One character over the limit, and a real change, so leaving the cell warns and stores 7000.
    paste(std::string(7001, 'b'));
    ui.keys("{Tab}");
    EXPECT_EQ(ui.answer(), "Length has exceeded 7000 characters, Truncating");
    EXPECT_EQ(stored(prcontac, contact).notes, std::string(7000, 'b'));
}

TEST_F(EmployeeContactLog, ADocumentIsKeptByItsBareNameInTheDocumentsFolder)
{
    addContact(today - 9, "09:12:40", "Called about the warehouse opening; will think it over.", today + 2);
    const Prcontac contact = addContact(today, "08:00:00", "Sent the offer");
    writeFile(station.documentsFolder / "OLD.DOC", "kept");
    openLog();
    ui.click("View");
    EXPECT_EQ(ui.answer(), "Type a name for the document into the File box first.");

    // Folders are dropped and the ending becomes .doc, so "Offer Letter.pdf" is stored as "Offer
    // Letter.doc" on the latest contact.
    ui.type("File", "C:\\A folder whose name is rather long\\..\\Offer Letter.pdf");
    EXPECT_EQ(stored(prcontac, contact).prdocname, "Offer Letter.doc");
    ui.picture("econlog");
    ui.click("View");
    // Finds OLD.DOC whatever the case typed, and opens it under the name it has on disk.
    ui.type("File", "old");
    ui.click("View");
    EXPECT_THAT(desktop.opened(), ElementsAre((station.documentsFolder / "Offer Letter.doc").string(),
                                              (station.documentsFolder / "OLD.DOC").string()));
    // Makes the older row current, so that the wash read next belongs to a row that is not
    // selected: the one with the document.
    ui.grid().click(0);
    EXPECT_EQ(ui.grid().wash(1, "Notes"), "Alert");
}

TEST_F(EmployeeContactLog, AnAppointmentIsProposedForTheCallbackAndCanBeAmended)
{
    addContact(today, "08:00:00", "Call back", {2026, 4, 1});
    openLog();
    ui.rightClick("Add Comment");
    // The day is the callback's, not that of the contact, which was logged today.
    EXPECT_EQ(ui.text("START"), "04/01/2026 08:00");
    ui.picture("outlook_appt");
    ui.click("Create Appt");

    // April has 30 days, so this is refused and no appointment is made. The form stays open for
    // the correction.
    ui.type("START", "04/31/2026 08:00");
    ui.click("Create Appt");
    EXPECT_EQ(ui.answer(), "Unable to create the appointment!");
    // The run of blanks shrinks to one, and 2:30 pm must arrive as 14:30.
    ui.type("START", "04/02/2026    2:30 pm");
    EXPECT_EQ(ui.text("START"), "04/02/2026 2:30 pm");
    ui.tick("Reminder", false);
    ui.click("Create Appt");

    const std::vector<Appointment> made = desktop.appointments();
    ASSERT_EQ(made.size(), 2U);
    // FieldsAre matches by position, so these values must follow the order in which Appointment
    // declares its fields.
    EXPECT_THAT(made[0], testing::FieldsAre(DateTime({2026, 4, 1}, 8), 60, "Call back", "HERE",
                                            testing::StartsWith("ADAMS, ANN M.\n4 ELM ST\nERIE, PA    16501\n"
                                                                "(814)555-0101 ph\n(814)555-0102 ph2\n"
                                                                "(814)555-0103 alt#\nann@example.com"),
                                            "EMPLOYEE", 30));
    EXPECT_EQ(made[1].start, DateTime({2026, 4, 2}, 14, 30));
    EXPECT_EQ(made[1].reminderMinutes, std::nullopt);
}

TEST_F(EmployeeContactLog, NoAppointmentWithoutAMasterRecord)
{
    // Opened directly, with the name handed in, because there is no employee record to start from.
    // The title afterwards shows that no appointment form opened.
    open(screens::econlog, {"100000001", "GONE"});
    ui.rightClick("Add Comment");
    EXPECT_EQ(ui.answer(), "Master Record Not Found!");
    EXPECT_EQ(ui.title(), "GONE");
}

} // namespace
} // namespace talvs::employees
