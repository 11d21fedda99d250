// Create Data on the large sample agency (100,000 people, 2,000 clients, 10,000 paid a week, 13 weeks of history made
// by the real postings) against a bare SQLite loop writing the same journal lines, and on an agency a tenth its size.
// The counters are milliseconds and their ratios. The two stand-alone trial balances, each rebuilding the journal, are
// timed on the large agency against Create Data.

#include "data/schema.h"
#include "ledger/journal.h"
#include "ledger/trial.h"
#include "posting_weeks.h"
#include "sample/agency.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace talvs::ledger {
namespace {

const Date today(2026, 6, 17);

constexpr sample::Size large = sample::large;
constexpr sample::Size tenth{.people = large.people / 10,
                             .clients = large.clients / 10,
                             .working = large.working / 10,
                             .weeks = large.weeks,
                             .load = large.load};

/// In a process of its own, so that the making leaves nothing behind in this one.
void makeAgency(const std::filesystem::path& directory, const sample::Size& size)
{
    const pid_t maker = fork();
    if (maker == 0) {
        try {
            Progress silent;
            sample::createSampleAgency(directory, size, today, silent);
            std::_Exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    if (maker < 0 || waitpid(maker, &status, 0) != maker || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw Error("The sample agency could not be made in " + directory.string() + ".");
}

/// Create Data up to today, three times over, each against its floor.
PostingTimes timeCreateData(const std::filesystem::path& directory)
{
    constexpr int runs = 3;
    const Database db = Database::open(directory, agencySchema());
    PostingTimes times;
    Progress silent;
    for (int run = 0; run < runs; ++run) {
        Floor floor(db);
        times.posting.run([&] {
            const Lock lock = lockJournal(db);
            createData(db, {.cutoff = today, .currentStart = today.firstOfMonth()}, true, silent);
        });
        floor.replay(times.floor);
        // The next run writes the journal afresh, as every run after the first does
    }
    return times;
}

void createDataRun(benchmark::State& state)
{
    for (auto _ : state) {
        const TempFolder folder;
        makeAgency(folder / "large", large);
        makeAgency(folder / "tenth", tenth);
        reportPosting(state, "create_data", timeCreateData(folder / "tenth"), timeCreateData(folder / "large"));
    }
}
BENCHMARK(createDataRun)->Iterations(1)->Unit(benchmark::kSecond);

/// The two trial balances and Create Data on the large agency, each the best of three runs up to today.
void trialBalanceRun(benchmark::State& state)
{
    for (auto _ : state) {
        const TempFolder folder;
        makeAgency(folder / "large", large);
        const Database db = Database::open(folder / "large", agencySchema());
        Progress silent;
        BestTime created, closing, full;
        for (int run = 0; run < 3; ++run) {
            created.run([&] {
                const Lock lock = lockJournal(db);
                createData(db, {.cutoff = today, .currentStart = today.firstOfMonth()}, true, silent);
            });
            closing.run([&] { trial::runGettgl(db, today, true, {Date(today.year(), 1, 1), today}, silent); });
            full.run([&] { trial::runGettbal(db, today, true, today, silent); });
        }
        state.counters["create_data_ms"] = created.milliseconds();
        state.counters["gettgl_ms"] = closing.milliseconds();
        state.counters["gettbal_ms"] = full.milliseconds();
        state.counters["gettgl_vs_create_data"] = closing / created;
        state.counters["gettbal_vs_create_data"] = full / created;
    }
}
BENCHMARK(trialBalanceRun)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::ledger
