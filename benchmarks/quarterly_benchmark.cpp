// The check count and the federal quarter's figures on a quarter of 13 weekly runs of 10,000 checks, against a bare
// SQLite loop that reads the same columns of the history and writes the counts into the quarter totals.
// The counters are milliseconds and their ratio.

#include "best_time.h"
#include "checkrun/period_totals.h"
#include "data/company.h"
#include "data/schema.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "quarterly/quarter_totals.h"
#include "quarterly/registers.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::quarterly {
namespace {

constexpr int people = 10'000;
constexpr int weeks = 13;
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

/// What getnowks and the federal figures must at least do: read the columns of every check, and write the counts.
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
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        std::map<std::string, int> counts;
        std::int64_t sums = 0;
        each("SELECT snp_number, snp_ckdate, qtrnum, snp_gross, snp_nontax, snp_ded7, snp_ded8, snp_ded9, snp_fedwh, "
             "snp_dedf, snp_fica, snp_locwh, staff FROM prsnpsht",
             [&](sqlite3_stmt* row) {
                 ++counts[reinterpret_cast<const char*>(sqlite3_column_text(row, 0))];
                 for (int column = 3; column < 13; ++column)
                     sums += sqlite3_column_int64(row, column);
             });
        benchmark::DoNotOptimize(sums);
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
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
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
        for (int run = 0; run < 3; ++run) {
            db.from(sq).update({{&Check::skillcode, std::string()}}); // so that every count is written
            figures.run([&] {
                count.run([&] { getnowks(db); });
                report.run([&] { benchmark::DoNotOptimize(federalQuarter(db, 184500, 6.2_d, 1.45_d)); });
            });
        }
        BestTime floor;
        BareLoop bare(copy);
        for (int run = 0; run < 3; ++run)
            floor.run([&] { bare.run(); });
        state.counters["federal_ms"] = figures.milliseconds();
        state.counters["count_ms"] = count.milliseconds();
        state.counters["figures_ms"] = report.milliseconds();
        state.counters["floor_ms"] = floor.milliseconds();
        state.counters["federal_vs_floor"] = figures / floor;
    }
}
BENCHMARK(federalQuarterFigures)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::quarterly
