// The pay calculator against a bare SQLite loop writing the same rows: three lines and two deductions for each
// employee. The counters are milliseconds and their ratios.

#include "data/deductions.h"
#include "data/employees.h"
#include "data/new_agency.h"
#include "data/tax_tables.h"
#include "data/timecards.h"
#include "paycalc/pay_run.h"
#include "platform/core/text.h"
#include "posting_weeks.h"
#include "run_size.h"

#include <benchmark/benchmark.h>

namespace talvs::paycalc {
namespace {

// Times runPayCalculator on an agency of made-up employees at two sizes. calculate asks timeWeeks
// for both; timeWeeks hands addAgency, addWeek and the posting to timePostingWeeks, which fills
// the agency once and then adds and posts one week after another. Employees, deductions and time
// lines are joined only by the number from employeeNumber. These dates serve both the lines and
// the pay run, so the two must stay the same.
const PayDates dates{{2026, 3, 8}, {2026, 3, 13}};

// Answers at once whatever the calculator asks, so that no run waits for a person.
struct NoQuestions : PayQuestions {
    OverLimit::Answer hoursToPay(const OverLimit&) override { return OverLimit::Answer::Requested; }
    bool payUnauthorizedHoliday(const std::string&, Decimal) override { return true; }
    void missingCalculator(const std::string&) override {}
};

std::string employeeNumber(int index)
{
    // Index 7 gives "100000007". The base already has nine digits, so the numbers keep one length
    // and sort in index order.
    return zeroFilled(100'000'000 + index, 9);
}

void addAgency(const Database& db, int people)
{
    addStarterRows(db);
    std::vector<Premploy> employees;
    std::vector<Prdeduct> deductions;
    for (int i = 0; i < people; ++i) {
        const std::string number = employeeNumber(i);
        // The multiplier shares no factor with the sizes used, so each name occurs once but out of
        // number order: of 1,000 people, index 1 is EMPLOYEE 919 and index 2 is EMPLOYEE 838.
        employees.push_back({.emp_number = number,
                             .emp_name = "EMPLOYEE " + std::to_string(i * 7919 % people),
                             .emp_freqny = "W",
                             .emp_fica = true,
                             .emp_sick = true,
                             .emp_fedtax = i % 3 == 0 ? tax_code::married : tax_code::single,
                             .emp_fedded = std::to_string(i % 4)});
        deductions.push_back({.ded_empnum = number,
                              .ded_code = dedcode::healthInsurance,
                              .ded_intrvl = dedinterval::eachCheck,
                              .ded_freq = 99,
                              .ded_type = dedtype::regular,
                              .ded_amount = 10,
                              .seq = 1});
        deductions.push_back({.ded_empnum = number,
                              .ded_code = "W",
                              .ded_intrvl = dedinterval::eachCheck,
                              .ded_freq = 99,
                              .ded_type = dedtype::percentage,
                              .ded_percnt = 0.015_d,
                              .seq = 2});
    }
    db.insertAll(premploy, employees);
    db.insertAll(prdeduct, deductions);
}

/// A week of regular, overtime and regular hours for everybody.
void addWeek(const Database& db, int people)
{
    std::vector<Postempt> lines;
    for (int i = 0; i < people; ++i) {
        // One person's week comes to 40 x 12.50 + 5 x 18.75 + 8 x 14 = 705.75. The regular code
        // comes twice, at different rates.
        for (const auto& [code, hours, rate] :
             {std::tuple{paycode::regular, 40, 12.5_d}, std::tuple{paycode::overtime, 5, 18.75_d},
              std::tuple{paycode::regular, 8, Decimal(14)}}) {
            Postempt line;
            line.employee = employeeNumber(i);
            line.emplname = "EMPLOYEE " + std::to_string(i);
            line.number = "10001";
            line.c_name = "ACME FOODS";
            line.skillcode = "CLER";
            line.transcode = code;
            line.units = hours;
            line.payrate = rate;
            line.billrate = rate * 1.5_d;
            line.wkenddate = dates.weekEnding;
            lines.push_back(std::move(line));
        }
    }
    db.insertAll(postempt, lines);
}

PostingTimes timeWeeks(int people)
{
    NoQuestions clerk;
    Progress silent;
    // The lambdas hold references to locals, which is sound because timePostingWeeks calls them
    // before it returns.
    return timePostingWeeks(
        [&](const Database& db) { addAgency(db, people); }, [&](const Database& db) { addWeek(db, people); },
        [&](const Database& db) {
            // Each employee must get exactly one check. Any other count throws, so the time of an
            // incomplete posting is not reported.
            if (runPayCalculator(db, {dates}, clerk, silent).checks != static_cast<std::size_t>(people))
                throw Error("The pay calculator left somebody out.");
        });
}

void calculate(benchmark::State& state)
{
    // The large agency must stay ten times the small one in the short run too (20 and 200), as the
    // growth counter assumes it. Each call makes its own database, so it does not matter which
    // argument is evaluated first.
    for (auto _ : state)
        reportPosting(state, "paycalc", timeWeeks(sized(1'000, 20)), timeWeeks(sized(10'000, 200)));
}
BENCHMARK(calculate)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::paycalc
