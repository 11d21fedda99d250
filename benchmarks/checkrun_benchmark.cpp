// The Append against a bare SQLite loop writing the same rows, and the rebuild of the totals after it.
// The counters are milliseconds and their ratios.

#include "checkrun/append.h"
#include "checkrun/period_totals.h"
#include "data/company.h"
#include "data/employees.h"
#include "data/payables.h"
#include "platform/core/text.h"
#include "posting_weeks.h"
#include "run_size.h"

#include <benchmark/benchmark.h>

namespace talvs::checkrun {
namespace {

// Seeds an agency and a week of checks, then times posting them and rebuilding the totals at two
// sizes, one ten times the other. The two seeding steps and the two measured steps reach
// timePostingWeeks as callbacks, so that helper decides when each one runs. These dates are shared
// by the seeded checks, the Append and the rebuild. All three have to use the same pair, or the
// Append would be asked for a different run than the one that was seeded.
const PayDates dates{{2026, 3, 8}, {2026, 3, 13}};
constexpr int deductionPayees = 50;

// The agency's payees and the deductions' apcode are both built here, which is what makes them
// match. Index 3 gives 1000000003, ten digits like every other index in use.
std::string payeeNumber(int index)
{
    return std::to_string(1'000'000'000 + index);
}

void addAgency(const Database& db, int people)
{
    std::vector<Premploy> employees;
    // Employees 0, 50, 100 and so on get staffCycle, and the rest keep an empty pcycle.
    for (int i = 0; i < people; ++i)
        employees.push_back({.emp_number = zeroFilled(i, 9), .pcycle = i % 50 == 0 ? staffCycle : ""});
    db.insertAll(premploy, employees);
    std::vector<Apcustmr> payees;
    for (int i = 0; i < deductionPayees; ++i)
        payees.push_back({.number = payeeNumber(i), .code = i == 0 ? payeekind::state : "", .taxcode = "PA"});
    db.insertAll(apcustmr, payees);
    // The client record points at payees 1 to 3, so deductionPayees must stay above 3 for these
    // numbers to exist.
    db.insert(prclient, {.pfwap = payeeNumber(1), .pfiap = payeeNumber(2), .pmdap = payeeNumber(3)});
}

/// A check with two deductions for everybody.
void addRun(const Database& db, int people)
{
    std::vector<Check> checks;
    std::vector<Deduback> deductions;
    // One draw covers the whole run, and the checks then number themselves firstId + i. The count
    // drawn must equal the number of checks.
    const std::int64_t firstId = db.draw(checkIdCounter, 1, people);
    for (int i = 0; i < people; ++i) {
        // The reference stays valid through this pass because checks does not grow again until the
        // next one. 7919 is prime, so the names are a shuffle without repeats unless people is a
        // multiple of it: with 1,000 people, employee 1 becomes EMPLOYEE 919.
        Check& check = checks.emplace_back(Check{.check_id = firstId + i,
                                                 .snp_number = zeroFilled(i, 9),
                                                 .snp_ename = "EMPLOYEE " + std::to_string(i * 7919 % people),
                                                 .dedser = "03/10/202614:05:09",
                                                 .snp_wkend = dates.weekEnding,
                                                 .snp_ckdate = dates.checkDate,
                                                 .snp_check = fixed(firstId + i, 10),
                                                 .snp_regpay = 500,
                                                 .snp_reghrs = 40,
                                                 .snp_fica = 31,
                                                 .snp_fedwh = 40,
                                                 .snp_statwh = 15,
                                                 .snp_locwh = 7.25_d,
                                                 .snp_dedc = 10,
                                                 .snp_dedx = 10,
                                                 .emp_sttax = "PAS",
                                                 .worksites = std::string(430, 'w'),
                                                 .stub = std::string(126, 's')});
        // Runs after the pay, withholding and deduction amounts are set and before the check is
        // stored.
        tnet(check);
        // Both rows carry 10, together the 20 that snp_dedc and snp_dedx add up to, and both go to
        // the same payee.
        for (const char* code : {dedcode::childSupport, dedcode::healthInsurance}) {
            deductions.push_back({.check_id = check.check_id,
                                  .ded_empnum = check.snp_number,
                                  .ded_name = check.snp_ename,
                                  .ded_code = code,
                                  .ded_amount = 10,
                                  .apcode = payeeNumber(i % deductionPayees),
                                  .ckdate = check.dedser});
        }
    }
    db.insertAll(prsnapc, checks);
    db.insertAll(deduback, deductions);
}

struct Times {
    PostingTimes append;
    BestTime totals; // the rebuild of the totals after each Append
};

// The callbacks hold references to people, times and silent, so they may only run before this
// function returns. The totals are timed inside the last callback and so are kept apart from the
// Append's own times.
Times timeWeeks(int people)
{
    Times times;
    Progress silent;
    times.append = timePostingWeeks(
        [&](const Database& db) { addAgency(db, people); }, [&](const Database& db) { addRun(db, people); },
        [&](const Database& db) { appendChecks(db, dates, DateTime(dates.checkDate), silent); },
        [&](const Database& db) {
            times.totals.run([&] { rebuildTotals(db, dates.checkDate.quarter(), dates.checkDate.month(), silent); });
        });
    return times;
}

void append(benchmark::State& state)
{
    for (auto _ : state) {
        const Times small = timeWeeks(sized(1'000, 20));
        const Times large = timeWeeks(sized(10'000, 200));
        reportPosting(state, "append", small.append, large.append);
        // Only the large run's rebuild is reported.
        state.counters["totals_ms"] = large.totals.milliseconds();
    }
}
// A single iteration is enough, since the seeding happens inside the loop and the counters carry
// the measurements.
BENCHMARK(append)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::checkrun
