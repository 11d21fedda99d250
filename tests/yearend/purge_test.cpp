#include "data/benefits.h"
#include "data/code_tables.h"
#include "data/deductions.h"
#include "data/skills.h"
#include "data/timecards.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "support/all_or_nothing.h"
#include "support/positions.h"
#include "support/pressed_together.h"
#include "year_end_fixture.h"
#include "yearend/tables.h"

namespace talvs::yearend {
namespace {

/// The first column of every row of `lastdele.dbf` in the data directory: the employee numbers.
std::vector<std::string> lastDeleted(const Database& db)
{
    const auto rows = dbfRows(readFile(db.directory() / "lastdele.dbf"));
    EXPECT_TRUE(rows) << "lastdele.dbf is cut short";
    std::vector<std::string> numbers;
    for (const std::string& row : rows.value_or(std::vector<std::string>()))
        numbers.push_back(trimmedRight(row.substr(0, 9)));
    return numbers;
}

/// ANN was paid twice, once on a check that has cleared the bank; ZED, who left long ago, has rows in every table of
/// a person and goes; BOB is staff. Last year's carry left a cleared row and an uncleared one in `prevpay`.
class Purge : public YearEndTest {
protected:
    Purge()
    {
        registry.function(screens::purge, [this](Workstation&, const screens::PurgeCriteria& offered) {
            offers.push_back(offered);
            return answer;
        });
        ann = person("111111111", [](Premploy& e) { e.emp_name = "ANN ABLE"; });
        zed = person("999999999", [](Premploy& e) { e.emp_name = "ZED ZULU"; });
        amy = person("222222222", [](Premploy& e) { e.emp_name = "AMY ADAMS"; });
        bob = person("333333333", [](Premploy& e) { e.pcycle = "S"; });
        check(ann, {2026, 1, 9}, 412.34_d, [](Check& c) { c.cleared = true; });
        check(ann, {2026, 2, 6}, 380.10_d, [](Check& c) { c.snp_dedz = 15; });
        check(bob, {2026, 2, 6}, 1200);
        add(sq, {.snp_number = ann.emp_number});
        add(sy, {.snp_number = ann.emp_number});
        add(sm, {.snp_number = ann.emp_number});
        add(prevpay, {.snp_number = "444444444", .snp_check = "17", .snp_net = 50, .cleared = true});
        add(prevpay, {.snp_number = "444444444", .snp_check = "18", .snp_net = 60});
        for (const Premploy* e : {&zed, &amy}) {
            add(prdeduct, {.ded_empnum = e->emp_number});
            add(prcontac, {.emp_number = e->emp_number, .con_date = {2024, 1, 5}});
            add(equery, {}, [&](Equery& row) { row.emp_number = e->emp_number; });
            add(postback, {}, [&](Postempt& row) { row.employee = e->emp_number; });
            add(deduhist, {.ded_empnum = e->emp_number});
        }
        db.from(prskill).update({{&Prskill::skill_yrh, 100}, {&Prskill::skill_cmsd, 25}, {&Prskill::skill_cdth, 3}});
    }

    /// Yearly Employee Purge, up to the criteria.
    void startPurge()
    {
        open(screens::yearend1);
        ui.click("Yearly Employee Purge");
        EXPECT_EQ(ui.answer("OK"), "Are your sure you want to purge the employee data?");
    }

    Premploy ann, zed, amy, bob;
    std::optional<screens::PurgeCriteria> answer = newYearCriteria();
    std::vector<screens::PurgeCriteria> offers;
};

TEST_F(Purge, SetsTheYearAsideRemovesWhomTheCriteriaLetGoAndListsThem)
{
    std::map<std::string, Decimal> sums;
    for (const ColumnInfo& column : prsnpsht.type().columns())
        if (column.kind == Kind::Number)
            sums[column.name] = AnyQuery(db, {.table = &prsnpsht}).sum(col(ColumnRef(column.name)));
    standIn(screens::vpackdat);

    startPurge();
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_TRUE(offers[0].inaemp && offers[0].waswork);
    EXPECT_EQ(ui.message().text, "Pack Data Now?");
    ui.answer("Cancel");

    // The list, to the printer, in name order.
    const auto& list = printed.of("empdele2");
    EXPECT_EQ(list.where, Printed::OnPaper);
    EXPECT_EQ(station.printTarget, PrintTarget::printer());
    EXPECT_LT(list.text.find("AMY ADAMS"), list.text.find("ZED ZULU"));
    EXPECT_THAT(list.line("ZED ZULU"), HasSubstr("999999999 999-99-9999"));
    EXPECT_THAT(list.text, HasSubstr("Employees purged: 2"));
    EXPECT_THAT(lastDeleted(db), ElementsAre(amy.emp_number, zed.emp_number));

    // The year copy holds every check, and every amount adds up as before.
    const std::unique_ptr<Table<Check>> copy = yearCopyTable(db.get(purgenyr::year_copy));
    EXPECT_EQ(copy->name(), yearCopyName(station.clock.now()));
    EXPECT_EQ(AnyQuery(db, {.table = copy.get()}).count(), 3);
    for (const auto& [name, sum] : sums)
        EXPECT_EQ(AnyQuery(db, {.table = copy.get()}).sum(col(ColumnRef(name))), sum) << name;
    EXPECT_EQ(db.from(prsnpsht).count(), 0);
    EXPECT_EQ(db.from(sq).count() + db.from(sy).count() + db.from(sm).count(), 0);

    // Gone with every row of theirs; what the purge only locks stays.
    for (const Premploy* e : {&zed, &amy}) {
        EXPECT_FALSE(db.find(premploy, &Premploy::emp_number, e->emp_number));
        EXPECT_FALSE(db.find(premplo2, &Premplo2::emp_number, e->emp_number));
        EXPECT_FALSE(db.find(benefit, &Benefit::emp_number, e->emp_number));
        EXPECT_FALSE(db.find(pallskill, &Pallskill::emp_number, e->emp_number));
        EXPECT_FALSE(db.find(pradmin, &Pradmin::emp_number, e->emp_number));
        EXPECT_FALSE(db.find(prdeduct, &Prdeduct::ded_empnum, e->emp_number));
        EXPECT_FALSE(db.find(prcontac, &Prcontac::emp_number, e->emp_number));
        EXPECT_FALSE(db.find(equery, &Equery::emp_number, e->emp_number));
    }
    EXPECT_EQ(db.from(postback).count(), 2);
    EXPECT_EQ(db.from(deduhist).count(), 2);
    EXPECT_TRUE(db.find(premploy, &Premploy::emp_number, ann.emp_number)->cqual);
    EXPECT_TRUE(db.find(premploy, &Premploy::emp_number, bob.emp_number));

    // The period totals are zero; the double-time ones are not among the eighteen.
    const Prskill skill = db.from(prskill).first().value();
    EXPECT_EQ(skill.skill_yrh, 0);
    EXPECT_EQ(skill.skill_cmsd, 0);
    EXPECT_EQ(skill.skill_cdth, 3);
}

// The first run stops at the criteria's Cancel, after the carry; the second carries nothing twice.
TEST_F(Purge, ARepeatedRunCarriesEachUnclearedCheckOnceAndDropsTheClearedRows)
{
    answer.reset();
    startPurge();
    EXPECT_EQ(db.from(prsnpsht).count(), 3) << "Cancel leaves the history";
    answer = newYearCriteria();
    ui.click("Yearly Employee Purge");
    ui.answer("OK");
    ui.answer("Cancel"); // Pack Data Now?

    std::vector<std::string> carried;
    db.from(prevpay).orderBy({&Prevpay::snp_check}).each([&](const Prevpay& row) {
        carried.push_back(row.snp_number + " " + row.snp_check + " " + row.snp_net.text(2) + " " + row.bank_acct +
                          (row.cleared || row.ok || row.r != 0 ? " marked" : ""));
    });
    EXPECT_THAT(carried,
                ElementsAre("444444444 18 60.00 ", "111111111 5002 380.10 1234", "333333333 5003 1200.00 1234"));
    EXPECT_EQ(db.from(prevpay2).count(), 2);
    EXPECT_EQ(offers.size(), 2U);
}

TEST_F(Purge, WaitsForTheOpenPayCycleAndChangesNothing)
{
    add(prsnapc, {.snp_number = ann.emp_number});
    add(prsnapc, {.snp_number = bob.emp_number});
    const std::string before = dump(db);
    open(screens::yearend1);
    ui.click("Yearly Employee Purge");
    EXPECT_EQ(ui.message().title, "Purge Employee Data");
    EXPECT_EQ(ui.answer("OK"), "The open pay cycle holds 2 checks. Append or delete them before the purge.");
    EXPECT_EQ(dump(db), before);
    EXPECT_TRUE(offers.empty());
}

TEST_F(Purge, ATableInUseStopsThePurgeAfterTheCarry)
{
    const Database other = db.connect();
    const Lock held = other.lockTable(prassign);
    startPurge();
    EXPECT_EQ(ui.message().title, "One Or More Files Are In Use!!!");
    EXPECT_EQ(ui.answer("OK"), "Sorry data cannot be purged at this time");
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(db.from(prsnpsht).count(), 3);
    EXPECT_EQ(db.from(prevpay).count(), 3) << "the carry stays done";
}

// Another workstation holds an employee's record: ANN's, whose flag the carry sets, or AMY's, whose flag stays clear.
// The skill totals, the other flags and the carry are done, the held record is left as it is, and the purge stops at
// its locks with its own message, before the criteria.
TEST_F(Purge, AHeldEmployeeStopsThePurgeAfterEverythingElseOfTheCarry)
{
    const Database other = db.connect();
    for (const Premploy* held : {&ann, &amy}) {
        db.from(premploy).update({{&Premploy::cqual, false}});
        db.from(prskill).update({{&Prskill::skill_yrh, 100}});
        {
            const Lock editing = other.lockRow(premploy, held->rowId);
            startPurge();
            EXPECT_EQ(ui.message().title, "One Or More Files Are In Use!!!") << held->emp_name;
            EXPECT_EQ(ui.answer("OK"), "Sorry data cannot be purged at this time");
        }
        EXPECT_TRUE(offers.empty());
        EXPECT_EQ(db.from(prskill).first()->skill_yrh, 0) << held->emp_name;
        EXPECT_EQ(stored(premploy, ann).cqual, held != &ann);
        EXPECT_TRUE(stored(premploy, bob).cqual);
        EXPECT_FALSE(stored(premploy, amy).cqual);
        EXPECT_EQ(db.from(prsnpsht).count(), 3);
        EXPECT_EQ(db.from(premploy).count(), 4);
        std::vector<std::string> carried;
        db.from(prevpay).orderBy({&Prevpay::snp_check}).each([&](const Prevpay& row) {
            carried.push_back(row.snp_number + " " + row.snp_check);
        });
        EXPECT_THAT(carried, ElementsAre("444444444 18", "111111111 5002", "333333333 5003"))
            << "carried once, the cleared row taken out";
    }

    // A carried row that the bank reconciliation holds stays, cleared or not, and the purge goes on.
    const Prevpay cleared = add(prevpay, {.snp_number = "555555555", .snp_check = "19", .cleared = true});
    const Lock editing = other.lockRow(prevpay, cleared.rowId);
    answer.reset();
    startPurge();
    EXPECT_EQ(offers.size(), 1U);
    EXPECT_EQ(db.from(prevpay).count(), 4);
}

TEST_F(Purge, AnotherPurgeUnderWayStopsItToo)
{
    const Database other = db.connect();
    const Lock held = other.lock(newYearPurgeLock);
    startPurge();
    EXPECT_EQ(ui.answer("OK"), "Sorry data cannot be purged at this time");
    EXPECT_EQ(db.from(prsnpsht).count(), 3);
}

// Clerks who press the purge at once: one of them gets through and purges, and each of the others is told that it
// cannot be done now, however many they are.
TEST_F(Purge, OfClerksPressingAtOnceOneGetsThroughAndTheOthersAreTold)
{
    carryYear(db);
    for (const int clerks : {8, 16}) {
        const Told told = pressTogether(db, clerks, lockForPurge, [&](const Database& own) {
            purgeYear(own, newYearCriteria(), DateTime(today, 10));
        });
        EXPECT_THAT(told, ElementsAre(testing::Pair("One Or More Files Are In Use!!!: Sorry data cannot be purged at "
                                                    "this time",
                                                    clerks - 1),
                                      testing::Pair("through", 1)))
            << clerks << " clerks at once";
        EXPECT_EQ(db.from(prsnpsht).count(), 0);
        EXPECT_FALSE(db.find(premploy, &Premploy::emp_number, zed.emp_number));
    }
    EXPECT_EQ(db.from(*yearCopyTable(db.get(purgenyr::year_copy))).count(), 3);
}

// A refusal lets go of every lock that the attempt took before it, so another workstation can take them at once.
TEST_F(Purge, ARefusedAttemptKeepsNoLock)
{
    const HeldElsewhere attempt = takenWhileHeld(db, sy, lockForPurge);
    EXPECT_EQ(attempt.told, "One Or More Files Are In Use!!!: Sorry data cannot be purged at this time");
    EXPECT_TRUE(attempt.takenAfterwards);
}

TEST_F(Purge, RemovingNobodyStillEmptiesTheHistory)
{
    answer->purgedays = 100000;
    maintenance::writeLastDeleted(db.directory(), {{.emp_number = "1"}});
    startPurge();
    EXPECT_EQ(ui.message().title, "No Data to Purge");
    EXPECT_EQ(ui.answer("OK"), "** There were no records purged!!!! **");
    EXPECT_EQ(db.from(prsnpsht).count(), 0);
    EXPECT_THAT(lastDeleted(db), testing::IsEmpty());
    EXPECT_TRUE(printed.all().empty());
}

TEST_F(Purge, PackDataNowOpensPackData)
{
    const auto& packs = standIn(screens::vpackdat);
    startPurge();
    EXPECT_EQ(ui.answer("OK"), "Pack Data Now?");
    EXPECT_EQ(packs.size(), 1U);
}

TEST_F(Purge, TheCarryAndThePurgeAreWholeOrNothing)
{
    failAtEveryWrite(db, [&] { carryYear(db); });
    const std::vector<Lock> locks = lockForPurge(db);
    failAtEveryWrite(db, [&] { purgeYear(db, newYearCriteria(), DateTime(today, 10)); });
}

TEST_F(Purge, ARunAgainKeepsTheFirstYearCopy)
{
    const std::vector<Lock> locks = lockForPurge(db);
    const Purged first = purgeYear(db, newYearCriteria(), DateTime(today, 10));
    EXPECT_FALSE(first.yearCopy.empty());
    const Purged again = purgeYear(db, newYearCriteria(), DateTime(today, 11));
    EXPECT_TRUE(again.yearCopy.empty());
    EXPECT_EQ(db.get(purgenyr::year_copy), first.yearCopy);
    EXPECT_EQ(db.from(*yearCopyTable(first.yearCopy)).count(), 3);
}

// Until the criteria form is part of the program, the purge stops there with the carry done.
TEST_F(YearEndTest, WithoutTheCriteriaFormThePurgeSaysItIsNotAvailable)
{
    const Premploy ann = person("111111111");
    check(ann, {2026, 1, 9}, 100);
    open(screens::yearend1);
    ui.click("Yearly Employee Purge");
    ui.answer("OK");
    EXPECT_THAT(ui.answer("OK"), HasSubstr("not available"));
    EXPECT_EQ(db.from(prevpay).count(), 1);
    EXPECT_EQ(db.from(prsnpsht).count(), 1);
}

} // namespace
} // namespace talvs::yearend
