/*
 * Pins where an area's own tables land among the shared ones in the two ordered lists that
 * SchemaTables keeps: one of tables, one of tables paired with their employee column. Each test
 * starts from shared tables, places others around named anchors and reads both lists back through
 * the names overloads. The lists hold pointers, so the tables stand at namespace scope and outlive
 * every list.
 */
#include "data/schema.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace talvs {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Row : Record {
    RECORD(Row);
    COLUMN(number, Text<9>); // the employee
};
const Table<Row> shared1{"shared1"}, shared2{"shared2"}, own1{"own1"}, own2{"own2"}, own3{"own3"}, own4{"own4"};

std::vector<std::string> names(const std::vector<const TableInfo*>& tables)
{
    std::vector<std::string> listed;
    for (const TableInfo* table : tables)
        listed.push_back(table->name());
    return listed;
}

std::vector<std::pair<std::string, std::string>> names(const std::vector<EmployeeKeyed>& tables)
{
    std::vector<std::pair<std::string, std::string>> listed;
    for (const EmployeeKeyed& keyed : tables)
        listed.emplace_back(keyed.table->name(), keyed.column);
    return listed;
}

TEST(SchemaTables, AreasPlaceTheirTablesAndTheirEmployeeKeyedTablesBesideTheShared)
{
    SchemaTables tables{{&shared1, &shared2}, {{&shared1, "number"}, {&shared2, "number"}}};
    // As two areas would, in their order: the later one's table placed after the same anchor comes first.
    tables.after(shared1, {&own1});
    tables.atEnd({&own2});
    tables.after(shared1, {&own3});
    tables.before(shared2, {&own4});
    tables.employeeKeyedAfter(shared1, {{&own1, "number"}});
    // The second list has an order of its own: own3 lands before shared1 here, though among the
    // tables it follows shared1.
    tables.employeeKeyedBefore(shared1, {{&own3, "number"}});
    tables.employeeKeyedAfter(shared2, {{&own2, "number"}});

    EXPECT_THAT(names(tables.tables()), ElementsAre("shared1", "own3", "own1", "own4", "shared2", "own2"));
    EXPECT_THAT(names(tables.employeeKeyed()),
                ElementsAre(Pair("own3", "number"), Pair("shared1", "number"), Pair("own1", "number"),
                            Pair("shared2", "number"), Pair("own2", "number")));
}

TEST(SchemaTables, AnAnchorThatIsNotThereStopsTheProgramAtOnce)
{
    SchemaTables tables{{&shared1}, {{&shared1, "number"}}};
    EXPECT_THROW(tables.after(shared2, {&own1}), std::logic_error);
    // own1 is a real table but has no entry in this list, so it cannot serve as an anchor.
    EXPECT_THROW(tables.employeeKeyedAfter(own1, {{&own2, "number"}}), std::logic_error);
    EXPECT_THROW(tables.employeeKeyedBefore(shared2, {{&own2, "number"}}), std::logic_error);
    // A refused call leaves both lists as they were, so the anchor has to be found before anything
    // is inserted.
    EXPECT_THAT(names(tables.tables()), ElementsAre("shared1"));
    EXPECT_THAT(names(tables.employeeKeyed()), ElementsAre(Pair("shared1", "number")));
}

} // namespace
} // namespace talvs
