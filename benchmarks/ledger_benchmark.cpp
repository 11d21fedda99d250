// Create Data on the large sample agency (100,000 people, 2,000 clients, 10,000 paid a week, 13 weeks of history made
// by the real postings) against a bare SQLite loop writing the same journal lines, and on an agency a tenth its size.
// The counters are milliseconds and their ratios. The two stand-alone trial balances, each rebuilding the journal, are
// timed on the large agency against Create Data. A whole year of the large agency's registers (every week of the
// year up to the week before Christmas) is made once and kept between runs, and Create Data is timed on it against its
// floor; the peak of memory over that year, its making and its Create Data, is `peak_rss_mb`.

#include "agency_cache.h"
#include "data/schema.h"
#include "ledger/journal.h"
#include "ledger/trial.h"
#include "posting_weeks.h"
#include "run_size.h"
#include "sample/agency.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

namespace talvs::ledger {
namespace {

const Date today(2026, 6, 17);

const sample::Size large = sized(sample::large, checkedAgency);
const sample::Size tenth{.people = large.people / 10,
                         .clients = large.clients / 10,
                         .working = large.working / 10,
                         .weeks = large.weeks,
                         .load = large.load};
/// Every week whose checks fall in the year: the check history holds one year.
const sample::Size wholeYear{.people = large.people,
                             .clients = large.clients,
                             .working = large.working,
                             .weeks = sized(52, 6),
                             .load = large.load};
const Date yearsEnd(2026, 12, 23);

/// A copy of the sample agency of that size, which is made once and kept between runs.
void makeAgency(const std::filesystem::path& directory, const std::string& name, const sample::Size& size,
                Date day = today)
{
    std::filesystem::copy(cachedAgency(name, size, day).directory, directory, std::filesystem::copy_options::recursive);
}

/// The high-water mark of this process's resident memory since reset(), in megabytes.
class PeakMemory {
public:
    static void reset()
    {
        malloc_trim(0); // what was freed goes back, rather than counting as resident
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    static double megabytes()
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                return std::stod(line.substr(line.find(':') + 1)) / 1024;
        }
        return 0;
    }
};

/// Create Data up to the day, so many times over, each against its floor; `peak` is the most memory that it held.
PostingTimes timeCreateData(const std::filesystem::path& directory, Date day = today, int runs = repeats(3),
                            double* peak = nullptr)
{
    const Database db = Database::open(directory, agencySchema());
    PostingTimes times;
    Progress silent;
    for (int run = 0; run < runs; ++run) {
        Floor floor(db);
        PeakMemory::reset();
        times.posting.run([&] {
            const Lock lock = lockJournal(db);
            createData(db, {.cutoff = day, .currentStart = day.firstOfMonth()}, true, silent);
        });
        if (peak)
            *peak = std::max(*peak, PeakMemory::megabytes());
        floor.replay(times.floor);
        // The next run writes the journal afresh, as every run after the first does
    }
    return times;
}

void createDataRun(benchmark::State& state)
{
    for (auto _ : state) {
        const TempFolder folder;
        makeAgency(folder / "large", "large", large);
        makeAgency(folder / "tenth", "tenth", tenth);
        reportPosting(state, "create_data", timeCreateData(folder / "tenth"), timeCreateData(folder / "large"));
    }
}
BENCHMARK(createDataRun)->Iterations(1)->Unit(benchmark::kSecond);

/// Create Data over a whole year of the large agency, twice against its floor, on a copy of the kept agency.
void yearOfRegisters(benchmark::State& state)
{
    for (auto _ : state) {
        const MadeAgency made = cachedAgency("year", wholeYear, yearsEnd);
        const TempFolder folder;
        makeAgency(folder / "year", "year", wholeYear, yearsEnd);
        double peak = 0;
        const PostingTimes times = timeCreateData(folder / "year", yearsEnd, repeats(2), &peak);
        state.counters["gl_create_data_ms"] = times.posting.milliseconds();
        state.counters["gl_create_data_floor_ms"] = times.floor.milliseconds();
        state.counters["gl_create_data_vs_floor"] = times.posting / times.floor;
        state.counters["year_making_mb"] = made.peakMegabytes;
        state.counters["gl_create_data_mb"] = peak;
        state.counters["peak_rss_mb"] = std::max(made.peakMegabytes, peak);
    }
}
BENCHMARK(yearOfRegisters)->Iterations(1)->Unit(benchmark::kSecond);

/// The two trial balances and Create Data on the large agency, each the best of three runs up to today.
void trialBalanceRun(benchmark::State& state)
{
    for (auto _ : state) {
        const TempFolder folder;
        makeAgency(folder / "large", "large", large);
        const Database db = Database::open(folder / "large", agencySchema());
        Progress silent;
        BestTime created, closing, full;
        for (int run = 0; run < repeats(3); ++run) {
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
