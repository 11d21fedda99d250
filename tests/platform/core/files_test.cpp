/*
 * Checks whole-file reads and writes, name lookup and the making of bare file names. Tests that
 * touch the disk each build their own temporary folder, so none relies on files left by another.
 * The write tests put an old file in place, write over it with or without a forced failure, then
 * read it back and count the folder's entries, which catches a helper file left beside the target.
 */
#include "platform/core/files.h"
#include "support/all_or_nothing.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace talvs {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

auto entryCount(const TempFolder& folder)
{
    return std::distance(fs::directory_iterator(folder.path()), {});
}

TEST(Files, ReplacesAFileWholeAndKeepsItPrivate)
{
    const TempFolder folder;
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    writeFile(folder / "bank.ach", "old");
    fs::permissions(folder / "bank.ach", ownerOnly);

    const std::string content = std::string(200'000, '\0') + "\r\n";
    writeFile(folder / "bank.ach", content);
    EXPECT_EQ(readFile(folder / "bank.ach"), content);
    EXPECT_EQ(fs::status(folder / "bank.ach").permissions(), ownerOnly);
    EXPECT_EQ(entryCount(folder), 1);
}

TEST(Files, KeepsTheOldContentWhenTheDiskFillsUp)
{
    const TempFolder folder;
    writeFile(folder / "bank.ach", "old");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tiny{10, before.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets
    // the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(writeFile(folder / "bank.ach", std::string(100, 'x')), FileError);
    // Limit and handler belong to the whole process, so both go back before later tests write
    // files.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(readFile(folder / "bank.ach"), "old");
    EXPECT_EQ(entryCount(folder), 1);
}

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileWholeAndNothingAside)
{
    const TempFolder folder;
    writeFile(folder / "bank.ach", "old");
    const std::string content(100'000, 'N');
    // The count pins the steps writeFile takes, so adding or dropping one means changing the 4.
    EXPECT_EQ(failAtEveryFileStep(folder.path(), [&] { writeFile(folder / "bank.ach", content); }), 4)
        << "open, write, sync and rename";
    EXPECT_EQ(readFile(folder / "bank.ach"), content);
    EXPECT_EQ(entryCount(folder), 1);
}

TEST(Files, NamesTheFileThatFailed)
{
    const TempFolder folder;
    EXPECT_THAT([&] { readFile(folder / "gone.txt"); }, ThrowsMessage<FileError>(HasSubstr("gone.txt")));
    EXPECT_THAT([&] { writeFile(folder / "no" / "a.txt", "x"); }, ThrowsMessage<FileError>(HasSubstr("a.txt")));
    EXPECT_THROW(readFile(folder.path()), FileError);
}

TEST(Files, FindsANameInAnyCaseButNeverOutsideTheFolder)
{
    const TempFolder folder;
    makeFolder(folder / "Reports");
    writeFile(folder / "Reports" / "Check.toml", "");
    writeFile(folder / "secret", "");

    EXPECT_EQ(findFile(folder / "Reports", "CHECK.TOML"), folder / "Reports" / "Check.toml");
    EXPECT_EQ(findFile(folder / "Missing", "Check.toml"), std::nullopt);
    // Joined to Reports with /, each would name something that exists: a file beside it, its
    // parent, Reports itself, and the secret again, since an absolute right side replaces the
    // left.
    const std::string outside[] = {"../secret", "..", "", folder / "secret"};
    for (const auto& name : outside)
        EXPECT_EQ(findFile(folder / "Reports", name), std::nullopt) << name;
}

TEST(Files, MakesAnyTextABareName)
{
    // Slash, backslash, colon and line break each become one underscore, while .. loses only its
    // last dot. com1 is a device name on Windows, hence the prefix.
    const std::pair<const char*, const char*> cases[] = {{"Muñoz 2.doc", "Muñoz 2.doc"},
                                                         {"../a\\b:c\n.x", ".._a_b_c_.x"},
                                                         {"..", "._"},
                                                         {" ", "_"},
                                                         {"com1.txt", "_com1.txt"}};
    for (const auto& [text, name] : cases) {
        EXPECT_EQ(safeFileName(text), name);
        EXPECT_TRUE(isBareFileName(name)) << name;
    }
}

} // namespace
} // namespace talvs
