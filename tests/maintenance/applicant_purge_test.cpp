/*
 * Exercises the applicant purge both through its own functions (purgeCandidates, rebuildPaidFlags,
 * lockForPurge, purgePeople) and through the menu, questions, criteria form and list that a user
 * meets. The fixture enters people of a chosen age and hangs contacts, assignments or pay rows on
 * them, since these decide who is spared. Many tests take a dump of the database first and compare
 * it afterwards, so an unexpected change to another row shows up too. Locks are tested from a
 * second connection, which stands for another workstation.
 */
#include "data/checks.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/employee_tables.h"
#include "maintenance/applicant_purge.h"
#include "maintenance_test.h"
#include "platform/core/text.h"
#include "support/all_or_nothing.h"
#include "support/pressed_together.h"

#include <filesystem>

namespace talvs::maintenance {
namespace {

// Ages and dates are counted back from the fixture's today, which is also handed to
// purgeCandidates, so the day limits can be tested exactly.
class ApplicantPurge : public MaintenanceTest {
protected:
    /// An available employee entered so many days ago.
    Premploy person(const std::string& number, int enteredDaysAgo, const Adjust<Premploy>& adjust = {})
    {
        const Premploy employee = addEmployee(number, "PERSON " + number, adjust);
        // The entry date is kept in premplo2, not in premploy. Only that second row is rewritten
        // here, so the returned employee still matches its stored row, and tests can compare its
        // rowVersion later.
        Premplo2 second = db.from(premplo2).where(&Premplo2::emp_number, number).first().value();
        second.empdate = today - enteredDaysAgo;
        db.update(premplo2, second);
        return employee;
    }
    // The status given here belongs to the assignment. The employee's own emp_status is a separate
    // field, and either can spare a person. An empty end date leaves the assignment open.
    void assignment(const std::string& number, const std::string& status, Date start, Date end)
    {
        add(prassign, {.emp_number = number, .emp_status = status, .startdate = start, .enddate = end});
    }
    // Keeps the order that purgeCandidates returns, so ElementsAre checks the sequence as well as
    // the people.
    Texts candidates(const screens::PurgeCriteria& criteria = {})
    {
        Texts numbers;
        for (const PurgedPerson& person : purgeCandidates(db, criteria, today))
            numbers.push_back(person.emp_number);
        return numbers;
    }
    /// The dump without the rows of those people in the tables that the purge clears.
    static std::string withoutPeople(const std::string& dumped, const Texts& numbers)
    {
        // A table left out of this list is expected to keep its rows even for purged people, as
        // deduhist and prsnpsht are. A table that the purge starts to clear must be added here, or
        // the comparison of dumps fails.
        const Texts cleared{"premploy",  "premplo2", "prdeduct", "prassign", "prcontac",
                            "benefit",   "empltrns", "postempt", "equery",   "pradmin",
                            "pallskill", "pradskl",  "prcity",   "prsoftsk", "resumes"};
        std::string kept;
        for (const std::string& line : split(dumped, '\n')) {
            const std::string table = line.substr(0, line.find(' '));
            const bool gone =
                std::ranges::find(cleared, table) != cleared.end() &&
                std::ranges::any_of(numbers, [&](const std::string& number) {
                    // The number must follow an equals sign and end at a space or at the end of
                    // the line, so 20000000 does not match 200000001. The field's name is not
                    // looked at: a match in any field of a cleared table drops the row.
                    return line.find("=" + number + " ") != std::string::npos || line.ends_with("=" + number);
                });
            if (!gone && !line.empty())
                kept += line + '\n';
        }
        return kept;
    }
    // Leads from the menu to the criteria form, where the caller takes over. The title of a
    // message is read before answer, which dismisses it and gives back its text. A failed ASSERT
    // here leaves only this helper, and the calling test runs on.
    void startPurge()
    {
        ui.menu({"Maintenance", "Applicant Purge"});
        EXPECT_EQ(ui.message().title, "Purge Employee Data");
        EXPECT_EQ(ui.answer("OK"), "Are your sure you want to purge the employee data?");
        ASSERT_EQ(ui.title(), "Purge Criteria");
    }
};

TEST_F(ApplicantPurge, TheDefaultsSpareTheRecentTheActiveAndThePaid)
{
    // The first two people sit on either side of the age limit: with the default of 180 days, 180
    // is still spared and 181 is not.
    person("100000001", 180);
    person("100000002", 181); // a candidate, as are the others below unless something spares them
    // A contact 14 days ago no longer spares anyone, while one 13 days ago does. The finished
    // assignments below work alike: an end 30 days ago is too old, 29 is recent enough.
    person("100000003", 200), add(prcontac, {.emp_number = "100000003", .con_date = today - 14});
    person("100000004", 200), add(prcontac, {.emp_number = "100000004", .con_date = today - 13});
    person("100000005", 200), assignment("100000005", "FIN", today - 90, today - 30);
    person("100000006", 200), assignment("100000006", "FIN", today - 90, today - 29);
    person("100000007", 200), assignment("100000007", "T/H", today - 90, today + 5);
    person("100000008", 200), assignment("100000008", "CON", today - 900, {});
    // No assignment is added for this person, so the employee's own status must do the sparing.
    person("100000009", 200, [](Premploy& e) { e.emp_status = "CON"; });
    person("100000010", 900, [](Premploy& e) { e.pcycle = "S"; });
    // A row in either pay table is enough to spare a person. The test does not call
    // rebuildPaidFlags first, so purgeCandidates must give this answer without that step.
    person("100000011", 200), add(prsnapc, {.snp_number = "100000011"});
    person("100000012", 200), add(prsnpsht, {.snp_number = "100000012"});
    person("100000013", 2);
    db.from(premplo2).where(&Premplo2::emp_number, "100000013").remove(); // no second record: as old as can be
    person("100000014", 2);
    // A blank entry date counts as old, like the missing record above. The blank contact date
    // below likewise spares nobody.
    db.from(premplo2).where(&Premplo2::emp_number, "100000014").update({{&Premplo2::empdate, Term(Date())}});
    person("100000015", 200), add(prcontac, {.emp_number = "100000015", .con_date = {}});
    person("100000016", 200), assignment("100000016", "ACC", today + 1, {});
    person("100000017", 200), assignment("100000017", "ACC", today, {});

    EXPECT_THAT(candidates(), ElementsAre("100000002", "100000003", "100000005", "100000013", "100000014", "100000015",
                                          "100000016", "100000017"));

    // A start-date rule of 0 days keeps only assignments that start after today; other ticks change the answer.
    screens::PurgeCriteria criteria;
    // With avlemp ticked, everyone whose own status is available is spared. Number 9 has status
    // CON, and unticking conemp takes away its protection, so it alone is left.
    criteria.accsta = true;
    criteria.finsta = false;
    criteria.conemp = false;
    criteria.avlemp = true;
    EXPECT_THAT(candidates(criteria), ElementsAre("100000009")) << "only the one whose own status is CON";
    // Compared with the defaults, 6 joins because finsta is off and 9 because conemp is off. 16
    // drops out because accsta now spares an assignment starting tomorrow, while 17 starts today
    // and is not spared.
    criteria.avlemp = false;
    EXPECT_THAT(candidates(criteria), ElementsAre("100000002", "100000003", "100000005", "100000006", "100000009",
                                                  "100000013", "100000014", "100000015", "100000017"));
    criteria.waswork = false;
    EXPECT_EQ(candidates(criteria).size(), 9U) << "the paid box does not change this purge";
}

TEST_F(ApplicantPurge, ThePaidFlagIsRebuiltWritingOnlyWhatChanges)
{
    // The three cover a flag to set, a flag to clear and a flag that is right already. Only the
    // last must keep its rowVersion.
    const Premploy paid = person("100000001", 10);
    const Premploy flagged = person("100000002", 10, [](Premploy& e) { e.cqual = true; });
    const Premploy unpaid = person("100000003", 10);
    add(prsnpsht, {.snp_number = paid.emp_number});
    const std::int64_t changes = db.changeCount(premploy);
    rebuildPaidFlags(db);
    EXPECT_THAT(valuesOf(premploy, &Premploy::cqual), ElementsAre(true, false, false));
    EXPECT_EQ(stored(premploy, unpaid).rowVersion, unpaid.rowVersion) << "an unchanged flag is not written";
    EXPECT_GT(db.changeCount(premploy), changes);
    EXPECT_NE(stored(premploy, flagged).rowVersion, flagged.rowVersion);
}

TEST_F(ApplicantPurge, ThePurgeRemovesThePeopleWholeAndListsThem)
{
    person("100000001", 10, [](Premploy& e) { e.emp_name = "STAYS, SAM"; });
    // The later name and number are entered first, so a list in order of entry would show ZED
    // before ABLE and fail.
    person("200000002", 400, [](Premploy& e) { e.emp_name = "ZED, ZOE"; });
    person("200000001", 400, [](Premploy& e) { e.emp_name = "ABLE, AMY"; });
    for (const char* number : {"100000001", "200000001", "200000002"}) {
        // A contact 100 days old is well past the limit, so it gives the purge a row to clear
        // without sparing its person.
        add(prcontac, {.emp_number = number, .con_date = today - 100});
        add(prdeduct, {.ded_empnum = number, .ded_code = "U"});
        add(postback, {}, [&](Postempt& line) { line.employee = number, line.units = Decimal(8); });
        add(deduhist, {.ded_empnum = number, .ded_amount = Decimal(5)});
        add(add_emp_info, {}, [&](AddEmpInfo& info) { info.emp_number = number; });
    }
    // Two as old and idle, but paid: one in the open pay cycle, one in the history.
    person("300000001", 400);
    add(prsnapc, {.snp_number = "300000001", .snp_net = 125.40_d});
    // The flag is set beforehand so that the rebuild finds it right and the dumps can be compared.
    // 300000001 has a row only in prsnapc and must come out with its flag still clear.
    person("300000002", 400, [](Premploy& e) { e.cqual = true; });
    add(prsnpsht, {.snp_number = "300000002", .snp_net = 310.05_d});
    const std::string before = dump(db);

    startPurge();
    ui.picture("purge");
    ui.click("Continue");
    ASSERT_EQ(ui.title(), "Employees Purged ");
    EXPECT_THAT(ui.grid().headings(), ElementsAre("Number", "Name", "SSN"));
    EXPECT_THAT(ui.grid().column("Name"), ElementsAre("ABLE, AMY", "ZED, ZOE"));
    ui.picture("purged");
    ui.click("Close");
    EXPECT_EQ(ui.message().title, "Permanently Remove the Records!!");
    // Cancel declines only the packing. The people are already deleted by then, as the dump below
    // shows.
    EXPECT_EQ(ui.answer("Cancel"), "Records Deleted.  Would you like to Pack the Data now?");

    EXPECT_EQ(dump(db), withoutPeople(before, {"200000001", "200000002"}))
        << "their history, deduction history and extra information stay; nothing of the others changes";
    EXPECT_EQ(printed.of("empdele2").where, Printed::OnPaper) << "to the printer, without the print-target dialog";
    EXPECT_THAT(printed.of("empdele2").text, HasSubstr("ABLE, AMY"));
    EXPECT_LT(printed.text().find("ABLE, AMY"), printed.text().find("ZED, ZOE"));
    EXPECT_TRUE(std::filesystem::exists(db.directory() / "lastdele.dbf"));

    // The next run finds nobody, and says so.
    startPurge();
    ui.click("Continue");
    EXPECT_EQ(ui.message().title, "No Data to Purge");
    EXPECT_EQ(ui.answer(), "** There were no records purged!!!! **");
}

TEST_F(ApplicantPurge, TheCriteriaFormGivesBackWhatTheUserLeft)
{
    // At 170 days this person is spared by the default of 180 and purged at 160, so the empty
    // table at the end proves that the typed number reached the purge.
    person("100000001", 170);
    startPurge();
    EXPECT_EQ(ui.text("purgedays"), "180");
    EXPECT_EQ(ui.text("thday"), "30");
    EXPECT_TRUE(ui.isTicked({"CON", 2}));
    ui.type("purgedays", "160");
    ui.click("Continue");
    ui.click("Close");
    EXPECT_EQ(ui.answer("OK"), "Records Deleted.  Would you like to Pack the Data now?");
    EXPECT_EQ(ui.title(), "Select Files To Pack");
    ui.close();
    EXPECT_FALSE(db.from(premploy).exists());
}

// Every number box is a count of days, and takes no sign: "-5" is 5. Each of these four is kept by one rule alone.
TEST_F(ApplicantPurge, TheDaysTakeNoSignSoEachRuleStillKeepsItsPerson)
{
    // With the sign kept, 0 days would be more than -5 and this person would be purged. As 5, the
    // limit spares them. The other three are 400 days old, so age cannot spare them.
    person("100000001", 0);
    person("100000002", 400), add(prcontac, {.emp_number = "100000002", .con_date = today});
    person("100000003", 400), assignment("100000003", "ACC", today, {});
    person("100000004", 400), assignment("100000004", "T/H", today - 90, today);
    const std::string before = dump(db);

    startPurge();
    ui.type("purgedays", "-5");
    ui.type("lastcon", "-3");
    ui.tick({"ACC", 1});
    ui.type("accday", "-5");
    ui.type("thday", "-5");
    for (const auto& [box, shown] : {std::pair("purgedays", "5"), {"lastcon", "3"}, {"accday", "5"}, {"thday", "5"}})
        EXPECT_EQ(ui.text(box), shown) << box;
    ui.type("purgedays", "123456789");
    EXPECT_EQ(ui.text("purgedays"), "1234567") << "up to seven digits";
    // The limit must go back to 5 before the purge: 1234567 days would spare everyone by age, and
    // the other three rules would go untested.
    ui.type("purgedays", "5");
    ui.click("Continue");
    EXPECT_EQ(ui.message().title, "No Data to Purge");
    EXPECT_EQ(ui.answer(), "** There were no records purged!!!! **");
    EXPECT_EQ(dump(db), before);
}

TEST_F(ApplicantPurge, ALockElsewhereOrACancelChangesNothing)
{
    const Premploy paid = person("100000001", 400);
    person("200000001", 400);
    add(prsnpsht, {.snp_number = paid.emp_number});
    const Prcontac contact = add(prcontac, {.emp_number = "200000001"});
    const Database other = db.connect();
    {
        // One locked contact row is enough to refuse the whole purge. The block ends the lock
        // before the next attempt, which has to get through.
        const Lock held = other.lockRow(prcontac, contact.rowId);
        ui.menu({"Maintenance", "Applicant Purge"});
        EXPECT_EQ(ui.message().title, "One Or More Files Are In Use!!!");
        EXPECT_EQ(ui.answer(), "Sorry data cannot be purged at this time");
    }
    EXPECT_TRUE(stored(premploy, paid).cqual) << "the paid flag is rebuilt all the same";
    // Taken after the refused attempt because that attempt has already set the paid flag. An
    // earlier dump would differ by that flag.
    const std::string before = dump(db);

    ui.menu({"Maintenance", "Applicant Purge"});
    EXPECT_THROW(const Lock held = other.lockTable(prsnapc), InUse) << "every table is held through the questions";
    ui.answer("Cancel");
    startPurge();
    ui.click("Cancel");
    EXPECT_EQ(ui.title(), "TALVS");
    EXPECT_EQ(dump(db), before);
    // Both ways out, Cancel at the question and Cancel on the form, have been used by now, and no
    // table lock may remain.
    EXPECT_NO_THROW(const Lock held = other.lockTable(prsnapc));

    revoke(Right::Purge);
    ui.menu({"Maintenance", "Applicant Purge"});
    expectNoAccess();
}

// Another workstation holds an employee's record (100000001, whose flag the rebuild sets, or 100000002, whose flag
// stays clear), or the whole employee table: every flag but the held ones is rebuilt, the purge stops at its locks
// with its own message, and nothing else changes.
TEST_F(ApplicantPurge, AHeldEmployeeKeepsItsFlagAndThePurgeStopsWithItsMessage)
{
    const Premploy changing = person("100000001", 400);
    const Premploy unchanged = person("100000002", 400);
    const Premploy paid = person("100000003", 400);
    add(prsnpsht, {.snp_number = changing.emp_number});
    add(prsnpsht, {.snp_number = paid.emp_number});
    const std::string before = dump(db);
    const Database other = db.connect();
    struct Case {
        const char* held; // an employee's number, or blank for the whole table
        std::vector<bool> flags;
    };
    // Holding 100000001 stops its flag from being set, so only the third is true. Holding
    // 100000002 costs nothing, as its flag needs no write. Holding the table leaves all three
    // clear.
    for (const Case& test : {Case{"100000001", {false, false, true}}, Case{"100000002", {true, false, true}},
                             Case{"", {false, false, false}}}) {
        db.from(premploy).update({{&Premploy::cqual, false}});
        {
            const Lock held = *test.held == 0
                                  ? other.lockTable(premploy)
                                  : other.lockRow(premploy, db.find(premploy, &Premploy::emp_number, test.held)->rowId);
            ui.menu({"Maintenance", "Applicant Purge"});
            EXPECT_EQ(ui.message().title, "One Or More Files Are In Use!!!") << test.held;
            EXPECT_EQ(ui.answer(), "Sorry data cannot be purged at this time");
        }
        EXPECT_THAT(valuesOf(premploy, &Premploy::cqual), testing::ElementsAreArray(test.flags)) << test.held;
        // The flags are cleared again, after the lock has ended, so that the dump can be compared
        // with the one taken while all were clear.
        db.from(premploy).update({{&Premploy::cqual, false}});
        EXPECT_EQ(dump(db), before) << "nothing but the flags has changed";
    }
    EXPECT_TRUE(rebuildPaidFlags(db));
    const Lock held = other.lockRow(premploy, unchanged.rowId);
    EXPECT_TRUE(rebuildPaidFlags(db)) << "a held flag that is right already";
    // The flag is made wrong before the row is locked, since the other connection's lock would
    // stand in the way of this write. The result is false only when a needed write could not be
    // made.
    db.from(premploy).where(rowId() == Term(changing.rowId)).update({{&Premploy::cqual, false}});
    const Lock alsoHeld = other.lockRow(premploy, changing.rowId);
    EXPECT_FALSE(rebuildPaidFlags(db)) << "a held flag left wrong";
}

// Clerks who press the purge at once: one of them gets through and purges, and each of the others is told that it
// cannot be done now, however many they are.
TEST_F(ApplicantPurge, OfClerksPressingAtOnceOneGetsThroughAndTheOthersAreTold)
{
    // Each round enters a new idle person, because the round before has purged its own. With 8
    // clerks, 7 must be refused and 1 get through; with 16, 15 and 1.
    for (const auto& [clerks, idle] : {std::pair{8, "200000001"}, std::pair{16, "200000002"}}) {
        person(idle, 400);
        const Told told = pressTogether(
            db, clerks, lockForPurge, [&](const Database& own) { purgePeople(own, purgeCandidates(own, {}, today)); });
        EXPECT_THAT(told, ElementsAre(testing::Pair("One Or More Files Are In Use!!!: Sorry data cannot be purged at "
                                                    "this time",
                                                    clerks - 1),
                                      testing::Pair("through", 1)))
            << clerks << " clerks at once";
        EXPECT_FALSE(db.from(premploy).where(&Premploy::emp_number, idle).exists());
    }
}

// A refusal lets go of every lock that the attempt took before it, so another workstation can take them at once.
TEST_F(ApplicantPurge, ARefusedAttemptKeepsNoLock)
{
    // Holding a table from the middle of the list, the fifth of nine for example, leaves tables on
    // both sides of it, so the attempt can have taken some locks before it is refused.
    const HeldElsewhere attempt = takenWhileHeld(db, *purgeTables()[purgeTables().size() / 2].table, lockForPurge);
    EXPECT_EQ(attempt.told, "One Or More Files Are In Use!!!: Sorry data cannot be purged at this time");
    EXPECT_TRUE(attempt.takenAfterwards);
}

TEST_F(ApplicantPurge, AFailedWriteLeavesEveryoneInPlace)
{
    for (const char* number : {"200000001", "200000002"}) {
        person(number, 400);
        add(prcontac, {.emp_number = number, .con_date = today - 100});
        add(prassign, {.emp_number = number, .emp_status = "AVL"});
    }
    // The list is made once and used for each attempt, which works because a failed purge must
    // leave everyone in place. The size is asserted because an empty list would give no writes to
    // fail.
    const std::vector<PurgedPerson> people = purgeCandidates(db, {}, today);
    ASSERT_EQ(people.size(), 2U);
    failAtEveryWrite(db, [&] { purgePeople(db, people); });
    // The employees are gone at the end, so the purge must also have run through once without a
    // failure.
    EXPECT_FALSE(db.from(premploy).exists());
}

} // namespace
} // namespace talvs::maintenance
