// The vacation calculator for everyone on file, on the large sample agency (100,000 people, 130,000 lines of this
// year's check history) with 520,000 lines of earlier years' hours, against a bare SQLite loop that reads the same
// lines and writes the same benefit rows. The counters are milliseconds, their ratio and the megabytes that the
// calculation held at most.

#include "agency_cache.h"
#include "benefits/calculation.h"
#include "data/checks.h"
#include "data/employees.h"
#include "data/schema.h"
#include "floor.h"
#include "run_size.h"
#include "sample/agency.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace talvs::benefits {
namespace {

const Date today(2026, 6, 17);
constexpr int earlierYears = 4; // 4 times this year's 130,000 lines

/// A copy of the large sample agency, which is kept between runs, its history copied into each of the four years before
/// as the earlier years' hours. In a process of its own, so that what the making holds in memory does not count as the
/// calculation's.
void makeAgency(const std::filesystem::path& directory)
{
    const pid_t maker = fork();
    if (maker == 0) {
        try {
            std::filesystem::copy(cachedAgency("large", sized(sample::large, checkedAgency), today).directory,
                                  directory, std::filesystem::copy_options::recursive);
            const Database db = Database::open(directory, agencySchema());
            const std::vector<Thedata> thisYear = thedata(db, {&prsnpsht});
            std::vector<Thedata> earlier;
            earlier.reserve(thisYear.size() * earlierYears);
            for (int year = 1; year <= earlierYears; ++year) {
                for (Thedata line : thisYear) {
                    line.snp_ckdate -= 364 * year;
                    line.snp_wkend -= 364 * year;
                    earlier.push_back(line);
                }
            }
            db.insertAll(prhistory, earlier);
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

/// Reads the kernel's high-water mark of resident memory, lowered to what is resident now when counting starts.
class PeakMemory {
public:
    PeakMemory()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    double megabytes() const
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                return std::stod(line.substr(line.find(':') + 1)) / 1024;
        }
        return 0;
    }
};

/// The bare read: every history column of every line of the three tables, through prepared statements.
void readBare(const Database& db, BestTime& time)
{
    sqlite3* connection = nullptr;
    sqlite3_open_v2((db.directory() / store::sqliteFile).c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    time.run([&] {
        double sum = 0;
        for (const char* table : {"prsnpsht", "prsnapc", "prhistory"}) {
            const std::string sql = std::string("SELECT snp_number, snp_ckdate, snp_wkend, snp_gross, snp_reghrs, "
                                                "snp_othrs, snp_dthrs, snp_vchrs, snp_skhrs FROM ") +
                                    table + " ORDER BY snp_number, snp_wkend";
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                sum += static_cast<double>(sqlite3_column_bytes(statement, 0));
                for (int column = 1; column < 9; ++column)
                    sum += sqlite3_column_double(statement, column);
            }
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(sum);
    });
    sqlite3_close(connection);
}

void figvac(benchmark::State& state)
{
    for (auto _ : state) {
        const TempFolder folder;
        makeAgency(folder / "agency");
        const Database db = Database::open(folder / "agency", agencySchema());
        state.counters["history_lines"] = static_cast<double>(db.from(prsnpsht).count());
        state.counters["earlier_lines"] = static_cast<double>(db.from(prhistory).count());
        BestTime calculation, reads, writes;
        readBare(db, reads);
        Floor floor(db);
        double megabytes = 0;
        {
            const PeakMemory memory;
            calculation.run([&] {
                AccrualSettings settings;
                settings.hrs1stday = 40; // so that this year's hours earn, and most rows change
                if (!calculate(db, {Kind::Vacation, Reach::Everyone, {}}, settings, today).empty())
                    throw Error("The calculation left rows out.");
            });
            megabytes = memory.megabytes();
        }
        floor.replay(writes);
        state.counters["accrual_ms"] = calculation.milliseconds();
        state.counters["accrual_vs_floor"] =
            calculation.milliseconds() / (reads.milliseconds() + writes.milliseconds());
        state.counters["accrual_peak_rss_mb"] = megabytes;
    }
}
BENCHMARK(figvac)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::benefits
