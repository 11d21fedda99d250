#include "tables.h"

namespace talvs::store_test {
namespace {

struct Noted : Account {
    DERIVED_RECORD(Noted, Account);
    COLUMN(day, Text<10>);
    COLUMN(units, Number<6, 1>);
    COLUMNS(from_, 2, Flag);
};

TEST(Records, AStructDescribesItsOwnColumnsAndThoseOfItsBase)
{
    std::string names;
    for (const ColumnInfo& column : recordType<Noted>().columns())
        names += column.name + " ";
    EXPECT_EQ(names, "code name rate day units from_1 from_2 ");
    EXPECT_EQ(recordType<Noted>()[&Account::rate].places, 2);
    EXPECT_EQ(recordType<Entry>()[element(&Entry::hours, 2)].name, "hours3");
    EXPECT_EQ(recordType<Entry>()[&Entry::class_].name, "class");
    EXPECT_EQ(recordType<Entry>().find(&Account::code), nullptr);
}

TEST(Records, CopyingByNameFitsTheValuesAndSkipsNamesakesOfAnotherType)
{
    const Noted copy = copyByName<Noted>(Entry{{7, 1}, "A", "Abcdef", 0, 1.005_d, 3, Date(2026, 1, 1)});
    EXPECT_EQ(copy.rowId, 0);
    EXPECT_EQ(copy.name, "Abcd");
    EXPECT_EQ(copy.rate, 1.01_d);
    EXPECT_EQ(copy.units, 3);
    EXPECT_EQ(copy.day, "");
}

TEST(Records, ARunTimeRecordKeepsItsTypeAliveAndCopiesDeeply)
{
    std::optional<AnyRecord> first(
        RecordType::make({{"ok", Kind::Flag}, {"sum", Kind::Number, 5, 2}, {"note", Kind::Memo}}));
    first->set("SUM", 1.234_d);
    first->set("note", std::string(100, 'x'));
    const AnyRecord second(first->type(), first->record());
    first->set("sum", 0);
    first.reset();
    EXPECT_EQ(second.get("sum"), Value(1.23_d));
    EXPECT_EQ(second.get("note"), Value(std::string(100, 'x')));
    EXPECT_THROW(second.as<Entry>(), Error);
}

} // namespace
} // namespace talvs::store_test
