/*
 * Checks how records describe their columns and how values are fitted into them. Column
 * descriptions come from recordType, and the tests read them, write rows through them, copy
 * between types by name and build a type at run time. The expected name lists follow the order of
 * the COLUMN lines.
 */
#include "platform/store/column_from.h"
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
    // Base columns come first. A single member loses its trailing underscore, as class_ does, but
    // a numbered one keeps it: from_1, from_2.
    EXPECT_EQ(names, "code name rate day units from_1 from_2 ");
    EXPECT_EQ(recordType<Noted>()[&Account::rate].places, 2);
    // element counts from 0 and the names from 1, so element 2 is hours3.
    EXPECT_EQ(recordType<Entry>()[element(&Entry::hours, 2)].name, "hours3");
    EXPECT_EQ(recordType<Entry>()[&Entry::class_].name, "class");
    // Entry has a code too, but columns are found by member, not by name.
    EXPECT_EQ(recordType<Entry>().find(&Account::code), nullptr);
}

/// A row for a listing that copies columns of Entry and of Noted's base.
struct Listed : Record {
    RECORD(Listed);
    COLUMN_FROM(class_, Entry);
    COLUMN(total, Money);
    COLUMN_FROM(rate, Noted);
    COLUMN_FROM(hours, Entry);
};

TEST(Records, AColumnTakenFromAStoredColumnHasItsNameKindAndWidth)
{
    const RecordType& type = recordType<Listed>();
    std::string names;
    for (const ColumnInfo& column : type.columns())
        names += column.name + " ";
    EXPECT_EQ(names, "class total rate hours1 hours2 hours3 ");
    const auto described = [](const ColumnInfo& column) {
        return std::tuple(column.name, column.kind, column.width, column.places);
    };
    EXPECT_EQ(described(type[&Listed::class_]), described(recordType<Entry>()[&Entry::class_]));
    EXPECT_EQ(described(type[&Listed::rate]), described(recordType<Noted>()[&Account::rate])) << "from the base";
    EXPECT_EQ(described(type[element(&Listed::hours, 2)]), described(recordType<Entry>()[element(&Entry::hours, 2)]));

    // Each is set in its own place, and fitted as the stored column is.
    Listed row;
    type[&Listed::class_].set(row, Value("A  "));
    EXPECT_THROW(type[&Listed::class_].set(row, Value("AB")), Refusal);
    type[&Listed::total].set(row, Value(2.5_d));
    type[&Listed::rate].set(row, Value(1.005_d));
    type[element(&Listed::hours, 2)].set(row, Value(4.125_d));
    EXPECT_EQ(row.class_, "A");
    EXPECT_EQ(row.total, 2.5_d);
    // Rounded half up to the two places of Account::rate; the four of Entry::rate would have kept
    // 1.005.
    EXPECT_EQ(row.rate, 1.01_d);
    EXPECT_EQ(row.hours[2], 4.13_d);
    EXPECT_EQ(row.hours[1], 0);
}

TEST(Records, CopyingByNameFitsTheValuesAndSkipsNamesakesOfAnotherType)
{
    // The name is cut to four characters, and day stays empty because it is a Date in Entry but
    // Text in Noted.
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
    // The source is changed and destroyed next, so this copy must hold its own memo text and keep
    // the type alive.
    const AnyRecord second(first->type(), first->record());
    first->set("sum", 0);
    first.reset();
    EXPECT_EQ(second.get("sum"), Value(1.23_d));
    EXPECT_EQ(second.get("note"), Value(std::string(100, 'x')));
    EXPECT_THROW(second.as<Entry>(), Error);
}

} // namespace
} // namespace talvs::store_test
