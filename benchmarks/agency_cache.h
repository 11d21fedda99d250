#pragma once

#include "platform/core/clock.h"
#include "platform/core/progress.h"
#include "sample/agency.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace talvs {

/// A sample agency made by the real postings, and the most memory that its making held.
struct MadeAgency {
    std::filesystem::path directory; // to be copied, not worked on: the next run starts from it again
    double peakMegabytes = 0;
};

/// The areas whose code makes a sample agency: the sample and what it links, the platform included.
inline const std::vector<std::string> makingAreas{"sample",        "data",        "employees", "clients",
                                                  "assignments",   "timecards",   "paycalc",   "checkrun",
                                                  "directdeposit", "receivables", "invoicing", "platform"};

/// The sample agency of that size and day, made once and kept between runs in the build's bench-agencies/. What is
/// kept belongs to the build of the areas that made it: when any of their libraries is built otherwise, it is made
/// again and the older copy thrown away, while a change elsewhere (the ledger, a benchmark) keeps it. The making runs
/// in a process of its own, whose high-water mark of resident memory is the peak, so that nothing of it stays in
/// this process.
inline MadeAgency cachedAgency(const std::string& name, const sample::Size& size, Date today)
{
    namespace fs = std::filesystem;
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path build = program.parent_path().parent_path();
    std::uint64_t hash = 14'695'981'039'346'656'037ULL; // FNV-1a of the libraries, the size and the day
    const auto mix = [&hash](std::string_view bytes) {
        for (const char byte : bytes)
            hash = (hash ^ static_cast<unsigned char>(byte)) * 1'099'511'628'211ULL;
    };
    std::vector<fs::path> libraries;
    for (const std::string& area : makingAreas) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(build / "src" / area)) {
            if (entry.path().extension() == ".a")
                libraries.push_back(entry.path());
        }
    }
    std::ranges::sort(libraries);
    for (const fs::path& library : libraries) {
        mix(library.filename().string());
        std::ifstream file(library, std::ios::binary);
        std::string block(1 << 16, '\0');
        while (file.read(block.data(), std::ssize(block)) || file.gcount() > 0)
            mix(std::string_view(block.data(), static_cast<std::size_t>(file.gcount())));
    }
    mix(std::to_string(size.people) + ' ' + std::to_string(size.clients) + ' ' + std::to_string(size.working) + ' ' +
        std::to_string(size.weeks) + ' ' + std::to_string(static_cast<int>(size.load)) + ' ' + today.text());

    const fs::path cache = build / "bench-agencies";
    const std::string prefix = name + '-';
    const fs::path kept = cache / (prefix + std::to_string(hash));
    const fs::path peakFile = kept.string() + ".peak";
    if (fs::is_directory(kept) && fs::exists(peakFile)) {
        double peak = 0;
        std::ifstream(peakFile) >> peak;
        return {kept, peak};
    }

    fs::create_directories(cache);
    for (const fs::directory_entry& entry : fs::directory_iterator(cache)) {
        if (entry.path().filename().string().starts_with(prefix))
            fs::remove_all(entry.path());
    }
    const fs::path making = kept.string() + ".making";
    const pid_t maker = fork();
    if (maker == 0) {
        try {
            Progress silent;
            sample::createSampleAgency(making, size, today, silent);
            std::_Exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    rusage usage{};
    if (maker < 0 || wait4(maker, &status, 0, &usage) != maker || !WIFEXITED(status) ||
        WEXITSTATUS(status) != EXIT_SUCCESS) {
        fs::remove_all(making);
        throw Error("The sample agency could not be made in " + making.string() + ".");
    }
    const double peak = static_cast<double>(usage.ru_maxrss) / 1024; // kilobytes
    fs::rename(making, kept);
    std::ofstream(peakFile) << peak << '\n';
    return {kept, peak};
}

} // namespace talvs
