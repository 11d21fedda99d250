// The list names every lock that a posting takes, and each posting that names one is kept out while it is held.

#include "postings.h"

#include <gmock/gmock.h>

namespace talvs::nothing_lost {
namespace {

std::set<std::string> listedLocks()
{
    std::set<std::string> names;
    for (const Posting& posting : postings()) {
        if (posting.lock)
            names.insert(posting.lock->text());
    }
    return names;
}

// A named lock can only be a declared LockName, and this program links every posting that a screen reaches, so the
// store's list holds every name that a posting can take.
TEST(PostingList, NamesEveryLockThatAPostingTakes)
{
    EXPECT_EQ(LockName::all(), listedLocks())
        << "a posting that takes a lock joins its area's tests/<area>/week/postings.cpp";
}

class Locked : public testing::TestWithParam<Posting> {};

TEST_P(Locked, APostingIsRefusedWhileAnotherWorkstationHoldsItsLockAndChangesNothing)
{
    const Posting& posting = GetParam();
    const Agency agency;
    Clerk clerk(agency);
    for (const Work& step : posting.preparation)
        step(clerk);
    const std::string before = dump(agency);
    {
        const Database other = agency.connect();
        const Lock held = other.lock(*posting.lock);
        EXPECT_THROW(posting.press(clerk), InUse);
    }
    EXPECT_EQ(dump(agency), before);
}

std::vector<Posting> lockingPostings()
{
    std::vector<Posting> locking = postings();
    std::erase_if(locking, [](const Posting& posting) { return !posting.lock; });
    return locking;
}

INSTANTIATE_TEST_SUITE_P(, Locked, testing::ValuesIn(lockingPostings()), testing::PrintToStringParamName());

} // namespace
} // namespace talvs::nothing_lost
