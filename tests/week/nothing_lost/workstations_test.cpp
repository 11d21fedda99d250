// Thirty-two processes work on one data directory at once, pressing the same postings of the whole system. The order
// in which they get their way differs from run to run, and what is expected holds for every order.

#include "banking/entries.h"
#include "banking/tables.h"
#include "books.h"
#include "checkrun/tables.h"
#include "clerk.h"
#include "data/company.h"
#include "data/invoices.h"
#include "data/ledger.h"
#include "data/timecards.h"
#include "ledger/entries.h"
#include "ledger/journal.h"
#include "payables/check_queue.h"
#include "payables/entry.h"
#include "payables/payees.h"
#include "support/child_process.h"

#include <gmock/gmock.h>

#include <list>
#include <thread>

namespace talvs::nothing_lost {
namespace {

constexpr int workstations = 32;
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

/// What a workstation's own entries of a round are known by.
std::string markOf(int workstation, int round)
{
    return "W" + std::to_string(workstation) + "R" + std::to_string(round);
}

std::int64_t billOf(int workstation, int round)
{
    return 700000 + workstation * rounds + round;
}

/// The number of a workstation's printed AP check of the round.
std::string checkOf(int workstation, int round)
{
    return std::to_string(90000 + workstation * rounds + round);
}

std::set<std::string> everyMark()
{
    std::set<std::string> marks;
    for (int workstation = 0; workstation < workstations; ++workstation)
        for (int round = 0; round < rounds; ++round)
            marks.insert(markOf(workstation, round));
    return marks;
}

/// Keys time and goes through the week, with no regard for what the others are doing.
class HastyClerk : public Clerk {
public:
    HastyClerk(const Agency& agency, std::vector<Empltrns> models) : Clerk(agency), models_(std::move(models)) {}

    /// Says the longest that a press was kept waiting, in milliseconds.
    std::int64_t work(int workstation)
    {
        for (int round = 0; round < rounds; ++round) {
            const std::string mark = markOf(workstation, round);
            for (const auto& [timecard, hours] : timeOf(workstation, round))
                key(timecard, hours);
            for (const Button button : buttons)
                insist([&] { (this->*button)(); });
            const receivables::Entries entries = remittances();
            hesitate();
            tryOnce([&] { postPayments(entries); });
            tryOnce([&] { voidCheck(); });

            // The books' side of the office, each press once, as a clerk who gives up at a refusal.
            tryOnce([&] { billFromVendor(billOf(workstation, round)); });
            tryOnce([&] { depositToBank(mark); });
            tryOnce([&] { journalEntry(mark); });
            tryOnce([&] { payables::addPayee(db(), random_, wednesday); });
            queuePrintedCheck(checkOf(workstation, round));
            insist([&] { payables::postPrintedChecks(db(), payables::allBanks, wednesday); });
            // The checks that this clerk took in go to the bank before the day ends, by this deposit or another's.
            insist([&] { depositReceivedChecks(); });
            tryOnce([&] { createData(); });
        }
        return slowest_.count();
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

    /// A refusal is something for the clerk to read, and says what and why. Any other error ends the process, and
    /// fails the test.
    bool tryOnce(const std::function<void()>& press)
    {
        const auto start = std::chrono::steady_clock::now();
        bool done = true;
        try {
            press();
        } catch (const Refusal& refusal) {
            if (trimmed(refusal.what()).empty())
                throw std::runtime_error("a refusal without a message");
            done = false;
        }
        slowest_ = std::max(
            slowest_, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
        return done;
    }

    Cacct payrollBank() const
    {
        return db().find(cacct, &Cacct::number, std::string(readCompany(db()).payacct)).value();
    }

    /// A bill of 125.00 from the first vendor by name, under the workstation's own invoice number.
    void billFromVendor(std::int64_t invoice)
    {
        const Apcustmr vendor = db().from(apcustmr)
                                    .where(trimmed(col(&Apcustmr::code)) == Term(std::string()))
                                    .where(col(&Apcustmr::ctype) != payeetype::deductions)
                                    .orderBy({&Apcustmr::name})
                                    .first()
                                    .value();
        payables::ApEntry entry = payables::openEntry(db(), vendor, wednesday);
        payables::chooseKind(entry, payables::Kind::InvoiceReceived, wednesday);
        payables::chooseLedger(db(), entry, {"5230", "BANK CHARGES"});
        entry.invoice = invoice;
        entry.amount = 125;
        payables::postTransaction(db(), entry, wednesday);
    }

    void depositToBank(const std::string& mark)
    {
        banking::postBankEntry(db(), payrollBank(),
                               {.code = "500",
                                .codeText = "DEPOSIT FROM AR/ASSET",
                                .ledger = {"7100", "ACCOUNTS RECEIVABLE"},
                                .amount = 10,
                                .date = wednesday,
                                .comment = mark});
    }

    void journalEntry(const std::string& mark)
    {
        ledger::ManualEntry entry{.date = wednesday, .debitText = mark, .creditText = mark};
        entry.debits[0] = {"5000", "Temporary Employee Pay", 1};
        entry.credits[0] = {"7000", "Checking Account", 1};
        ledger::postEntry(db(), entry);
    }

    /// A vendor's check, printed under the workstation's own number, for the AP checks' posting.
    void queuePrintedCheck(const std::string& number)
    {
        const Apcustmr vendor = db().from(apcustmr).where(&Apcustmr::ctype, payeetype::ordinary).first().value();
        Acccheck check = checkTo(vendor, 5, wednesday, checkorigin::checkWriter);
        check.cknumber = number;
        check.printit = true;
        db().insert(acccheck, check);
    }

    void depositReceivedChecks()
    {
        std::vector<RowId> ticked;
        for (const Cashrecp& check : db().from(cashrecp).all())
            ticked.push_back(check.rowId);
        if (!ticked.empty())
            banking::depositChecks(db(), payrollBank(), ticked, wednesday);
    }

    void createData()
    {
        Progress silent;
        const Lock lock = ledger::lockJournal(db());
        ledger::createData(db(), {.cutoff = wednesday, .currentStart = wednesday.firstOfMonth()}, true, silent);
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
    std::chrono::milliseconds slowest_{0};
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

/// How many of the rows carry each mark.
template <class R, class M>
std::map<M, int> marked(const Database& db, const Table<R>& table, M R::*mark, const std::set<M>& marks)
{
    std::map<M, int> counts;
    db.from(table).each([&](const R& row) {
        if (marks.contains(row.*mark))
            ++counts[row.*mark];
    });
    return counts;
}

template <class M>
std::map<M, int> once(const std::set<M>& marks)
{
    std::map<M, int> counts;
    for (const M& mark : marks)
        counts[mark] = 1;
    return counts;
}

TEST(Workstations, PressingTheSameButtonsAtOnceLoseNothingAndDoNothingTwice)
{
    const Agency agency;
    const std::vector<Empltrns> models = agency.from(empltrns).where(&Empltrns::transcode, paycode::regular).all();
    const std::int64_t linesBefore = agency.from(empltrns).count() + agency.from(postback).count();
    const std::int64_t payeesBefore = agency.from(apcustmr).count();

    const auto start = std::chrono::steady_clock::now();
    Hours keyed;
    std::list<ChildProcess> office;
    for (int workstation = 0; workstation < workstations; ++workstation) {
        office.emplace_back([&](const ChildProcess::Tell& tell) {
            const std::int64_t slowest = HastyClerk(agency, models).work(workstation);
            tell("done " + std::to_string(slowest));
        });
        for (int round = 0; round < rounds; ++round)
            keyed.merge(timeOf(workstation, round));
    }
    std::int64_t slowestWait = 0;
    for (ChildProcess& workstation : office) {
        // A workstation that hangs is not heard within the time that the busy database is awaited, and then some.
        const std::optional<std::string> heard = workstation.heardWithin(std::chrono::seconds(120));
        ASSERT_TRUE(heard) << "a workstation hangs";
        ASSERT_THAT(*heard, testing::StartsWith("done "));
        slowestWait = std::max<std::int64_t>(slowestWait, std::stoll(heard->substr(5)));
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "slowest_wait_ms " << slowestWait << "\n"
              << workstations << " workstations took " << seconds << " s\n";
    Clerk(agency).finishWeek();

    EXPECT_EQ(agency.from(postback).count(), linesBefore + std::ssize(keyed));
    EXPECT_EQ(keyedTimeIn(agency, {&postback}), keyed);
    EXPECT_EQ(keyedTimeIn(agency, {&arinvrcd, &arinvbak}), keyed);
    EXPECT_TRUE(agency.from(voidchks).exists());
    expectBooksAgree(agency);

    const std::set<std::string> marks = everyMark();
    std::set<std::int64_t> bills;
    std::set<std::string> checks;
    for (int workstation = 0; workstation < workstations; ++workstation)
        for (int round = 0; round < rounds; ++round) {
            bills.insert(billOf(workstation, round));
            checks.insert(checkOf(workstation, round));
        }
    EXPECT_EQ((marked<Aptrans, std::int64_t>(agency, aptrans, &Aptrans::invoicenbr, bills)), once(bills));
    EXPECT_EQ((marked<Apsnpsht, std::string>(agency, apsnpsht, &Apsnpsht::comment, marks)), once(marks));
    EXPECT_EQ((marked<Gjadj, std::string>(agency, gjadj, &Gjadj::dtext, marks)), once(marks));
    // Every printed check is posted once, and leaves the queue.
    EXPECT_EQ((marked<Apsnpsht, std::string>(agency, apsnpsht, &Apsnpsht::cknumber, checks)), once(checks));
    EXPECT_FALSE(agency.from(acccheck).where(&Acccheck::printit, true).exists());
    // Each payee has a number of its own.
    EXPECT_EQ(agency.from(apcustmr).count(), payeesBefore + workstations * rounds);
    EXPECT_EQ(std::ssize(agency.from(apcustmr).distinct(&Apcustmr::number)), agency.from(apcustmr).count());
    // Every received check went to the bank once, in a deposit row of its own workstation's.
    EXPECT_FALSE(agency.from(cashrecp).exists());
    EXPECT_EQ(agency.from(apsnpsht).where(&Apsnpsht::transcode, "599").sum(&Apsnpsht::amount),
              agency.from(cashdep).sum(&Cashrecp::amount));
}

} // namespace
} // namespace talvs::nothing_lost
