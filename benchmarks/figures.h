#pragma once

namespace talvs {

/// Runs the benchmarks named on the command line and prints one line "name value" for each figure: the time of each
/// benchmark as "benchmark.ms", and each of its counters as "benchmark.counter".
int runBenchmarks(int argc, char** argv);

} // namespace talvs
