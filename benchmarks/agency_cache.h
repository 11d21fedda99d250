#pragma once

#include "platform/core/date.h"
#include "platform/core/error.h"
#include "sample/size.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// The sample agency of that size and day, made once and kept between runs in the build's bench-agencies/. It is made
/// by agency_maker, a program beside this one that links the code of the making and nothing else, so what is kept
/// belongs to that program as it is built: when the program changes, the agency is made again and the older copy
/// thrown away, while a change elsewhere (a screen, a benchmark) keeps it. The making thus runs in a process of its
/// own, so that nothing of it stays in this one, and its peak is what that program held from its start, whatever this
/// process held before it.
inline MadeAgency cachedAgency(const std::string& name, const sample::Size& size, Date today)
{
    namespace fs = std::filesystem;
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path build = program.parent_path().parent_path();
    const fs::path maker = program.parent_path() / "agency_maker";
    std::uint64_t hash = 14'695'981'039'346'656'037ULL; // FNV-1a of the making program, the size and the day
    const auto mix = [&hash](std::string_view bytes) {
        for (const char byte : bytes)
            hash = (hash ^ static_cast<unsigned char>(byte)) * 1'099'511'628'211ULL;
    };
    {
        std::ifstream file(maker, std::ios::binary);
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
    const fs::path madePeak = making.string() + ".peak";
    const std::string number = std::to_string(size.people), clients = std::to_string(size.clients),
                      working = std::to_string(size.working), weeks = std::to_string(size.weeks),
                      load = std::to_string(static_cast<int>(size.load)), year = std::to_string(today.year()),
                      month = std::to_string(today.month()), day = std::to_string(today.day());
    std::vector<const char*> arguments{maker.c_str(),   making.c_str(), number.c_str(),   clients.c_str(),
                                       working.c_str(), weeks.c_str(),  load.c_str(),     year.c_str(),
                                       month.c_str(),   day.c_str(),    madePeak.c_str(), nullptr};
    pid_t child = 0;
    int status = 0;
    const bool made = posix_spawn(&child, maker.c_str(), nullptr, nullptr, const_cast<char* const*>(arguments.data()),
                                  environ) == 0 &&
                      waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    double peak = 0;
    if (!made || !(std::ifstream(madePeak) >> peak)) {
        fs::remove_all(making);
        fs::remove(madePeak);
        throw Error("The sample agency could not be made in " + making.string() + " by " + maker.string() + ".");
    }
    fs::rename(making, kept);
    fs::rename(madePeak, peakFile);
    return {kept, peak};
}

} // namespace talvs
