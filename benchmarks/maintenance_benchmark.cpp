// The applicant purge against a bare SQLite loop that deletes the same rows (a ratio, at most 5), the change of one
// person's number in a year of data and the opening of the two cross-check listings (milliseconds, at most 1,000).

#include "best_time.h"
#include "data/assignments.h"
#include "data/banking.h"
#include "data/checks.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/employees.h"
#include "data/invoices.h"
#include "data/payables.h"
#include "data/schema.h"
#include "data/skills.h"
#include "data/timecards.h"
#include "floor.h"
#include "maintenance/applicant_purge.h"
#include "maintenance/employee_number.h"
#include "maintenance/forms/screens.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "run_size.h"
#include "screen_bench.h"
#include "shell/screens/maintenance.h"
#include "support/driver.h"
#include "support/temp_folder.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::maintenance {
namespace {

// A fixed day keeps the ages of the rows, and so the choice of people to purge, the same whenever
// the program runs.
const Date today{2026, 6, 24};

std::string person(int index)
{
    return std::to_string(100'000'000 + index);
}

/// People with their second record and skill list, ten contacts and four assignments each. Half were entered long
/// ago; of those, one in five was called lately and one in five has an assignment that ended lately.
void addPeople(const Database& db, int people)
{
    std::vector<Premploy> masters(people);
    std::vector<Premplo2> seconds(people);
    std::vector<Pallskill> skills(people);
    std::vector<Prcontac> contacts;
    std::vector<Prassign> assignments;
    contacts.reserve(people * 10);
    assignments.reserve(people * 4);
    for (int i = 0; i < people; ++i) {
        const std::string number = person(i);
        masters[i].emp_number = seconds[i].emp_number = skills[i].emp_number = number;
        masters[i].emp_name = "PERSON " + number;
        masters[i].emp_status = "AVL";
        // Even indexes were entered 400 days ago and odd ones 20. Of every ten people, 6 has a
        // call 3 days old and 2 an assignment that ended 5 days ago, which leaves 0, 4 and 8 with
        // nothing recent: 15,000 of 50,000.
        seconds[i].empdate = today - (i % 2 == 0 ? 400 : 20);
        for (int contact = 0; contact < 10; ++contact)
            contacts.push_back({.emp_number = number, .con_date = today - (contact == 0 && i % 5 == 1 ? 3 : 200)});
        // Every job starts 300 days ago and ends 250 or 5 days ago, so no end comes before its
        // start.
        for (int job = 0; job < 4; ++job)
            assignments.push_back({.emp_number = number,
                                   .emp_status = job == 0 ? "FIN" : "AVL",
                                   .startdate = today - 300,
                                   .enddate = today - (job == 0 && i % 5 == 2 ? 5 : 250)});
    }
    db.transaction([&] {
        db.insertAll(premploy, masters);
        db.insertAll(premplo2, seconds);
        db.insertAll(pallskill, skills);
        db.insertAll(prcontac, contacts);
        db.insertAll(prassign, assignments);
    });
}

/// Deletes the people's rows from the purge's tables with one prepared statement a table, in one transaction, keeping
/// every index of the tables as the purge does.
void bareDelete(const std::filesystem::path& directory, const std::vector<PurgedPerson>& people)
{
    sqlite3* handle = openBare(directory / store::sqliteFile);
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    for (const auto& [table, column] : purgedPersonTables) {
        sqlite3_stmt* statement = nullptr;
        // A table or column name cannot be a bound parameter, so both are joined into the text;
        // they come from the constant list, while the person's number is bound.
        const std::string sql = std::string("DELETE FROM ") + table + " WHERE " + column + " = ?";
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
        for (const PurgedPerson& gone : people) {
            // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the string must
            // stay put until the step is done; it does, since people outlives the loop.
            sqlite3_bind_text(statement, 1, gone.emp_number.c_str(), -1, SQLITE_STATIC);
            if (sqlite3_step(statement) != SQLITE_DONE)
                throw Error(sqlite3_errmsg(handle));
            // A statement that has been stepped must be reset before it can be bound again for the
            // next person.
            sqlite3_reset(statement);
        }
        // SQLite refuses to close a connection that still has open statements, so each is
        // finalized before the next table.
        sqlite3_finalize(statement);
    }
    // The commit falls inside the time that the caller takes, so writing the changes out counts
    // towards the loop.
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

void applicantPurge(benchmark::State& state)
{
    BestTime purge;
    BestTime loop;
    for ([[maybe_unused]] auto _ : state) {
        // Each round needs a fresh database, since the purge removes what it measures.
        const TestDatabase db{agencySchema()};
        addPeople(db, sized(50'000, 200));
        TempFolder copy;
        // The copy has to be made before the purge, or the loop would find nobody left to delete.
        db.snapshotTo(copy.path() / "data");
        // The search for candidates is timed here with the purge, whereas the loop below is handed
        // its list ready made.
        purge.run([&] { purgePeople(db, purgeCandidates(db, {}, today)); });
        const Database twin = Database::open(copy.path() / "data", agencySchema());
        const std::vector<PurgedPerson> people = purgeCandidates(twin, {}, today);
        loop.run([&] { bareDelete(copy.path() / "data", people); });
        state.counters["purged"] = static_cast<double>(people.size());
    }
    state.counters["applicant_purge_vs_loop"] = purge / loop;
}
BENCHMARK(applicantPurge)->Iterations(repeats(2))->Unit(benchmark::kSecond);

/// A year of a thousand people: a week's lines, check and deductions each, billed, with the calendar's shifts.
const int yearPeople = sized(1'000, 20);

// Gives each person seven rows a week over five tables: two time lines, a check, two deductions, a
// billed line and a shift. That is 364 rows a person over 52 weeks, beside the one master row.
void addYear(const Database& db)
{
    const int people = yearPeople;
    const int weeks = sized(52, 4);
    std::vector<Premploy> masters(people);
    std::vector<Postempt> lines;
    std::vector<Check> checks;
    std::vector<Deduback> deductions;
    std::vector<Arinvrcd> billed;
    std::vector<AssgAppt> shifts;
    for (int i = 0; i < people; ++i) {
        masters[i].emp_number = person(i);
        for (int week = 0; week < weeks; ++week) {
            Postempt line;
            // Week 0 is today and week 51 is 357 days back, so the data stays within one year.
            line.employee = person(i), line.units = Decimal(40), line.batchdate = today - 7 * week;
            lines.push_back(line);
            lines.push_back(line);
            Check check;
            check.snp_number = person(i), check.snp_ckdate = today - 7 * week;
            checks.push_back(check);
            Deduback deduction;
            deduction.ded_empnum = person(i), deduction.ded_amount = Decimal(5);
            deductions.push_back(deduction);
            deductions.push_back(deduction);
            Arinvrcd invoiceLine;
            invoiceLine.emp_number = person(i), invoiceLine.units = Decimal(40);
            billed.push_back(invoiceLine);
            AssgAppt shift;
            shift.mrec_id = person(i);
            shifts.push_back(shift);
        }
    }
    db.transaction([&] {
        db.insertAll(premploy, masters);
        db.insertAll(postback, lines);
        db.insertAll(prsnpsht, checks);
        db.insertAll(deduhist, deductions);
        db.insertAll(arinvbak, billed);
        db.insertAll(assg_appt, shifts);
    });
}

void renumberOnePerson(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    addYear(db);
    BestTime renumbering;
    bool back = false;
    for ([[maybe_unused]] auto _ : state) {
        const std::string renumbered = person(yearPeople / 2);
        // The rounds go back and forth: at full size the first moves 100000500 to 999999999 and
        // the second moves it back. So one database serves them all, and each round finds its old
        // number present and its new one unused.
        renumbering.run([&] { renumber(db, back ? "999999999" : renumbered, back ? renumbered : "999999999"); });
        back = !back;
    }
    state.counters["renumber_ms"] = renumbering.milliseconds();
}
BENCHMARK(renumberOnePerson)->Iterations(repeats(4))->Unit(benchmark::kMillisecond);

void openTheListings(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    const int rows = sized(100'000, 500);
    std::vector<Aptrans> payments(rows);
    std::vector<Apsnpsht> entries(rows);
    for (int i = 0; i < rows; ++i) {
        // The payees repeat every 2,000 rows, so each has 50 of the 100,000 in either table: row
        // 2,345 belongs to payee 000345.
        payments[i].number = entries[i].number = zeroFilled(i % sized(2'000, 20), 6);
        payments[i].transcode = "100";
        payments[i].transdate = entries[i].ckdate = today - i % 365;
        payments[i].amount = entries[i].amount = Decimal(i % 997 + (i % 10 == 0 ? 1 : 0));
        payments[i].c_name = entries[i].name = "PAYEE " + payments[i].number;
    }
    db.transaction([&] {
        db.insertAll(aptrans, payments);
        db.insertAll(apsnpsht, entries);
    });
    ScreenBench bench(db, registerScreens);
    Driver ui;
    BestTime payables;
    BestTime bank;
    for ([[maybe_unused]] auto _ : state) {
        payables.run([&] { ui.run([&] { bench.station.open(screens::diffapck); }); });
        // Closing is left out of the time, and it makes the next round's opening a fresh one.
        ui.close();
        bank.run([&] { ui.run([&] { bench.station.open(screens::diffckap); }); });
        ui.close();
    }
    state.counters["diffapck_ms"] = payables.milliseconds();
    state.counters["diffckap_ms"] = bank.milliseconds();
}
BENCHMARK(openTheListings)->Iterations(repeats(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvs::maintenance
