// A posting is whole only if its button adds no transaction of its own.

#include "app/screens.h"
#include "books.h"
#include "platform/store/write_hook.h"
#include "postings.h"
#include "support/office.h"

#include <QApplication>

namespace talvs::nothing_lost {
namespace {

/// The writes of the agency's data: the workstation's own tables, which a button may refill first in a transaction of
/// their own (the work tables of a download), are left out with the commit that ends them.
std::vector<std::string> agencyWrites(const std::vector<std::string>& writes, const Schema& home)
{
    std::vector<std::string> kept, run;
    bool ownOnly = true;
    for (const std::string& write : writes) {
        run.push_back(write);
        if (write != "commit") {
            ownOnly = ownOnly && home.find(write) != nullptr;
            continue;
        }
        if (!ownOnly)
            kept.insert(kept.end(), run.begin(), run.end());
        run.clear();
        ownOnly = true;
    }
    kept.insert(kept.end(), run.begin(), run.end());
    return kept;
}

class PostingButton : public OfficeTest, public testing::WithParamInterface<Posting> {
protected:
    PostingButton() : OfficeTest(registerAllScreens)
    {
        openForBusiness(db);
        station.clock.set(DateTime(wednesday, 9, 30));
    }

    void click(const std::vector<std::string>& controls)
    {
        // "close box" closes the window in front, as a dialog without a button of its own is left.
        for (const std::string& control : controls)
            control == "close box" ? ui.close() : ui.click(control);
    }
};

TEST_P(PostingButton, CommitsOnce)
{
    const Posting& posting = GetParam();
    Clerk clerk(db);
    for (const Work& step : posting.preparation)
        step(clerk);
    const bool openingPosts = posting.way.button.empty() && !posting.way.act;
    if (!openingPosts) {
        if (posting.way.call)
            run([this, call = posting.way.call(db)] { station.open(call); });
        else
            open(posting.way.screen);
        click(posting.way.approach);
        if (posting.way.fill)
            posting.way.fill(ui);
    }

    std::vector<std::string> writes;
    {
        const WriteHook hook([&](const std::string& write) { writes.push_back(write); });
        if (openingPosts && posting.way.call)
            run([this, call = posting.way.call(db)] { station.open(call); });
        else if (openingPosts)
            open(posting.way.screen);
        else if (posting.way.act)
            posting.way.act(ui);
        else
            click(posting.way.button);
    }
    // Whatever the screen goes on to ask is left as it stands.
    for (int question = 0; openingPosts && question < 10 && QApplication::activeModalWidget(); ++question)
        ui.close();
    writes = agencyWrites(writes, station.home.schema());
    EXPECT_THAT(writes, testing::IsSupersetOf(posting.writes));
    EXPECT_THAT(writes, testing::Contains("commit").Times(1));

    clerk.finishWeek();
    expectBooksAgree(db);
}

INSTANTIATE_TEST_SUITE_P(, PostingButton, testing::ValuesIn(postings()), testing::PrintToStringParamName());

} // namespace
} // namespace talvs::nothing_lost
