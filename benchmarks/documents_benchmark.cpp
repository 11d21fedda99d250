// A user's query over a year of history, 1,500,000 posted lines joined to their employees with a condition on the
// week, and the mail merge's assignment data set of a large agency written as its file, each against a bare SQLite
// loop that reads the same columns of the same rows (and for the data set writes them to a file as well). The
// counters are milliseconds and their ratios, which should stay within 3.

#include "best_time.h"
#include "data/assignments.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "data/schema.h"
#include "data/timecards.h"
#include "documents/forms/screens.h"
#include "documents/mail_merge.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "platform/store/user_query.h"
#include "run_size.h"
#include "screen_bench.h"
#include "shell/screens/documents.h"
#include "support/driver.h"
#include "support/temp_folder.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs {
namespace {

// Measures three reads an office user waits for: a typed query, a mail merge data set and a
// mailing list. Each benchmark seeds its own database outside the timed loop, then alternates the
// application's path with a hand-written SQLite loop and reports the row count, both best times
// and their ratio. The bare loops open their own read-only connection to the same database file,
// so the seeded rows must already be stored there. A ratio means something only while both sides
// read the same columns, rows and order, so a change to one side's query belongs in the other too.
const int people = sized(9'000, 90);
constexpr int weeks = 52;
// The division drops the remainder: 1,500,000 / 52 gives 28,846 lines a week, or 1,499,992 in all.
const int linesPerWeek = sized(1'500'000, 5'200) / weeks;
const Date firstWeek{2026, 1, 4};
// Both ends are included. The week endings run in steps of seven days from January 4, so April 5
// to June 28 fall inside: 13 of the 52 weeks, a quarter of the lines.
const DateRange quarter{Date(2026, 4, 1), Date(2026, 6, 30)};

void addHistory(const Database& db)
{
    std::vector<Premploy> employees(people);
    for (int n = 0; n < people; ++n) {
        employees[n].emp_number = zeroFilled(n, 9);
        // Multiplying by a prime shuffles the names against the numbers, so name order differs
        // from insertion order. With 9,000 people, employee 1 is EMPLOYEE 7919.
        employees[n].emp_name = "EMPLOYEE " + std::to_string(n * 7'919 % people) + ", PAT";
    }
    db.insertAll(premploy, employees);
    for (int week = 0; week < weeks; ++week) {
        // Lines are built and inserted a week at a time, which keeps only one week of them in
        // memory.
        std::vector<Postempt> lines(linesPerWeek);
        for (int i = 0; Postempt & line : lines) {
            // The count runs on across weeks instead of restarting, so the employees take turns
            // evenly. With 28,846 lines a week and 9,000 people, the second week starts at
            // employee 1,846. Every number stays below people, so the join finds an employee for
            // each line.
            line.employee = zeroFilled((week * linesPerWeek + i++) % people, 9);
            line.units = 40;
            line.payrate = 12;
            line.wkenddate = firstWeek + 7 * week;
        }
        db.insertAll(postback, lines);
    }
}

/// The same select through the engine's own interface, each row's columns read into values.
std::size_t bareLoop(const Database& db)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2((db.directory() / store::sqliteFile).c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle,
                       "SELECT p.employee, e.emp_name, p.units, p.payrate FROM postback p JOIN premploy e "
                       "ON p.employee = e.emp_number WHERE p.wkenddate >= ? AND p.wkenddate <= ? ORDER BY p._id",
                       -1, &statement, nullptr);
    // Parameters are numbered from 1, while the result columns below are numbered from 0. Dates
    // are compared as their serial numbers, the form in which the week is stored.
    sqlite3_bind_int(statement, 1, quarter.first.serial());
    sqlite3_bind_int(statement, 2, quarter.last.serial());
    std::vector<std::vector<Value>> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<Value>& row = rows.emplace_back();
        // SQLite's text pointer is good only until the next step, so each value is copied into a
        // string. Both columns are filled for every seeded line, so no null check is needed here.
        for (int i = 0; i < 2; ++i)
            row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
        // Amounts are stored as whole hundredths: a stored 4000 becomes 40.00 units.
        for (int i = 2; i < 4; ++i)
            row.emplace_back(Decimal::fromScaled(sqlite3_column_int64(statement, i), 2));
    }
    // The statement has to go first, because sqlite3_close refuses to close a connection that
    // still has an open statement.
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return rows.size();
}

void userQuery(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    addHistory(db);
    // The names sdate and fdate in the condition are filled from the variables below and must be
    // spelled the same in both places. The condition and join match the SQL in bareLoop.
    const UserQueryText query{.fields = "postback.employee, premploy.emp_name, postback.units, postback.payrate",
                              .tables = "postback JOIN premploy ON postback.employee = premploy.emp_number",
                              .where = "postback.wkenddate >= sdate and postback.wkenddate <= fdate"};
    const QueryVariables dates{{"sdate", quarter.first}, {"fdate", quarter.last}};
    BestTime user, bare;
    std::size_t rows = 0;
    for (auto _ : state) {
        // The two sides take turns within each pass, so a slow spell on the machine is less likely
        // to fall on one side alone.
        for (int run = 0; run < repeats(3); ++run) {
            user.run([&] { rows = runUserQuery(db, query, dates).rows.size(); });
            bare.run([&] { benchmark::DoNotOptimize(bareLoop(db)); });
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["user_query_ms"] = user.milliseconds();
    state.counters["bare_ms"] = bare.milliseconds();
    state.counters["user_query_vs_bare"] = user / bare;
}
BENCHMARK(userQuery)->Iterations(1)->Unit(benchmark::kSecond);

const int clients = sized(2'000, 20);
constexpr int ordersPerClient = 5;
const int staff = sized(20'000, 200);
const int assignments = sized(50'000, 500);

void addAssignments(const Database& db)
{
    std::vector<Premploy> employees(staff);
    for (int n = 0; n < staff; ++n) {
        employees[n].emp_number = zeroFilled(n, 9);
        employees[n].emp_name = "EMPLOYEE" + std::to_string(n * 7'919 % staff) + ", PAT Q";
        employees[n].emp_addr = "12 ELM STREET";
        employees[n].emp_city = "SPRINGFIELD";
        // The day stays between 1 and 28, which is valid in every month, February included.
        employees[n].emp_birth = Date{1980, 1 + n % 12, 1 + n % 28};
    }
    db.insertAll(premploy, employees);
    std::vector<Arcustmr> customers(clients);
    std::vector<Joborder> orders(clients * ordersPerClient);
    for (int c = 0; c < clients; ++c) {
        customers[c].number = std::to_string(10'000 + c);
        customers[c].name = "CLIENT " + std::to_string(c * 997 % clients);
        customers[c].address1 = "900 INDUSTRY DRIVE";
        customers[c].cname1 = "PAT HIRING";
        for (int k = 0; k < ordersPerClient; ++k) {
            // The orders are laid out client by client, five to each. Client 3 with k = 2 fills
            // slot 17 and gets job number 10003-0003.
            Joborder& order = orders[c * ordersPerClient + k];
            order.jobno = customers[c].number + "-" + zeroFilled(k + 1, 4);
            order.custno = customers[c].number;
            order.title = "WAREHOUSE HELP";
        }
    }
    db.insertAll(arcustmr, customers);
    db.insertAll(joborder, orders);
    // The code may already be on file in a new agency. The bare query joins on it, so a missing
    // row would drop every assignment and a second one would return each assignment twice.
    if (!db.from(prskill).where(&Prskill::skill_code, "CLER").first())
        db.insert(prskill, Prskill{.skill_code = "CLER", .skill_text = "GENERAL CLERICAL"});
    std::vector<Prassign> rows(assignments);
    for (int n = 0; n < assignments; ++n) {
        // 31 shares no factor with the 10,000 orders of the full size, so the assignments spread
        // evenly, five to an order. Assignment 1 takes order 31, which is job 10006-0002.
        const Joborder& order = orders[n * 31 % orders.size()];
        rows[n].emp_number = zeroFilled(n % staff, 9);
        rows[n].jobno = order.jobno;
        // The client is taken from the chosen order, so the joins by job and by client lead to the
        // same customer.
        rows[n].number = order.custno;
        rows[n].emp_status = "CON";
        rows[n].skillcode = "CLER";
        rows[n].startdate = Date{2026, 1, 5};
        rows[n].pay = 12;
        rows[n].bill = 18;
    }
    db.insertAll(prassign, rows);
}

/// The assignment data set's columns, read through the same joins in the same order, and written as a new SQLite file
/// by one prepared insert in one transaction. The data set is such a file, so the floor writes one too: a floor that
/// only read the rows would leave out half of the work.
std::size_t bareAssignments(const Database& db, const std::filesystem::path& file)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2((db.directory() / store::sqliteFile).c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    // The column order matters to the loops below and to the insert: columns 0 to 21 are text, 22
    // to 24 are dates, and 25 and 26 are amounts. A column added here has to move those bounds and
    // the count of 27.
    sqlite3_prepare_v2(handle,
                       "SELECT c.name, a.jobno, e.emp_status, e.emp_name, a.emp_status, e.emp_number, e.emp_addr, "
                       "e.emp_city, e.emp_state, e.emp_zip, e.emp_phone, e.emp_aphone, e.email, c.location, "
                       "c.number, c.cname1, c.cphone1, c.faxnumber, a.notes, j.title, a.skillcode, s.skill_text, "
                       "e.emp_birth, a.startdate, a.enddate, a.pay, a.bill FROM prassign a "
                       "JOIN premploy e ON e.emp_number = a.emp_number JOIN joborder j ON j.jobno = a.jobno "
                       "JOIN arcustmr c ON c.number = a.number JOIN prskill s ON s.skill_code = a.skillcode "
                       "ORDER BY c.name, a.jobno",
                       -1, &statement, nullptr);
    std::vector<std::vector<Value>> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<Value>& row = rows.emplace_back();
        for (int i = 0; i < 22; ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            // A NULL column comes back as a null pointer, which a string cannot be built from, so
            // it is read as empty text.
            row.emplace_back(std::string(text ? text : ""));
        }
        for (int i = 22; i < 25; ++i)
            row.emplace_back(Date::fromSerial(sqlite3_column_int(statement, i)));
        for (int i = 25; i < 27; ++i)
            row.emplace_back(Decimal::fromScaled(sqlite3_column_int64(statement, i), 2));
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);

    // Each run writes to the same path. With the last run's file still there, CREATE TABLE would
    // fail and the rows would pile up in the old table. Removing a file that does not exist is not
    // an error.
    std::filesystem::remove(file);
    sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string create = "CREATE TABLE data (c0";
    std::string insert = "INSERT INTO data VALUES (?";
    // Starts at 1 because c0 and the first placeholder are already in the texts, giving 27 of
    // each.
    for (int i = 1; i < 27; ++i) {
        create += ", c" + std::to_string(i);
        insert += ", ?";
    }
    sqlite3_exec(handle, (create + ")").c_str(), nullptr, nullptr, nullptr);
    // Without the transaction, every insert would be committed to disk on its own, and that cost
    // would swamp the comparison.
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(handle, (insert + ")").c_str(), -1, &statement, nullptr);
    for (const std::vector<Value>& row : rows) {
        for (int i = 0; i < 22; ++i) {
            // SQLITE_STATIC tells SQLite not to copy the bytes, so they must stay in place until
            // the step below. That holds as long as the text lives in rows and is not a temporary.
            const std::string& text = row[i].text();
            sqlite3_bind_text(statement, i + 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        for (int i = 22; i < 25; ++i)
            sqlite3_bind_int(statement, i + 1, row[i].date().serial());
        // Goes back to the stored form: a pay of 12 is written as 1200.
        for (int i = 25; i < 27; ++i)
            sqlite3_bind_int64(statement, i + 1, row[i].number().scaled(2));
        sqlite3_step(statement);
        // A statement that has been stepped must be reset before it accepts new bindings. The old
        // values stay bound after that, but the next row overwrites all 27.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    return rows.size();
}

void assignmentDataSet(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    addAssignments(db);
    // Holds the output of both sides, so both write to the same disk.
    const TempFolder home;
    BestTime built, bare;
    std::size_t rows = 0;
    for (auto _ : state) {
        for (int run = 0; run < repeats(3); ++run) {
            // Counting the rows is part of the measured time on this side, as reading them into
            // memory is on the other.
            built.run([&] {
                rows = documents::buildDataSet(db, documents::DataSet::Assignments, home.path()).rows().size();
            });
            bare.run([&] { benchmark::DoNotOptimize(bareAssignments(db, home / "bare.db")); });
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["assignment_data_set_ms"] = built.milliseconds();
    state.counters["bare_assignments_ms"] = bare.milliseconds();
    state.counters["assignment_data_set_vs_bare"] = built / bare;
}
BENCHMARK(assignmentDataSet)->Iterations(1)->Unit(benchmark::kSecond);

// Opening the employee mass e-mail list of 100,000 employees and applicants, every fifth without an address, against
// a bare SQLite loop that reads the same two columns in the same order.
const int mailedPeople = sized(100'000, 500);

void addMailedPeople(const Database& db)
{
    std::vector<Premploy> employees(mailedPeople);
    for (int n = 0; n < mailedPeople; ++n) {
        employees[n].emp_number = zeroFilled(n, 9);
        employees[n].emp_name = "EMPLOYEE " + std::to_string(n * 7'919 % mailedPeople) + ", PAT";
        // Employees 0, 5, 10 and so on keep an empty address, leaving 80,000 of 100,000 with one.
        if (n % 5 != 0)
            employees[n].email = "pat" + std::to_string(n) + "@example.com";
    }
    db.insertAll(premploy, employees);
}

std::size_t bareAddressLoop(const Database& db)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2((db.directory() / store::sqliteFile).c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "SELECT emp_name, email FROM premploy ORDER BY emp_name", -1, &statement, nullptr);
    std::vector<std::pair<std::string, std::string>> rows;
    // The strings are built straight from the column pointers, so neither column may be NULL.
    // People without an address are read too; nothing is filtered out.
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                          reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return rows.size();
}

void massEmail(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    addMailedPeople(db);
    ScreenBench bench(db, documents::registerScreens);
    Driver ui;
    BestTime list, bare;
    std::size_t rows = 0;
    for (auto _ : state) {
        for (int run = 0; run < repeats(3); ++run) {
            // Only the opening of the screen is timed.
            list.run([&] { ui.run([&] { bench.station.open(screens::email_employees); }); });
            // The count has to be read while the list is still open. Closing it afterwards,
            // outside the timing, makes the next run open the screen afresh.
            rows = static_cast<std::size_t>(ui.grid().count());
            ui.close();
            bare.run([&] { benchmark::DoNotOptimize(bareAddressLoop(db)); });
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["mass_email_ms"] = list.milliseconds();
    state.counters["mass_email_bare_ms"] = bare.milliseconds();
    state.counters["mass_email_vs_bare"] = list / bare;
}
BENCHMARK(massEmail)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs
