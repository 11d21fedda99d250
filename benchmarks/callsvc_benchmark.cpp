// Gathering the tax-credit pay data of 50,000 checks (5,000 employees paid ten weeks) and writing its file, against a
// bare SQLite loop that reads the columns of the checks that the lines add up. The counters are milliseconds and their
// ratio, with the gathering, the making of the records and the writing to disk apart.

#include "best_time.h"
#include "data/assignments.h"
#include "data/checks.h"
#include "data/employees.h"
#include "data/schema.h"
#include "outside/tax_credit.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::outside {
namespace {

constexpr int people = 5'000;
constexpr int weeks = 10;
const Date firstPayDay{2026, 1, 9};

void addChecks(const Database& db)
{
    std::vector<Premploy> employees;
    std::vector<Prassign> assignments;
    for (int i = 0; i < people; ++i) {
        employees.push_back({.emp_number = zeroFilled(i, 9),
                             .emp_name = "EMPLOYEE, NUMBER " + std::to_string(i * 7919 % people),
                             .emp_addr = "1 MAIN STREET",
                             .emp_city = "SPRINGFIELD",
                             .emp_state = "IL",
                             .emp_zip = "62704",
                             .emp_phone = "(217)555-0100",
                             .emp_birth = Date(1990, 1, 1)});
        assignments.push_back({.emp_number = zeroFilled(i, 9), .startdate = firstPayDay - 7 - i % 30});
    }
    db.insertAll(premploy, employees);
    db.insertAll(prassign, assignments);
    for (int week = 0; week < weeks; ++week) {
        std::vector<Check> checks;
        for (int i = 0; i < people; ++i)
            checks.push_back({.snp_number = zeroFilled(i, 9),
                              .snp_ckdate = firstPayDay + 7 * week,
                              .snp_regpay = 500 + i % 7,
                              .snp_reghrs = 40,
                              .snp_otpay = 30,
                              .snp_othrs = 2,
                              .snp_dede = i % 3});
        db.insertAll(prsnpsht, checks);
    }
}

/// What gathering must at least do: read the columns of every check that a line adds up.
void bareRead(const std::filesystem::path& directory)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((directory / store::sqliteFile).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT snp_number, snp_ckdate, snp_reghrs, snp_othrs, snp_dthrs, snp_regpay, snp_otpay, "
                       "snp_dtpay, snp_dede FROM prsnpsht",
                       -1, &statement, nullptr);
    std::int64_t sums = 0;
    std::size_t text = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        text += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))).size();
        for (int column = 1; column < 9; ++column)
            sums += sqlite3_column_int64(statement, column);
    }
    benchmark::DoNotOptimize(sums);
    benchmark::DoNotOptimize(text);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

void taxCreditFileOfFiftyThousandChecks(benchmark::State& state)
{
    for (auto _ : state) {
        TempFolder folder;
        const Database db = Database::create(folder / "data", agencySchema());
        addChecks(db);
        const DateRange range{firstPayDay, firstPayDay + 7 * weeks};
        BestTime file;
        std::size_t bytes = 0;
        for (int run = 0; run < 3; ++run)
            file.run([&] {
                const std::string content = taxCreditFile(taxCreditLines(db, range), "N2");
                writeFile(folder / "paydata.txt", content);
                bytes = content.size();
            });
        BestTime gather, write;
        std::vector<TaxCredit> lines;
        gather.run([&] { lines = taxCreditLines(db, range); });
        std::string content;
        write.run([&] { content = taxCreditFile(lines, "N2"); });
        BestTime disk;
        disk.run([&] { writeFile(folder / "again.txt", content); });
        state.counters["disk_ms"] = disk.milliseconds();
        state.counters["gather_ms"] = gather.milliseconds();
        state.counters["write_ms"] = write.milliseconds();
        BestTime floor;
        for (int run = 0; run < 3; ++run)
            floor.run([&] { bareRead(db.directory()); });
        state.counters["records"] = static_cast<double>(bytes / 164);
        state.counters["tax_credit_file_ms"] = file.milliseconds();
        state.counters["floor_ms"] = floor.milliseconds();
        state.counters["tax_credit_file_vs_floor"] = file / floor;
    }
}
BENCHMARK(taxCreditFileOfFiftyThousandChecks)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::outside
