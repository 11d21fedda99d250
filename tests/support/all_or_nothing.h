#pragma once

#include "platform/core/files.h"
#include "platform/store/write_hook.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace talvs {

/// Runs the posting with its first write failing, then its second, and so on until it gets through; every failed run
/// must leave `db` as it was. A posting that writes nothing at all fails the test, since it proves nothing.
/// Gives the number of writes of the run that got through, the commit included.
inline int failAtEveryWrite(const Database& db, const std::function<void()>& post)
{
    const std::string before = dump(db);
    for (int failing = 0;; ++failing) {
        int writes = 0;
        {
            const WriteHook hook([&](const std::string&) {
                if (writes++ == failing)
                    throw StoreError("The disk is full.");
            });
            try {
                post();
            } catch (const StoreError&) {
                if (writes <= failing) {
                    ADD_FAILURE() << "the posting failed by itself, after " << writes << " writes";
                    throw;
                }
                const std::string after = dump(db);
                EXPECT_EQ(after, before) << "after failing write " << failing;
                if (after != before)
                    return failing;
                continue;
            }
        }
        EXPECT_GT(writes, 0) << "the posting wrote nothing";
        return writes;
    }
}

/// Every file in the folder and beneath it, by its path within the folder, with its bytes.
inline std::map<std::string, std::string> filesIn(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).generic_string()] = readFile(entry.path());
    return files;
}

/// What a test checks itself of the files after each failed run, beyond their bytes.
struct FileChecks {
    /// Files whose bytes may differ from run to run (a database made anew each time); `afterFailing` checks them.
    std::set<std::string> notByBytes;
    /// Called after each failed run with the step that failed.
    std::function<void(const std::string& step)> afterFailing;
};

/// Runs the posting with the first step of its files failing as on a full disk (FileStepHook), then its second, and
/// so on until it gets through. Each failed run must say so by throwing, and must leave every file of `folder` as it
/// was before the first run or as the run that got through leaves it: none half written, none left aside. A posting
/// that writes no file fails the test. Gives the number of steps of the run that got through.
inline int failAtEveryFileStep(const std::filesystem::path& folder, const std::function<void()>& post,
                               const FileChecks& checks = {})
{
    const std::map<std::string, std::string> before = filesIn(folder);
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> failed;
    int steps = 0;
    for (int failing = 0;; ++failing) {
        steps = 0;
        std::string failedStep;
        {
            const FileStepHook hook([&](std::string_view step, const std::filesystem::path& file) {
                if (steps++ != failing)
                    return false;
                failedStep = std::string(step) + " of " + file.filename().string();
                return true;
            });
            try {
                post();
            } catch (const Error&) {
                if (steps <= failing) {
                    ADD_FAILURE() << "the posting failed by itself, after " << steps << " steps";
                    throw;
                }
                failed.emplace_back(failedStep, filesIn(folder));
                if (checks.afterFailing)
                    checks.afterFailing(failedStep);
                continue;
            }
        }
        if (steps > failing)
            ADD_FAILURE() << "the posting went on as if the " << failedStep << " had been written";
        break;
    }
    EXPECT_GT(steps, 0) << "the posting wrote no file";
    const std::map<std::string, std::string> after = filesIn(folder);
    for (const auto& [step, files] : failed) {
        for (const auto& [name, bytes] : files) {
            if (checks.notByBytes.contains(name))
                continue;
            const auto old = before.find(name), made = after.find(name);
            EXPECT_TRUE((old != before.end() && old->second == bytes) || (made != after.end() && made->second == bytes))
                << name << " is neither as it was nor as it is made, after failing the " << step;
        }
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(files.contains(name)) << name << " is gone, after failing the " << step;
    }
    return steps;
}

} // namespace talvs
