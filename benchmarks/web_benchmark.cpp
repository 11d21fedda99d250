// The import of 1,000 downloaded applicants, each with 20 skill answers and 3 cities, against a bare SQLite loop that
// writes the same rows, one applicant a transaction (a ratio, at most 5).

#include "best_time.h"
#include "data/schema.h"
#include "floor.h"
#include "outside/web_applicants.h"
#include "platform/store/data_files.h"
#include "run_size.h"
#include "support/temp_folder.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>

namespace talvs::outside {
namespace {

// Both the download and the bare loop count from 1 to this number, so they speak of the same
// applicants.
const int applicants = sized(1'000, 20);
const std::array<const char*, 20> answers{
    "welder",  "carpenter", "forklift", "truck", "cleaning", "packager", "shipping", "receiving", "computer", "filing",
    "payroll", "fax",       "steno",    "mover", "painter",  "wpm_s",    "wpm_e",    "ten_s",     "licnum",   "drilic"};

Download download()
{
    // The key `pk` ties an applicant to the skills and cities. A full download has 1,000
    // applicants, 20,000 skills and 3,000 cities.
    Download made;
    for (int i = 1; i <= applicants; ++i) {
        MasterTable a;
        a.pk = i;
        a.recordid = "000000001";
        a.lname = "Applicant" + std::to_string(i);
        a.fname = "Ann";
        a.mname = "B";
        a.emp_phone = "(217) 555-0101";
        a.emp_addr = "12 main st";
        a.emp_city = "springfield";
        a.emp_state = "il";
        a.emp_zip = "62701";
        a.emrg_tele = "(217) 555-0199";
        a.emp_avl = Date(2026, 6, 1);
        a.tempexp = "Some";
        a.high = "Central";
        made.applicants.push_back(a);
        for (const char* answer : answers)
            made.skills.push_back({.pk = i, .skill = answer, .value = "42"});
        for (const char* city : {"Peoria", "Decatur", "Normal"})
            made.cities.push_back({.pk = i, .city = city});
    }
    return made;
}

/// The rows that the import wrote, a table at a time, read back before the loop is timed.
struct Written {
    std::string insert;                                                     // with a mark for each column
    // The values are copies owned by this map through plain pointers; bareLoop() frees them at its
    // end.
    std::map<std::string, std::vector<std::vector<sqlite3_value*>>> rowsOf; // by employee number
};

// Needs the imported database attached as `posted`. The bare loop writes an applicant's rows in
// the order of the tables listed here.
std::vector<Written> readWritten(sqlite3* handle)
{
    std::vector<Written> tables;
    for (const char* table : {"premploy", "pradmin", "premplo2", "pallskill", "prcontac", "prcity"}) {
        Written written;
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(handle, (std::string("SELECT * FROM posted.\"") + table + '"').c_str(), -1, &select,
                           nullptr);
        const int columns = sqlite3_column_count(select);
        int numberColumn = 0;
        std::string marks;
        // One pass builds the marks and finds the column to group by. Three columns give "?, ?,
        // ?", and the values are later bound in the order in which SELECT * gave them.
        for (int c = 0; c < columns; ++c) {
            marks += c == 0 ? "?" : ", ?";
            if (std::string_view(sqlite3_column_name(select, c)) == "emp_number")
                numberColumn = c;
        }
        written.insert = std::string("INSERT INTO main.\"") + table + "\" VALUES (" + marks + ")";
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::vector<sqlite3_value*> row;
            // A column's value belongs to the statement and is lost at the next step, so it is
            // duplicated.
            for (int c = 0; c < columns; ++c)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(select, c)));
            // The number is read as text after the copies are made, because sqlite3_column_text()
            // may convert the value in place.
            written.rowsOf[reinterpret_cast<const char*>(sqlite3_column_text(select, numberColumn))].push_back(row);
        }
        sqlite3_finalize(select);
        tables.push_back(std::move(written));
    }
    return tables;
}

/// Writes each applicant's rows into the data as it was, by bare prepared statements, a transaction an applicant,
/// keeping every index of the tables as the import does (the phone digits of `premploy` among them).
void bareLoop(const std::filesystem::path& before, const std::filesystem::path& imported, BestTime& time)
{
    // `before` is the snapshot taken ahead of the import and is the database written to;
    // `imported` is read for its rows and then let go.
    sqlite3* handle = openBare(before / store::sqliteFile);
    sqlite3_exec(handle, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    const std::string attach = "ATTACH '" + (imported / store::sqliteFile).string() + "' AS posted";
    sqlite3_exec(handle, attach.c_str(), nullptr, nullptr, nullptr);
    const std::vector<Written> tables = readWritten(handle);
    // The copied rows no longer need the imported file. Left attached, it would be drawn into each
    // BEGIN IMMEDIATE, which locks the attached databases too.
    sqlite3_exec(handle, "DETACH posted", nullptr, nullptr, nullptr);
    std::vector<sqlite3_stmt*> statements;
    for (const Written& table : tables) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, table.insert.c_str(), -1, &statement, nullptr);
        // The statement at index t belongs to the table at index t; the timed loop relies on it.
        statements.push_back(statement);
    }
    // Reading the rows, preparing the statements and freeing the values stay outside the timing,
    // which covers the transactions alone.
    time.run([&] {
        for (int i = 1; i <= applicants; ++i) {
            // The same number and style as in the import give the employee number under which
            // readWritten() filed the rows.
            const std::string number = *webEmployeeNumber(i, ImportStyle::Current);
            sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (std::size_t t = 0; t < tables.size(); ++t) {
                const auto rows = tables[t].rowsOf.find(number);
                // An applicant need not have rows in each table.
                if (rows == tables[t].rowsOf.end())
                    continue;
                for (const std::vector<sqlite3_value*>& row : rows->second) {
                    // Parameters count from 1 and the row's values from 0.
                    for (std::size_t c = 0; c < row.size(); ++c)
                        sqlite3_bind_value(statements[t], static_cast<int>(c + 1), row[c]);
                    if (sqlite3_step(statements[t]) != SQLITE_DONE)
                        throw Error(sqlite3_errmsg(handle));
                    sqlite3_reset(statements[t]);
                }
            }
            sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        }
    });
    // Statements are finalized before the close, because sqlite3_close() refuses a connection that
    // still has some.
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    for (const Written& table : tables)
        for (const auto& [number, rows] : table.rowsOf)
            for (const auto& row : rows)
                for (sqlite3_value* value : row)
                    sqlite3_value_free(value);
    sqlite3_close(handle);
}

void applicantImport(benchmark::State& state)
{
    const Download applications = download();
    BestTime importing;
    BestTime loop;
    for ([[maybe_unused]] auto _ : state) {
        // Each pass imports into a new database, so that no pass finds the applicants of the one
        // before.
        const TestDatabase db{agencySchema()};
        TempFolder copy;
        // The snapshot must come before the import: it gives the bare loop the same starting
        // point, without the rows it is to write.
        db.snapshotTo(copy.path() / "before", {});
        Clock clock;
        Progress quiet;
        importing.run([&] {
            importApplicants(
                db, applications, ImportStyle::Current, "TES", clock, [](const std::string&) { return true; }, quiet);
        });
        // This comes after the import, whose rows it reads back and replays.
        bareLoop(copy.path() / "before", db.directory(), loop);
    }
    // The best import is divided by the best loop, which may come from different passes: 4 s
    // against 1 s gives 4, within the limit.
    state.counters["applicant_import_vs_floor"] = importing / loop;
    state.counters["import_ms"] = importing.milliseconds();
}
BENCHMARK(applicantImport)->Iterations(repeats(2))->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::outside
