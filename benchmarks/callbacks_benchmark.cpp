// Opening the callback calendar over a large agency, whose contact logs hold 200,000 rows and a quarter of them a
// callback, against a bare SQLite loop that reads the same columns through the same joins in the same order. The
// first counter is milliseconds, the second their ratio, which should stay within 3.

#include "bare_read.h"
#include "best_time.h"
#include "callbacks/forms/callback_calendar.h"
#include "callbacks/forms/screens.h"
#include "data/clients.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "data/schema.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "run_size.h"
#include "screen_bench.h"
#include "shell/screens/callbacks.h"
#include "support/driver.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::callbacks {
namespace {

// Fills a temporary agency with clients, employees and their contact logs, then times the program
// opening its callback calendar beside two bare queries over the same file. The counts below size
// both the filling and the check in the timed loop, which expects a quarter of all contacts back.
// Each contact count has to stay a multiple of four for that division to give the callbacks
// exactly: 150,000 and 50,000 give 37,500 and 12,500.
const int clients = sized(2'000, 20);
const int people = sized(20'000, 200);
const int employeeContacts = sized(150'000, 1'500);
const int clientContacts = sized(50'000, 500);
const int runs = repeats(3);
const Date firstDay{2026, 1, 1};

std::string employeeNumber(int index)
{
    return zeroFilled(100'000'000 + index, 9);
}

std::string clientNumber(int index)
{
    return std::to_string(10'000 + index);
}

void addAgency(const Database& db)
{
    std::vector<Arcustmr> masters(clients);
    for (int i = 0; i < clients; ++i) {
        // 7,919 is a prime that does not divide the count, so each client gets a name of its own,
        // in an order unlike that of the numbers: of 2,000 clients, client 1 is CLIENT 1919 and
        // client 2 is CLIENT 1838. The sort by name thus has work to do.
        masters[i] = {.number = clientNumber(i), .name = "CLIENT " + std::to_string(i * 7'919 % clients)};
        masters[i].cname1 = "CONTACT " + std::to_string(i);
        masters[i].cphone1 = "(610)555-0100";
    }
    db.insertAll(arcustmr, masters);

    std::vector<Premploy> employees(people);
    for (int i = 0; i < people; ++i) {
        employees[i] = {.emp_number = employeeNumber(i), .emp_name = "PERSON " + std::to_string(i * 7'919 % people)};
        employees[i].emp_phone = "(610)555-0101";
    }
    db.insertAll(premploy, employees);

    // Every fourth row, from the first, asks for a callback 30 to 226 days after the first day;
    // the others hold an empty date, which the queries below leave out. The counts of people and
    // clients are multiples of four too, so the callbacks gather on every fourth person: employee
    // 4 has contacts 4, 20,004 and so on.
    const auto callbackOf = [](int i) { return i % 4 == 0 ? firstDay + 30 + i % 200 : Date{}; };
    std::vector<Prcontac> employeeRows;
    for (int i = 0; i < employeeContacts; ++i) {
        employeeRows.push_back({.emp_number = employeeNumber(i % people),
                                .con_date = firstDay + i % 300,
                                .con_time = zeroFilled(i % 24, 2) + ":00:00",
                                .intials = i % 3 == 0 ? "TES" : "MAR",
                                .notes = "Called about a job.",
                                .callback = callbackOf(i)});
    }
    db.insertAll(prcontac, employeeRows);
    std::vector<Arcontac> clientRows;
    for (int i = 0; i < clientContacts; ++i) {
        clientRows.push_back({.number = clientNumber(i % clients),
                              .date = firstDay + i % 300,
                              .ctime = "10:00:00",
                              .intial = "TES",
                              .action = "Asked about next week's orders.",
                              .callback = callbackOf(i)});
    }
    db.insertAll(arcontac, clientRows);
}

constexpr const char* clientSql =
    "SELECT m.cname1, m.cphone1, m.bname, m.bphone, c.date, m.number, m.name, c.callback, c.action, c.intial "
    "FROM arcontac c JOIN arcustmr m ON m.number = c.number WHERE c.callback IS NOT NULL AND c.callback <> 0 "
    "ORDER BY m.name, c.callback, c.date";
constexpr const char* employeeSql =
    "SELECT e.emp_phone, e.emp_aphone, c.con_date, e.emp_number, e.emp_name, c.callback, c.notes, c.intials "
    "FROM prcontac c JOIN premploy e ON e.emp_number = c.emp_number WHERE c.callback IS NOT NULL AND "
    "c.callback <> 0 ORDER BY e.emp_name, c.callback, c.con_date";

void openTheCalendar(benchmark::State& state)
{
    const TempFolder folder;
    const Database db = Database::create(folder / "agency", agencySchema());
    db.transaction([&] { addAgency(db); });
    const std::filesystem::path file = db.directory() / store::sqliteFile;
    ScreenBench bench(db, registerScreens);
    Driver ui;
    for ([[maybe_unused]] auto _ : state) {
        BestTime open;
        BestTime bare;
        for (int run = 0; run < runs; ++run) {
            open.run([&] { ui.run([&] { bench.station.open(screens::showappt); }); });
            // Looked at while the window is still open, and outside the timing. The cast gives
            // null for a window of another type, and that is tested first, so the list is read
            // only from a calendar.
            const auto* calendar = dynamic_cast<const CallbackCalendar*>(ui.window());
            if (!calendar || std::ssize(calendar->workList()) != (employeeContacts + clientContacts) / 4)
                state.SkipWithError("The calendar did not gather every callback.");
            ui.close();
            // Both queries count as one time, since the calendar gathers both logs. Each bareRead
            // opens and closes a connection of its own, which is part of that time.
            bare.run([&] {
                bareRead(file, clientSql);
                bareRead(file, employeeSql);
            });
        }
        state.counters["calendar_open_ms"] = open.milliseconds();
        state.counters["calendar_open_vs_bare"] = open / bare;
    }
}
BENCHMARK(openTheCalendar)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::callbacks
