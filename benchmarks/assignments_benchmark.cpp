// The scheduling calendar of a job order with 5,000 shifts a month for a year, from the command to the painted
// window. The counters are milliseconds, and each should stay within 100. Those of the list of employees to
// schedule, which holds all 100,000 of them, have no such limit.

#include "assignments/forms/calendar_dialogs.h"
#include "assignments/forms/screens.h"
#include "assignments/shifts.h"
#include "best_time.h"
#include "data/employees.h"
#include "data/schema.h"
#include "run_size.h"
#include "screen_bench.h"
#include "shell/screens/assignments.h"
#include "support/driver.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace talvs::assignments {
namespace {

const int shiftsPerMonth = sized(5'000, 300); // in a check, still more than a page of a day
const int people = sized(100'000, 300);
constexpr auto client = "10001";
constexpr auto jobno = "10001-0001";

void scheduleAYear(const Database& db)
{
    std::vector<AssgAppt> shifts;
    for (int month = 1; month <= 12; ++month) {
        const Date first(2026, month, 1);
        for (int n = 0; n < shiftsPerMonth; ++n) {
            const AssgAppt shift{.record_id = std::ssize(shifts) + 2,
                                 .jrec_id = jobno,
                                 .arrec_id = client,
                                 .mrec_id = n % 10 == 0 ? "" : std::to_string(100'000'000 + n / 31)};
            shifts.push_back(scheduled(shift, first + n % first.lastOfMonth().day(), {480, 1'020}));
        }
    }
    db.insertAll(assg_appt, shifts);
}

void hirePeople(const Database& db)
{
    const int batch = std::min(5'000, people);
    for (int first = 0; first < people; first += batch) {
        std::vector<Premploy> rows(batch);
        for (int n = first; Premploy & row : rows) {
            row.emp_number = std::to_string(100'000'000 + n);
            row.emp_name = "NAME " + std::to_string(n++ * std::int64_t{7'919} % people) + ", PAT";
        }
        db.insertAll(premploy, rows);
    }
}

void workTheCalendar(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    scheduleAYear(db);
    hirePeople(db);
    ScreenBench bench(db, registerScreens);
    Workstation& station = bench.station;
    Driver ui;

    std::map<std::string, BestTime> times;
    const auto openMonth = [&](const char* mode, const char* key) {
        ui.run([&] { station.open(screens::month_view, {mode, key, Date(2026, 3, 11)}); });
    };
    for ([[maybe_unused]] auto _ : state) {
        times["open_client"].run([&] { openMonth(screens::calendar_mode::client, client); });
        ui.close();
        times["open_order"].run([&] { openMonth(screens::calendar_mode::jobOrder, jobno); });
        times["next_month"].run([&] { ui.click("Next month"); });
        times["open_day"].run([&] { ui.click("Appts"); });
        times["next_page"].run([&] { ui.click("NEXT"); });
        ui.close();
        ui.close();

        times["open_employees"].run([&] { ui.run([&] { rschd_emp(station, jobno, 1); }); });
        times["open_find"].run([&] { ui.click("FIND"); });
        times["find_key"].run([&] { ui.keys("Z"); });
        ui.close();
        times["tick"].run([&] { ui.grid().click(0, "Multi"); });
        times["done"].run([&] { ui.click("DONE"); });
    }
    for (const auto& [name, time] : times)
        state.counters[name] = time.milliseconds();
    // The figure that is held to 100 ms, on a line of its own.
    const double slowestMonth = std::max(
        {times["open_client"].milliseconds(), times["open_order"].milliseconds(), times["next_month"].milliseconds()});
    std::printf("month_of_5000_shifts_opens_ms %.1f\n", slowestMonth);
}

BENCHMARK(workTheCalendar)->Iterations(repeats(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvs::assignments
