// The job order form of a large agency, worked through its real window. The counters are milliseconds, and each
// should stay within 100.

#include "best_time.h"
#include "data/assignments.h"
#include "data/clients.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "data/schema.h"
#include "joborders/forms/screens.h"
#include "platform/core/text.h"
#include "run_size.h"
#include "screen_bench.h"
#include "shell/screens/joborders.h"
#include "support/driver.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>

namespace talvs {
namespace {

const int people = sized(100'000, 300);
// With ten orders a client and five lines an order this makes 50,000 orders and, with the one long
// list, 250,995 assignment lines.
const int clientCount = sized(5'000, 60);
constexpr int ordersPerClient = 10; // the last is open
constexpr int linesPerOrder = 5;
const int longList = sized(1'000, 50); // on the first open order
/// A client in the middle of the list, whose fourth order the form opens on.
const std::string onClient = std::to_string(10'000 + sized(2'345, 45));

std::string employeeNumber(std::int64_t n)
{
    return std::to_string(100'000'000 + n);
}

void hirePeople(const Database& db)
{
    std::vector<Premploy> employees;
    for (int n = 0; n < people; ++n)
        employees.push_back({.emp_number = employeeNumber(n), .emp_name = "NAME " + std::to_string(n)});
    db.insertAll(premploy, employees);
}

// Adds one client with ten orders and their lines. The random source is shared by all the clients,
// so the order in which they are added decides who is on each line.
void takeOrders(const Database& db, int clientIndex, Random& random)
{
    Arcustmr client;
    client.number = std::to_string(10'000 + clientIndex);
    client.name = "CLIENT " + client.number;
    // One client in a hundred: indexes 50, 150 and so on, hence 50 of 5,000 and one of 60. The
    // client that the form later opens on, index 2,345 or 45, is not among them.
    client.location = clientIndex % 100 == 50 ? "RESTRICTED" : "";
    db.insert(arcustmr, client);

    std::vector<Joborder> orders(ordersPerClient);
    std::vector<Prassign> lines;
    for (int sequence = 0; Joborder & order : orders) {
        order.custno = client.number;
        order.jobno = client.number + "-" + zeroFilled(++sequence, 4);
        // The comparison becomes 1 for the tenth order and 0 for the other nine.
        order.openings = sequence == ordersPerClient;
        settleStatus(order);
        // Only 10000-0010, the tenth order of the first client, takes the long list. Counting n
        // down also walks through the statuses, so a list at least as long as statuses holds every
        // one.
        for (int n = order.openings && clientIndex == 0 ? longList : linesPerOrder; n > 0; --n) {
            lines.push_back({.emp_number = employeeNumber(random.between(0, people - 1)),
                             .jobno = order.jobno,
                             .number = client.number,
                             .emp_status = statuses[n % statuses.size()].code,
                             .prinum = random.between(0, 500)});
        }
    }
    db.insertAll(joborder, orders);
    db.insertAll(prassign, lines);
}

void workTheJobOrderForm(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    Random random(1);
    // One transaction covers the whole agency, since takeOrders alone makes three inserts for each
    // client.
    db.transaction([&] {
        hirePeople(db);
        for (int client = 0; client < clientCount; ++client)
            takeOrders(db, client, random);
    });
    ScreenBench bench(db, joborders::registerScreens, withoutStaff()); // moves skip hidden orders, too
    Workstation& station = bench.station;
    Driver ui;

    std::map<std::string, BestTime> times;
    for ([[maybe_unused]] auto _ : state) {
        times["open_long_list"].run([&] { ui.run([&] { station.open(screens::joborder); }); });
        for (const char* move : {"Last", "Previous", "First", "Next"})
            times[lower(move)].run([&] { ui.click(move); });

        // The number is typed outside the clock, and only Enter is timed.
        ui.keys("{Ctrl+G}3");
        times["find_number"].run([&] { ui.keys("{Enter}"); });
        times["list_clients"].run([&] { ui.click("FIND CLIENT"); });
        times["find_client"].run([&] { ui.keys("{Enter}"); });
        ui.click("Add");
        times["add"].run([&] { ui.answer(); });
        // Closing the form first makes the next step a fresh opening, this time on a given client
        // and order.
        ui.close();
        times["open_on_client"].run([&] {
            ui.run([&] { station.open(screens::joborder, {onClient, onClient + "-0004"}); });
        });
        ui.close();
    }
    for (const auto& [name, time] : times)
        state.counters[name] = time.milliseconds();
}

BENCHMARK(workTheJobOrderForm)->Iterations(repeats(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvs
