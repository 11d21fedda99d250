/*
 * Tests the copy of a data directory into a year folder, from the year proposed to an archive
 * broken off partway. The fixture fills the data directory, and initialize() takes the screens up
 * to the message that follows the year prompt, which the test itself must answer because nothing
 * is copied before that. The test of failures calls archiveInto() directly instead. Results are
 * mostly judged by opening the year folder as a database and comparing its dump with that of db.
 */
#include "platform/core/files.h"
#include "support/all_or_nothing.h"
#include "year_end_fixture.h"
#include "yearend/archive.h"
#include "yearend/forms/year_end_form.h"

namespace talvs::yearend {
namespace {

namespace fs = std::filesystem;

TEST(ArchiveYear, IsTheYearOfTheDay365DaysBefore)
{
    // 2024 has 366 days, so 365 days before its last day is 2024-01-01, still the same year, while
    // from 2024-12-30 the count reaches 2023-12-31. From 2025-12-31 it lands on 2024-12-31.
    const std::pair<Date, const char*> cases[] = {{{2026, 3, 11}, "2025"},
                                                  {{2025, 12, 31}, "2024"},
                                                  {{2024, 12, 31}, "2024"}, // a leap year's last day
                                                  {{2024, 12, 30}, "2023"},
                                                  {{2025, 1, 1}, "2024"}};
    for (const auto& [today, year] : cases)
        EXPECT_EQ(proposedArchiveYear(today), year) << today.text();
    // The first three fail by their length; "20a5" and " 202" have four characters and fail
    // because one of them is no digit.
    for (const char* typed : {"", "202", "20255", "20a5", " 202"})
        EXPECT_FALSE(isArchiveYear(typed)) << typed;
    EXPECT_TRUE(isArchiveYear("0999"));
}

// Holds two checks, a loose file that belongs in the archive, and a hidden file and two folders
// that do not.
class Archive : public YearEndTest {
protected:
    Archive()
    {
        check(person("111111111"), {2025, 12, 26}, 410.25_d);
        check(person("222222222"), {2025, 12, 26}, 99.10_d);
        writeFile(db.directory() / "qtrstuff.mem", "payees");
        writeFile(db.directory() / ".hidden", "hidden");
        makeFolder(db.directory() / "Reports");
        writeFile(db.directory() / "Reports" / "empdele2.toml", "own");
        makeFolder(db.directory() / "2024");
        writeFile(db.directory() / "2024" / "old.txt", "old");
    }

    /// Yearly Initialization, up to the year folder's question.
    void initialize(const std::string& year)
    {
        open(screens::yearend1);
        ui.picture("yearend1");
        ui.click("Yearly Initialization");
        EXPECT_EQ(ui.title(), "Archive Year");
        ui.picture("getyend");
        // The proposal does not depend on the year typed next or on folders made by earlier calls.
        EXPECT_EQ(ui.text("Year"), "2025");
        ui.type("Year", year);
        ui.click("OK");
    }

    fs::path folder() const { return db.directory() / "2025"; }
};

TEST_F(Archive, CopiesOneStateOfTheTablesAndTheOtherFilesButNoFolder)
{
    initialize("2025");
    EXPECT_EQ(ui.message().title, "Year End Data Directory Created");
    ui.answer("OK");

    const Database year = Database::open(folder(), db.schema());
    EXPECT_EQ(dump(year), dump(db));
    EXPECT_EQ(readFile(folder() / "qtrstuff.mem"), "payees");
    EXPECT_FALSE(fs::exists(folder() / ".hidden"));
    EXPECT_FALSE(fs::exists(folder() / "Reports"));
    EXPECT_FALSE(fs::exists(folder() / "2024"));
    EXPECT_FALSE(fs::exists(folder() / "database.toml"));
    // Two empty dumps would be equal too, so the count shows that the fixture's two checks
    // arrived.
    EXPECT_EQ(year.from(prsnpsht).count(), 2);
}

TEST_F(Archive, AnArchiveThatFailsAtAnyStepLeavesEachFileOfTheYearAsItWasOrWhole)
{
    Progress silent;
    makeFolder(folder());
    archiveInto(db, folder(), silent);
    // After the first archive one file changes, one is new and a check is added. Without these
    // differences an old state and a finished new one could not be told apart.
    writeFile(db.directory() / "qtrstuff.mem", "payees, changed");
    writeFile(db.directory() / "savinv.mem", "new this year");
    check(person("333333333"), {2025, 12, 26}, 12.00_d);

    // On a server the tables are copied row by row into a database of their own each time, so the year folder's
    // tables are compared by their rows, and must open with their lock file.
    const std::string lastYear = dump(*openYearFolder(db, folder())), thisYear = dump(db);
    const FileChecks year{.notByBytes = {"talvs.sqlite", "talvs.locks"}, .afterFailing = [&](const std::string& step) {
                              // A year folder can fail to open in two ways, by an empty result or
                              // by an Error, and both count as failures here. The rows must be all
                              // of the old state or all of the new one; a mixture matches neither
                              // dump.
                              try {
                                  const std::optional<Database> archive = openYearFolder(db, folder());
                                  ASSERT_TRUE(archive) << step;
                                  EXPECT_THAT(dump(*archive), testing::AnyOf(lastYear, thisYear)) << step;
                              } catch (const Error& refused) {
                                  ADD_FAILURE() << "the year folder does not open, after failing the " << step << ": "
                                                << refused.what();
                              }
                          }};
    const int steps = failAtEveryFileStep(
        folder(), [&] { archiveInto(db, folder(), silent); }, year);
    // On a server the copy of the tables makes a lock file of its own as well.
    EXPECT_GE(steps, 2 + 4 + 2 * static_cast<int>(filesToArchive(db.directory()).size()))
        << "the tables' copy and rename, the four steps of their lock file, and each file's copy and rename";
    EXPECT_EQ(readFile(folder() / "qtrstuff.mem"), "payees, changed");
    EXPECT_EQ(dump(*openYearFolder(db, folder())), dump(db));
}

TEST_F(Archive, AnExistingFolderIsOverwrittenOnlyWhenConfirmed)
{
    initialize("2025");
    // The message appears once the folder is made but before any copying, so Cancel leaves an
    // empty folder behind. That folder is enough to bring up the overwrite question next time.
    ui.answer("Cancel");
    EXPECT_TRUE(fs::is_empty(folder())) << "the new folder stays, empty";

    initialize("2025");
    EXPECT_EQ(ui.message().title, "2025 Directory Exists - OVERWRITE?");
    EXPECT_EQ(ui.answer("Cancel"), folder().string());
    EXPECT_TRUE(fs::is_empty(folder()));

    // One name is also in the data directory and one is not: overwriting replaces the first and
    // leaves the second, as the folder is not cleared beforehand.
    writeFile(folder() / "qtrstuff.mem", "stale");
    writeFile(folder() / "kept.txt", "kept");
    initialize("2025");
    ui.answer("OK");
    EXPECT_EQ(readFile(folder() / "qtrstuff.mem"), "payees");
    EXPECT_EQ(readFile(folder() / "kept.txt"), "kept");

    check(person("333333333"), {2025, 12, 31}, 5);
    initialize("2025");
    ui.answer("OK");
    EXPECT_EQ(Database::open(folder(), db.schema()).from(prsnpsht).count(), 3) << "the tables are replaced too";
}

TEST_F(Archive, ThePromptGoesOnOnlyWithFourDigits)
{
    std::string year;
    // The prompt runs by itself here, so year is filled only once getyend() returns; the refused
    // "20" keeps it open.
    run([&] { year = getyend(today); });
    ui.type("Year", "20");
    ui.close();
    EXPECT_EQ(ui.answer("OK"), "Enter the year of the archive as four digits.");
    EXPECT_EQ(ui.title(), "Archive Year");
    ui.type("Year", "2019");
    ui.close();
    EXPECT_EQ(year, "2019") << "the close box keeps the year in the box";
    EXPECT_FALSE(fs::exists(db.directory() / "2019"));
}

// The prompt has no cancel: Escape, like its close box, goes on with the year typed over the one proposed.
TEST_F(Archive, EscapeArchivesIntoTheYearBeingTyped)
{
    open(screens::yearend1);
    ui.click("Yearly Initialization");
    ui.click("Year");
    // Ctrl+A selects the proposed 2025, so that 2016 replaces it.
    ui.keys("{Ctrl+A}2016{Escape}");
    EXPECT_EQ(ui.message().title, "Year End Data Directory Created");
    ui.answer("OK");
    EXPECT_EQ(dump(Database::open(db.directory() / "2016", db.schema())), dump(db));
    EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(Archive, AYearFolderOpensAsADataDirectoryOnlyWhenItHoldsOne)
{
    // The 2024 folder exists but holds only old.txt, and 1999 does not exist; both give an empty
    // result and not an error.
    EXPECT_FALSE(openYearFolder(db, db.directory() / "2024"));
    EXPECT_FALSE(openYearFolder(db, db.directory() / "1999"));
    initialize("2025");
    ui.answer("OK");
    EXPECT_TRUE(openYearFolder(db, folder()));
    EXPECT_EQ(yearFolder(db, "2025"), folder());
}

} // namespace
} // namespace talvs::yearend
