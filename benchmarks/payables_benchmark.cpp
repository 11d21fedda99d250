// The AP aged analysis and balance report over 200,000 payables rows of 5,000 payees, against a bare SQLite query that
// reads the same rows; and the posting of 2,000 printed AP checks of five invoices each, against bare statements that
// write the same rows. The counters are milliseconds and their ratios.

#include "bare_read.h"
#include "best_time.h"
#include "data/ap_checks.h"
#include "data/banking.h"
#include "data/payables.h"
#include "data/schema.h"
#include "floor.h"
#include "payables/check_queue.h"
#include "payables/reports.h"
#include "platform/store/data_files.h"
#include "run_size.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::payables {
namespace {

const Date today{2026, 3, 11};
const int payees = sized(5'000, 50);
constexpr int rowsEach = 40;

/// Each payee has ten invoices of a bill and a payment, a discount and an interest charge, over the past year.
void addLedger(const Database& db)
{
    std::vector<Apcustmr> masters(payees);
    std::vector<Aptrans> rows;
    rows.reserve(payees * rowsEach);
    const char* codes[] = {"500", "100", "200", "300"};
    for (int p = 0; p < payees; ++p) {
        masters[p].number = std::to_string(1'000'000'000 + p * 7);
        masters[p].name = "PAYEE " + std::to_string(p * 7919 % payees);
        for (int r = 0; r < rowsEach; ++r) {
            Aptrans row;
            row.number = masters[p].number;
            row.c_name = masters[p].name;
            row.transcode = codes[r % 4];
            row.invoicenbr = r / 4 + 1;
            row.amount = Decimal(100 + (p * 31 + r * 17) % 900);
            row.transdate = today - (r * 9 + p) % 365;
            row.duedate = row.transdate + 30;
            rows.push_back(std::move(row));
        }
    }
    db.transaction([&] {
        db.insertAll(apcustmr, masters);
        db.insertAll(aptrans, rows);
    });
}

/// The rows and columns that the aged analysis reads, each fetched, on a connection of its own that is warmed as the
/// program's is: the balance report reads three of them.
class BareRead {
public:
    explicit BareRead(const std::filesystem::path& directory) : connection_(directory)
    {
        query_ = connection_.prepare("SELECT number, invoicenbr, transcode, amount, transdate, duedate FROM aptrans "
                                     "WHERE transdate <= ?");
        sqlite3_bind_int64(query_, 1, today.serial());
        read();
    }

    void read() { BareConnection::read(query_); }

private:
    BareConnection connection_;
    sqlite3_stmt* query_ = nullptr;
};

void agedAnalysisAndBalances(benchmark::State& state)
{
    TestDatabase db{agencySchema()};
    addLedger(db);
    openap(db, today); // stores the figures once, as a first run on any workstation does
    BareRead reading(db.directory());
    for (auto _ : state) {
        BestTime aged, balances, bare;
        for (int run = 0; run < repeats(3); ++run) {
            bare.run([&] { reading.read(); });
            aged.run([&] { benchmark::DoNotOptimize(agedInvoices(db, today, today)); });
            balances.run([&] { benchmark::DoNotOptimize(openap(db, today)); });
        }
        state.counters["bare_read_ms"] = bare.milliseconds();
        state.counters["ap_aged_ms"] = aged.milliseconds();
        state.counters["ap_balance_ms"] = balances.milliseconds();
        state.counters["ap_aged_vs_bare"] = aged / bare;
        state.counters["ap_balance_vs_bare"] = balances / bare;
    }
}
BENCHMARK(agedAnalysisAndBalances)->Iterations(1)->Unit(benchmark::kSecond);

const int printedChecks = sized(2'000, 20);

/// Printed checks, each paying five invoices of its payee, with their memos.
void queuePrintedChecks(const Database& db)
{
    const int checks = printedChecks;
    std::vector<Acccheck> queue;
    queue.reserve(checks);
    for (int c = 0; c < checks; ++c) {
        Apcustmr payee{.number = std::to_string(1'000'000'000 + c * 7), .name = "PAYEE " + std::to_string(c)};
        payee.bank_acct = "0001";
        payee.bank_name = "FIRST CITY CHECKING";
        std::vector<InvoiceItem> items;
        Decimal amount;
        for (int i = 1; i <= 5; ++i) {
            items.push_back({i, Decimal(10 * i + c % 90)});
            amount += items.back().amount;
        }
        Acccheck check = checkTo(payee, amount, today, checkorigin::checkWriter);
        check.desc = checkmemo::checkWriter({"C-520", "OFFICE SUPPLIES", payee.name, today}, items);
        check.cknumber = std::to_string(5000 + c);
        check.printit = true;
        queue.push_back(std::move(check));
    }
    db.transaction([&] { db.insertAll(acccheck, queue); });
}

void apCheckPosting(benchmark::State& state)
{
    for (auto _ : state) {
        TestDatabase db{agencySchema()};
        queuePrintedChecks(db);
        BestTime posting, bare;
        Floor floor(db);
        posting.run([&] {
            if (postPrintedChecks(db, allBanks, today).posted != printedChecks)
                throw Error("The posting left checks out.");
        });
        floor.replay(bare);
        state.counters["ap_posting_ms"] = posting.milliseconds();
        state.counters["ap_posting_vs_floor"] = posting / bare;
    }
}
BENCHMARK(apCheckPosting)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::payables
