// The import of 1,000 downloaded applicants, each with 20 skill answers and 3 cities, against a bare SQLite loop that
// writes the same rows, one applicant a transaction (a ratio, at most 5).

#include "best_time.h"
#include "data/schema.h"
#include "outside/web_applicants.h"
#include "platform/store/data_files.h"
#include "support/temp_folder.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::outside {
namespace {

constexpr int applicants = 1'000;
const std::array<const char*, 20> answers{"welder",  "carpenter", "forklift", "truck",    "cleaning",
                                          "packager", "shipping", "receiving", "computer", "filing",
                                          "payroll",  "fax",       "steno",    "mover",    "painter",
                                          "wpm_s",    "wpm_e",     "ten_s",    "licnum",   "drilic"};

Download download()
{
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

/// Copies each applicant's rows from the imported data into the data as it was, a transaction an applicant.
void bareLoop(const std::filesystem::path& before, const std::filesystem::path& imported)
{
    sqlite3* handle = nullptr;
    sqlite3_open((before / store::sqliteFile).c_str(), &handle);
    sqlite3_exec(handle, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    const std::string attach = "ATTACH '" + (imported / store::sqliteFile).string() + "' AS posted";
    sqlite3_exec(handle, attach.c_str(), nullptr, nullptr, nullptr);
    std::vector<sqlite3_stmt*> statements;
    for (const char* table : {"premploy", "pradmin", "premplo2", "pallskill", "prcontac", "prcity"}) {
        const std::string sql = std::string("INSERT INTO main.\"") + table + "\" SELECT * FROM posted.\"" + table +
                                "\" WHERE emp_number = ?";
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
        statements.push_back(statement);
    }
    for (int i = 1; i <= applicants; ++i) {
        const std::string number = *webEmployeeNumber(i, ImportStyle::Current);
        sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (sqlite3_stmt* statement : statements) {
            sqlite3_bind_text(statement, 1, number.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(statement);
            sqlite3_reset(statement);
        }
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* statement : statements)
        sqlite3_finalize(statement);
    sqlite3_close(handle);
}

void applicantImport(benchmark::State& state)
{
    const Download applications = download();
    BestTime import;
    BestTime loop;
    for ([[maybe_unused]] auto _ : state) {
        const TestDatabase db{agencySchema()};
        TempFolder copy;
        db.snapshotTo(copy.path() / "before", {});
        Clock clock;
        Progress quiet;
        import.run([&] {
            importApplicants(db, applications, ImportStyle::Current, "TES", clock,
                             [](const std::string&) { return true; }, quiet);
        });
        loop.run([&] { bareLoop(copy.path() / "before", db.directory()); });
    }
    state.counters["applicant_import_vs_floor"] = import / loop;
    state.counters["import_ms"] = import.milliseconds();
}
BENCHMARK(applicantImport)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::outside
