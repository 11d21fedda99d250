// Eight processes work on one data directory at once. The order in which they get their way differs from run to run,
// and what is expected holds for every order.

#include "books.h"
#include "clerk.h"
#include "data/invoices.h"
#include "data/timecards.h"
#include "support/child_process.h"

#include <gmock/gmock.h>

#include <list>
#include <thread>

namespace talvs::nothing_lost {
namespace {

constexpr int workstations = 8;
constexpr int rounds = 3;
constexpr int linesEachRound = 2;
constexpr int longestPause = 20; // milliseconds

/// The timecard numbers that are keyed here, and their hours.
using Hours = std::multimap<std::string, Decimal>;

Hours timeOf(int workstation, int round)
{
    Hours time;
    for (int line = 1; line <= linesEachRound; ++line) {
        const int number = (workstation * rounds + round) * linesEachRound + line;
        time.emplace("KEYED" + std::to_string(number), number * 0.25_d);
    }
    return time;
}

/// Keys time and goes through the week, with no regard for what the others are doing.
class HastyClerk : public Clerk {
public:
    HastyClerk(const Agency& agency, std::vector<Empltrns> models) : Clerk(agency), models_(std::move(models)) {}

    void work(int workstation)
    {
        for (int round = 0; round < rounds; ++round) {
            for (const auto& [timecard, hours] : timeOf(workstation, round))
                key(timecard, hours);
            for (const Button button : buttons)
                insist([&] { (this->*button)(); });
            const receivables::Entries entries = remittances();
            hesitate();
            tryOnce([&] { postPayments(entries); });
            tryOnce([&] { voidCheck(); });
        }
    }

private:
    using Button = void (Clerk::*)();
    static constexpr Button buttons[] = {&Clerk::postTimecards, &Clerk::calculatePay, &Clerk::printChecks,
                                         &Clerk::deleteCheck,   &Clerk::invoice,      &Clerk::append};

    /// As the worksheet does it: the line is stored first, and is then held while each box is written in turn.
    void key(const std::string& timecard, Decimal hours)
    {
        Empltrns line = models_[random_.between(0, std::ssize(models_) - 1)];
        line.timecard = timecard;
        line.transcode = "";
        line.units = 0;
        line = db().insert(empltrns, line);

        const Lock held = db().lockRow(empltrns, line.rowId);
        line.transcode = paycode::regular;
        db().overwrite(empltrns, line, {&Empltrns::transcode});
        hesitate();
        line.units = hours;
        db().overwrite(empltrns, line, {&Empltrns::units});
    }

    /// A refusal is something for the clerk to read. Any other error ends the process, and fails the test.
    static bool tryOnce(const std::function<void()>& press)
    {
        try {
            press();
            return true;
        } catch (const Refusal&) {
            return false;
        }
    }

    void insist(const std::function<void()>& press)
    {
        do
            hesitate();
        while (!tryOnce(press));
    }

    void hesitate() { std::this_thread::sleep_for(std::chrono::milliseconds(random_.between(0, longestPause))); }

    std::vector<Empltrns> models_;
    Random random_;
};

template <class R>
Hours keyedTimeIn(const Database& db, std::initializer_list<const Table<R>*> tables)
{
    Hours time;
    for (const Table<R>* table : tables) {
        db.from(*table).each([&](const R& line) {
            if (line.timecard.starts_with("KEYED"))
                time.emplace(line.timecard, line.units);
        });
    }
    return time;
}

TEST(Workstations, PressingTheSameButtonsAtOnceLoseNothingAndDoNothingTwice)
{
    const Agency agency;
    const std::vector<Empltrns> models = agency.from(empltrns).where(&Empltrns::transcode, paycode::regular).all();
    const std::int64_t linesBefore = agency.from(empltrns).count() + agency.from(postback).count();

    Hours keyed;
    std::list<ChildProcess> office;
    for (int workstation = 0; workstation < workstations; ++workstation) {
        office.emplace_back([&](const ChildProcess::Tell& tell) {
            HastyClerk(agency, models).work(workstation);
            tell("done");
        });
        for (int round = 0; round < rounds; ++round)
            keyed.merge(timeOf(workstation, round));
    }
    for (ChildProcess& workstation : office)
        ASSERT_EQ(workstation.heard(), "done");
    Clerk(agency).finishWeek();

    EXPECT_EQ(agency.from(postback).count(), linesBefore + std::ssize(keyed));
    EXPECT_EQ(keyedTimeIn(agency, {&postback}), keyed);
    EXPECT_EQ(keyedTimeIn(agency, {&arinvrcd, &arinvbak}), keyed);
    EXPECT_TRUE(agency.from(voidchks).exists());
    expectBooksAgree(agency);
}

} // namespace
} // namespace talvs::nothing_lost
