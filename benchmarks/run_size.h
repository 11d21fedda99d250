#pragma once

#include "sample/size.h"

#include <cstdlib>
#include <string_view>

namespace talvs {

/// A benchmark program measures: it works at the sizes that its figures are promised for, and repeats each step to
/// keep its best time (scripts/bench). With TALVS_BENCH_CHECK=1 in its environment, as ctest starts it, it only shows
/// that it still runs: every step, through the same code, once, on a small agency, in seconds. Its figures then mean
/// nothing. The environment is read, not the command line, because the sizes are constants that are set before main.
inline bool checkingOnly()
{
    static const bool checking = [] {
        const char* setting = std::getenv("TALVS_BENCH_CHECK");
        return setting && std::string_view(setting) == "1";
    }();
    return checking;
}

/// `measured` in a measuring run, `checked` in a check.
template <class T>
T sized(const T& measured, const T& checked)
{
    return checkingOnly() ? checked : measured;
}

/// How many times a step is run for its best time: once in a check.
inline int repeats(int measured)
{
    return checkingOnly() ? 1 : measured;
}

/// What a check makes in place of the large sample agency: some of everything, with its heavy load; a tenth of it, as
/// the benchmarks that compare the two sizes make, is as large as the tests' least agency.
inline constexpr sample::Size checkedAgency{
    .people = 10 * sample::tiny.people,
    .clients = 10 * sample::tiny.clients,
    .working = 10 * sample::tiny.working,
    .weeks = sample::tiny.weeks,
    .load = sample::Load::Heavy,
};

} // namespace talvs
