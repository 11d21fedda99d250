#pragma once

namespace talvs {

/// Given to a program that measures SQLite alone, it makes the program stop at once with skippedExit when
/// TALVS_TEST_POSTGRES names a server, since its floors read the SQLite file: ctest gives it to those programs, and
/// counts them as skipped on the PostgreSQL pass.
inline constexpr const char* sqliteOnlyOption = "--sqlite_only";
inline constexpr int skippedExit = 77;

/// Runs the benchmarks named on the command line and prints one line "name value" for each figure: the time of each
/// benchmark as "benchmark.ms", and each of its counters as "benchmark.counter". It fails when a benchmark stops on an
/// error or a window driven by it meets one.
int runBenchmarks(int argc, char** argv);

} // namespace talvs
