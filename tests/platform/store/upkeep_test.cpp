/*
 * Damages, packs and checks a small store, then compares dumps of its rows from before and after
 * to show that upkeep loses nothing. The fixture's three entries are the rows at stake. Damage
 * goes in as plain SQL through runSql, past the store's own ways of writing; checkTable must then
 * name the fault, and fixTable answers with what is still wrong after mending. Some behaviour
 * belongs to one engine alone, so onServer() chooses between PostgreSQL and SQLite.
 */
#include "platform/store/connection.h"
#include "platform/store/data_files.h"
#include "support/child_process.h"
#include "tables.h"

namespace talvs::store_test {
namespace {

using namespace table_check;
using testing::ElementsAre;

class Upkeep : public StoreTest {
protected:
    void runSql(const std::string& sql) { db.handle().connection->execute({sql}); }
    bool onServer() const { return !testPostgres().empty(); }

    /// The name of the store's index on the entries' amounts.
    std::string amountIndex()
    {
        std::string name;
        Entry row;
        db.reading([&] {
            db.handle().connection->read({db.handle().connection->dialect().objectNames()},
                                         {&entries.type()[&Entry::name]}, row, [&] {
                                             // With several matches the last one read wins; with
                                             // none the name stays empty.
                                             if (row.name.starts_with("entries_by_"))
                                                 name = row.name;
                                         });
        });
        return name;
    }

    // They take the ids 1 to 3. Their note and rate stay blank, which the cases that drop those
    // columns rely on.
    std::vector<Entry> rows = add({{.code = "A1", .amount = Decimal(12)}, {.code = "B2"}, {.code = "C3"}});
};

TEST_F(Upkeep, ListsTheSchemasTablesThatTheDatabaseHasInNameOrder)
{
    std::vector<std::string> names;
    for (const TableInfo* table : db.tablesPresent())
        names.push_back(table->name());
    EXPECT_THAT(names, ElementsAre("accounts", "entries", "history"));
}

TEST_F(Upkeep, PackingLosesNoRowAndGivesBackTheRoomOfDeletedOnes)
{
    // 3000 notes of 400 characters make about 1.2 million characters, so once they are deleted
    // most of the file is spare room and the halving expected below has a wide margin.
    std::vector<Entry> many(3000, Entry{.name = "filler", .note = std::string(400, 'x')});
    db.insertAll(history, many);
    db.from(history).remove();
    // Taken after the deletion, so it holds just the rows that packing must keep.
    const std::string before = dump(db);
    const auto fileSize = [&] { return std::filesystem::file_size(db.directory() / store::sqliteFile); };
    const auto sizeBefore = onServer() ? 0 : fileSize();

    for (const TableInfo* table : db.tablesPresent())
        EXPECT_TRUE(db.pack(*table));
    db.compact();

    EXPECT_EQ(dump(db), before);
    if (!onServer())
        EXPECT_LT(fileSize(), sizeBefore / 2);
    EXPECT_EQ(db.checkTable("entries"), sound);
    EXPECT_THAT([&] { db.transaction([&] { db.compact(); }); }, Says<Error>("inside a transaction"));
}

TEST_F(Upkeep, ATableThatAnotherWorkstationIsReadingIsLeftForLaterOnAServer)
{
    if (!onServer())
        GTEST_SKIP() << "SQLite waits for the reader, as for any write";
    ChildProcess child([&](const ChildProcess::Tell& tell) {
        const Database own = db.connect();
        own.reading([&] {
            // On PostgreSQL a select's lock on its table lasts until the transaction ends, so the
            // child has to read before it tells, and then stay inside the reading.
            std::ignore = own.from(entries).count();
            tell("reading");
            pause();
        });
    });
    ASSERT_EQ(child.heard(), "reading");
    EXPECT_FALSE(db.pack(entries));
    EXPECT_TRUE(db.pack(accounts));
    child.kill();
}

TEST_F(Upkeep, FindsEachFaultAndMendsIt)
{
    const std::string stored = std::string(store::tallyTable);
    struct Case {
        std::string fault;
        std::function<void()> make;
        int found;
    };
    const std::vector<Case> cases{
        {"a lowered id counter", [&] { runSql("UPDATE " + stored + " SET last_id = 1 WHERE name = 'entries'"); },
         idCounterLow},
        {"a dropped index", [&] { runSql("DROP INDEX \"" + amountIndex() + "\""); }, indexFault},
        {"a missing column", [&] { runSql("ALTER TABLE \"entries\" DROP COLUMN \"note\""); }, missingColumn},
        {"a narrowed column",
         [&] { runSql("UPDATE talvs_columns SET width = 3 WHERE \"table\" = 'entries' AND name = 'name'"); },
         narrowColumn},
        {"two at once",
         [&] {
             runSql("UPDATE " + stored + " SET last_id = 0 WHERE name = 'entries'");
             runSql("ALTER TABLE \"entries\" DROP COLUMN \"rate\"");
         },
         idCounterLow | missingColumn},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fault);
        const std::string before = dump(db);
        test.make();
        // Capitals show that the case of the name does not matter. The answer is a set of flags,
        // so two faults at once come back joined.
        EXPECT_EQ(db.checkTable("ENTRIES"), test.found);
        EXPECT_EQ(db.fixTable("entries"), sound);
        EXPECT_EQ(db.checkTable("entries"), sound);
        // A dropped column comes back blank. The dumps still match because these rows had nothing
        // in it.
        EXPECT_EQ(dump(db), before);
    }
    // The mended counter gives out no id twice.
    runSql("UPDATE " + stored + " SET last_id = 0 WHERE name = 'entries'");
    EXPECT_EQ(db.fixTable("entries"), sound);
    // Ids 1 to 3 are taken, so a counter left at 0 would lead back to 1.
    EXPECT_EQ(db.insert(entries, {}).rowId, 4);
}

TEST_F(Upkeep, RefusesWhatItCannotCheckOrMend)
{
    EXPECT_EQ(db.checkTable("nothing"), noSuchTable);
    EXPECT_EQ(db.checkTable(store::tallyTable), noSuchTable);
    {
        const Database other = db.connect();
        // One locked row is enough to refuse both the check and the mending of the whole table.
        const Lock row = other.lockRow(entries, 2);
        EXPECT_EQ(db.checkTable("entries"), lockRefused);
        EXPECT_EQ(db.fixTable("entries"), lockRefused);
    }
    // Its own window's lock is no hindrance.
    const Lock own = db.lockTable(accounts);
    EXPECT_EQ(db.checkTable("accounts"), sound);

    runSql("ALTER TABLE \"history\" DROP COLUMN \"_version\"");
    EXPECT_EQ(db.checkTable("history"), hiddenColumns);
    // Mending leaves a lost hidden column as it is and reports it again.
    EXPECT_EQ(db.fixTable("history"), hiddenColumns);

    runSql("DELETE FROM talvs_columns WHERE \"table\" = 'accounts'");
    EXPECT_EQ(db.checkTable("accounts"), unreadableColumns);
}

TEST_F(Upkeep, AFileWithAnotherPageSizeIsWrittenAgainWithTheStoresOwn)
{
    if (onServer())
        GTEST_SKIP() << "a server keeps no file of its own";
    runSql("PRAGMA page_size = 8192");
    runSql("VACUUM");
    const std::string before = dump(db);
    EXPECT_EQ(db.checkTable("accounts"), fileSettings);
    EXPECT_EQ(db.fixTable("accounts"), sound);
    EXPECT_EQ(dump(db), before);
}

} // namespace
} // namespace talvs::store_test
