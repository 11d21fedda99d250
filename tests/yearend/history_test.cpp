/*
 * Tests how the payroll history table is rebuilt from the checks in chosen year folders. The
 * fixture makes archives of several kinds, and the tests choose among them through the form or by
 * calling buildHistory() directly. A build replaces what the table held, and history() turns its
 * rows into text lines for comparison.
 */
#include "data/benefits.h"
#include "platform/core/files.h"
#include "support/all_or_nothing.h"
#include "year_end_fixture.h"
#include "yearend/archive.h"
#include "yearend/history_file.h"

namespace talvs::yearend {
namespace {

namespace fs = std::filesystem;

/// A check history as an older version kept it, without the hours of vacation and sick pay.
struct OldCheck : Record {
    RECORD(OldCheck);
    COLUMN(snp_number, Text<9>);
    COLUMN(snp_ckdate, Date);
    COLUMN(snp_wkend, Date);
    COLUMN(snp_gross, Money);
    COLUMN(snp_reghrs, Number<12, 2>);
};
// It bears the name of the present check table but has fewer columns, so a build has to match
// columns by name.
const Table<OldCheck> oldHistory{"prsnpsht"};

/// The year folders of 2004 (ANN's two checks) and 2005 (BOB's one), and an archive of an older version in 1999.
class History : public YearEndTest {
protected:
    History()
    {
        const Premploy ann = person("111111111");
        const Premploy bob = person("222222222");
        check(ann, {2004, 6, 4}, 300);
        check(ann, {2004, 6, 11}, 310);
        db.snapshotTo(yearFolder(db, "2004"), {.otherFiles = false});
        // Without this the 2005 snapshot would hold ANN's two checks as well as BOB's.
        db.from(prsnpsht).remove();
        check(bob, {2005, 3, 4}, 500);
        db.snapshotTo(yearFolder(db, "2005"), {.otherFiles = false});
        const Database old = Database::create(yearFolder(db, "1999"), Schema{.tables = {&oldHistory}});
        old.insert(oldHistory,
                   {.snp_number = "333333333", .snp_ckdate = {1999, 5, 7}, .snp_gross = 77, .snp_reghrs = 9});
        makeFolder(yearFolder(db, "1998"));
        // A row from before the build, which shows whether the old contents were replaced or left
        // alone.
        add(prhistory, {.snp_number = "EARLIER"});
    }

    std::vector<std::string> history() const
    {
        std::vector<std::string> lines;
        // No sort column is given, so the lines keep the order in which the table yields its rows.
        db.from(prhistory).orderBy({}).each([&](const Thedata& line) {
            lines.push_back(line.snp_number + " " + line.snp_ckdate.text() + " " + line.snp_gross.text(2) + " " +
                            line.snp_reghrs.text(2) + " " + line.snp_vchrs.text(2));
        });
        return lines;
    }

    void create(const char* answer = "OK")
    {
        ui.click("Create The History File");
        EXPECT_EQ(ui.message().title, "Ready To Create Payroll History File");
        EXPECT_EQ(ui.answer(answer), "Are you sure?");
    }
};

TEST_F(History, AddsTheChosenYearsInTheirOrderByColumnName)
{
    open(screens::yearend1);
    ui.click("Create Payroll History File");
    EXPECT_EQ(ui.title(), "Create Payroll History File");
    EXPECT_EQ(ui.text("Folder 1994"), yearFolder(db, "1994").string());
    // Ticked from the latest to the earliest, to show that the order of ticking has no effect on
    // the order of the rows.
    ui.tick("2005");
    ui.tick("2004");
    ui.tick("1994");
    ui.type("Folder 1994", yearFolder(db, "2005").string()); // another year's archive, and twice
    ui.tick("1995");
    ui.type("Folder 1995", yearFolder(db, "1999").string());
    ui.tick("1996");
    ui.type("Folder 1996", yearFolder(db, "1998").string()); // no data directory
    ui.tick("1997");
    ui.type("Folder 1997", (db.directory() / "nowhere").string());
    ui.picture("create_prhistory_file");
    create();

    // Gross is 20 above the amount given to check(), so 500 reads 520.00. The rows follow the
    // form's years: 1994 gives BOB's check, 1995 the old archive's with 0.00 for the column it
    // lacks, 1996 and 1997 nothing, then come 2004 and 2005.
    EXPECT_THAT(history(),
                ElementsAre("222222222 03/04/2005 520.00 40.00 1.00", "333333333 05/07/1999 77.00 9.00 0.00",
                            "111111111 06/04/2004 320.00 40.00 1.00", "111111111 06/11/2004 330.00 40.00 1.00",
                            "222222222 03/04/2005 520.00 40.00 1.00"));
}

TEST_F(History, NoChoiceEmptiesItAndCancelLeavesIt)
{
    open(screens::create_prhistory_file);
    create("Cancel");
    EXPECT_EQ(db.from(prhistory).count(), 1);
    create();
    EXPECT_EQ(db.from(prhistory).count(), 0);
}

TEST_F(History, ARightClickPicksTheFolder)
{
    open(screens::create_prhistory_file);
    ui.willChooseFile(yearFolder(db, "2004"));
    ui.rightClick("Folder 2001");
    EXPECT_EQ(ui.text("Folder 2001"), yearFolder(db, "2004").string());
    // A chooser that returns no folder empties the box, even though it held one.
    ui.willChooseFile(std::nullopt);
    ui.rightClick("Folder 2001");
    EXPECT_EQ(ui.text("Folder 2001"), "");
}

TEST_F(History, IsWholeOrNothing)
{
    std::vector<HistoryYear> years = historyYears(db);
    // The list starts at 1994, so indexes 10 and 11 are 2004 and 2005.
    years[10].chosen = years[11].chosen = true;
    failAtEveryWrite(db, [&] { buildHistory(db, years); });
    // Two checks of 2004 and one of 2005; a fourth row would mean that the earlier one had
    // survived.
    EXPECT_EQ(db.from(prhistory).count(), 3);
}

} // namespace
} // namespace talvs::yearend
