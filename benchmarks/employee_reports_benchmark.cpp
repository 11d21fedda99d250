// Opening Benefit Eligibility over a year of posted history (1,500,000 lines of 20,000 employees), against a bare
// SQLite loop that reads the same columns through the same join in the same order. The counters are milliseconds and
// their ratio, which should stay within 3.

#include "bare_read.h"
#include "best_time.h"
#include "data/employees.h"
#include "data/schema.h"
#include "data/timecards.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "reports/benefit_eligibility.h"
#include "run_size.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::reports {
namespace {

// Builds a year of posted hours, then times postedBenefitHours against a plain read of the same
// query and reports the best opening time and the ratio. The first lines go through the store so
// that they have its stored form, and SQL then multiplies them inside the database file. Both
// reads run against that one file, and the benchmark throws when their row counts differ.
const int people = sized(20'000, 200);
const int firstLines = sized(15'000, 300);
const int copies = sized(100, 5); // 1,500,000 lines in all
const int runs = repeats(3);
const Date lastWeek{2026, 12, 27};

// Shared by the employee records and the posted lines so that the join can match them. Index 7
// gives 100000007.
std::string employeeNumber(int index)
{
    return zeroFilled(100'000'000 + index, 9);
}

// Turns an SQLite failure into an exception, so a seeding step that fails stops the benchmark. The
// message is copied before sqlite3_free releases it.
void execute(sqlite3* connection, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw Error(message);
    }
}

/// The employees and the first lines through the store, then the lines copied by bare inserts.
void addHistory(const Database& db)
{
    std::vector<Premploy> employees(people);
    for (int i = 0; i < people; ++i)
        employees[i] = {.emp_number = employeeNumber(i), .emp_name = "PERSON " + std::to_string(i * 7'919 % people)};
    db.insertAll(premploy, employees);

    static constexpr std::array codes{"R", "R", "R", "OT", "DT", "VAC"};
    std::vector<Postempt> lines(firstLines);
    for (int i = 0; i < firstLines; ++i) {
        lines[i].employee = employeeNumber(i * 13 % (people + 500)); // some of no one on file
        // The codes repeat every six lines. VAC, one line in six, is not among the codes the bare
        // query selects.
        lines[i].transcode = codes[static_cast<std::size_t>(i) % codes.size()];
        lines[i].units = 8 + i % 30;
        // Steps back through 52 weeks, from December 27 to January 4, 2026.
        lines[i].wkenddate = lastWeek - 7 * (i % 52);
        lines[i].number = std::to_string(10'000 + i % 2'000);
        lines[i].c_name = "CLIENT " + std::to_string(i % 2'000);
    }
    db.insertAll(postback, lines);

    sqlite3* connection = nullptr;
    sqlite3_open_v2((db.directory() / store::sqliteFile).c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    std::vector<std::string> columns;
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(connection, "PRAGMA table_info(postback)", -1, &info, nullptr);
    while (sqlite3_step(info) == SQLITE_ROW) {
        // The copies leave the key out so that SQLite assigns new ones; copying it would collide
        // with the original lines.
        if (sqlite3_column_int(info, 5) == 0) // not the key
            columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
    }
    sqlite3_finalize(info);
    const std::string list = joined(columns, ", ");
    execute(connection, "BEGIN");
    // Starts at 1 because the lines already inserted count as the first copy: 15,000 lines and 99
    // more sets make 1,500,000.
    for (int copy = 1; copy < copies; ++copy) {
        // Order and limit pick the original lines each time. Without them every pass would also
        // copy the earlier copies and double the table.
        execute(connection, "INSERT INTO postback (" + list + ") SELECT " + list +
                                " FROM postback ORDER BY rowid LIMIT " + std::to_string(firstLines));
    }
    execute(connection, "COMMIT");
    sqlite3_close(connection);
}

// Has to select the same lines as postedBenefitHours; the count check below catches a difference
// in number, though not in content.
constexpr const char* postedHoursSql =
    "SELECT e.emp_name, p.employee, p.transcode, p.units, p.wkenddate, p.number, p.c_name "
    "FROM postback p JOIN premploy e ON e.emp_number = p.employee "
    "WHERE p.transcode IN ('R', 'DT', 'OT') ORDER BY e.emp_name, p.transcode";

void benefitEligibility(benchmark::State& state)
{
    const TempFolder folder;
    const Database db = Database::create(folder / "agency", agencySchema());
    addHistory(db);
    const std::filesystem::path file = db.directory() / store::sqliteFile;

    for (auto _ : state) {
        BestTime opening;
        BestTime bare;
        std::size_t lines = 0;
        std::int64_t bareLines = 0;
        for (int run = 0; run < runs; ++run) {
            opening.run([&] { lines = postedBenefitHours(db).size(); });
            bare.run([&] { bareLines = bareRead(file, postedHoursSql); });
        }
        // A ratio between reads of different sizes would mean nothing, so a mismatch ends the
        // benchmark before any counter is set.
        if (static_cast<std::int64_t>(lines) != bareLines)
            throw Error("The two reads disagree: " + std::to_string(lines) + " and " + std::to_string(bareLines));
        state.counters["benefit_eligibility_open_ms"] = opening.milliseconds();
        state.counters["benefit_eligibility_open_vs_bare"] = opening / bare;
    }
}
BENCHMARK(benefitEligibility)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::reports
