/*
 * Checks that locks on rows, tables and names keep processes, connections and windows apart, and
 * that the lock file behind them cannot be swapped unnoticed. Most tests start child processes
 * that open the same database, take locks and report each stage with tell; the parent waits in
 * heard() before its next step, so the order of events is fixed by messages rather than by timing.
 * Small files such as "renewed", "go" and "again" signal in the other direction, from parent to
 * child. Tests of the lock file skip themselves when a PostgreSQL server is configured. The last
 * tests cover transactions, key drawing and snapshots under concurrent use.
 */
#include "platform/core/files.h"
#include "platform/store/connection.h"
#include "platform/store/data_files.h"
#include "platform/store/write_hook.h"
#include "support/child_process.h"
#include "support/stopped_holder.h"
#include "tables.h"

#include <fstream>
#include <list>
#include <thread>

namespace talvs::store_test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Tell = ChildProcess::Tell;

// Conflicts over a row give this text, conflicts over a table or a named lock the next one. Says
// looks for it as a substring of the message.
const std::string rowMessage = "Sorry record cannot be changed at this time";
const std::string filesMessage = "One Or More Files Are In Use!!!\n";

// Gives each test a database with three entries, numbered 1 to 3, and the checks for what a holder
// of row 2 and "posting" blocks and leaves free.
class Sharing : public StoreTest {
protected:
    /// What holding the second row and the lock "posting" keeps `other` from, and what it does not.
    void expectKeptOut(const Database& other)
    {
        // Reading the held row is not blocked; only locking and writing it are.
        Entry row = *other.reread(entries, 2);
        EXPECT_THAT([&] { std::ignore = other.lockRow(entries, 2); }, Says<InUse>(rowMessage));
        EXPECT_THAT([&] { other.update(entries, row); }, Says<InUse>(rowMessage));
        EXPECT_THAT([&] { other.remove(entries, row); }, Says<InUse>(rowMessage));
        // Statements over many rows are refused if they reach row 2. This one covers the whole
        // table, and limit(2) below takes rows 1 and 2, while limit(1) at the end stops before the
        // held row and succeeds.
        EXPECT_THAT([&] { other.from(entries).update({{&Entry::paid, true}}); }, Says<InUse>(rowMessage));
        EXPECT_THAT([&] { other.from(entries).limit(2).remove(); }, Says<InUse>(rowMessage));
        EXPECT_THAT([&] { std::ignore = other.lockTable(entries); }, Says<InUse>(filesMessage));
        EXPECT_THAT([&] { std::ignore = other.lock(posting); }, Says<InUse>(filesMessage));
        EXPECT_THAT(other.rowsLockedElsewhere(entries), ElementsAre(2));

        // Row 2 of history shares only its number with the held row. The three locks are
        // temporaries and are released at the end of this statement.
        EXPECT_TRUE(other.lockRow(entries, 1) && other.lockRow(history, 2) && other.lock(anotherPosting));
        // Two rows are changed, 1 and 3. Nothing in this helper removes a row, so it can run again
        // on the same data with the same counts.
        EXPECT_EQ(other.from(entries).where(rowId() != 2).update({{&Entry::units, 1}}), 2);
        EXPECT_EQ(other.from(entries).limit(1).update({{&Entry::units, 2}}), 1);
    }

    /// A server takes a moment to see that a connection has closed; a lock file takes none.
    void expectFreeAtOnce()
    {
        // With a server this polls for up to 200 times 10 ms, about two seconds; with a lock file
        // it does not wait at all.
        for (int tries = testPostgres().empty() ? 0 : 200; tries > 0 && !db.rowsLockedElsewhere(entries).empty();
             --tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Both locks are held together here, which works because a row lock does not stand in the
        // way of a table lock of the same owner.
        EXPECT_TRUE(db.lockRow(entries, 2) && db.lockTable(entries));
    }

    // Initialised after db, which belongs to the base class, so the rows are there before a test
    // body or a child process starts.
    const std::vector<Entry> rows = add({{}, {}, {}});
};

TEST_F(Sharing, AnotherProcessHoldsItsLocksUntilItIsKilled)
{
    ChildProcess child([&](const Tell& tell) {
        const Database own = db.connect();
        // The child stays in pause() with this array in scope, so the locks are freed by the end
        // of the process and not by a destructor.
        const Lock locks[] = {own.lockRow(entries, 2), own.lock(posting)};
        tell("locked");
        pause();
    });
    // Waiting for the message makes sure that the locks are held before anything is tried against
    // them.
    ASSERT_EQ(child.heard(), "locked");
    expectKeptOut(db);
    child.kill();
    expectFreeAtOnce();
}

TEST_F(Sharing, NoLockIsGrantedOnALockFileThatWasDeletedOrReplaced)
{
    if (!testPostgres().empty())
        GTEST_SKIP() << "a server keeps its locks itself";
    const std::string leave = "Have everyone leave the program";
    const std::filesystem::path file = db.directory() / store::lockFile;
    // Makes this process use the lock file before it is deleted, so that both sides hold locks in
    // a file that no longer has a name.
    const Lock held = db.lock(posting);
    ChildProcess child([&](const Tell& tell) {
        const Database own = db.connect();
        const Lock row = own.lockRow(entries, 1);
        tell("open");
        while (std::filesystem::exists(file))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // One attempt for each way to a lock: by name, by row, and the locking that an update does
        // itself. Each sends exactly one message, and the parent reads three.
        for (const auto& attempt : std::vector<std::function<void()>>{
                 [&] { std::ignore = own.lock(posting); }, [&] { std::ignore = own.lockRow(entries, 2); },
                 [&] {
                     own.from(entries).update({{&Entry::paid, true}});
                 }}) {
            try {
                attempt();
                tell("granted");
            } catch (const StoreError& error) {
                tell(error.what());
            }
        }
        pause();
    });
    ASSERT_EQ(child.heard(), "open");
    std::filesystem::remove(file);
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_THAT(child.heard(), testing::HasSubstr(leave));

    // Nobody holds this name, so the refusal can only come from the state of the lock file. Even
    // listing the locked rows is refused, since the list would come from the wrong file.
    EXPECT_THAT([&] { std::ignore = db.lock(anotherPosting); }, Says<StoreError>(leave));
    EXPECT_THAT([&] { std::ignore = db.rowsLockedElsewhere(entries); }, Says<StoreError>(leave));
    EXPECT_FALSE(dump(db).empty()) << "reading goes on";
}

// Adds a running workstation that holds row 2 and "posting", and helpers that start further ones
// beside it. The member running is started while the fixture is constructed, before SetUp decides
// whether to skip, so a test should hear "locked" before it relies on those locks.
class LockFileTest : public Sharing {
protected:
    void SetUp() override
    {
        if (!testPostgres().empty())
            GTEST_SKIP() << "a server keeps its locks itself";
    }

    /// What a workstation started now is told when it takes the locks that `running` holds.
    std::string lateStarter()
    {
        // Nothing is caught in the child: the tests expect heard() to deliver the message of the
        // exception that ended it, be it from connect or from a lock.
        ChildProcess late([&](const Tell& tell) {
            const Database own = db.connect();
            tell("started");
            const Lock locks[] = {own.lockRow(entries, 2), own.lock(posting)};
            tell("granted");
        });
        const std::string heard = late.heard();
        // A second message is awaited only after "started". If connect was refused, the first
        // message is already the answer and no other follows.
        return heard == "started" ? late.heard() : heard;
    }

    /// What each of `count` workstations that start at once is told: "started" when it starts.
    std::vector<std::string> startingAtOnce(int count)
    {
        // The children wait for this file as for a starting gun: all report "ready", the file
        // appears, and they connect as nearly together as possible.
        const std::filesystem::path go = db.directory() / "go";
        // A list, because its elements stay where they are while others are added.
        std::list<ChildProcess> starters;
        for (int starter = 0; starter < count; ++starter) {
            starters.emplace_back([&](const Tell& tell) {
                tell("ready");
                while (!std::filesystem::exists(go))
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                const Database own = db.connect();
                tell("started");
                // Keeps each successful starter connected while the others start, so that they
                // really meet.
                pause();
            });
        }
        for (ChildProcess& starter : starters)
            EXPECT_EQ(starter.heard(), "ready");
        writeFile(go, "");
        std::vector<std::string> told;
        // Answers are collected in the order of the starters, not in the order in which they
        // arrive.
        for (ChildProcess& starter : starters)
            told.push_back(starter.heard());
        // Removed so that a later call in the same directory starts with its children waiting
        // again.
        std::filesystem::remove(go);
        return told;
    }

    const std::filesystem::path file = db.directory() / store::lockFile;
    const std::string whatToDo = "talvs-init \"" + db.directory().string() + "\" --new-lock-file";
    // Holds its locks until "renewed" appears, then tries one update of all rows, including the
    // one it has locked itself. The answer is "written" if its lock file is still the directory's,
    // otherwise the message of the error.
    ChildProcess running{[&](const Tell& tell) {
        const Database own = db.connect();
        const Lock locks[] = {own.lockRow(entries, 2), own.lock(posting)};
        tell("locked");
        while (!std::filesystem::exists(db.directory() / "renewed"))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        try {
            own.from(entries).update({{&Entry::paid, true}});
            tell("written");
        } catch (const StoreError& error) {
            tell(error.what());
        }
        pause();
    }};
};

TEST_F(LockFileTest, NoWorkstationStartsWithoutTheLockFileThatItsDatabaseRecords)
{
    ASSERT_EQ(running.heard(), "locked");
    // The row conflict is the proof wanted here: the late workstation could connect, and it sees
    // the locks of the running one.
    EXPECT_EQ(lateStarter(), rowMessage) << "the lock file is shared";
    const std::string own = readFile(file);
    const TestDatabase other{schema};
    const std::string another = readFile(other.directory() / store::lockFile);

    std::filesystem::remove(file);
    EXPECT_THAT(lateStarter(), HasSubstr(whatToDo)) << "deleted";
    EXPECT_FALSE(std::filesystem::exists(file)) << "nobody makes it again";
    EXPECT_THAT([&] { std::ignore = db.connect(); }, Says<StoreError>("is missing, or is not the one"));
    // An empty file, the file of another database, the right content with one character too many,
    // and plain junk. The third shows that the whole content counts and not just its beginning.
    for (const std::string& content : {std::string(), another, own + "0", std::string("junk\n")}) {
        writeFile(file, content);
        EXPECT_THAT(lateStarter(), HasSubstr(whatToDo)) << "made again as " << content;
    }

    // The running workstation, whose locks are in the file that is gone, stops; once it has left, the administrator
    // gives the directory a new one.
    std::filesystem::remove(file);
    // Sent only after the file has been removed again, so the running workstation meets a
    // directory without a lock file when it tries to write.
    writeFile(db.directory() / "renewed", "");
    EXPECT_THAT(running.heard(), HasSubstr("Have everyone leave the program"));
    EXPECT_THAT([&] { store::replaceLockFile(db.directory(), schema); }, Says<StoreError>("is still in use"));
    // The refused replacement must not leave a new file behind, or workstations could start beside
    // the one that still runs.
    EXPECT_FALSE(std::filesystem::exists(file));
    running.kill();
    store::replaceLockFile(db.directory(), schema);
    // The new file has a content of its own, so it cannot be taken for the one it replaces.
    EXPECT_NE(readFile(file), own);
    EXPECT_EQ(lateStarter(), "granted");
    EXPECT_TRUE(db.connect().lock(anotherPosting));
}

/// A way to put another file with the same content in place of the lock file, as an administrator might.
struct Replacement {
    std::string name;
    std::function<void(const std::filesystem::path& file)> replace;
};

// GoogleTest finds this overload through the namespace of Replacement and prints the name instead
// of the bytes of the object.
void PrintTo(const Replacement& way, std::ostream* out)
{
    *out << way.name;
}

class ReplacedLockFile : public LockFileTest, public testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedLockFile, NoWorkstationStartsWithACopyOfTheFileThatTheRunningOnesHaveOpen)
{
    ASSERT_EQ(running.heard(), "locked");
    const std::string own = readFile(file);
    GetParam().replace(file);
    // The content is unchanged, so the refusals below must rest on which file it is and not on
    // what it says.
    ASSERT_EQ(readFile(file), own);

    EXPECT_THAT(lateStarter(), HasSubstr(whatToDo));
    // The four also see each other starting with the same copy, and that must not count as
    // agreement that it is the right file.
    for (const std::string& told : startingAtOnce(4))
        EXPECT_THAT(told, HasSubstr(whatToDo)) << "none of them vouches for another";
    EXPECT_THAT([&] { std::ignore = db.connect(); }, Says<StoreError>(whatToDo)) << "nor in the same process";
    EXPECT_THAT([&] { store::replaceLockFile(db.directory(), schema); }, Says<StoreError>("is still in use"))
        << "a new lock file is no way around the running workstation either";
    EXPECT_EQ(readFile(file), own);
    writeFile(db.directory() / "renewed", "");
    EXPECT_THAT(running.heard(), HasSubstr("Have everyone leave the program")) << "its file is not the directory's";

    running.kill();
    // No other workstation runs now, but db in this process was opened with the earlier file and
    // is enough to keep the copy from being accepted.
    EXPECT_THAT([&] { std::ignore = db.connect(); }, Says<StoreError>(whatToDo))
        << "this process still has the database open with the file that was replaced";
}

// A bare name: the replacements join it to the directory, and a symbolic link uses it as it is.
const std::filesystem::path copy = "copy of talvs.locks";

// The first way renames over the file, so the path is never empty; the others leave a moment
// without it. All five end with the same content in a different file, which is what the test
// needs.
INSTANTIATE_TEST_SUITE_P(Sharing, ReplacedLockFile,
                         testing::Values(Replacement{"copied and renamed over it",
                                                     [](const std::filesystem::path& file) {
                                                         std::filesystem::copy_file(file, file.parent_path() / copy);
                                                         std::filesystem::rename(file.parent_path() / copy, file);
                                                     }},
                                         Replacement{"deleted and restored from a backup",
                                                     [](const std::filesystem::path& file) {
                                                         std::filesystem::copy_file(file, file.parent_path() / copy);
                                                         std::filesystem::remove(file);
                                                         std::filesystem::copy_file(file.parent_path() / copy, file);
                                                     }},
                                         Replacement{"moved aside and copied back",
                                                     [](const std::filesystem::path& file) {
                                                         // The file that the workstations have open lives on
                                                         // under the name of the copy, and the path now leads
                                                         // to the duplicate.
                                                         std::filesystem::rename(file, file.parent_path() / copy);
                                                         std::filesystem::copy_file(file.parent_path() / copy, file);
                                                     }},
                                         Replacement{"a symbolic link to a copy",
                                                     [](const std::filesystem::path& file) {
                                                         std::filesystem::copy_file(file, file.parent_path() / copy);
                                                         std::filesystem::remove(file);
                                                         // A relative target is resolved from the directory
                                                         // of the link, so the bare name is enough.
                                                         std::filesystem::create_symlink(copy, file);
                                                     }},
                                         Replacement{"a hard link to a copy",
                                                     [](const std::filesystem::path& file) {
                                                         std::filesystem::copy_file(file, file.parent_path() / copy);
                                                         std::filesystem::remove(file);
                                                         std::filesystem::create_hard_link(file.parent_path() / copy,
                                                                                           file);
                                                     }}),
                         [](const testing::TestParamInfo<Replacement>& way) {
                             std::string name;
                             // Test names may contain only letters and digits, so blanks are
                             // dropped: "a hard link to a copy" becomes "ahardlinktoacopy". The
                             // names must stay distinct after that. The cast is needed because
                             // isalpha is undefined for negative char values.
                             for (const char c : way.param.name)
                                 if (std::isalpha(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

// The counterpart of the replacements above: here the path changes, but it still leads to the file
// that the running workstation has open, so everyone is let in and the locks are shared.
TEST_F(LockFileTest, TheVeryFileServesUnderAnyNameAndToSeveralAtOnce)
{
    ASSERT_EQ(running.heard(), "locked");
    for (const std::string& told : startingAtOnce(4))
        EXPECT_EQ(told, "started") << "several at once";
    EXPECT_EQ(lateStarter(), rowMessage);

    // The file itself, moved aside and linked back.
    std::filesystem::rename(file, db.directory() / copy);
    std::filesystem::create_symlink(copy, file);
    EXPECT_EQ(lateStarter(), rowMessage);
    // Removes only the symbolic link; the file stays under its other name and then gets a hard
    // link.
    std::filesystem::remove(file);
    std::filesystem::create_hard_link(db.directory() / copy, file);
    EXPECT_EQ(lateStarter(), rowMessage);
    writeFile(db.directory() / "renewed", "");
    // The same update that is refused after a replacement goes through here.
    EXPECT_EQ(running.heard(), "written");

    EXPECT_THAT([&] { store::replaceLockFile(db.directory(), schema); }, Says<StoreError>("is still in use"))
        << "while workstations hold locks in it";
    running.kill();
    EXPECT_EQ(lateStarter(), "granted") << "started again";
}

// Uses a plain TestDirectory and not the fixture, because a database open in this process would
// itself keep a copied file from being accepted.
TEST(LockFileRestart, OnceEveryoneHasLeftTheFileThatIsThereServes)
{
    if (!testPostgres().empty())
        GTEST_SKIP() << "a server keeps its locks itself";
    const TestDirectory data{schema};
    const std::filesystem::path file = data.path() / store::lockFile;
    const auto workstation = [&] {
        return std::make_unique<ChildProcess>([&](const Tell& tell) {
            const Database own = Database::open(data.path(), schema);
            const Lock lock = own.lock(posting);
            tell("locked");
            pause();
        });
    };
    auto first = workstation();
    ASSERT_EQ(first->heard(), "locked");
    // Killed before the next one is started, so that at no time is anybody left with the file
    // open.
    first->kill();
    first = workstation();
    EXPECT_EQ(first->heard(), "locked") << "every workstation started again with the very file";

    std::filesystem::copy_file(file, data.path() / copy);
    std::filesystem::rename(data.path() / copy, file);
    // The first workstation still has the earlier file open, so the copy is refused. Once it is
    // killed, the same copy is accepted.
    EXPECT_THAT(workstation()->heard(), HasSubstr("--new-lock-file"));
    first->kill();
    EXPECT_EQ(workstation()->heard(), "locked") << "nobody has another file open";
}

TEST(StartingBeside, AWorkstationStoppedInItsStartOrAnotherProgramIsWaitedForNoLongerThanABusyDatabase)
{
    if (!testPostgres().empty())
        GTEST_SKIP() << "a server keeps its locks itself";
    // Each in a directory of its own, so that the waits run side by side. The second is a program that holds the
    // first byte of the lock file shared, as workstations do, and the bytes that workstations hold shared in the
    // database file alone.
    const auto stoppedStart = [](const std::filesystem::path& data) {
        return std::vector<HeldBytes>{{.file = data / store::sqliteFile}};
    };
    const auto otherProgram = [](const std::filesystem::path& data) {
        // The database range begins one past startingByte, so that byte itself stays free, and the
        // lock file is held only shared. The start must therefore be stopped by something other
        // than that byte.
        return std::vector<HeldBytes>{
            {.file = data / store::lockFile, .first = 0, .type = F_RDLCK},
            {.file = data / store::sqliteFile, .first = store::startingByte + 1, .length = 0}};
    };
    const std::pair<const char*, std::function<std::vector<HeldBytes>(const std::filesystem::path&)>> cases[] = {
        {"a workstation stopped in its start", stoppedStart}, {"another program", otherProgram}};
    // The children refer to elements of this list, whose addresses stay valid as it grows. Locals
    // are destroyed in reverse order, so starters and holders go before the directories they use.
    std::list<TestDirectory> directories;
    std::list<StoppedHolder> holders;
    std::list<ChildProcess> starters;
    for (const auto& [what, holds] : cases) {
        const TestDirectory& data = directories.emplace_back(schema);
        holders.emplace_back(holds(data.path()));
        // It stays, once refused, to show that it holds nothing, and then starts again.
        starters.emplace_back([&](const Tell& tell) {
            // Catches the refusal inside the child, so that the process lives on and can be
            // examined for leftover locks before it tries again.
            const auto start = [&] {
                try {
                    const Database own = Database::open(data.path(), schema);
                    const Lock lock = own.lock(posting);
                    tell("locked");
                } catch (const StoreError& error) {
                    tell(error.what());
                }
            };
            start();
            while (!std::filesystem::exists(data.path() / "again"))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            start();
        });
    }

    auto directory = directories.begin();
    auto holder = holders.begin();
    for (auto starter = starters.begin(); starter != starters.end(); ++starter, ++directory, ++holder) {
        const std::string what = cases[std::distance(directories.begin(), directory)].first;
        // The limit is the patience of the store plus 30 seconds of slack. An empty result means
        // that the start still waits, which is reported as a failure before the loop goes on to
        // the next case.
        const std::optional<std::string> told = starter->heardWithin(store::busyPatience + std::chrono::seconds(30));
        if (!told) {
            ADD_FAILURE() << what << ": the start still waits";
            continue;
        }
        EXPECT_THAT(*told, HasSubstr("The database at " + directory->path().string() +
                                     " is being kept busy by another workstation that is starting"))
            << what;
        EXPECT_THAT(*told, testing::Not(HasSubstr("\n"))) << what << ": one line";

        // The holder has to go first, or its own bytes would be found by the two checks below.
        holder->kill();
        EXPECT_FALSE(anythingHeldIn(directory->path() / store::lockFile))
            << what << ": the refused start holds nothing";
        EXPECT_FALSE(anythingHeldIn(directory->path() / store::sqliteFile, store::pastTheDatabase)) << what;
        writeFile(directory->path() / "again", "");
        EXPECT_EQ(starter->heard(), "locked") << what << ": it starts once the bytes are let go";
    }
}

TEST_F(LockFileTest, TheUpgradeGivesAnOlderDirectorysFileItsIdentityWhereItStands)
{
    running.kill();
    // Puts the directory back into the state before identities: no table that records the lock
    // file, and below an empty file. Truncating keeps the same file, where deleting and creating
    // would make another.
    db.handle().connection->execute({std::string("DROP TABLE ") + store::lockFileTable});
    std::ofstream(file, std::ios::trunc).close(); // as the workstations of an older program left it
    ChildProcess older([&](const Tell& tell) {
        const Database own = db.connect();
        const Lock row = own.lockRow(entries, 2);
        tell("locked");
        pause();
    });
    ASSERT_EQ(older.heard(), "locked");
    EXPECT_TRUE(db.needsUpgrade());
    // Runs while the older workstation is connected and holds row 2.
    db.upgrade();
    EXPECT_FALSE(db.needsUpgrade());
    // A row conflict means that the late starter accepted the upgraded file and found the older
    // lock in it, so the identity was written into the existing file.
    EXPECT_EQ(lateStarter(), rowMessage) << "the workstation that had it open keeps its locks";
    std::filesystem::remove(file);
    // The identity is recorded by now, so a lost file is left to replaceLockFile and not quietly
    // made again.
    db.upgrade();
    EXPECT_FALSE(std::filesystem::exists(file)) << "once recorded, the upgrade makes none";
}

TEST_F(Sharing, WindowsAndConnectionsOfOneProcessExcludeEachOther)
{
    // Two kinds of outsider in one process: another owner on the same database object, as a second
    // window would be, and a separate connection.
    for (const Database& other : {db.asNewOwner(), db.connect()}) {
        Lock locks[] = {db.lockRow(entries, 2), db.lock(posting)};
        db.lockRow(entries, 2).release(); // taken twice, and still held once
        expectKeptOut(other);
        // All three rows, with the locked one among them: a lock binds others, not its owner.
        EXPECT_EQ(db.from(entries).update({{&Entry::paid, true}}), 3) << "its owner may write it";

        Lock table = db.lockTable(entries);
        // With the row lock gone, the refusal for row 1 below can only come from the table lock.
        locks[0].release();
        EXPECT_THAT([&] { std::ignore = other.lockRow(entries, 1); }, Says<InUse>(rowMessage));
        EXPECT_THAT([&] { other.insert(entries, {}); }, Says<InUse>(filesMessage));
        // history has no rows in this test, so even a copy of nothing is refused while the table
        // is locked.
        EXPECT_THAT([&] { other.from(history).copyTo(entries); }, Says<InUse>(filesMessage));
        table.release();
        locks[1].release();
        EXPECT_TRUE(other.lockTable(entries) && other.lock(posting));
    }
}

// A named lock is taken only by a name that is declared, so that every name the program can take is known.
template <class Name>
constexpr bool locksBy = requires(const Database& db, Name&& name)
{
    // Only checked for whether it compiles; the forward keeps the value category, so a temporary
    // LockName is tested as a temporary.
    db.lock(std::forward<Name>(name));
};
static_assert(locksBy<const LockName&>);
// Text in either form is refused, and so is a LockName made on the spot.
static_assert(!locksBy<const char*> && !locksBy<std::string> && !locksBy<LockName>);

TEST(LockNames, EveryDeclaredNameIsKnown)
{
    // A superset, because other names may be declared in the program that the tests are linked
    // with.
    EXPECT_THAT(LockName::all(), testing::IsSupersetOf({posting.text(), anotherPosting.text()}));
}

TEST_F(Sharing, EveryRowLockedElsewhereIsListed)
{
    const Database other = db.connect();
    const Database third = db.connect();
    // Taken out of order and partly on numbers that have no row, since only rows 1 to 3 exist. The
    // list must come back sorted, leave out row 3, which db holds itself, and include row 7 of
    // another owner.
    const Lock locks[] = {other.lockRow(entries, 5), other.lockRow(entries, 6), third.lockRow(entries, 1),
                          third.lockRow(entries, 9), db.lockRow(entries, 3),    db.asNewOwner().lockRow(entries, 7)};
    EXPECT_THAT(db.rowsLockedElsewhere(entries), ElementsAre(1, 5, 6, 7, 9));
}

TEST_F(Sharing, ALockTakenInsideATransactionThatTheEngineFailedIsFreed)
{
    const auto failInTheEngine = [&] {
        const Lock lock = db.lockRow(entries, 2);
        db.insert(entries, {});
        // The error is swallowed here, so the function ends normally with its transaction already
        // broken. PostgreSQL refuses further statements in that state until a rollback, and the
        // lock goes out of scope in it.
        EXPECT_THROW(db.from(Table<Entry>("nowhere")).count(), StoreError);
    };
    // The transaction must still throw and undo the insert, which leaves three rows, although no
    // exception left the function.
    EXPECT_THROW(db.transaction(failInTheEngine), StoreError);
    EXPECT_EQ(db.from(entries).count(), 3);
    EXPECT_TRUE(db.connect().lockRow(entries, 2));
}

TEST_F(Sharing, ATransactionKilledHalfWayLeavesNothing)
{
    const std::string before = dump(db);
    ChildProcess child([&](const Tell& tell) {
        const Database own = db.connect();
        // With room for only five pages, SQLite has to write changed pages to the file before the
        // commit.
        if (testPostgres().empty()) // so that the file itself is half written, and has to be rolled back
            own.handle().connection->execute({"PRAGMA cache_size = 5"});
        // Parks the child at the step "commit", so the kill comes when all changes are made but
        // not yet final.
        const WriteHook hook([&](const std::string& step) {
            if (step != "commit")
                return;
            tell("written");
            pause();
        });
        own.transaction([&] {
            std::vector<Entry> many(5'000, Entry{.name = "half"});
            // Removing the old rows first means that a half-finished state would show both as lost
            // and as added rows.
            own.from(entries).remove();
            own.insertAll(entries, many);
            own.draw("key");
        });
    });
    ASSERT_EQ(child.heard(), "written");
    child.kill();
    EXPECT_EQ(dump(db), before);
    // The draw in the child was rolled back with the rest, so the first key is still to be had.
    EXPECT_EQ(db.draw("key"), 1);
}

TEST_F(Sharing, EightProcessesNeverDrawTheSameKey)
{
    constexpr int processes = 8;
    constexpr int keysEach = 25;
    std::list<ChildProcess> children;
    for (int i = 0; i < processes; ++i) {
        children.emplace_back([&](const Tell& tell) {
            const Database own = db.connect();
            for (int key = 0; key < keysEach; ++key) {
                // Drawn outside the transaction that follows, so the key must be unique by itself.
                const std::int64_t drawn = own.draw("key");
                // Reads the highest units and writes one more in the same transaction. If two
                // processes could read the same maximum, both would write the same number and the
                // count of distinct units would fall short.
                own.transaction(
                    [&] { own.insert(history, {.amount = drawn, .units = own.from(history).max(&Entry::units) + 1}); });
            }
            tell("done");
        });
    }
    for (ChildProcess& child : children)
        EXPECT_EQ(child.heard(), "done");
    // 8 processes with 25 keys each must leave 200 different amounts and 200 different units.
    EXPECT_EQ(db.from(history).distinct(&Entry::amount).size(), processes * keysEach);
    EXPECT_EQ(db.from(history).distinct(&Entry::units).size(), processes * keysEach);
}

TEST_F(Sharing, ReadingAndSnapshotsSeeOneStateWhileAnotherProcessPosts)
{
    ChildProcess child([&](const Tell& tell) {
        const Database own = db.connect();
        tell("posting");
        for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            // Each transaction adds 1 to both tables, so the two sums are equal in every committed
            // state and differ only if a reader sees parts of two states.
            own.transaction([&] {
                own.insert(entries, {.amount = 1});
                own.insert(history, {.amount = 1});
            });
        }
    });
    ASSERT_EQ(child.heard(), "posting");
    for (int i = 0; i < 3; ++i) {
        db.reading([&] {
            const Decimal debits = db.from(entries).sum(&Entry::amount);
            // Gives the other process time to post between the two sums; without one fixed state
            // for the whole block, the second would come out higher.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_EQ(db.from(history).sum(&Entry::amount), debits);
        });
        const TempFolder folder;
        db.snapshotTo(folder.path());
        // Declared after the folder, so the copy is closed before the folder goes.
        const Database copy = Database::open(folder.path(), schema);
        EXPECT_EQ(copy.from(history).sum(&Entry::amount), copy.from(entries).sum(&Entry::amount));
    }
}

} // namespace
} // namespace talvs::store_test
