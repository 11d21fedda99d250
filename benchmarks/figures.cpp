/*
 * Runs the registered benchmarks and turns what they measured into plain lines on standard output
 * and an exit code. Control passes from the option check, which may end the program early, through
 * the benchmark library's own parsing to the run, during which the library hands finished results
 * to the reporter. Failure is gathered from two places, the reporter's flag and the test
 * framework's ad hoc result, and either one fails the program.
 */
#include "figures.h"

#include "run_size.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace talvs {
namespace {

class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // The bare function name leaves out the suffixes the library adds, so a run reads
            // longGrid and not longGrid/iterations:5; an aggregate gets its own name, such as
            // _mean.
            const std::string name = run.run_name.function_name +
                                     (run.run_type == Run::RT_Aggregate ? "_" + run.aggregate_name : std::string());
            if (run.error_occurred) {
                std::cerr << name << " failed: " << run.error_message << '\n';
                failed_ = true;
                continue;
            }
            // Benchmarks choose their own unit, so 1.5 in seconds is printed as 1500.
            std::cout << name << ".ms " << inMilliseconds(run.GetAdjustedRealTime(), run.time_unit) << '\n';
            for (const auto& [counter, figure] : run.counters)
                std::cout << name << '.' << counter << ' ' << figure.value << '\n';
        }
        std::cout.flush();
    }

    bool failed() const { return failed_; }

private:
    static double inMilliseconds(double time, benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return time / 1e6;
        case benchmark::kMicrosecond:
            return time / 1e3;
        case benchmark::kMillisecond:
            return time;
        case benchmark::kSecond:
            return time * 1e3;
        }
        return time;
    }

    bool failed_ = false;
};

} // namespace

int runBenchmarks(int argc, char** argv)
{
    const auto sqliteOnly = std::find_if(
        argv + 1, argv + argc, [](const char* argument) { return std::strcmp(argument, sqliteOnlyOption) == 0; });
    if (sqliteOnly != argv + argc) {
        // The option has to go before the library parses the list, or it would be refused as
        // unrecognized. Only the first one is taken out.
        std::copy(sqliteOnly + 1, argv + argc + 1, sqliteOnly); // argv[argc] is the null that ends the list
        --argc;
        const char* server = std::getenv("TALVS_TEST_POSTGRES");
        // A variable that is set but empty counts as no server.
        if (server && *server) {
            std::cout << "This program measures SQLite alone: nothing to do while TALVS_TEST_POSTGRES names a "
                         "server.\n";
            return skippedExit;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    if (checkingOnly())
        std::cout << "TALVS_BENCH_CHECK=1: each step once, on a small agency; the figures measure nothing.\n";
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The window driver reports what went wrong in a window (an error that reached a guard, say) as a test failure,
    // which does not stop the benchmark: the figures of a run that met one do not count.
    const bool windowFailed = testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    return reporter.failed() || windowFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace talvs
