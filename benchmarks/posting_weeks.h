#pragma once

#include "data/schema.h"
#include "floor.h"
#include "run_size.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace talvs {

/// A posting, and the bare SQLite loop that writes the same rows, each at its best over the weeks.
struct PostingTimes {
    BestTime posting;
    BestTime floor;
};

/// Times a posting in each of three weeks of a new agency. `setUp` makes the agency, `addWeek` adds a week's rows,
/// `post` posts them, and `after` does what follows the posting without being held to its floor.
inline PostingTimes timePostingWeeks(const std::function<void(const Database&)>& setUp,
                                     const std::function<void(const Database&)>& addWeek,
                                     const std::function<void(const Database&)>& post,
                                     const std::function<void(const Database&)>& after = {})
{
    const int weeks = sized(3, 2);
    const TempFolder folder;
    const Database db = Database::create(folder / "agency", agencySchema());
    setUp(db);
    PostingTimes times;
    for (int week = 0; week < weeks; ++week) {
        addWeek(db);
        Floor floor(db);
        times.posting.run([&] { post(db); });
        floor.replay(times.floor);
        if (after)
            after(db);
    }
    return times;
}

/// `name`_ms, `name`_vs_floor and `name`_growth_10x: the large agency's posting, over its floor, and over the small
/// one's.
inline void reportPosting(benchmark::State& state, const std::string& name, const PostingTimes& small,
                          const PostingTimes& large)
{
    state.counters[name + "_ms"] = large.posting.milliseconds();
    state.counters[name + "_vs_floor"] = large.posting / large.floor;
    state.counters[name + "_growth_10x"] = large.posting / small.posting;
}

} // namespace talvs
