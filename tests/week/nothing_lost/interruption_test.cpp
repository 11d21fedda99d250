// Every posting is stopped ahead of each of its writes in turn: by an error, and by the death of its process.

#include "books.h"
#include "platform/store/connection.h"
#include "platform/store/write_hook.h"
#include "postings.h"
#include "support/child_process.h"

#include <gmock/gmock.h>

#include <thread>

namespace talvs::nothing_lost {
namespace {

using Action = std::function<void()>;

/// Presses the button, and calls `interrupt` ahead of its write of that number.
void pressUntil(const Work& press, Clerk& clerk, std::size_t write, const Action& interrupt)
{
    std::size_t writes = 0;
    const WriteHook hook([&](const std::string&) {
        if (writes++ == write)
            interrupt();
    });
    press(clerk);
}

/// A server takes a moment to notice that a workstation has died, and to free its locks.
void onceFree(const Action& work)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
        try {
            return work();
        } catch (const InUse&) {
            if (testPostgres().empty() || std::chrono::steady_clock::now() > giveUp)
                throw;
        }
    }
}

class Interruption : public testing::TestWithParam<Posting> {
protected:
    /// Learns on a twin of the agency what the posting writes and leaves when nothing stops it.
    void SetUp() override
    {
        const Agency twin;
        Clerk undisturbed(twin);
        for (const Work& step : posting.preparation) {
            step(undisturbed);
            step(clerk);
        }
        before = dump(agency);
        {
            const WriteHook hook([&](const std::string& write) { writes.push_back(write); });
            posting.press(undisturbed);
        }
        after = dump(twin);
        ASSERT_THAT(writes, testing::IsSupersetOf(posting.writes));
        ASSERT_EQ(std::ranges::count(writes, "commit"), 1);
        ASSERT_NE(before, after);
    }

    /// Another workstation does `work`, which calls `wait` at the place where it is to be killed.
    void killed(const std::function<void(Clerk&, const Action& wait)>& work)
    {
        ChildProcess workstation([&](const ChildProcess::Tell& tell) {
            Clerk doomed(agency);
            if (testPostgres().empty()) // so that the file itself is half written, and has to be rolled back
                doomed.db().handle().connection->execute({"PRAGMA cache_size = 1"});
            onceFree([&] { work(doomed, [&] { tell("there"), pause(); }); });
        });
        ASSERT_EQ(workstation.heard(), "there");
        workstation.kill();
    }

    const Posting& posting = GetParam();
    const Agency agency;
    Clerk clerk{agency};
    std::vector<std::string> writes; // the last is the commit
    std::string before;
    std::string after;
};

TEST_P(Interruption, AFailedWriteLeavesEverythingAsBefore)
{
    for (std::size_t write = 0; write < writes.size(); ++write) {
        SCOPED_TRACE("write " + std::to_string(write) + ", " + writes[write]);
        EXPECT_THROW(pressUntil(posting.press, clerk, write, [] { throw StoreError("The disk is full."); }),
                     StoreError);
        ASSERT_EQ(dump(agency), before);
    }
    Clerk colleague(agency);
    posting.press(colleague);
    EXPECT_EQ(dump(agency), after);

    clerk.finishWeek();
    expectBooksAgree(agency);
}

TEST_P(Interruption, AKilledWorkstationLeavesEverythingAsBeforeOrAsAfter)
{
    for (std::size_t write = 0; write < writes.size(); ++write) {
        SCOPED_TRACE("write " + std::to_string(write) + ", " + writes[write]);
        killed([&](Clerk& doomed, const Action& wait) { pressUntil(posting.press, doomed, write, wait); });
        ASSERT_EQ(dump(agency), before);
    }
    killed([&](Clerk& doomed, const Action& wait) { posting.press(doomed), wait(); });
    EXPECT_EQ(dump(agency), after);

    // Nobody saw it succeed, so the button is pressed again. It may refuse, and must do nothing twice.
    try {
        posting.press(clerk);
    } catch (const Refusal&) {
    }
    clerk.finishWeek();
    expectBooksAgree(agency);
}

INSTANTIATE_TEST_SUITE_P(, Interruption, testing::ValuesIn(postings()), testing::PrintToStringParamName());

} // namespace
} // namespace talvs::nothing_lost
