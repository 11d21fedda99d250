// Makes one sample agency for the benchmarks, in a process that holds nothing else, and writes the most memory that
// the making held, in megabytes, to a file:
//   agency_maker DIR PEOPLE CLIENTS WORKING WEEKS LOAD YEAR MONTH DAY PEAK_FILE
// agency_cache.h starts it; a benchmark does not.

#include "platform/core/progress.h"
#include "sample/agency.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

/// The high-water mark of this process's resident memory, which began with the program: a process that was forked
/// from a larger one and then started this program does not count what it held before.
double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find(':') + 1)) / 1024; // kilobytes
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace talvs;
    if (argc != 11) {
        std::cerr << "usage: agency_maker DIR PEOPLE CLIENTS WORKING WEEKS LOAD YEAR MONTH DAY PEAK_FILE\n";
        return EXIT_FAILURE;
    }
    try {
        const auto number = [&](int at) { return std::stoi(argv[at]); };
        const sample::Size size{.people = number(2),
                                .clients = number(3),
                                .working = number(4),
                                .weeks = number(5),
                                .load = static_cast<sample::Load>(number(6))};
        Progress silent;
        sample::createSampleAgency(argv[1], size, Date(number(7), number(8), number(9)), silent);
        std::ofstream peak(argv[10]);
        peak << peakMegabytes() << '\n';
        return peak ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
