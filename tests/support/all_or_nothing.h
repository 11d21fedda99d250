#pragma once

#include "platform/store/write_hook.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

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

} // namespace talvs
