/*
 * Checks that changing an employee's number reaches all the tables that hold it, or none of them.
 * Some tests call renumber, renumberingRefusal and lockForRenumbering directly, others go through
 * the menu, its question and the dialog with two boxes. Control runs in that order: the tables are
 * locked before the dialog appears, the numbers are then checked, and the change is written and
 * the locks let go. Comparing dumps of the whole database before and after shows that nothing else
 * has moved.
 */
#include "data/benefits.h"
#include "data/checks.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/employee_tables.h"
#include "data/postinst.h"
#include "data/schema.h"
#include "maintenance/employee_number.h"
#include "maintenance_test.h"
#include "platform/core/text.h"
#include "platform/store/write_hook.h"
#include "support/all_or_nothing.h"
#include "support/pressed_together.h"

namespace talvs::maintenance {
namespace {

// The capital W matters: one test types the number in lower case and relies on the box to raise
// it.
constexpr auto oldNumber = "W00000012"; // a web applicant's number
constexpr auto newNumber = "987654321";
constexpr auto otherNumber = "123456789";

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one is found at every
// position and the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The helpers that drive the dialog are kept apart, because some tests act between opening it and
// typing, and one is stopped before it opens.
class EmployeeNumber : public MaintenanceTest {
protected:
    /// A row of the person and one of somebody else in every table that holds the number.
    void fillEveryTable()
    {
        // Working from the same list that the renumbering uses means a table added to that list is
        // covered here without a change to the tests.
        for (const EmployeeKeyed& keyed : employeeKeyedTables()) {
            for (const char* number : {oldNumber, otherNumber}) {
                AnyRecord row(keyed.table->type());
                row.set(ColumnRef(keyed.column), Value(std::string(number)));
                // This compares pointers, not characters. It works because number is copied from
                // oldNumber itself in the loop's list. The person's own social security field
                // starts out empty, so a test can see the renumbering fill it.
                if (keyed.table == &premploy)
                    row.set(&Premploy::emp_socsec, Value(std::string(number == oldNumber ? "" : "123-45-6789")));
                db.insertRecords(*keyed.table, {&row.record()});
            }
        }
    }

    void openDialog()
    {
        EXPECT_EQ(
            agreeTo({"Maintenance", "Change Employee SSN#"}),
            "Please ensure Federal and State form compliance is adhered to prior to modifying the Employee SSN. ");
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the checks that
    // follow a failure here still run and may fail as well.
    void enter(const std::string& old, const std::string& fresh, const char* picture = nullptr)
    {
        ASSERT_EQ(ui.title(), "Social Security Number");
        ui.type("Enter Old SSN#", old);
        ui.type("Enter New SSN#", fresh);
        if (picture)
            ui.picture(picture);
        ui.click("Ok");
    }
    /// The wait message that is up, which a key then closes.
    std::string waitMessage()
    {
        // The text has to be read before the key is sent, because the key takes the message away.
        const std::string text = ui.message().text;
        ui.keys("{Space}");
        return text;
    }
};

// Guards the list from both sides. Its entries must name a column that the table has, and no table
// may come twice. The schema is then searched for the known column names, so a new table that uses
// one of them fails here until it is listed. A column under a new name would have to be added to
// the condition as well.
TEST_F(EmployeeNumber, EveryTableWithAnEmployeeNumberIsListedOnce)
{
    std::set<std::string> listed;
    for (const EmployeeKeyed& keyed : employeeKeyedTables()) {
        EXPECT_TRUE(keyed.table->type().find(keyed.column)) << keyed.table->name();
        EXPECT_TRUE(listed.insert(keyed.table->name()).second) << keyed.table->name();
    }
    for (const TableInfo* table : agencySchema().tables)
        for (const ColumnInfo& column : table->type().columns())
            if (column.name == "emp_number" || column.name == "employee" || column.name == "snp_number" ||
                column.name == "ded_empnum" || column.name == "mrec_id" || column.name == "empnumber")
                EXPECT_TRUE(listed.contains(table->name())) << table->name() << "." << column.name;
    EXPECT_EQ(purgeTables().size(), 24U);
}

TEST_F(EmployeeNumber, TheNewNumberReplacesTheOldInEveryRowAndNothingElseChanges)
{
    fillEveryTable();
    const std::string before = dump(db);
    openDialog();
    enter("w00000012", newNumber, "chgssn"); // the box turns the letter to upper case
    // The equals sign ties the replacement to the start of a field's value in the dump, so a
    // number standing inside some other text would not be altered in the expected result.
    const std::string expected = replaced(before, std::string("=") + oldNumber, std::string("=") + newNumber);
    std::string after = dump(db);
    EXPECT_EQ(db.from(premploy).where(&Premploy::emp_number, newNumber).first()->emp_socsec, "987-65-4321");
    // The person's emp_socsec was empty before and has no text in the first dump, so the newly
    // filled field is removed before the comparison. The number 987654321 is written there with
    // dashes, as 987-65-4321.
    EXPECT_EQ(replaced(after, " emp_socsec=987-65-4321", ""), expected);
    EXPECT_EQ(db.from(prhistory).where(&Thedata::snp_number, newNumber).count(), 1);
}

TEST_F(EmployeeNumber, AFailedWriteLeavesEverythingUnderTheOldNumber)
{
    fillEveryTable();
    // renumber is called directly, without the dialog, so the writes that fail are those of the
    // renumbering alone.
    failAtEveryWrite(db, [&] { renumber(db, oldNumber, newNumber); });
    // The old number is gone in the end, which shows that a run without a failure did complete.
    // Without this check, a renumbering that never wrote anything would pass too.
    EXPECT_FALSE(db.from(postback).where(&Postempt::employee, oldNumber).exists());
}

TEST_F(EmployeeNumber, ARefusedNumberChangesNothing)
{
    addEmployee("999000001", "PLACEHOLDER, PAT");
    addEmployee(otherNumber, "TAKEN, TOM");
    const std::string before = dump(db);
    // The first case gives the person's own number as the new one, which counts as taken. In the
    // last case the new number is free and has nine characters, so the missing old number is the
    // only ground for refusal.
    const struct {
        std::string old, fresh, says;
    } cases[] = {
        {"999000001", "999000001", "SSN Already in System"},
        {"999000001", otherNumber, "SSN Already in System"},
        {"999000001", "12345", "SSN Can Not contain blanks"},
        {"999000001", "", "SSN Can Not contain blanks"},
        {"555555555", newNumber, "The old SSN is not in the System"},
    };
    for (const auto& refused : cases) {
        openDialog();
        enter(refused.old, refused.fresh);
        if (refused.fresh.empty())
            ui.picture("chgssn_wait");
        EXPECT_EQ(waitMessage(), refused.says) << refused.old << " to " << refused.fresh;
        EXPECT_EQ(ui.title(), "TALVS") << "no window is left but the main one";
    }
    EXPECT_EQ(dump(db), before);

    // A master record without a number makes the empty new number a taken one.
    add(premploy, {.emp_number = ""});
    // The same empty number was refused for its blanks in the loop above. The different answer now
    // shows that the search for a taken number comes before the check of the length.
    EXPECT_EQ(renumberingRefusal(db, "999000001", ""), "SSN Already in System");
    openDialog();
    enter("999000001", newNumber);
    EXPECT_TRUE(db.from(premploy).where(&Premploy::emp_number, newNumber).exists()) << "a placeholder can be replaced";
}

// The dialog has no Cancel: however it closes, it goes on with what its two boxes hold, the one being typed too.
TEST_F(EmployeeNumber, TheDialogGoesOnWithTheNumberBeingTypedHoweverItCloses)
{
    addEmployee("999000001", "PLACEHOLDER, PAT");
    // Each way of closing gets its own new number, because the number written by the first pass is
    // already taken in the second.
    const std::pair<const char*, const char*> closings[] = {{"{Escape}", "234567891"}, {"close box", "234567892"}};
    std::string current = "999000001";
    for (const auto& [closing, fresh] : closings) {
        SCOPED_TRACE(closing);
        openDialog();
        ui.type("Enter Old SSN#", current);
        ui.click("Enter New SSN#");
        // The box still has the focus when the window closes, unlike in enter, where the click on
        // Ok leaves it first. Ctrl+A makes the typed digits replace whatever the box holds.
        ui.keys(std::string("{Ctrl+A}") + fresh);
        // The string_view makes this a comparison of characters; two plain pointers would be
        // compared by address.
        std::string_view(closing) == "close box" ? ui.close() : ui.keys(closing);
        EXPECT_EQ(ui.message().text, "");
        EXPECT_EQ(ui.title(), "TALVS");
        EXPECT_TRUE(db.from(premploy).where(&Premploy::emp_number, std::string(fresh)).exists());
        EXPECT_FALSE(db.from(premploy).where(&Premploy::emp_number, current).exists());
        // The next pass starts from the number just written, since the former one no longer
        // exists.
        current = fresh;
    }
}

TEST_F(EmployeeNumber, ATableHeldElsewhereStopsItBeforeTheNumbersAreAsked)
{
    addEmployee("999000001", "PLACEHOLDER, PAT");
    // A lock on one row of one listed table is enough to stop the whole change.
    const Prcontac contact = add(prcontac, {.emp_number = "999000001"});
    const Database other = db.connect();
    {
        // The inner block ends this lock before the dialog is opened a second time, which would
        // otherwise be refused too.
        const Lock held = other.lockRow(prcontac, contact.rowId);
        openDialog();
        EXPECT_EQ(ui.message().title, "One Or More Files Are In Use!!!");
        EXPECT_EQ(ui.answer(), "Sorry SSN cannot be changed at this time");
        EXPECT_EQ(ui.title(), "TALVS");
    }
    // While the dialog is up, the tables are held.
    openDialog();
    // A table in which this person has no row is held as well, so the locks don't depend on where
    // the person occurs.
    EXPECT_THROW(const Lock held = other.lockTable(deduhist), InUse);
    enter("999000001", newNumber);
    // Closing the dialog with a successful change has let go of the tables.
    EXPECT_NO_THROW(const Lock held = other.lockTable(deduhist));

    revoke(Right::ChangeSsn);
    ui.menu({"Maintenance", "Change Employee SSN#"});
    expectNoAccess();
}

// Clerks who press the change at once: one of them gets through and changes the number, and each of the others is
// told that it cannot be done now, however many they are.
TEST_F(EmployeeNumber, OfClerksPressingAtOnceOneGetsThroughAndTheOthersAreTold)
{
    fillEveryTable();
    // Starts as the old number and then follows each round, so the second round renumbers what the
    // first one left.
    std::string from = oldNumber;
    for (const auto& [clerks, to] : {std::pair{8, newNumber}, std::pair{16, "555000555"}}) {
        // The number to is captured by value and from by reference. That is sound because from
        // changes only after pressTogether has returned with its counts.
        const Told told =
            pressTogether(db, clerks, lockForRenumbering, [&, to](const Database& own) { renumber(own, from, to); });
        // With 8 clerks the refusal is counted 7 times, with 16 clerks 15 times, and "through"
        // once in both rounds.
        EXPECT_THAT(told, ElementsAre(testing::Pair("One Or More Files Are In Use!!!: Sorry SSN cannot be changed at "
                                                    "this time",
                                                    clerks - 1),
                                      testing::Pair("through", 1)))
            << clerks << " clerks at once";
        EXPECT_EQ(db.from(postback).where(&Postempt::employee, to).count(), 1);
        EXPECT_FALSE(db.from(premploy).where(&Premploy::emp_number, from).exists());
        from = to;
    }
}

// A refusal lets go of every lock that the attempt took before it, so another workstation can take them at once.
TEST_F(EmployeeNumber, ARefusedAttemptKeepsNoLock)
{
    const std::vector<EmployeeKeyed>& tables = employeeKeyedTables();
    // A table from the middle of the list has others on both sides, so an attempt that goes
    // through the list from either end holds some locks by the time it is refused.
    const HeldElsewhere attempt = takenWhileHeld(db, *tables[tables.size() / 2].table, lockForRenumbering);
    EXPECT_EQ(attempt.told, "One Or More Files Are In Use!!!: Sorry SSN cannot be changed at this time");
    EXPECT_TRUE(attempt.takenAfterwards);
}

TEST_F(EmployeeNumber, RenumberingOnePersonInAFullYearWritesEachTableOnce)
{
    addEmployee("999000001", "PLACEHOLDER, PAT");
    // Every fiftieth of the 20000 rows belongs to the person, which makes 400. The rest are spread
    // over other numbers from 100000001 up, so the person's rows never lie side by side.
    std::vector<Postempt> lines(20000);
    for (std::size_t at = 0; at < lines.size(); ++at)
        lines[at].employee = at % 50 == 0 ? "999000001" : std::to_string(100000000 + at % 400);
    db.insertAll(postback, lines);
    std::vector<Check> checks(20000);
    for (std::size_t at = 0; at < checks.size(); ++at)
        checks[at].snp_number = at % 50 == 0 ? "999000001" : std::to_string(100000000 + at % 400);
    db.insertAll(prsnpsht, checks);
    std::map<std::string, int> writes;
    {
        // The hook lives only in this block, after the rows have been inserted, so their own
        // writes are not counted.
        const WriteHook counting([&](const std::string& step) { ++writes[step]; });
        renumber(db, "999000001", newNumber);
    }
    // One statement changes a table's rows of the person, however many there are among those of others.
    EXPECT_EQ(writes.size(), employeeKeyedTables().size() + 1) << "a write to each table, and the commit";
    for (const auto& [step, count] : writes)
        EXPECT_EQ(count, 1) << step;
    EXPECT_EQ(db.from(postback).where(&Postempt::employee, newNumber).count(), 400);
    EXPECT_EQ(db.from(prsnpsht).where(&Check::snp_number, newNumber).count(), 400);
}

TEST_F(EmployeeNumber, CountsTheNineCharactersOfANumberNotItsBytes)
{
    // Nine characters, ten bytes.
    const std::string accented = "12345678\u00C9";
    addEmployee("999000001", "PLACEHOLDER, PAT");
    EXPECT_EQ(renumberingRefusal(db, "999000001", accented), std::nullopt);
    renumber(db, "999000001", accented);
    EXPECT_TRUE(db.from(premploy).where(&Premploy::emp_number, accented).exists());
    // Now the accented number is the old one. Cut after nine bytes it would lose half of its last
    // letter and not be found.
    EXPECT_EQ(renumberingRefusal(db, accented, otherNumber), std::nullopt) << "the old number is found whole";
}

} // namespace
} // namespace talvs::maintenance
