/*
 * Checks how a declared record layout turns a struct into one line of fixed positions, and what it
 * refuses. One 60-character layout and one sample payment serve most tests, which copy the sample,
 * change a member and compare the written bytes by position. Separate small layouts, each with one
 * deliberate flaw, exercise the check of the declarations themselves. The last tests join the
 * writer to writeFile, to show that a value that does not fit or a failed write leaves what was on
 * disk as it was.
 */
#include "platform/core/files.h"
#include "platform/core/fixed_width.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace talvs {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Payment {
    std::string name;
    std::string code;
    std::int64_t count = 0;
    Decimal amount;
    Decimal change;
    Date paid;
};

// Positions count from 1, and each field gives its start and width, so the next start is their
// sum: 23 + 9 = 32. The fields must run on without gap or overlap to 60. The signed count is read
// through a getter that negates, so one count of 42 is written both as 00042 and as -00042.
const FixedRecord<Payment> payment{
    "Test payment",
    60,
    field::constant(1, "P", "record type"),
    field::text(2, 12, "payee", &Payment::name).cut(),
    field::text(14, 4, "code", &Payment::code).alignRight(),
    field::digits(18, 5, "count", &Payment::count),
    field::cents(23, 9, "amount", &Payment::amount),
    field::cents(32, 9, "change", &Payment::change).withPoint().withSign().padWith(' '),
    field::date(41, 8, "yyyyMMdd", "date paid", &Payment::paid),
    field::filler(49, 3, "reserved"),
    field::digits(52, 6, "signed count", [](const Payment& p) { return -p.count; }).withSign(),
    field::constant(58, 3, "END", "end mark"),
};

const Payment renee{"Renée Müller-Øst", "AB", 42, 1234.5_d, -12.5_d, Date(2026, 3, 13)};

/// Each field as the bytes at its positions, read with none of the writer's code.
std::vector<std::string> fieldsOf(const std::string& record, const std::vector<std::pair<int, int>>& positions)
{
    std::vector<std::string> fields;
    // Both ends are included and count from 1, so {2, 13} becomes substr(1, 12).
    for (const auto& [from, to] : positions)
        fields.push_back(record.substr(from - 1, to - from + 1));
    return fields;
}

TEST(FixedWidth, PadsZeroFillsAndFoldsToSingleBytes)
{
    // The name is folded and then cut to 12 places. 1234.5 becomes 123450 cents, zero-filled to
    // nine digits, while -12.5 keeps its point and sign and is padded with blanks.
    const std::string record = payment.write(renee, "Renée");
    ASSERT_EQ(record.size(), 60U);
    EXPECT_THAT(
        fieldsOf(record,
                 {{1, 1}, {2, 13}, {14, 17}, {18, 22}, {23, 31}, {32, 40}, {41, 48}, {49, 51}, {52, 57}, {58, 60}}),
        ElementsAre("P", "Renee Muller", "  AB", "00042", "000123450", "   -12.50", "20260313", "   ", "-00042",
                    "END"));
}

TEST(FixedWidth, WritesBlankForAnEmptyDateAndZeroForNothing)
{
    // A count of zero stays unsigned in the signed field, and an empty date fills its eight places
    // with blanks.
    const std::string record = payment.write({}, "nobody");
    EXPECT_THAT(fieldsOf(record, {{2, 13}, {18, 22}, {23, 31}, {32, 40}, {41, 48}, {52, 57}}),
                ElementsAre(std::string(12, ' '), "00000", "000000000", "     0.00", std::string(8, ' '), "000000"));
}

TEST(FixedWidth, RefusesANegativeWhereTheFormatHasNoSign)
{
    Payment refund = renee;
    refund.amount = -0.01_d;
    EXPECT_THAT(
        [&] { payment.write(refund, "check 1001"); },
        ThrowsMessage<Misfit>(AllOf(HasSubstr("Test payment"), HasSubstr("check 1001"), HasSubstr("23-31, amount"),
                                    HasSubstr("-0.01"), HasSubstr("no sign"), HasSubstr("No file has been written"))));
    // Starting again from the sample clears the negative amount, so the count is the only misfit.
    // Negated, -1 is 1 in the signed field and fits there.
    refund = renee;
    refund.count = -1;
    EXPECT_THAT([&] { payment.write(refund, "check 1002"); },
                ThrowsMessage<Misfit>(AllOf(HasSubstr("check 1002"), HasSubstr("18-22, count"))));
}

TEST(FixedWidth, RefusesAValueTooWideUnlessItsTextMayBeCut)
{
    // Each value is one character too wide: 10,000,000 is 1,000,000,000 cents, ten digits for nine
    // places, and -100,000 is written -100000.00, ten characters for nine. The code is refused
    // rather than shortened because, unlike the payee, it is not declared with cut().
    const std::vector<std::function<void(Payment&)>> tooWide{
        [](Payment& p) { p.code = "ABCDE"; }, [](Payment& p) { p.count = 100'000; },
        [](Payment& p) { p.amount = 10'000'000; }, [](Payment& p) { p.change = -100'000; }};
    const std::vector<std::string> fields{"14-17, code", "18-22, count", "23-31, amount", "32-40, change"};
    for (std::size_t i = 0; i < tooWide.size(); ++i) {
        Payment wide = renee;
        tooWide[i](wide);
        EXPECT_THAT(
            [&] { payment.write(wide, "employee 000000001"); },
            ThrowsMessage<Misfit>(AllOf(HasSubstr("Test payment for employee 000000001"), HasSubstr(fields[i]))));
    }
    // The widest that fits, and a payee cut to its twelve places.
    Payment widest = renee;
    widest.name = std::string(30, 'x');
    // This also fills the signed field exactly, as -99999 takes all six places.
    widest.count = 99'999;
    widest.amount = 9'999'999.99_d;
    widest.change = -99'999.99_d;
    const std::string record = payment.write(widest, "");
    EXPECT_THAT(fieldsOf(record, {{2, 13}, {18, 22}, {23, 31}, {32, 40}}),
                ElementsAre(std::string(12, 'x'), "99999", "999999999", "-99999.99"));
}

TEST(FixedWidth, AnyCharacterTakesOneByte)
{
    Payment payee = renee;
    payee.name = "Zoë 日本 ñ\t!";
    // The two ideographs and the tab turn into one blank each, so ten characters give ten bytes
    // and two blanks of padding. substr(1, 12) steps over the leading P.
    EXPECT_EQ(payment.write(payee, "").substr(1, 12), "Zoe    n !  ");
}

TEST(FixedWidth, TheWalkFindsEveryDeclarationThatDoesNotCoverItsRecord)
{
    const auto getter = [](const Payment& p) { return p.name; };
    // A flawed layout can still be constructed; its faults come out only when flaws() is asked.
    // Here 1-4 is followed by 6-10, which leaves 5 open.
    const FixedRecord<Payment> gap{"Gap", 10, field::text(1, 4, "a", getter), field::filler(6, 5, "b")};
    const FixedRecord<Payment> overlap{"Overlap", 10, field::filler(1, 6, "a"), field::filler(6, 5, "b")};
    const FixedRecord<Payment> shortOf{"Short", 10, field::filler(1, 9, "a")};
    const FixedRecord<Payment> past{"Past", 10, field::filler(1, 11, "a")};
    const FixedRecord<Payment> constant{"Constant", 2, field::constant(1, 2, "ABC", "mark")};
    const FixedRecord<Payment> date{"Date", 6, field::date(1, 6, "yyyyMMdd", "day", &Payment::paid)};

    EXPECT_THAT(payment.flaws(), IsEmpty());
    EXPECT_THAT(gap.flaws(), ElementsAre("Gap, 6-10 b: leaves 5 uncovered"));
    EXPECT_THAT(overlap.flaws(), ElementsAre("Overlap, 6-10 b: overlaps the field before it"));
    EXPECT_THAT(shortOf.flaws(), ElementsAre("Short: 10 not covered"));
    EXPECT_THAT(past.flaws(), ElementsAre("Past, 1-11 a: goes past the record's 10 characters"));
    EXPECT_THAT(constant.flaws(), ElementsAre(HasSubstr("cannot hold its constant")));
    EXPECT_THAT(date.flaws(), ElementsAre(HasSubstr("cannot hold a date in the form yyyyMMdd")));

    // The local layouts turn up in all() without being handed to it, in the order they were
    // declared. A flawed layout declared elsewhere in this test program would therefore break this
    // expectation too.
    std::vector<std::string> flawed;
    for (const FixedRecordLayout* record : FixedRecordLayout::all())
        if (!record->flaws().empty())
            flawed.push_back(record->name());
    EXPECT_THAT(flawed, ElementsAre("Gap", "Overlap", "Short", "Past", "Constant", "Date"));
}

TEST(FixedWidth, AMisfitStopsTheWholeFileBeforeAnythingIsWritten)
{
    const TempFolder folder;
    writeFile(folder / "payments.txt", "yesterday's");
    std::vector<Payment> rows(3, renee);
    // Only the third row misfits, so two good lines are already built in memory when the exception
    // comes.
    rows[2].count = 1'000'000;
    const auto text = [&] {
        std::string file;
        for (const Payment& row : rows)
            file += payment.write(row, row.name) + "\r\n";
        return file;
    };
    // text() runs as an argument, before writeFile is entered, so its Misfit leaves the old file
    // untouched.
    EXPECT_THROW(writeFile(folder / "payments.txt", text()), Misfit);
    EXPECT_EQ(readFile(folder / "payments.txt"), "yesterday's");
}

TEST(FixedWidth, AFileThatCannotBeWrittenKeepsTheCallersMessageWithThePathAndReasonBeneath)
{
    const TempFolder folder;
    // Root may write into a read-only folder, so a folder stands where the file should go.
    fs::create_directories(folder / "payments.txt" / "in the way");
    try {
        writeFile(folder / "payments.txt", payment.write(renee, ""));
        FAIL() << "written";
    } catch (const FileError& failure) {
        const std::string message = failure.beneath("Cannot open or create output file");
        // The path ends at the first colon and blank. The reason after it depends on the system,
        // so the next check asks only that it is not empty.
        EXPECT_EQ(message.substr(0, message.find(": ")),
                  "Cannot open or create output file\n" + (folder / "payments.txt").string());
        EXPECT_GT(message.size(), message.find(": ") + 2);
    }
    EXPECT_TRUE(fs::is_directory(folder / "payments.txt" / "in the way"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);

    // writeFile does not create a missing parent folder, and that failure has a known reason, so
    // the whole message can be compared.
    try {
        writeFile(folder / "no such folder" / "payments.txt", "");
        FAIL() << "written";
    } catch (const FileError& failure) {
        EXPECT_EQ(failure.beneath("Not written"),
                  "Not written\n" + (folder / "no such folder/payments.txt").string() + ": " +
                      std::make_error_code(std::errc::no_such_file_or_directory).message());
    }
}

} // namespace
} // namespace talvs
