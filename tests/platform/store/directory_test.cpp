/*
 * Takes a data directory through opening, upgrading, copying, locking and failing, and checks both
 * the data left behind and the words of each error. Every test starts from a new fixture with one
 * account in it; several open the same directory again under another schema, so that two versions
 * of the program seem to share it. Where PostgreSQL and SQLite need different means to bring about
 * the same failure, onServer picks the one that fits.
 */
#include "platform/core/files.h"
#include "platform/store/connection.h"
#include "platform/store/data_files.h"
#include "support/child_process.h"
#include "tables.h"

#include <linux/capability.h>
#include <sys/syscall.h>

namespace talvs::store_test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Account as a later version has it.
struct WiderAccount : Record {
    RECORD(WiderAccount);
    COLUMN(code, Text<6>);
    COLUMN(name, Memo);
    // Nine digits, four of them after the point, leave five before it, so 12345.6789 just fits.
    COLUMN(rate, Number<9, 4>);
    COLUMN(opened, Date);
};

const Table<WiderAccount> widerAccounts{"accounts", {Index{&WiderAccount::opened}}};

/// Makes file permissions count even when the tests run as root.
void dropPrivileges()
{
    // Version 3 of the call splits each 64-bit capability set into two 32-bit halves, hence the
    // array below. The process number left at zero means the caller itself.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
    // Empty sets take away, among others, the capability that lets root ignore file modes. The
    // process cannot simply take it back, so this belongs in a child process and not in the test's
    // own.
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capset, &header, none);
}

class Directory : public StoreTest {
protected:
    void runSql(const std::string& sql) { db.handle().connection->execute({sql}); }
    // Gives a callable because the matchers for exceptions must make the call themselves. It holds
    // this, so it must not outlive the fixture.
    auto opening() const
    {
        return [this] { db.connect(); };
    }

    const bool onServer = !testPostgres().empty();
    // Inserted while the fixture is built, so it is row 1 of accounts before a test's body begins.
    const Account account = db.insert(accounts, {.code = "A", .name = "Cash", .rate = 12.34_d});
};

TEST_F(Directory, AnUpgradeAddsAndWidensWithoutLosingAnything)
{
    const Table<Entry> added{"added"};
    const Database later = Database::open(db.directory(), {1, {&widerAccounts, &added}});
    EXPECT_FALSE(db.needsUpgrade());
    EXPECT_TRUE(later.needsUpgrade());
    // Opening with the wider schema changes nothing by itself; until upgrade() has run, even a
    // read is refused.
    EXPECT_THAT([&] { later.from(widerAccounts).all(); }, Says<StoreError>("Upgrade the data directory"));
    // The wider schema does not name entries, so this row shows that an upgrade leaves tables it
    // does not know alone.
    db.insert(entries, {.code = "kept"});

    later.upgrade();
    EXPECT_FALSE(later.needsUpgrade());
    later.insert(widerAccounts, {.name = "Longer name", .rate = 12345.6789_d, .opened = Date(2026, 1, 1)});
    later.insert(added, {});
    // The old rate is still 12.34 although its column now has four decimals. Blank columns are
    // left out of the dump, which is why row 2 shows no code.
    EXPECT_EQ(dump(later), "accounts 1: code=A name=Cash rate=12.34\n"
                           "accounts 2: name=Longer name rate=12345.6789 opened=01/01/2026\n"
                           "added 1:\n");
    EXPECT_EQ(db.from(entries).first()->code, "kept");
    // The connection opened with the narrower schema can still read entries, whose columns did not
    // change, but it has to notice that accounts did.
    EXPECT_THAT([&] { db.needsUpgrade(); }, Says<StoreError>("newer version")) << "it would misread the rates";
}

TEST_F(Directory, AMissingIndexNeedsAnUpgradeToo)
{
    const Table<Account> indexed{"accounts", {Index{trimmed(col(&Account::name))}}};
    const Database later = Database::open(db.directory(), {1, {&indexed}});
    EXPECT_TRUE(later.needsUpgrade());
    later.upgrade();
    // An index more than its own schema names does not trouble the older connection.
    EXPECT_FALSE(later.needsUpgrade() || db.needsUpgrade());
}

TEST_F(Directory, AnUpgradeIndexesTheDigitsOfTheRowsThereAndTheIndexKeepsUpWithWrites)
{
    // The digits of this code are 615, so from the second one on they read 15. The row is there
    // before the index, which the upgrade therefore has to fill.
    db.insert(accounts, {.code = "(6)1-5", .name = "Two"});
    const Table<Account> byDigits{"accounts", {Index{digitsFrom(col(&Account::code), 2)}}};
    const Database later = Database::open(db.directory(), {1, {&byDigits}});
    EXPECT_TRUE(later.needsUpgrade());
    later.upgrade();
    // The condition repeats the index's own expression, since an engine uses an index on an
    // expression only for a query with that same expression.
    const auto named = [&](const char* digits) {
        std::vector<std::string> names;
        for (const Account& row :
             later.from(byDigits).where(digitsFrom(col(&Account::code), 2).startsWith(digits)).all())
            names.push_back(row.name);
        return names;
    };
    EXPECT_THAT(named("15"), testing::ElementsAre("Two"));
    // The digits of 9-9 are 99, which leaves 9 from the second on, so the row must be found under
    // 9 and no longer under 15.
    later.from(byDigits).where(&Account::name, "Two").update({{&Account::code, "9-9"}});
    EXPECT_THAT(named("15"), testing::IsEmpty());
    EXPECT_THAT(named("9"), testing::ElementsAre("Two"));
}

TEST_F(Directory, ANewerVersionsDatabaseIsNeitherOpenedNorWrittenAnyMore)
{
    // The tables are the same and only the version number rises, which alone must shut out the
    // older schema.
    Database::open(db.directory(), {2, schema.tables}).upgrade();
    EXPECT_THAT(opening(), Says<StoreError>("Install that version"));
    // This connection was open before the upgrade, so the version has to be checked on writing too
    // and not just on opening.
    EXPECT_THAT([&] { db.insert(accounts, {}); }, Says<StoreError>("Install that version"));
}

TEST_F(Directory, ASnapshotIsAnSqliteDirectoryWithEverythingInIt)
{
    add({{.code = "1", .picture = std::string("\0", 1)}, {.code = "2"}, {.code = "3"}});
    // Removes rows 1 and 3 and keeps 2, so the highest row number given out belongs to a row that
    // is gone.
    db.from(entries).where(!col(&Entry::code).in({"2"})).remove();
    db.remove(history, db.insert(history, {}));
    db.writeSetting("payday", Date(2026, 1, 2));
    db.draw("key", 50);
    makeFolder(db.directory() / "Reports");
    writeFile(db.directory() / "Reports" / "check.toml", "ours");

    // The target lies inside a folder that is itself copied, so the copying must not run into its
    // own output.
    const fs::path target = db.directory() / "Reports" / "copy";
    db.snapshotTo(target);
    const Database copy = Database::open(target, schema);
    EXPECT_THAT(copy.engine(), HasSubstr("SQLite"));
    EXPECT_FALSE(copy.needsUpgrade());
    EXPECT_EQ(dump(copy), dump(db));
    EXPECT_EQ(readFile(target / "Reports" / "check.toml"), "ours");
    // Row numbers are not given out twice, even in the copy: entries had reached 3 and history 1,
    // though those rows were removed.
    EXPECT_EQ(copy.insert(entries, {}).rowId, 4);
    EXPECT_EQ(copy.insert(history, {}).rowId, 2);
    EXPECT_EQ(db.from(entries).count(), 1);
    EXPECT_THAT([&] { db.snapshotTo(target); }, Says<StoreError>("already a database"));
}

TEST_F(Directory, ASnapshotOfTheTablesAloneCanReplaceAnEarlierOne)
{
    add({{.code = "1"}});
    writeFile(db.directory() / "notes.txt", "ours");
    const fs::path target = db.directory() / "2025";
    db.snapshotTo(target, {.otherFiles = false});
    EXPECT_FALSE(fs::exists(target / "notes.txt"));

    add({{.code = "2"}});
    EXPECT_THAT([&] { db.snapshotTo(target, {.otherFiles = false}); }, Says<StoreError>("already a database"));
    // Replacing has to be asked for; the same call without it is refused just above and leaves the
    // earlier copy in place.
    db.snapshotTo(target, {.otherFiles = false, .replace = true});
    EXPECT_EQ(dump(Database::open(target, schema)), dump(db));
    EXPECT_TRUE(Database::isStoreFile("talvs.sqlite-journal") && Database::isStoreFile("database.toml"));
    EXPECT_FALSE(Database::isStoreFile("notes.txt"));
}

TEST_F(Directory, ATableNamedAtRunTimeCommitsWithItsRowsAndKeepsItsName)
{
    const TableInfo copy{"history_2025", entries.type(), entries.indexes()};
    // The exception must undo the new table as well as its rows. That createTable() returns true
    // again in the next transaction shows that it did.
    EXPECT_THROW(db.transaction([&] {
        EXPECT_TRUE(db.createTable(copy));
        throw Refusal("no");
    }),
                 Refusal);
    db.transaction([&] {
        ASSERT_TRUE(db.createTable(copy));
        Entry row{.code = "7"};
        db.insertRecords(copy, {&row});
    });
    EXPECT_FALSE(db.createTable(copy));
    // An existing name gives false even when the indexes asked for differ.
    EXPECT_FALSE(db.createTable(TableInfo{"entries", entries.type(), {}}));
    EXPECT_EQ(AnyQuery(db, {.table = &copy}).count(), 1);
    const fs::path target = db.directory() / "copy";
    db.snapshotTo(target);
    // The schema does not name this table, yet the snapshot has to carry it; AnyQuery reaches it
    // through the TableInfo.
    EXPECT_EQ(AnyQuery(Database::open(target, schema), {.table = &copy}).count(), 1);
}

TEST_F(Directory, SeveralDirectoriesAreOpenAtOnceAndKeepApart)
{
    const TestDatabase branch{schema};
    const Account own = branch.insert(accounts, {.code = "B"});
    // Both rows have the same number, so the locks below would collide if they were told apart by
    // table and row alone.
    ASSERT_EQ(own.rowId, account.rowId);
    // The array keeps the three locks until the test ends, while the branch takes its own.
    const Lock locks[] = {db.lockRow(accounts, account.rowId), db.lockTable(entries), db.lock(posting)};
    EXPECT_TRUE(branch.lockRow(accounts, own.rowId) && branch.lockTable(entries) && branch.lock(posting));
    EXPECT_TRUE(branch.connect().lockRow(accounts, own.rowId)) << "another workstation of the branch";

    db.writeSetting("payday", Date(2026, 1, 2));
    EXPECT_EQ(branch.readSetting("payday"), std::nullopt);
    EXPECT_EQ(db.draw("key", 7), 7);
    EXPECT_EQ(branch.draw("key"), 1);
    db.transaction([&] {
        db.insert(history, {.code = "main"});
        // The inner transaction belongs to another database, so it must neither join the outer one
        // nor write to its tables.
        branch.transaction([&] { branch.insert(history, {.code = "branch"}); });
    });
    EXPECT_EQ(db.from(history).first()->code, "main");
    EXPECT_EQ(branch.from(history).first()->code, "branch");
    EXPECT_EQ(branch.from(accounts).count(), 1);
}

TEST_F(Directory, AMissingDatabaseIsNotMadeAndAnExistingOneIsNotReplaced)
{
    const TempFolder folder;
    EXPECT_THAT([&] { Database::open(folder / "none", schema); }, Says<StoreError>("There is no database at"));
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_THAT([&] { Database::create(db.directory(), schema); }, Says<StoreError>("already a database"));
    if (!onServer)
        return;
    // The folder is empty, so the refusal must come from the server's database, which is already
    // in use.
    EXPECT_THAT([&] { Database::create(folder.path(), schema, store::readConnectionFile(db.directory())); },
                Says<StoreError>("already a database"));
    // The server can be reached here but its database holds no tables, which must read as no
    // database and not as a damaged one.
    const ServerDatabase empty;
    store::writeConnectionFile(folder.path(), empty.connection());
    EXPECT_THAT([&] { Database::open(folder.path(), schema); }, Says<StoreError>("There is no database at"));
}

TEST_F(Directory, ABadConnectionFileIsExplainedWithoutShowingItsSecrets)
{
    // The word hunter2 stands where a password may turn up: under its key, in a URL, and in text
    // that cannot be parsed. No message may repeat it.
    const std::pair<std::string, std::string> cases[] = {
        {"postgres = 'host=127.0.0.1 port=1 dbname=pay'", "the server 127.0.0.1 (pay) cannot be reached"},
        {"postgres = 'host=h password=hunter2'", "holds a password"},
        {"postgres = 'postgresql://me:hunter2@h/pay'", "holds a password"},
        {"postgres = 'hunter2 host=h'", "cannot be understood"},
        {"postgres = hunter2", "cannot be understood"},
    };
    for (const auto& [content, message] : cases) {
        writeFile(db.directory() / store::connectionFile, content);
        EXPECT_THAT(opening(),
                    testing::ThrowsMessage<StoreError>(AllOf(HasSubstr(message), Not(HasSubstr("hunter2")))));
    }
}

TEST_F(Directory, AReadOnlyDatabaseCanBeReadAndSaysWhyNothingIsSaved)
{
    // The server's setting holds only for sessions begun after it, and a file's mode is checked
    // when the file is opened, so the child makes a connection of its own.
    if (onServer) {
        runSql("DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET default_transaction_read_only = on', "
               "current_database()); END $$");
    } else {
        fs::permissions(db.directory() / store::sqliteFile, fs::perms::owner_read);
    }
    ChildProcess clerk([&](const ChildProcess::Tell& tell) {
        dropPrivileges();
        const Database own = db.connect();
        tell(own.from(accounts).first()->name);
        own.insert(accounts, {});
    });
    EXPECT_EQ(clerk.heard(), "Cash");
    // The insert throws in the child, and its message arrives as the second thing heard.
    EXPECT_THAT(clerk.heard(), HasSubstr("is read-only"));
}

TEST_F(Directory, AFullDiskSavesNothingAndSaysSo)
{
    // The trigger raises the server's own error for a full disk with the row's note as its text,
    // so the message shown must not simply pass on what the server said.
    if (onServer) {
        runSql("CREATE FUNCTION full_disk() RETURNS trigger LANGUAGE plpgsql AS "
               "$$ BEGIN RAISE disk_full USING MESSAGE = NEW.note; END $$");
        runSql("CREATE TRIGGER full_disk BEFORE INSERT ON entries FOR EACH ROW EXECUTE FUNCTION full_disk()");
    } else {
        runSql("PRAGMA max_page_count = 1"); // as many as there are now
    }
    const std::string before = dump(db);
    // The accounts are removed before the inserts fail, so an unchanged dump shows that the whole
    // transaction was undone. The 2,000 rows need more pages than the limit allows.
    const auto post = [&] {
        db.from(accounts).remove();
        add(std::vector<Entry>(2'000, {.note = "private"}));
    };
    EXPECT_THAT([&] { db.transaction(post); },
                testing::ThrowsMessage<StoreError>(AllOf(HasSubstr("is full"), Not(HasSubstr("private")))));
    EXPECT_EQ(dump(db), before);
}

TEST_F(Directory, ADamagedDatabaseSaysToRestoreTheBackup)
{
    // A table that the schema names and that has vanished counts as damage; an upgrade must not
    // quietly make an empty one in its place.
    runSql("DROP TABLE history");
    EXPECT_THAT([&] { db.upgrade(); }, Says<StoreError>("restore the latest backup"));
    if (onServer) {
        runSql("CREATE FUNCTION bad_page() RETURNS bigint LANGUAGE plpgsql AS $$ BEGIN RAISE data_corrupted; END $$");
        runSql("CREATE VIEW history AS SELECT bad_page() AS _id");
        EXPECT_THAT([&] { db.from(history).ids(); }, Says<StoreError>("restore the latest backup"));
        return;
    }
    const std::string sound = readFile(db.directory() / store::sqliteFile);
    // One file breaks off halfway, the other keeps its size but has no SQLite header.
    for (const std::string& damaged : {sound.substr(0, sound.size() / 2), std::string(sound.size(), 'x')}) {
        writeFile(db.directory() / store::sqliteFile, damaged);
        EXPECT_THAT(opening(), Says<StoreError>("restore the latest backup"));
    }
}

TEST_F(Directory, ADatabaseThatGoesAwayWhileOpenSaysSo)
{
    if (onServer)
        EXPECT_THROW(runSql("SELECT pg_terminate_backend(pg_backend_pid())"), StoreError);
    else
        fs::remove(db.directory() / store::sqliteFile);
    // Linux lets an open file be removed and still written to, so without a check the insert would
    // seem to succeed and its row would be lost.
    EXPECT_THAT([&] { db.insert(accounts, {}); }, Says<StoreError>(onServer ? "was lost" : "There is no database"));
}

} // namespace
} // namespace talvs::store_test
