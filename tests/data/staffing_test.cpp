/*
 * Holds the staffing data to rules that its numbers and names depend on: priorities, skill
 * columns, new keys, visibility and job order status. The tests that need rows build a fresh
 * database from agencySchema, while the others call plain functions or inspect record types.
 * Column names are compared as text, because they are what ties the catalogue to the tables.
 */
#include "data/assignments.h"
#include "data/clients.h"
#include "data/schema.h"
#include "data/skill_catalogue.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace talvs {
namespace {

TEST(Priority, TheScoreSurvivesEveryChangeOfStatus)
{
    std::int64_t prinum = 57;
    // The second round lets the first status follow the last one too, so the offset of each is
    // taken off again before the next is added.
    for (int round = 0; round < 2; ++round) {
        for (const Status& status : statuses) {
            prinum = priorityFor(prinum, status.code);
            EXPECT_EQ(prinum, status.priorityOffset + 57) << status.code;
        }
    }
    // The score is what remains above the multiple of 10,000 below: -29,943 is -30,000 + 57. A
    // plain C++ remainder would give -9,943.
    EXPECT_EQ(priorityFor(-29'943, status::available), 57);
    EXPECT_EQ(priorityFor(12'345, ""), 2'345);
}

TEST(SkillCatalogue, NamesEveryFixedSkillOnceAndEveryWeightOnce)
{
    // The catalogue points at columns of Cquery, while the expected names come from FixedSkills,
    // so both record types must name these columns alike.
    const RecordType& type = recordType<Cquery>();
    std::vector<std::string> named;
    std::set<std::string> weights;
    for (const auto* sections : {&industrialSections(), &clericalSections()}) {
        for (const SkillSection& section : *sections) {
            EXPECT_TRUE(weights.insert(type[section.weight].name).second);
            for (const SkillGroup& group : section.groups) {
                for (const SkillItem& item : group.items)
                    named.push_back(type[item.column].name);
                for (const SkillCount& count : group.counts)
                    named.push_back(type[count.column].name);
                for (const SpeedTest& test : group.tests)
                    named.insert(named.end(), {type[test.speed].name, type[test.errors].name, type[test.percent].name});
            }
        }
    }

    std::vector<std::string> columns;
    for (const ColumnInfo& column : recordType<FixedSkills>().columns())
        columns.push_back(column.name);
    // Order is ignored but repeats count: a skill listed twice fails just as a missing one does.
    EXPECT_THAT(named, testing::UnorderedElementsAreArray(columns));
}

TEST(StaffingKeys, AreNotGivenAgainAfterADelete)
{
    TestDatabase db{agencySchema()};
    EXPECT_EQ(newAssignmentId(db), 2);
    const Prassign highest = db.insert(prassign, {.record_id = 41});
    // Asking for three keys returns the first, 42, and uses up 43 and 44 as well. The next call
    // therefore gives 45, although row 41 has been deleted and no row holds a higher key.
    EXPECT_EQ(newAssignmentId(db, 3), 42);
    db.remove(prassign, highest);
    EXPECT_EQ(newAssignmentId(db), 45);

    db.remove(arcldept, db.insert(arcldept, {.cliid = newDepartmentId(db)}));
    EXPECT_EQ(newDepartmentId(db), 2);
}

TEST(Visibility, HidesStaffAndRestrictedClientsFromOtherTablesToo)
{
    TestDatabase db{agencySchema()};
    db.insert(premploy, {.emp_number = "1", .pcycle = "S"});
    db.insert(premploy, {.emp_number = "2"});
    // A blank before RESTRICTED still restricts the client, but a longer text that merely begins
    // with the word does not.
    for (const auto& [number, location] : {std::pair{"1", " RESTRICTED"}, {"2", "RESTRICTED AREA"}}) {
        Arcustmr client;
        client.number = number;
        client.location = location;
        db.insert(arcustmr, client);
    }
    // Number 3 has neither an employee nor a client row, and its assignment must stay visible even
    // without the right.
    for (const char* number : {"1", "2", "3"})
        db.insert(prassign, {.emp_number = number, .number = number});

    for (const auto visible : {ofVisibleEmployee, ofVisibleClient}) {
        const auto seen = [&](bool right) {
            return db.from(prassign).where(visible(db, &Prassign::number, right)).distinct(&Prassign::number);
        };
        EXPECT_THAT(seen(false), testing::ElementsAre("2", "3"));
        EXPECT_EQ(seen(true).size(), 3u);
    }
}

TEST(JobOrderStatus, DecidesWhetherTheOrderIsOpen)
{
    // An empty status is derived from the open flag. A given status is kept and sets the flag
    // instead, so Pending reopens a closed order and Cancelled closes an open one.
    const std::tuple<const char*, bool, const char*, bool> cases[] = {
        {"", true, "Open", true},
        {"", false, "Job Filled", false},
        {"Pending", false, "Pending", true},
        {"Cancelled", true, "Cancelled", false},
    };
    for (const auto& [status, open, settled, openAfter] : cases) {
        Joborder order;
        order.jobstatus = status;
        order.openings = open;
        settleStatus(order);
        EXPECT_EQ(order.jobstatus, settled);
        EXPECT_EQ(order.openings, openAfter) << settled;
    }
}

TEST(NumberedColumns, KeepTheirUnderscore)
{
    // The element index counts from 0 and the column name from 1.
    EXPECT_EQ(premploy.type()[element(&Premploy::p_from_, 0)].name, "p_from_1");
}

} // namespace
} // namespace talvs
