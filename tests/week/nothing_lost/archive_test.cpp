// The year-end archive writes files, not rows: killed after each of its steps, it leaves every file of the year folder
// as the last archive left it or as this one makes it, and the next archive makes them all anew.

#include "clerk.h"
#include "platform/core/files.h"
#include "support/child_process.h"
#include "yearend/archive.h"

#include <gmock/gmock.h>

namespace talvs::nothing_lost {
namespace {

namespace fs = std::filesystem;

/// Calls `interrupt` once the archive has made that many of its steps.
class StopAfter : public Progress {
public:
    StopAfter(std::size_t steps, std::function<void()> interrupt) : steps_(steps), interrupt_(std::move(interrupt)) {}
    void step() override
    {
        if (++made_ == steps_)
            interrupt_();
    }

private:
    std::size_t steps_, made_ = 0;
    std::function<void()> interrupt_;
};

const std::vector<std::string> savedSettings{"ckdate.mem", "savinv.mem", "qtrstuff.mem"};

void writeSettings(const Database& db, const std::string& content)
{
    for (const std::string& name : savedSettings)
        writeFile(db.directory() / name, name + " " + content);
}

/// What the year folder holds: its tables and each file.
struct YearFolder {
    std::string tables;
    std::map<std::string, std::string> files;

    explicit YearFolder(const Database& db, const fs::path& folder)
    {
        if (const std::optional<Database> archive = yearend::openYearFolder(db, folder))
            tables = dump(*archive);
        for (const std::string& name : savedSettings)
            files[name] = fs::exists(folder / name) ? readFile(folder / name) : std::string();
    }
};

TEST(YearEndArchive, AKilledArchiveLeavesEachFileOfTheYearAsBeforeOrAsAfter)
{
    const Agency agency;
    const fs::path folder = yearend::yearFolder(agency, "2025");
    makeFolder(folder);
    Progress silent;
    writeSettings(agency, "last time");
    yearend::archiveInto(agency, folder, silent);
    const YearFolder before(agency, folder);

    writeSettings(agency, "this time");
    Clerk(agency).finishWeek();
    const std::size_t steps = yearend::filesToArchive(agency.directory()).size() + 1;
    ASSERT_GT(steps, savedSettings.size());
    for (std::size_t step = 1; step < steps; ++step) {
        SCOPED_TRACE("killed after step " + std::to_string(step));
        ChildProcess workstation([&](const ChildProcess::Tell& tell) {
            StopAfter stop(step, [&] { tell("there"), pause(); });
            yearend::archiveInto(agency.connect(), folder, stop);
        });
        ASSERT_EQ(workstation.heard(), "there");
        workstation.kill();
        const YearFolder interrupted(agency, folder);
        EXPECT_NE(interrupted.tables, before.tables) << "the tables are the first step";
        for (const std::string& name : savedSettings)
            EXPECT_THAT(interrupted.files.at(name), testing::AnyOf(name + " last time", name + " this time"));
    }

    yearend::archiveInto(agency, folder, silent);
    const YearFolder after(agency, folder);
    EXPECT_EQ(after.tables, dump(agency));
    for (const std::string& name : savedSettings)
        EXPECT_EQ(after.files.at(name), name + " this time");
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().ends_with(".unfinished")) << entry.path();
}

} // namespace
} // namespace talvs::nothing_lost
