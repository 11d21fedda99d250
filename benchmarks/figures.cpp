#include "figures.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace talvs {
namespace {

class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name +
                                     (run.run_type == Run::RT_Aggregate ? "_" + run.aggregate_name : std::string());
            if (run.error_occurred) {
                std::cerr << name << " failed: " << run.error_message << '\n';
                failed_ = true;
                continue;
            }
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace talvs
