// The new-year purge of a large agency, 100,000 people and 130,000 checks of which it removes a fifth of the people,
// against a bare SQLite loop that copies the history and deletes the same rows; and the yearly archive of its data
// directory against a copy of the database file. The counters are milliseconds and their ratios.

#include "best_time.h"
#include "data/checks.h"
#include "data/employees.h"
#include "data/schema.h"
#include "data/timecards.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "platform/store/query.h"
#include "support/temp_folder.h"
#include "yearend/archive.h"
#include "yearend/new_year_purge.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::yearend {
namespace {

namespace fs = std::filesystem;

constexpr int people = 100'000;
constexpr int checks = 130'000;
const Date today{2027, 1, 6};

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

/// What the purge must at least do: copy the history aside, empty it, and delete the people's rows.
class BareLoop {
public:
    explicit BareLoop(const fs::path& directory)
    {
        sqlite3_open_v2((directory / store::sqliteFile).c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous = FULL; PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    }
    ~BareLoop() { sqlite3_close(db_); }

    void run(const std::vector<std::string>& numbers)
    {
        sqlite3_exec(db_,
                     "BEGIN IMMEDIATE; CREATE TABLE bare_copy AS SELECT * FROM prsnpsht; DELETE FROM prsnpsht; "
                     "DELETE FROM sm; DELETE FROM sq; DELETE FROM sy",
                     nullptr, nullptr, nullptr);
        for (const char* sql :
             {"DELETE FROM premploy WHERE emp_number = ?", "DELETE FROM premplo2 WHERE emp_number = ?",
              "DELETE FROM postempt WHERE employee = ?"}) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
            for (const std::string& number : numbers) {
                sqlite3_bind_text(statement, 1, number.data(), static_cast<int>(number.size()), SQLITE_STATIC);
                sqlite3_step(statement);
                sqlite3_reset(statement);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    sqlite3* db_ = nullptr;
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
        for (int run = 0; run < 3; ++run) {
            Progress silent;
            makeFolder(yearFolder(db, "2026"));
            archive.run([&] { archiveInto(db, yearFolder(db, "2026"), silent); });
            file.run([&] {
                fs::copy_file(db.directory() / store::sqliteFile, folder / "plain.sqlite",
                              fs::copy_options::overwrite_existing);
            });
        }

        const std::vector<maintenance::PurgedPerson> chosen = newYearCandidates(db, newYearCriteria(), today);
        std::vector<std::string> numbers;
        for (const maintenance::PurgedPerson& person : chosen)
            numbers.push_back(person.emp_number);
        BestTime floor;
        BareLoop bare(copy);
        for (int run = 0; run < 3; ++run)
            floor.run([&] { bare.run(numbers); });

        BestTime purge;
        const std::optional<std::vector<Lock>> locks = lockForPurge(db);
        purge.run([&] { benchmark::DoNotOptimize(purgeYear(db, newYearCriteria(), DateTime(today, 9))); });

        state.counters["purge_ms"] = purge.milliseconds();
        state.counters["purge_floor_ms"] = floor.milliseconds();
        state.counters["purge_vs_floor"] = purge / floor;
        state.counters["archive_ms"] = archive.milliseconds();
        state.counters["file_copy_ms"] = file.milliseconds();
        state.counters["archive_vs_file_copy"] = archive / file;
    }
}
BENCHMARK(newYearPurge)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::yearend
