// The new-year purge of a large agency, 100,000 people and 130,000 checks of which it removes a fifth of the people,
// against a bare SQLite loop that makes the same look-ups, copies the history and deletes the same rows; the yearly
// archive of its data directory against a copy of the database file; and the W2 totals and the federal W2 file of the
// large sample agency's year, in which 10,000 people were paid, against a bare loop that reads the history and writes
// the same rows. The counters are milliseconds and their ratios.

#include "best_time.h"
#include "data/checks.h"
#include "data/employees.h"
#include "data/schema.h"
#include "data/timecards.h"
#include "floor.h"
#include "maintenance/applicant_purge.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "platform/store/query.h"
#include "run_size.h"
#include "sample/agency.h"
#include "support/temp_folder.h"
#include "yearend/archive.h"
#include "yearend/federal_w2.h"
#include "yearend/new_year_purge.h"
#include "yearend/w2_totals.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <unordered_map>
#include <unordered_set>

namespace talvs::yearend {
namespace {

namespace fs = std::filesystem;

const int people = sized(100'000, 500);
const int checks = sized(130'000, 650);
const Date today{2027, 1, 6};
const Date sampleToday{2026, 6, 17};

/// Every fifth person has a blank status, entered long ago and was never paid: the purge removes them.
void addAgency(const Database& db)
{
    std::vector<Premploy> employees;
    std::vector<Premplo2> seconds;
    std::vector<Postempt> lines;
    for (int i = 0; i < people; ++i) {
        const bool goes = i % 5 == 0;
        employees.push_back({.emp_number = zeroFilled(i, 9),
                             .emp_socsec = "999-99-9999",
                             .emp_name = "EMPLOYEE " + std::to_string(i * 7919 % people),
                             .emp_status = goes ? "" : "AVL"});
        seconds.push_back({.emp_number = employees.back().emp_number, .empdate = today - 400});
        Postempt& line = lines.emplace_back();
        line.employee = employees.back().emp_number;
        line.units = 8;
    }
    db.insertAll(premploy, employees);
    db.insertAll(premplo2, seconds);
    db.insertAll(postempt, lines);
    std::vector<Check> history;
    for (int i = 0; i < checks; ++i) {
        const int person = 1 + (i * 7) % (people - 1);
        Check& check = history.emplace_back(Check{.snp_number = zeroFilled(person % 5 == 0 ? person + 1 : person, 9),
                                                  .snp_ename = "EMPLOYEE",
                                                  .snp_ckdate = Date(2026, 1, 2) + 7 * (i % 52),
                                                  .snp_check = std::to_string(100000 + i),
                                                  .bank_acct = "1234",
                                                  .snp_regpay = 500 + i % 7,
                                                  .snp_reghrs = 40,
                                                  .snp_fica = 31,
                                                  .snp_fedwh = 40,
                                                  .cleared = i % 10 != 0});
        tnet(check);
        if (history.size() == 10'000) {
            db.insertAll(prsnpsht, history);
            history.clear();
        }
    }
    db.insertAll(prsnpsht, history);
}

/// What the purge must at least do, by bare prepared statements in one transaction on a copy of the data: read the
/// columns that choose the people (each one's entry date, contacts, assignments, cycle and status) and choose the same
/// people; copy the history into a table with the same indexes, and empty it and the period totals; and delete the
/// chosen people's rows from every table that holds them, a statement a table, keeping every index of those tables, the
/// phone digits included.
class BareLoop {
public:
    explicit BareLoop(const fs::path& directory) : db_(openBare(directory / store::sqliteFile))
    {
        execute("PRAGMA synchronous = FULL; PRAGMA cache_size = -65536; PRAGMA secure_delete = FAST");
    }
    BareLoop(const BareLoop&) = delete;
    ~BareLoop() { sqlite3_close(db_); }

    /// The numbers of the people it removed.
    std::vector<std::string> run(const screens::PurgeCriteria& criteria)
    {
        execute("BEGIN IMMEDIATE");
        const std::vector<std::string> chosen = choose(criteria);
        execute("CREATE TEMP TABLE gone (number TEXT PRIMARY KEY)");
        sqlite3_stmt* gone = prepare("INSERT INTO temp.gone VALUES (?)");
        for (const std::string& number : chosen) {
            sqlite3_bind_text(gone, 1, number.data(), static_cast<int>(number.size()), SQLITE_STATIC);
            if (sqlite3_step(gone) != SQLITE_DONE)
                fail();
            sqlite3_reset(gone);
        }
        sqlite3_finalize(gone);
        std::string copy;
        each("SELECT sql FROM sqlite_master WHERE tbl_name = 'prsnpsht' AND sql IS NOT NULL ORDER BY type DESC",
             [&](sqlite3_stmt* row) { copy += replaced(text(row, 0), "\"prsnpsht", "\"bare_copy") + ";\n"; });
        execute(copy + "INSERT INTO bare_copy SELECT * FROM prsnpsht; DELETE FROM prsnpsht; DELETE FROM sm; "
                       "DELETE FROM sq; DELETE FROM sy");
        for (const auto& [table, column] : purgedPersonTables) {
            execute(std::string("DELETE FROM ") + table + " WHERE " + column + " IN (SELECT number FROM temp.gone)");
        }
        execute("DROP TABLE temp.gone");
        execute("COMMIT");
        return chosen;
    }

private:
    /// Everyone whose status the criteria do not keep, entered before the oldest date kept, with no recent contact and
    /// no assignment that keeps them.
    std::vector<std::string> choose(const screens::PurgeCriteria& criteria)
    {
        const std::int64_t oldestKept = (today - criteria.purgedays).serial();
        const std::int64_t recentContact = (today - criteria.lastcon).serial();
        std::unordered_map<std::string, std::int64_t> entered;
        each("SELECT emp_number, empdate FROM premplo2",
             [&](sqlite3_stmt* row) { entered.try_emplace(text(row, 0), sqlite3_column_int64(row, 1)); });
        std::unordered_set<std::string> kept;
        each("SELECT emp_number, con_date FROM prcontac", [&](sqlite3_stmt* row) {
            if (sqlite3_column_int64(row, 1) > recentContact)
                kept.insert(text(row, 0));
        });
        each("SELECT emp_number, emp_status, startdate, enddate FROM prassign",
             [&](sqlite3_stmt* row) { kept.insert(text(row, 0)); });
        const std::unordered_set<std::string> ownKept{"CON", "ACC", "INT", "LPM", "PEN", "AVL",
                                                      "T/H", "FIN", "REJ", "NER", "INA"};
        std::vector<std::string> chosen;
        each("SELECT emp_number, emp_name, emp_socsec, emp_status FROM premploy WHERE talvs_trimmed(pcycle) <> 'S' "
             "ORDER BY emp_number",
             [&](sqlite3_stmt* row) {
                 std::string number = text(row, 0);
                 const auto entry = entered.find(number);
                 if (ownKept.contains(text(row, 3)) || (entry != entered.end() && entry->second >= oldestKept) ||
                     kept.contains(number))
                     return;
                 chosen.push_back(std::move(number));
             });
        return chosen;
    }

    static std::string text(sqlite3_stmt* row, int column)
    {
        return {reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
    }

    void each(const std::string& sql, const std::function<void(sqlite3_stmt*)>& row)
    {
        sqlite3_stmt* statement = prepare(sql);
        int status = SQLITE_ROW;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW)
            row(statement);
        sqlite3_finalize(statement);
        if (status != SQLITE_DONE)
            fail();
    }

    sqlite3_stmt* prepare(const std::string& sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            fail();
        return statement;
    }

    void execute(const std::string& sql)
    {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail();
    }

    [[noreturn]] void fail() const { throw Error(sqlite3_errmsg(db_)); }

    sqlite3* db_;
};

void newYearPurge(benchmark::State& state)
{
    for (auto _ : state) {
        TempFolder folder;
        const Database db = Database::create(folder / "data", agencySchema());
        addAgency(db);
        const fs::path copy = folder / "copy";
        db.snapshotTo(copy);

        BestTime archive;
        BestTime file;
        for (int run = 0; run < repeats(3); ++run) {
            Progress silent;
            makeFolder(yearFolder(db, "2026"));
            archive.run([&] { archiveInto(db, yearFolder(db, "2026"), silent); });
            file.run([&] {
                fs::copy_file(db.directory() / store::sqliteFile, folder / "plain.sqlite",
                              fs::copy_options::overwrite_existing);
            });
        }

        // The purge and its floor each run three times, each time on a copy of the data as it was, and commit.
        std::vector<std::string> numbers;
        for (const maintenance::PurgedPerson& person : newYearCandidates(db, newYearCriteria(), today))
            numbers.push_back(person.emp_number);
        BestTime floor;
        BestTime purge;
        for (int run = 0; run < repeats(3); ++run) {
            const fs::path bare = folder / ("bare" + std::to_string(run));
            const fs::path purged = folder / ("purged" + std::to_string(run));
            Database::open(copy, agencySchema()).snapshotTo(bare);
            Database::open(copy, agencySchema()).snapshotTo(purged);
            {
                BareLoop loop(bare);
                std::vector<std::string> removed;
                floor.run([&] { removed = loop.run(newYearCriteria()); });
                if (removed != numbers)
                    throw Error("The bare loop removed other people than the purge.");
            }
            const Database twin = Database::open(purged, agencySchema());
            const std::vector<Lock> locks = lockForPurge(twin);
            purge.run([&] { benchmark::DoNotOptimize(purgeYear(twin, newYearCriteria(), DateTime(today, 9))); });
            fs::remove_all(bare);
        }

        state.counters["purge_ms"] = purge.milliseconds();
        state.counters["purge_floor_ms"] = floor.milliseconds();
        state.counters["purge_vs_floor"] = purge / floor;
        state.counters["archive_ms"] = archive.milliseconds();
        state.counters["file_copy_ms"] = file.milliseconds();
        state.counters["archive_vs_file_copy"] = archive / file;
    }
}
BENCHMARK(newYearPurge)->Iterations(1)->Unit(benchmark::kSecond);

/// The large sample agency: 100,000 people, 10,000 of them paid in each of its 13 weeks by the real postings. In a
/// process of its own, so that what the making holds in memory does not weigh on what is timed.
void makeSampleAgency(const fs::path& directory)
{
    const pid_t maker = fork();
    if (maker == 0) {
        try {
            Progress silent;
            sample::createSampleAgency(directory, sized(sample::large, checkedAgency), sampleToday, silent);
            std::_Exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    if (maker < 0 || waitpid(maker, &status, 0) != maker || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw Error("The sample agency could not be made in " + directory.string() + ".");
}

/// What any filling must at least read: every amount of the year's checks, summed by employee.
double readHistory(const fs::path& directory)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((directory / store::sqliteFile).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    std::string columns = "snp_number";
    int amounts = 0;
    for (const ColumnInfo& column : recordType<Check>().columns()) {
        if (column.kind == Kind::Number) {
            columns += ", \"" + column.name + '"';
            ++amounts;
        }
    }
    BestTime read;
    for (int run = 0; run < repeats(3); ++run) {
        read.run([&] {
            std::unordered_map<std::string, std::vector<std::int64_t>> sums;
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, ("SELECT " + columns + " FROM prsnpsht").c_str(), -1, &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                auto& sum = sums[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))];
                sum.resize(static_cast<std::size_t>(amounts));
                for (int column = 0; column < amounts; ++column)
                    sum[static_cast<std::size_t>(column)] += sqlite3_column_int64(statement, column + 1);
            }
            sqlite3_finalize(statement);
            benchmark::DoNotOptimize(sums);
        });
    }
    sqlite3_close(db);
    return read.milliseconds();
}

void w2File(benchmark::State& state)
{
    for (auto _ : state) {
        TempFolder folder;
        makeSampleAgency(folder / "data");
        const Database db = Database::open(folder / "data", agencySchema());
        const double reading = readHistory(db.directory());
        Floor floor(db);

        BestTime w2;
        std::size_t lines = 0;
        for (int run = 0; run < repeats(3); ++run) {
            w2.run([&] {
                createW2Data(db, sampleToday.year(), W2Source::History);
                lines = generateW2Disk(db, federalInputs(db, sampleToday)).lines.size();
            });
        }
        BestTime writing;
        floor.replay(writing);

        const double bare = reading + writing.milliseconds();
        state.counters["w2_employees"] = static_cast<double>(db.from(w2tot).count());
        state.counters["w2_lines"] = static_cast<double>(lines);
        state.counters["w2_file_ms"] = w2.milliseconds();
        state.counters["w2_file_floor_ms"] = bare;
        state.counters["w2_file_vs_floor"] = w2.milliseconds() / bare;
    }
}
BENCHMARK(w2File)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::yearend
