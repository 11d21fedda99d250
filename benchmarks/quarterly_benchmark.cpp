// The state merge over two data directories and the Nevada file of its 10,000 employees, against a bare SQLite loop
// that reads the merged columns of both histories and writes the merged quarter and year rows.
// The check count and the federal quarter's figures on a quarter of 13 weekly runs of 10,000 checks, against a bare
// SQLite loop that does the same work once: reads the columns of the history, sums them by pay run, writes the counts
// into the quarter totals and reads the quarter and year totals whole.
// The counters are milliseconds and their ratio.

#include "best_time.h"
#include "checkrun/period_totals.h"
#include "data/company.h"
#include "data/employees.h"
#include "data/schema.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "quarterly/nevada/records.h"
#include "quarterly/quarter_totals.h"
#include "quarterly/registers.h"
#include "quarterly/state_merge.h"
#include "quarterly/tables.h"
#include "run_size.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <unordered_map>

namespace talvs::quarterly {
namespace {

const int people = sized(10'000, 100);
const int weeks = sized(13, 3);
const Date firstPayDay{2026, 4, 3};

void addQuarter(const Database& db)
{
    db.insert(prclient, {.clt_flmt = 7000, .clt_frate = 0.6_d});
    for (int week = 0; week < weeks; ++week) {
        std::vector<Check> checks;
        for (int i = 0; i < people; ++i) {
            Check& check = checks.emplace_back(Check{.snp_number = zeroFilled(i, 9),
                                                     .snp_ename = "EMPLOYEE " + std::to_string(i * 7919 % people),
                                                     .staff = i % 50 == 0,
                                                     .snp_ckdate = firstPayDay + 7 * week,
                                                     .snp_regpay = 500 + i % 7,
                                                     .snp_reghrs = 40,
                                                     .snp_fica = 31,
                                                     .snp_fedwh = 40,
                                                     .snp_locwh = 7.25_d,
                                                     .emp_sttax = "PAS"});
            tnet(check);
            if ((i + week) % 3 == 0)
                check.qtrnum.clear(); // some checks have not had their quarter yet
            else
                check.qtrnum = "2";
        }
        db.insertAll(prsnpsht, checks);
    }
    Progress silent;
    checkrun::rebuildTotals(db, 2, 6, silent);
}

/// What getnowks and the federal figures must at least do, barely. One read of the columns of every check that the two
/// need: the count by employee, the amounts summed by pay run and side (on which the employer's Medicare is charged)
/// and each employee's gross. Then the counts written into the quarter totals; every column of the quarter and year
/// totals read, which the report hands to its layout whole (a company's own layout may print any of them); the
/// quarter's employees read; and each employee's year looked up beside the quarter for the wage limits. A floor that
/// read only the checks and wrote the counts left out the totals, the employees and the look-up.
class BareLoop {
public:
    explicit BareLoop(const std::filesystem::path& directory)
    {
        sqlite3_open_v2((directory / store::sqliteFile).c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        sqlite3_exec(db_, "PRAGMA synchronous = FULL; PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    }
    ~BareLoop() { sqlite3_close(db_); }

    void run()
    {
        constexpr int amounts = 9;
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        std::map<std::string, int> counts;
        std::unordered_map<std::string, std::int64_t> grosses;
        std::map<std::pair<std::int64_t, std::int64_t>, std::array<std::int64_t, amounts>> runs;
        each("SELECT snp_number, snp_ckdate, staff, qtrnum, snp_gross, snp_nontax, snp_ded7, snp_ded8, snp_ded9, "
             "snp_fedwh, snp_dedf, snp_fica, snp_locwh FROM prsnpsht",
             [&](sqlite3_stmt* row) {
                 const std::string number = textOf(row, 0);
                 ++counts[number];
                 grosses[number] += sqlite3_column_int64(row, 4);
                 std::array<std::int64_t, amounts>& run =
                     runs[{sqlite3_column_int64(row, 1), sqlite3_column_int64(row, 2)}];
                 for (int amount = 0; amount < amounts; ++amount)
                     run[amount] += sqlite3_column_int64(row, 4 + amount);
             });
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(db_, "UPDATE sq SET skillcode = ? WHERE snp_number = ?", -1, &update, nullptr);
        for (const auto& [number, count] : counts) {
            const std::string text = std::to_string(count);
            sqlite3_bind_text(update, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            sqlite3_bind_text(update, 2, number.data(), static_cast<int>(number.size()), SQLITE_STATIC);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        sqlite3_finalize(update);

        std::int64_t touched = 0;
        std::unordered_map<std::string, std::int64_t> yearTaxable;
        each("SELECT snp_number, snp_gross - snp_nontax, * FROM sy", [&](sqlite3_stmt* row) {
            touched += wholeRow(row, 2);
            yearTaxable.try_emplace(textOf(row, 0), sqlite3_column_int64(row, 1));
        });
        std::int64_t underLimit = 0;
        each("SELECT snp_number, * FROM sq ORDER BY snp_number", [&](sqlite3_stmt* row) {
            touched += wholeRow(row, 1);
            const auto year = yearTaxable.find(textOf(row, 0));
            underLimit += std::min<std::int64_t>(year == yearTaxable.end() ? 0 : year->second, 18'450'000);
        });
        each("SELECT * FROM premploy WHERE emp_number IN (SELECT snp_number FROM sq)",
             [&](sqlite3_stmt* row) { touched += wholeRow(row, 0); });
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(touched + underLimit + static_cast<std::int64_t>(runs.size() + grosses.size()));
    }

private:
    static std::string textOf(sqlite3_stmt* row, int column)
    {
        return reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    }

    /// Every column of the row from `first` on, as its kind gives it.
    static std::int64_t wholeRow(sqlite3_stmt* row, int first)
    {
        std::int64_t touched = 0;
        for (int column = first, columns = sqlite3_column_count(row); column < columns; ++column) {
            if (sqlite3_column_type(row, column) == SQLITE_TEXT)
                touched += sqlite3_column_bytes(row, column);
            else
                touched += sqlite3_column_int64(row, column);
        }
        return touched;
    }

private:
    void each(const char* sql, const std::function<void(sqlite3_stmt*)>& visit)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            visit(statement);
        sqlite3_finalize(statement);
    }

    sqlite3* db_ = nullptr;
};

void federalQuarterFigures(benchmark::State& state)
{
    for (auto _ : state) {
        TempFolder folder;
        const Database db = Database::create(folder / "data", agencySchema());
        addQuarter(db);
        const std::filesystem::path copy = folder / "copy";
        db.snapshotTo(copy);

        getnowks(db); // gives the checks their quarters, which the bare loop leaves alone
        BestTime figures;
        BestTime count;
        BestTime report;
        for (int run = 0; run < repeats(3); ++run) {
            db.from(sq).update({{&Check::skillcode, std::string()}}); // so that every count is written
            figures.run([&] {
                count.run([&] { getnowks(db); });
                report.run([&] { benchmark::DoNotOptimize(federalQuarter(db, 184500, 6.2_d, 1.45_d)); });
            });
        }
        BestTime floor;
        BareLoop bare(copy);
        for (int run = 0; run < repeats(3); ++run)
            floor.run([&] { bare.run(); });
        state.counters["federal_ms"] = figures.milliseconds();
        state.counters["count_ms"] = count.milliseconds();
        state.counters["figures_ms"] = report.milliseconds();
        state.counters["floor_ms"] = floor.milliseconds();
        state.counters["federal_vs_floor"] = figures / floor;
    }
}
BENCHMARK(federalQuarterFigures)->Iterations(1)->Unit(benchmark::kSecond);

/// A quarter of 13 weekly runs of 10,000 Nevada checks, with the employees' records.
void addNevadaQuarter(const Database& db)
{
    db.insert(prclient, {.clt_state = "NV", .clt_slmt = 40100, .clt_srate = 2.95_d});
    std::vector<Premploy> employees;
    for (int i = 0; i < people; ++i)
        employees.push_back({.emp_number = zeroFilled(i, 9), .emp_name = "EMPLOYEE, NUMBER " + std::to_string(i)});
    db.insertAll(premploy, employees);
    for (int week = 0; week < weeks; ++week) {
        std::vector<Check> checks;
        for (int i = 0; i < people; ++i) {
            Check& check = checks.emplace_back(Check{.snp_number = zeroFilled(i, 9),
                                                     .snp_wkend = firstPayDay + 7 * week - 5,
                                                     .snp_ckdate = firstPayDay + 7 * week,
                                                     .snp_regpay = 500 + i % 7,
                                                     .snp_statwh = 10,
                                                     .emp_sttax = "NVS"});
            tnet(check);
        }
        db.insertAll(prsnpsht, checks);
    }
}

/// What the merge must at least do: read the merged columns of both histories and their employees, and write the two
/// totals tables, every column of their rows. The merge writes all 26 columns of each row, so the floor does too: a
/// floor that wrote four of them would leave out most of the writing.
void bareMerge(const std::vector<std::filesystem::path>& directories, const std::filesystem::path& target)
{
    constexpr int texts = 7;    // snp_number, the five employee columns, emp_sttax
    constexpr int amounts = 13; // snp_gross to snp_net
    struct Sums {
        std::array<std::string, texts> first;
        std::int64_t ckdate = 0;
        std::array<std::int64_t, amounts> amounts{};
        std::int64_t checks = 0;
    };
    std::map<std::string, Sums> quarter, year;
    for (const auto& directory : directories) {
        sqlite3* db = nullptr;
        sqlite3_open_v2((directory / store::sqliteFile).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT c.snp_number, e.emp_name, e.emp_addr, e.emp_city, e.emp_state, e.emp_zip, "
                           "c.emp_sttax, c.snp_ckdate, c.snp_wkend, c.snp_gross, c.snp_nontax, c.snp_dede, c.snp_dedz, "
                           "c.snp_deds, c.snp_ded7, c.snp_ded8, c.snp_ded9, c.snp_fica, c.snp_fedwh, c.snp_statwh, "
                           "c.snp_locwh, c.snp_net FROM prsnpsht c JOIN premploy e ON e.emp_number = c.snp_number",
                           -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const std::string number = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            for (auto* sums : {&quarter[number], &year[number]}) {
                if (sums->checks++ == 0) {
                    for (int column = 0; column < texts; ++column)
                        sums->first[column] = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                    sums->ckdate = sqlite3_column_int64(statement, texts);
                }
                for (int amount = 0; amount < amounts; ++amount)
                    sums->amounts[amount] += sqlite3_column_int64(statement, texts + 2 + amount);
            }
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2((target / store::sqliteFile).c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    for (const char* table : {"msq", "msy"}) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_exec(db, (std::string("DELETE FROM ") + table).c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           (std::string("INSERT INTO ") + table +
                            " (snp_number, emp_name, emp_addr, emp_city, emp_state, emp_zip, emp_sttax, snp_ckdate, "
                            "snp_gross, snp_nontax, snp_dede, snp_dedz, snp_deds, snp_ded7, snp_ded8, snp_ded9, "
                            "snp_fica, snp_fedwh, snp_statwh, snp_locwh, snp_net, checks, unp, m1, m2, m3) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                               .c_str(),
                           -1, &insert, nullptr);
        for (const auto& [number, sums] : table == std::string("msq") ? quarter : year) {
            int place = 0;
            for (const std::string& text : sums.first)
                sqlite3_bind_text(insert, ++place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            sqlite3_bind_int64(insert, ++place, sums.ckdate);
            for (const std::int64_t amount : sums.amounts)
                sqlite3_bind_int64(insert, ++place, amount);
            sqlite3_bind_int64(insert, ++place, sums.checks);
            for (int rest = 0; rest < 4; ++rest)
                sqlite3_bind_int64(insert, ++place, 0);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

void stateMergeAndNevadaFile(benchmark::State& state)
{
    for (auto _ : state) {
        TempFolder folder;
        const Database db = Database::create(folder / "data", agencySchema());
        addNevadaQuarter(db);
        db.snapshotTo(folder / "second");
        db.insert(w2path, {.apath = db.directory().string(), .morder = 1});
        db.insert(w2path, {.apath = (folder / "second").string(), .morder = 2});
        const StateRequest request{"NV", 40100, 2.95_d, "2"};

        BestTime merge;
        for (int run = 0; run < repeats(3); ++run) {
            merge.run([&] {
                const MergedQuarter merged = camag(db, request);
                benchmark::DoNotOptimize(stateMediaFile(nevada::Format(), nevada::switches(), {.theqtr = "2"},
                                                        mediaEmployees(merged.msq, false)));
            });
        }
        BestTime floor;
        for (int run = 0; run < repeats(3); ++run)
            floor.run([&] { bareMerge({db.directory(), folder / "second"}, db.directory()); });
        state.counters["state_merge_ms"] = merge.milliseconds();
        state.counters["state_floor_ms"] = floor.milliseconds();
        state.counters["state_merge_vs_floor"] = merge / floor;
    }
}
BENCHMARK(stateMergeAndNevadaFile)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::quarterly
