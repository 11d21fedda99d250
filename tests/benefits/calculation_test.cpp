/*
 * Runs the benefit calculation against a database, from reading the checks to writing the benefit
 * rows. The tests fill three sources of hours, the older history, the check history and the open
 * batch, then run a calculator for a kind and a reach and read the stored rows back. Beyond the
 * sums, they check what happens when other workstations pay or hold a row in the meantime, and
 * that a refused or empty run writes nothing. The last test covers the settings saved for each
 * kind.
 */
#include "benefits/calculation.h"
#include "benefits/saved_settings.h"
#include "data/checks.h"
#include "support/agency.h"
#include "support/all_or_nothing.h"

namespace talvs::benefits {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Calculation : public AgencyTest {
protected:
    /// A check of the week ending `ending` with regular and vacation hours, in the history or the open batch.
    Check addCheck(const Table<Check>& table, const Premploy& employee, Date ending, Decimal worked,
                   Decimal vacation = 0)
    {
        // The check is dated three days after the week it pays; hours are counted by the week.
        return add(table, {.snp_number = employee.emp_number,
                           .snp_ename = employee.emp_name,
                           .snp_wkend = ending,
                           .snp_ckdate = ending + 3,
                           .snp_reghrs = worked,
                           .snp_vchrs = vacation});
    }
    Benefit row(const Premploy& employee) const
    {
        return db.find(benefit, &Benefit::emp_number, employee.emp_number).value();
    }
    // Uses the fixture's settings as they stand, so a test can change them between two runs. The
    // result lists the employee numbers whose rows could not be written.
    std::vector<std::string> run(const Calculator& calculator) { return calculate(db, calculator, settings, today); }

    AccrualSettings settings;
    Premploy ann = addEmployee("300000003", "ADAMS, ANN M.");
    Premploy bob = addEmployee("200000002", "BAKER, BOB");
    const Calculator everyone{Kind::Vacation, Reach::Everyone, {}};
};

TEST_F(Calculation, EveryPersonGetsARowAndEligibleIsEarnedAndPreviousLessUsedAndLost)
{
    // Added straight to the table of people, to show that somebody with no checks gets a row too.
    const Premploy applicant = add(premploy, {.emp_number = "999000001", .emp_name = "CARR, CAROL"});
    db.from(benefit)
        .where(&Benefit::emp_number, ann.emp_number)
        .update({{&Benefit::pvcearned, Decimal(10)},
                 {&Benefit::vcwkneed, Decimal(2)},
                 {&Benefit::emp_eligvc, Decimal(-30)}});
    // A row whose number belongs to no person here: its earned and used hours are cleared, but its
    // eligible 7 stays.
    const Benefit gone = add(benefit, {.emp_number = "123456789", .emp_eligvc = 7, .vcwilllget = 40, .vcused = 3});
    // Ann's hours are spread over all three sources: 1200 + 600 + 200 = 2000. The long gaps
    // between the weeks do no harm, as the break rule is off by default.
    add(prhistory, {.snp_number = ann.emp_number, .snp_wkend = Date{2025, 6, 1}, .snp_reghrs = 1200, .snp_vchrs = 4});
    addCheck(prsnpsht, ann, Date{2026, 2, 1}, 600);
    addCheck(prsnapc, ann, weekEnding, 200, 8);
    // A week with no hours worked still counts for the hours paid: 4 + 8 + 1 = 13.
    add(prhistory, {.snp_number = ann.emp_number, .snp_wkend = Date{2024, 6, 2}, .snp_reghrs = 0, .snp_vchrs = 1});

    failAtEveryWrite(db, [&] { EXPECT_THAT(run(everyone), IsEmpty()); });

    // 2000 hours earn 24; 13 hours were paid; 24 + 10 - 13 - 2.
    const Benefit mine = row(ann);
    EXPECT_EQ(mine.vcwilllget, 24);
    EXPECT_EQ(mine.vcused, 13);
    EXPECT_EQ(mine.emp_eligvc, 19);
    EXPECT_EQ(row(applicant).emp_eligvc, 0);
    const Benefit other = stored(benefit, gone);
    EXPECT_EQ(std::tie(other.vcwilllget, other.vcused, other.emp_eligvc),
              std::tuple(Decimal(0), Decimal(0), Decimal(7)));
}

TEST_F(Calculation, ACapAddsOnlyTheExcessToTheLostHoursOnce)
{
    settings.maxhrs = 20;
    // 2000 hours earn 24, which is 4 over the cap.
    addCheck(prsnpsht, ann, Date{2026, 2, 1}, 2000);
    run(everyone);
    EXPECT_EQ(row(ann).emp_eligvc, 20);
    EXPECT_EQ(row(ann).vcwkneed, 4);
    // The second run starts from the 4 hours already lost: 24 - 4 = 20 is within the cap, so the
    // loss is not booked twice.
    run(everyone);
    EXPECT_EQ(row(ann).emp_eligvc, 20);
    EXPECT_EQ(row(ann).vcwkneed, 4);
}

TEST_F(Calculation, APayRunCommittedBetweenTheReadingAndTheWritingIsNotLost)
{
    addCheck(prsnpsht, ann, Date{2026, 2, 1}, 2000, 4);
    addCheck(prsnpsht, bob, Date{2026, 2, 1}, 1000);
    // Reads the inputs early and keeps them, so that the changes below fall between the reading
    // and the writing.
    Inputs reading = readInputs(db, everyone);

    // Another workstation pays Ann 8 hours of vacation and takes them off her balance.
    const Database other = db.connect();
    other.insert(prsnapc, {.snp_number = ann.emp_number, .snp_wkend = weekEnding, .snp_vchrs = 8});
    other.from(benefit).where(&Benefit::emp_number, ann.emp_number).update({{&Benefit::emp_eligvc, Decimal(-8)}});

    // The calculation gets the outdated inputs and has to notice that Ann's have changed. Written
    // as read, they would give her 4 hours used and 20 eligible, and the 8 hours just paid would
    // be lost.
    EXPECT_THAT(calculate(db, everyone, settings, today, std::move(reading)), IsEmpty());
    // 24 earned, 12 used: the 8 paid meanwhile count.
    EXPECT_EQ(row(ann).vcused, 12);
    // 24 - 12, worked out from the hours and not from the -8 that the other workstation stored.
    EXPECT_EQ(row(ann).emp_eligvc, 12);
    EXPECT_EQ(row(bob).emp_eligvc, 8);
}

TEST_F(Calculation, ARowHeldElsewhereIsLeftAsItWasAndNamed)
{
    addCheck(prsnpsht, ann, Date{2026, 2, 1}, 2000);
    addCheck(prsnpsht, bob, Date{2026, 2, 1}, 1000);
    // The lock must belong to another owner to stand in the way of the calculation.
    const Database other = db.connect().asNewOwner();
    const Lock held = other.lockRow(benefit, row(ann).rowId);
    EXPECT_THAT(run(everyone), ElementsAre(ann.emp_number));
    // Ann's 2000 hours would earn 24; the 0 shows that her row was passed over while Bob's was
    // written.
    EXPECT_EQ(row(ann).vcwilllget, 0);
    EXPECT_EQ(row(bob).vcwilllget, 8);
}

TEST_F(Calculation, TheBatchCalculatorsWorkOnTheBatchAndTheOneEmployeeOnesOnTheHistory)
{
    addCheck(prsnpsht, ann, Date{2026, 2, 1}, 900);
    add(prhistory, {.snp_number = ann.emp_number, .snp_wkend = Date{2025, 2, 2}, .snp_reghrs = 300});
    addCheck(prsnapc, ann, weekEnding, 200, 8);
    addCheck(prsnpsht, bob, Date{2026, 2, 1}, 1000);

    run({Kind::Vacation, Reach::Batch, {}});
    // The batch decides who is calculated, but the hours come from the histories as well: 900 +
    // 300 + 200.
    EXPECT_EQ(row(ann).vcwilllget, 16); // 1400 hours: 1000 of tier 1 and one step of 400
    EXPECT_EQ(row(ann).vcused, 8);
    EXPECT_EQ(row(bob).vcwilllget, 0); // not in the batch

    run({Kind::Vacation, Reach::OneEmployee, ann.emp_number});
    // Replaces the result of the batch run: without the batch, both its 200 hours worked and its 8
    // hours paid drop out.
    EXPECT_EQ(row(ann).vcwilllget, 8); // 1200 hours: the open batch is not read
    EXPECT_EQ(row(ann).vcused, 0);

    run({Kind::SickPay, Reach::OneEmployee, bob.emp_number});
    EXPECT_EQ(row(bob).skwilllget, 8);
    // A sick pay run leaves the vacation fields of the same row alone.
    EXPECT_EQ(row(bob).vcwilllget, 0);
}

TEST_F(Calculation, AnEmptyBatchWritesNothing)
{
    // There are hours in the history, so only the empty batch can be what keeps the run from
    // writing.
    addCheck(prsnpsht, ann, Date{2026, 2, 1}, 2000);
    const std::string before = dump(db);
    EXPECT_THAT(run({Kind::SickPay, Reach::Batch, {}}), IsEmpty());
    EXPECT_EQ(dump(db), before);
}

TEST_F(Calculation, AnUnknownModeOrAFirstStepOf0ChangesNothing)
{
    addCheck(prsnpsht, ann, Date{2026, 2, 1}, 2000);
    // A first good run stores results that a refused run could spoil.
    run(everyone);
    const std::string before = dump(db);
    settings.ui = "Wks";
    EXPECT_THROW(run(everyone), Refusal);
    // The mode is put right again, so that the second refusal can come only from the first step of
    // 0.
    settings.ui = "Hrs";
    settings.hrs1stday = 0;
    EXPECT_THROW(run(everyone), Refusal);
    EXPECT_EQ(dump(db), before);
}

TEST_F(Calculation, SavedSettingsAreSharedByKindAndRestoreTheSwitchesOffWhenTheyHoldNone)
{
    AccrualSettings restored;
    // With nothing saved, the answer is false and the settings passed in keep their defaults.
    EXPECT_FALSE(restoreSettings(db, Kind::Vacation, restored));
    EXPECT_EQ(restored, AccrualSettings());

    settings.ui = "Yrs";
    settings.maxhrs = 80;
    settings.usestartdate = true;
    settings.astartdate = Date{2026, 1, 1};
    settings.skipdays = 30;
    saveSettings(db, Kind::Vacation, settings);
    // Read over a second connection, as another workstation would.
    EXPECT_TRUE(restoreSettings(db.connect(), Kind::Vacation, restored));
    EXPECT_EQ(restored, settings);
    EXPECT_EQ(db.readSetting("vacmem.vacmaxhrs")->as<Decimal>(), 80);
    AccrualSettings sick;
    // The vacation settings saved above must not turn up as those for sick pay.
    EXPECT_FALSE(restoreSettings(db, Kind::SickPay, sick));

    // A set that holds neither window switch leaves both off.
    db.writeSetting("sikmem.sikhrs1", Value(Decimal(500)));
    // Both switches are turned on first, so that the test can tell whether restoring turns them
    // off or merely leaves them alone.
    sick.usestartdate = sick.useenddate = true;
    EXPECT_TRUE(restoreSettings(db, Kind::SickPay, sick));
    EXPECT_EQ(sick.hrs1stday, 500);
    EXPECT_FALSE(sick.usestartdate);
    EXPECT_FALSE(sick.useenddate);
}

} // namespace
} // namespace talvs::benefits
