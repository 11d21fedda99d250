/*
 * Hands web addresses, documents, mail drafts, appointments and tables to the desktop functions
 * and checks them from two sides. The fake desktop tells what reached a program, and for written
 * files a Python script, which shares no code with the writers, prints what it finds in them.
 * Tests that expect a refusal also look at the fake's lists afterwards, so that a call which
 * reports failure but still opens something is caught. Each test gets a fresh desktop and folder.
 */
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/desktop/dbf.h"
#include "platform/desktop/system.h"
#include "support/fake_desktop.h"
#include "support/temp_folder.h"

#include <QProcess>

#include <gmock/gmock.h>

namespace talvs {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// The lines that read_back.py prints for the file.
std::vector<std::string> readBack(const fs::path& file)
{
    // The expectations here do not stop the caller: if the script hangs past Qt's default wait of
    // thirty seconds, or prints to its error stream, the test is marked failed and still goes on
    // with whatever lines came out.
    QProcess python;
    python.start("python3", {READ_BACK_SCRIPT, file.c_str()});
    EXPECT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.readAllStandardError().toStdString(), "");
    return split(python.readAllStandardOutput().toStdString(), '\n');
}

class Desktop : public Test {
protected:
    FakeDesktop desktop;
    TempFolder folder;
};

TEST_F(Desktop, OpensOnlyWebAddresses)
{
    // Blanks around an address are trimmed, a missing scheme becomes http, and a blank inside
    // becomes %20. The third address is the awkward one: its host and port look like a scheme
    // followed by a colon.
    for (const char* address : {" www.example.com ", "HTTPS://example.com/a b?c=d", "example.com:8080/x"})
        EXPECT_TRUE(openAddress(address)) << address;
    // The list of opened addresses below holds just the three good ones, which proves that none of
    // these reached the desktop before false was returned.
    for (const char* address : {"", " ", "file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "ftp://example.com",
                                "mailto:ann@example.com", "C:\\evil.exe", "\\\\server\\evil.exe", "--help x"})
        EXPECT_FALSE(openAddress(address)) << address;
    EXPECT_THAT(desktop.opened(),
                ElementsAre("http://www.example.com", "https://example.com/a%20b?c=d", "http://example.com:8080/x"));
}

TEST_F(Desktop, CreatesADocumentOnlyWhenThereIsNone)
{
    const fs::path file = folder / "Documents" / "Smith.doc";
    // Opening alone never creates: the file is missing, so this gives false and leaves the
    // creating to the next call.
    EXPECT_FALSE(openDocument(file));
    EXPECT_TRUE(openOrCreateDocument(file));
    const std::vector<std::string> blank = readBack(file);
    EXPECT_THAT(blank, AllOf(Contains("\\rtf1"), Contains("\\ansi"), Contains("  \\fonttbl")));
    // The script starts a control word with a backslash and indents what lies in a group by two
    // blanks, so a line of plain text would match neither and fail.
    EXPECT_THAT(blank, Each(AnyOf(StartsWith("\\"), StartsWith("  ")))) << "the body, outside the groups, has no text";

    writeFile(file, "the user's work");
    // The name differs from the existing file in case alone. It has to find Smith.doc and pass on
    // that spelling, or a blank SMITH.DOC would appear beside the user's work.
    EXPECT_TRUE(openOrCreateDocument(folder / "Documents" / "SMITH.DOC"));
    EXPECT_EQ(readFile(file), "the user's work");
    EXPECT_THAT(desktop.opened(), ElementsAre(file, file));
}

TEST_F(Desktop, WritesADraftThatAnotherParserReads)
{
    // The length is given because the first byte is zero and would otherwise end the string. The
    // bytes come back below as 000aff, so neither the zero nor the line feed was altered.
    writeFile(folder / "Résumé.pdf", std::string("\0\n\xFF", 3));
    // Of the three recipients the blank one is dropped, and the blank within the number is taken
    // out, which leaves two. The lone carriage return in the body comes back as a line break.
    const MailDraft draft{.to = {"ann@example.com", " ", "555 1234@text.example.com"},
                          .bcc = {"bob@example.com"},
                          .subject = "Muñoz",
                          .body = "<p>Señor\rX</p>",
                          .html = true,
                          .attachments = {folder / "Résumé.pdf"}};
    ASSERT_TRUE(openMailDraft(draft));
    EXPECT_THAT(readBack(desktop.opened().at(0)),
                ElementsAre("Bcc: bob@example.com", "Subject: Muñoz", "To: ann@example.com, 5551234@text.example.com",
                            "X-Unsent: 1", "text/html: ['<p>Señor', 'X</p>']", "Résumé.pdf application/pdf 000aff"));
    EXPECT_THAT(desktop.mails(), ElementsAre(FieldsAre(SizeIs(2), draft.bcc, "Muñoz", "<p>Señor\nX</p>", true,
                                                       ElementsAre("Résumé.pdf"))));
}

TEST_F(Desktop, NothingTypedBecomesAHeaderOrAnotherRecipient)
{
    // The line break in the subject is folded into one blank, so the text after it stays part of
    // the Subject line and no Bcc header arises.
    ASSERT_TRUE(openMailDraft({.subject = "../Hi\r\nBcc: spy@example.com", .body = "Cc: spy@example.com"}));
    EXPECT_THAT(readBack(desktop.opened().at(0)), ElementsAre("Subject: ../Hi Bcc: spy@example.com", "X-Unsent: 1",
                                                              "text/plain: ['Cc: spy@example.com']"));
    EXPECT_EQ(fs::path(desktop.opened()[0]).parent_path(), applicationFolder() / "Outbox");

    // A line break, a comma and a blank could each start another header or recipient. Such an
    // address is refused with an exception, not cleaned up.
    for (const char* address : {"a@example.com\r\nCc spy", "a@example.com, spy", "a@example.com b@example.com"})
        EXPECT_THROW((void)openMailDraft({.to = {address}}), Refusal) << address;
    EXPECT_THROW((void)openMailDraft({.attachments = {folder / "gone.pdf"}}), FileError);
    EXPECT_THAT(desktop.opened(), SizeIs(1));
}

TEST_F(Desktop, WritesAnAppointmentThatAnotherParserReads)
{
    // The letter takes two bytes in UTF-8, so the line has 180, well over the 75 that an iCalendar
    // line may have. It must be folded without cutting a letter in two.
    const std::string longLine = replaced(std::string(90, 'n'), "n", "ñ");
    // The appointment crosses midnight: 23:50 plus 15 minutes ends at 00:05 on the 12th.
    Appointment appointment{.start = DateTime(Date(2026, 3, 11), 23, 50),
                            .durationMinutes = 15,
                            .subject = "Clerk; Follow Up\r\nEND:VEVENT",
                            .location = "HERE",
                            .body = "Troy, NY\r" + longLine,
                            .category = "Client",
                            .reminderMinutes = 30};
    ASSERT_TRUE(openAppointment(appointment));
    EXPECT_THAT(readBack(desktop.opened().at(0)),
                ElementsAre("BEGIN:VCALENDAR", "VERSION:2.0", StartsWith("PRODID:"), "BEGIN:VEVENT", StartsWith("UID:"),
                            StartsWith("DTSTAMP:"), "DTSTART:20260311T235000", "DTEND:20260312T000500",
                            "SUMMARY:Clerk; Follow Up END:VEVENT", "LOCATION:HERE",
                            "DESCRIPTION:Troy, NY<LF>" + longLine, "CATEGORIES:Client", "BEGIN:VALARM",
                            "ACTION:DISPLAY", "DESCRIPTION:Reminder", "TRIGGER:-PT30M", "END:VALARM", "END:VEVENT",
                            "END:VCALENDAR"));

    appointment.reminderMinutes.reset();
    ASSERT_TRUE(openAppointment(appointment));
    EXPECT_FALSE(openAppointment({.subject = "No start"}));
    EXPECT_THAT(desktop.appointments(), ElementsAre(FieldsAre(appointment.start, 15, _, "HERE", _, "Client", 30),
                                                    Field(&Appointment::reminderMinutes, std::nullopt)));
}

TEST_F(Desktop, ClearsOutDraftsOfEarlierWeeks)
{
    // The operands run from left to right, so opened()[0] is the first draft. It alone is dated
    // back eight days, and opening the third draft is what removes it.
    ASSERT_TRUE(openMailDraft({}) && openMailDraft({}));
    fs::last_write_time(desktop.opened()[0], fs::file_time_type::clock::now() - std::chrono::days(8));
    ASSERT_TRUE(openMailDraft({}));
    EXPECT_FALSE(fs::exists(desktop.opened()[0]));
    EXPECT_TRUE(fs::exists(desktop.opened()[1]));
}

TEST_F(Desktop, SaysWhenNoProgramTookTheThing)
{
    desktop.removePrograms();
    EXPECT_FALSE(openAddress("example.com"));
    EXPECT_FALSE(openOrCreateDocument(folder / "a.doc"));
    EXPECT_FALSE(openMailDraft({}));
    EXPECT_FALSE(openAppointment({.start = DateTime(Date(2026, 3, 11))}));
}

TEST_F(Desktop, BelievesTheExitCodeOfTheSystemsOpener)
{
    // The fake is bypassed here, so the search path is narrowed to the still empty folder to keep
    // the real opener out of reach. It must be restored at the end, since readBack() finds python3
    // through it.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().c_str());
    EXPECT_FALSE(openWithSystem("http://example.com"));
    for (const auto& [program, succeeds] : {std::pair("/bin/false", false), std::pair("/bin/true", true)}) {
        // A link cannot be created over an existing one, so the previous turn's has to go first.
        // On the first turn there is nothing to remove, which is no error.
        fs::remove(folder / "xdg-open");
        fs::create_symlink(program, folder / "xdg-open");
        EXPECT_EQ(openWithSystem("http://example.com"), succeeds);
    }
    qputenv("PATH", path);
}

TEST_F(Desktop, WritesATableFileThatAnotherParserReads)
{
    using enum Value::Type;
    // The enumerators brought in above include Date, which hides the class of that name in this
    // function; hence the values below are written talvs::Date.
    const std::vector<DbfColumn> columns = {{"name", Text, 6}, {"rate", Number, 6, 2}, {"ok", Flag}, {"hired", Date}};
    const fs::path file = folder / "App 1.5.dbf";
    // Half a cent rounds away from zero, so -1.005 is stored as -1.01. The name is padded to six
    // places with its accented letter counted as one, and an empty date becomes eight blanks.
    writeDbf(file, columns, {{"Muñoz", -1.005_d, true, talvs::Date(2026, 7, 4)}, {"", 0, false, talvs::Date()}});
    EXPECT_THAT(
        [&] {
            // With its two decimals 1000 needs seven places, 1000.00, and the column has six. The
            // reading below still finds the first table, so the refused write left the file alone.
            writeDbf(file, columns, {{"", 1000, false, talvs::Date()}});
        },
        ThrowsMessage<Refusal>(HasSubstr("\"1000\" is too wide for the column rate")));
    EXPECT_THAT(readBack(file), ElementsAre("NAME C 6 0", "RATE N 6 2", "OK L 1 0", "HIRED D 8 0",
                                            "Muñoz | -1.01|T|20260704", "      |  0.00|F|        "));
}

TEST(System, DescribesTheMachine)
{
    EXPECT_THAT(systemFacts(), FieldsAre(HasSubstr("linux"), Not(""), Gt(0U), Gt(0), Gt(0)));
}

} // namespace
} // namespace talvs
