/*
 * Checks the window that packs the tables and the purges that can be started from it. Opening it
 * locks the tables, and its grid shows which of them were obtained and are ticked; packing takes
 * the finished ones off the list. The purges delete rows before a cut-off date, depend on their
 * table still being listed and ticked, and so have to come before the packing. Most tests compare
 * a dump of the whole database with an earlier one, from which without has removed just the rows
 * that should be gone.
 */
#include "data/assignments.h"
#include "data/contacts.h"
#include "data/skills.h"
#include "data/timecards.h"
#include "data/users.h"
#include "maintenance/pack_data.h"
#include "maintenance_test.h"
#include "platform/core/text.h"

namespace talvs::maintenance {
namespace {

// The last day that a purge takes, next to the first day that it leaves: the cut-off day itself is
// kept.
const Date longAgo{2024, 12, 31}; // before the proposed cut-off of 1 January 2025
const Date cutoffDay{2025, 1, 1};

/// A dump with those rows of a table taken out, and nothing else.
std::string without(const std::string& dumped, const std::string& table, const std::vector<RowId>& ids)
{
    std::string kept;
    for (const std::string& line : split(dumped, '\n')) {
        const bool gone = std::ranges::any_of(
            ids, [&](RowId id) { return line.starts_with(table + " " + std::to_string(id) + ":"); });
        if (!gone && !line.empty())
            kept += line + '\n';
    }
    return kept;
}

// The row helpers return what was inserted, because the tests need the new row's id to name it
// later.
class PackData : public MaintenanceTest {
protected:
    void openPackData()
    {
        EXPECT_EQ(agreeTo({"Maintenance", "Pack Data"}), "Are your sure you want to pack the talvs data?");
        ASSERT_EQ(ui.title(), "Select Files To Pack");
    }
    // The row's three texts are the tick, the file name and whether the table was obtained. It is
    // found by name, as its position changes when packed tables leave the grid.
    Texts listed(const std::string& table) { return ui.grid().row(ui.grid().rowOf(table)); }

    Postempt card(Date batchdate)
    {
        Postempt line;
        line.employee = "100";
        line.batchdate = batchdate;
        return db.insert(postback, line);
    }
    // Both the date and the status decide whether an assignment is purged, so the tests choose
    // both.
    Prassign assignment(Date start, const std::string& status)
    {
        Prassign row;
        row.emp_number = "100";
        row.startdate = start;
        row.emp_status = status;
        return db.insert(prassign, row);
    }
    Pallskill skills(const std::string& emp_number)
    {
        Pallskill row;
        row.emp_number = emp_number;
        return db.insert(pallskill, row);
    }
    template <class R>
    std::vector<RowId> ids(const Table<R>& table)
    {
        return db.from(table).ids();
    }
};

// The first and the last day of 2026 give the same date, so only the year counts. The leap day
// shows that the day is not carried over into a year that lacks it.
TEST(Purges, ProposeTheFirstOfJanuaryOfTheYearBefore)
{
    for (const Date today : {Date(2026, 1, 1), Date(2026, 3, 11), Date(2026, 12, 31)})
        EXPECT_EQ(proposedCutoff(today), Date(2025, 1, 1)) << today.text();
    EXPECT_EQ(proposedCutoff(Date(2000, 2, 29)), Date(1999, 1, 1));
}

TEST_F(PackData, IsReachedByTheMenuWithItsRightAndHoldsEveryTable)
{
    revoke(Right::PackData);
    ui.menu({"Maintenance", "Pack Data"});
    expectNoAccess();
    grant(Right::PackData);

    ui.menu({"Maintenance", "Pack Data"});
    // Cancel at the question must keep the window from opening.
    EXPECT_EQ(ui.answer("Cancel"), "Are your sure you want to pack the talvs data?");
    EXPECT_NE(ui.title(), "Select Files To Pack");

    openPackData();
    ui.picture("vpackdat");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("Pack", "File Name", "Ok"));
    EXPECT_EQ(ui.grid().count(), static_cast<int>(db.tablesPresent().size()));
    EXPECT_THAT(listed("PRCONTAC"), ElementsAre("Yes", "PRCONTAC", "Yes"));
    EXPECT_THAT(ui.grid().column("File Name"), Not(testing::Contains(HasSubstr("TALVS_"))));
    EXPECT_EQ(ui.tip("Start The Process"), "Remove Deleted Records!");
}

TEST_F(PackData, ATableThatAnotherWorkstationHoldsIsLeftUntickedAndTheRestIsPacked)
{
    const Prcontac contact = add(prcontac, {.emp_number = "100", .con_date = longAgo});
    add(arcontac, {.number = "C1"});
    const Database other = db.connect();
    // Not const, because the test lets go of it halfway, while the window is still open.
    Lock held = other.lockRow(prcontac, contact.rowId);
    const std::string before = dump(db);

    openPackData();
    EXPECT_THAT(listed("PRCONTAC"), ElementsAre("No", "PRCONTAC", "No"));
    ui.click("Start The Process");
    EXPECT_EQ(ui.answer(), "Ensure no users are in the system and try again!");
    // The tables that could be packed have left the grid, and the one that was held stays behind
    // with its tick off.
    EXPECT_THAT(ui.grid().rows(), ElementsAre(Texts{"No", "PRCONTAC", "No"}));
    // Packing changes no row that a reader of the tables would see.
    EXPECT_EQ(dump(db), before);

    // Once the other workstation has let go, Open Rest takes it and the process packs it too.
    held.release();
    ui.click("Open Rest");
    EXPECT_THAT(listed("PRCONTAC"), ElementsAre("Yes", "PRCONTAC", "Yes"));
    ui.click("Start The Process");
    EXPECT_EQ(ui.message().text, "");
    EXPECT_EQ(ui.grid().count(), 0);
    EXPECT_EQ(dump(db), before);
}

TEST_F(PackData, UntickedTablesAreLeftAndNamedInTheClosingMessage)
{
    openPackData();
    // The right-click takes all ticks away and the plain click sets them all. Ticking one row
    // after that gives a run that packs a single table.
    ui.rightClick("All/None");
    ui.grid().click(ui.grid().rowOf("ADDSKILL"), "Pack");
    ui.click("Start The Process");
    EXPECT_EQ(ui.answer(), "Ensure no users are in the system and try again!");
    // ADDSKILL has been packed and taken off, and the unticked tables are still there.
    EXPECT_EQ(ui.grid().cell(1, "File Name"), "ADD_EMP_INFO");
    EXPECT_EQ(ui.grid().count(), static_cast<int>(db.tablesPresent().size()) - 1);
    ui.click("All/None");
    EXPECT_THAT(ui.grid().column("Pack"), testing::Each("Yes"));
}

TEST_F(PackData, TheTimecardPurgeShowsTheUndatedCardsAndDeletesOnlyThoseBeforeTheCutoff)
{
    // The three cards lie before the cut-off, on it, and without a date. Just the first may go.
    const Postempt old = card(longAgo);
    card(cutoffDay);
    card({});
    openPackData();
    const std::string before = dump(db);

    ui.click("Timecards");
    EXPECT_EQ(ui.title(), "Remove All Before This Date");
    EXPECT_EQ(ui.text("Date"), cutoffDay.text());
    // Closing the date dialog accepts its date. The purge then stops to show the undated cards
    // first, and nothing has been deleted at that point.
    ui.close();
    EXPECT_EQ(ui.answer(), "The following cards have no batch date?");
    EXPECT_EQ(ui.title(), "Posted Timecard Transactions");
    EXPECT_EQ(ui.grid().count(), 1);
    ui.picture("puscreen");
    // CANCEL is the way out of the purge; the old card is still there afterwards.
    ui.click("CANCEL");
    EXPECT_EQ(ui.answer(), "Operation Cancelled?");
    EXPECT_EQ(dump(db), before);

    // Its close box goes on with the purge.
    ui.click("Timecards");
    ui.close();
    ui.answer();
    ui.close();
    EXPECT_EQ(ui.title(), "Select Files To Pack");
    EXPECT_EQ(dump(db), without(before, "postback", {old.rowId})) << "that one card goes, and nothing else changes";
}

TEST_F(PackData, TheAssignmentPurgeNeverTakesConfirmedOrUndatedOnes)
{
    const Prassign gone = assignment(longAgo, "ASN");
    // The rows are a confirmed old one, two undated ones and one on the cut-off day. Elements in
    // braces are evaluated from left to right, so the ids are in the order of insertion, which the
    // comparison at the end needs.
    const std::vector<RowId> kept{assignment(longAgo, "CON").rowId, assignment({}, "CON").rowId,
                                  assignment({}, "ASN").rowId, assignment(cutoffDay, "ASN").rowId};
    const std::string before = dump(db);
    openPackData();
    ui.click("Assignments");
    ui.close();
    EXPECT_EQ(ui.answer(), "The following cards have no startdate or still Confirmed?");
    EXPECT_EQ(ui.title(), "Employee Assignments");
    // The list is narrower than what the purge spares: the confirmed one with an old date and the
    // undated ASN are kept without being shown.
    EXPECT_EQ(ui.grid().count(), 1) << "only the undated one that is still confirmed";
    ui.close();
    EXPECT_THAT(ids(prassign), testing::ElementsAreArray(kept));
    EXPECT_EQ(dump(db), without(before, "prassign", {gone.rowId}));
}

TEST_F(PackData, WithoutUndatedRowsTheContactsGoAtOnce)
{
    // No employee contact lacks a date, so the purge has nothing to ask and runs as soon as the
    // date dialog closes. The client contacts below include an undated one and so do stop for it.
    add(prcontac, {.con_date = longAgo});
    const Prcontac recent = add(prcontac, {.con_date = cutoffDay});
    add(arcontac, {.date = Date(2020, 5, 1)});
    const Arcontac undated = add(arcontac, {.number = "C1"});
    openPackData();
    ui.click("Emp Contacts");
    ui.close();
    EXPECT_EQ(ui.message().text, "");
    EXPECT_THAT(ids(prcontac), ElementsAre(recent.rowId));

    ui.click("Client Contacts");
    ui.close();
    EXPECT_EQ(ui.answer(), "The following cards have no date?");
    EXPECT_EQ(ui.title(), "Client Contacts");
    ui.close();
    EXPECT_THAT(ids(arcontac), ElementsAre(undated.rowId));
}

// The cut-off dialog has no cancel: the date it shows when it closes is the cut-off, by Escape too.
TEST_F(PackData, EscapeInTheCutOffDialogKeepsTheDateTyped)
{
    // Both contacts lie before the proposed 01/01/2025, but only the first lies before the typed
    // 01/01/2024. The second survives only if the typed date is the one used.
    add(prcontac, {.con_date = {2023, 6, 1}});
    const Prcontac kept = add(prcontac, {.con_date = {2024, 6, 1}});
    openPackData();
    ui.click("Emp Contacts");
    EXPECT_EQ(ui.title(), "Remove All Before This Date");
    EXPECT_EQ(ui.text("Date"), "01/01/2025");
    ui.click("Date");
    ui.keys("01/01/2024{Escape}");
    EXPECT_EQ(ui.title(), "Select Files To Pack");
    EXPECT_THAT(ids(prcontac), ElementsAre(kept.rowId));
}

TEST_F(PackData, APurgeRefusesWithoutItsRightOrItsTable)
{
    openPackData();
    // The right is taken away while the window is open, so the purge must check it for itself when
    // its button is pressed.
    revoke(Right::SystemAdministrator);
    ui.click("Timecards");
    expectNoAccess();
    grant(Right::SystemAdministrator);

    // Takes the tick off. The purge then treats the table as one it does not hold, although no
    // other workstation has it.
    ui.grid().click(ui.grid().rowOf("PRCONTAC"), "Pack");
    ui.click("Emp Contacts");
    EXPECT_EQ(ui.answer(), "Employee contacts file was not able to be locked?");

    ui.rightClick("All/None");
    ui.grid().click(ui.grid().rowOf("ARCONTAC"), "Pack");
    // Packs ARCONTAC alone, which removes its row from the grid. The purge now finds no row at
    // all, hence the other message.
    ui.click("Start The Process");
    ui.answer();
    ui.click("Client Contacts");
    EXPECT_EQ(ui.answer(), "Client contacts file was not found in the list?");
}

TEST_F(PackData, UniquePallskillKeepsTheFirstRowOfEachEmployee)
{
    const Pallskill first = skills("100");
    const Pallskill other = skills("200");
    // These two come after the first row of the same employee, so they are the ones to go. The row
    // of employee 200 lies between them and the first, so repeats are found even when they are not
    // neighbours.
    const std::vector<RowId> repeated{skills("100").rowId, skills("100").rowId};
    const std::string before = dump(db);
    openPackData();
    ui.click("Unique Pallskill");
    EXPECT_EQ(ui.message().title, "Finished");
    EXPECT_EQ(ui.answer(), "All Done");
    EXPECT_THAT(ids(pallskill), ElementsAre(first.rowId, other.rowId));
    EXPECT_EQ(dump(db), without(before, "pallskill", repeated));
}

TEST_F(PackData, TheViewOfUsersHidesThePasswordsAndIsReadOnlyWithoutRight200)
{
    addUser("MARY");
    openPackData();
    revoke(Right::SystemAdministrator);
    // The right-click acts by column: on Pack it opens a view of the table, on File Name it offers
    // the repair.
    ui.grid().rightClick(ui.grid().rowOf("DATADICT"), "Pack");
    EXPECT_EQ(ui.title(), "datadict");
    EXPECT_THAT(ui.grid().headings(), Not(testing::Contains("password")));
    EXPECT_THAT(ui.grid().headings(), testing::Contains("name"));
    EXPECT_FALSE(ui.isEnabled("Add"));
    EXPECT_FALSE(ui.isEnabled("Edit"));
    ui.close();
    EXPECT_EQ(ui.title(), "Select Files To Pack");
}

TEST_F(PackData, ARepairFromTheListMendsTheTable)
{
    openPackData();
    ui.grid().rightClick(ui.grid().rowOf("PRCONTAC"), "File Name");
    // Cancel must leave the table as it is and ask nothing more; the same right-click then brings
    // the question up again.
    EXPECT_EQ(ui.answer("Cancel"), "Do you want to fix this file?");
    ui.grid().rightClick(ui.grid().rowOf("PRCONTAC"), "File Name");
    EXPECT_EQ(ui.answer("OK"), "Do you want to fix this file?");
    EXPECT_EQ(ui.answer(), "File Is Ok");
    // After the repair the table is held and ticked again, ready for packing.
    EXPECT_THAT(listed("PRCONTAC"), ElementsAre("Yes", "PRCONTAC", "Yes"));
}

} // namespace
} // namespace talvs::maintenance
