// The employee form with 100,000 people on file, worked through its real window. The counters are milliseconds,
// and each should stay within 100; they are printed as well, one "name value" line each.

#include "best_time.h"
#include "data/employees.h"
#include "data/schema.h"
#include "data/skills.h"
#include "employees/forms/screens.h"
#include "platform/core/text.h"
#include "run_size.h"
#include "screen_bench.h"
#include "shell/screens/employees.h"
#include "support/driver.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace talvs {
namespace {

const int people = sized(100'000, 300);

Premploy person(int n, Random& random)
{
    const auto letters = [&](int count) {
        std::string text;
        while (count-- > 0)
            text += static_cast<char>(random.between('A', 'Z'));
        return text;
    };
    const auto phone = [&] {
        // Ten digits, one for each 9 of the mask, and the lower bound keeps the first digit from
        // being 0 or 1.
        return masked(std::to_string(random.between(2'000'000'000, 9'999'999'999)), "(999)999-9999");
    };

    Premploy employee;
    // Multiplying spreads the numbers out: n = 1 gives 100007919 and n = 2 gives 100015838. The
    // largest product at 100,000 people, 791,892,081, is below the modulus, so no two people share
    // a number, and each has nine digits.
    employee.emp_number = std::to_string(100'000'000 + n * 7'919LL % 800'000'011);
    employee.emp_socsec = ssnText(employee.emp_number);
    employee.emp_name = letters(8) + ", " + letters(6);
    employee.emp_addr = letters(20);
    employee.emp_city = letters(10);
    employee.emp_phone = phone();
    employee.emp_aphone = phone();
    employee.phone2 = phone();
    employee.emp_genmem = letters(200);
    // One person in 500 gets staffCycle: 200 of 100,000, but only n = 0 of 300.
    employee.pcycle = n % 500 == 0 ? staffCycle : "";
    return employee;
}

void hireEverybody(const Database& db)
{
    Random random(1);
    std::vector<Premploy> masters;
    std::vector<Pradmin> names;
    std::vector<Prcity> locations;
    for (int n = 0; n < people; ++n) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // storage, so both rows that copy from it are made in this same round.
        const Premploy& employee = masters.emplace_back(person(n, random));
        names.push_back({.emp_number = employee.emp_number, .emp_name = employee.emp_name});
        locations.push_back({.emp_number = employee.emp_number, .city = employee.emp_city});
    }
    db.insertAll(premploy, masters);
    db.insertAll(pradmin, names);
    db.insertAll(prcity, locations);
}

void workTheEmployeeForm(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    hireEverybody(db);
    ScreenBench bench(db, employees::registerScreens, withoutStaff());
    Workstation& station = bench.station;
    Driver ui;

    std::map<std::string, BestTime> times;
    // Typing the answer stays outside the clock; only what Enter sets off is timed.
    const auto answerTimed = [&](const char* name, const std::string& typed) {
        ui.keys(typed);
        times[name].run([&] { ui.keys("{Enter}"); });
    };
    // The letter goes up before it is used, so the first round searches for L, the next for M, and
    // no round repeats an earlier search by name.
    for (char letter = 'K'; [[maybe_unused]] auto _ : state) {
        times["open"].run([&] { ui.run([&] { station.open(screens::employee); }); });
        for (const char* move : {"Last", "Previous", "First", "Next"})
            times[lower(move)].run([&] { ui.click(move); });

        ui.click("Search");
        answerTimed("search_name", {++letter});
        ui.rightClick("Search");
        answerTimed("search_number", "5");

        times["find_name"].run([&] { ui.click("Find"); });
        ui.close();
        times["find_number"].run([&] { ui.rightClick("Find"); });
        ui.close();
        ui.click("?");
        answerTimed("find_fragment", "QZX");
        ui.close();
        ui.click({"?", 2});
        answerTimed("find_phone", "55501");
        ui.close();
        // Each find above ends in one close; this further one is for the form itself, so that the
        // next round opens it again.
        ui.close();
    }
    for (const auto& [name, time] : times) {
        state.counters[name] = time.milliseconds();
        std::printf("employee_form_%s_ms %.1f\n", name.c_str(), time.milliseconds());
    }
}

BENCHMARK(workTheEmployeeForm)->Iterations(repeats(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvs
