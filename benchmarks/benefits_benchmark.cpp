// The vacation calculator for everyone on file, on an agency of 100,000 people with 130,000 lines of this year's
// check history and 520,000 of earlier years', against a bare SQLite loop that reads the same lines and writes the
// same benefit rows. The counters are milliseconds, their ratio and the megabytes that the calculation held at most.

#include "benefits/calculation.h"
#include "data/checks.h"
#include "data/employees.h"
#include "data/schema.h"
#include "floor.h"
#include "platform/core/text.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

namespace talvs::benefits {
namespace {

constexpr int people = 100'000;
constexpr int paid = 10'000;      // those with checks
constexpr int weeksThisYear = 13; // 130,000 lines
constexpr int earlierWeeks = 52;  // 520,000 lines
const Date today(2026, 3, 31);

std::string employeeNumber(int index)
{
    return zeroFilled(100'000'000 + index, 9);
}

void addAgency(const Database& db)
{
    std::vector<Premploy> employees;
    std::vector<Benefit> rows;
    for (int i = 0; i < people; ++i) {
        employees.push_back(
            {.emp_number = employeeNumber(i), .emp_name = "EMPLOYEE " + std::to_string(i * 7919 % people)});
        rows.push_back({.emp_number = employeeNumber(i), .pvcearned = i % 5});
    }
    db.insertAll(premploy, employees);
    db.insertAll(benefit, rows);

    std::vector<Check> checks;
    const Date firstWeek(2026, 1, 4);
    for (int week = 0; week < weeksThisYear; ++week) {
        for (int i = 0; i < paid; ++i)
            checks.push_back({.snp_number = employeeNumber(i * 10),
                              .snp_wkend = firstWeek + 7 * week,
                              .snp_ckdate = firstWeek + 7 * week + 5,
                              .snp_reghrs = 40,
                              .snp_othrs = i % 7,
                              .snp_vchrs = week == 5 ? 8 : 0,
                              .snp_gross = 600});
    }
    db.insertAll(prsnpsht, checks);

    std::vector<Thedata> earlier;
    const Date earlierStart(2022, 1, 2);
    for (int week = 0; week < earlierWeeks; ++week) {
        for (int i = 0; i < paid; ++i)
            earlier.push_back({.snp_number = employeeNumber(i * 10),
                               .snp_ckdate = earlierStart + 28 * week + 5,
                               .snp_wkend = earlierStart + 28 * week,
                               .snp_gross = 600,
                               .snp_reghrs = 40,
                               .snp_skhrs = week % 9 == 0 ? 8 : 0});
    }
    db.insertAll(prhistory, earlier);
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
        const Database db = Database::create(folder / "agency", agencySchema());
        addAgency(db);
        BestTime calculation, reads, writes;
        readBare(db, reads);
        Floor floor(db);
        double megabytes = 0;
        {
            const PeakMemory memory;
            calculation.run([&] {
                if (!calculate(db, {Kind::Vacation, Reach::Everyone, {}}, {}, today).empty())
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
