// Create Data over thirteen weeks of registers against a bare SQLite loop writing the same journal lines. The counters
// are milliseconds and their ratios.

#include "data/ar_payments.h"
#include "data/banking.h"
#include "data/clients.h"
#include "data/company.h"
#include "data/ledger.h"
#include "data/payables.h"
#include "data/receivables.h"
#include "ledger/journal.h"
#include "platform/store/query.h"
#include "posting_weeks.h"

#include <benchmark/benchmark.h>

namespace talvs::ledger {
namespace {

const Date firstWeek{2026, 1, 9};
constexpr int weeksBefore = 10; // and three more, each timed
constexpr int paidPerClient = 5;

std::string clientNumber(int index)
{
    return std::to_string(10'000 + index);
}

void addAgency(const Database& db, int clients)
{
    Prclient company;
    company.glstart = {2026, 1, 1};
    company.alednum = "7100", company.aledname = "ACCOUNTS RECEIVABLE";
    company.ilednum = "8000", company.iledname = "STAFFING SALES";
    company.cashno = "7050", company.cashname = "UNDEPOSITED RECEIPTS";
    db.insert(prclient, company);
    std::vector<Gl> chart;
    for (const auto& [number, name] :
         std::initializer_list<std::pair<const char*, const char*>>{{"7000", "CHECKING"},
                                                                    {"7050", "UNDEPOSITED RECEIPTS"},
                                                                    {"7100", "ACCOUNTS RECEIVABLE"},
                                                                    {"3100", "TAXES PAYABLE"},
                                                                    {"3999", "ACCOUNTS PAYABLE"},
                                                                    {"400", "OWNER EQUITY"},
                                                                    {"498", "RETAINED EARNINGS"},
                                                                    {"499", "CURRENT INCOME"},
                                                                    {"8000", "STAFFING SALES"},
                                                                    {"5000", "TEMPORARY PAY"},
                                                                    {"5010", "EMPLOYER TAXES"}})
        chart.push_back({.glno = number, .name = name});
    db.insertAll(gl, chart);
    db.insert(cacct, Cacct{.number = "1000", .name = "OPERATING", .lednum = "7000", .ledname = "CHECKING"});
    db.insert(apcustmr, Apcustmr{.number = "1",
                                 .name = "TREASURY",
                                 .lednum = "5010",
                                 .ledname = "EMPLOYER TAXES",
                                 .llednum = "3100",
                                 .lledname = "TAXES PAYABLE"});
    std::vector<Arcustmr> masters(clients);
    for (int i = 0; i < clients; ++i) {
        masters[i].number = clientNumber(i);
        masters[i].name = "CLIENT " + std::to_string(i);
    }
    db.insertAll(arcustmr, masters);
}

/// A week of registers: each client's invoice and its payment of last week's, deposited; the payroll's net pay and
/// its taxes, billed and paid.
void addWeek(const Database& db, int clients, int& week)
{
    const Date friday = firstWeek + 7 * week++;
    std::vector<Artrans> rows;
    std::vector<Cashrecp> undeposited;
    for (int i = 0; i < clients; ++i) {
        const std::int64_t invoice = week * 100'000 + i;
        rows.push_back({.number = clientNumber(i),
                        .c_name = "CLIENT",
                        .invoicenbr = invoice,
                        .transcode = "500",
                        .transdate = friday,
                        .amount = 3'000});
        rows.push_back({.number = clientNumber(i),
                        .c_name = "CLIENT",
                        .invoicenbr = invoice - 100'000,
                        .transcode = "100",
                        .transdate = friday,
                        .amount = 3'000});
        if (i % 10 == 0)
            undeposited.push_back({{.number = clientNumber(i),
                                    .invoicenbr = invoice - 100'000,
                                    .transcode = "100",
                                    .transdate = friday,
                                    .amount = 3'000}});
    }
    db.insertAll(artrans, rows);
    db.insertAll(cashrecp, undeposited);
    const Decimal net = clients * paidPerClient * 400;
    std::vector<Apsnpsht> bank = {
        {.transcode = "199", .ckdate = friday, .amount = net, .bank_acct = "1000", .lednum = "5000"},
        {.transcode = "599", .ckdate = friday, .amount = clients * 2'700, .bank_acct = "1000", .lednum = "7050"},
        {.transcode = "",
         .ckdate = friday,
         .cknumber = "T" + std::to_string(week),
         .amount = net / 5,
         .bank_acct = "1000",
         .name = "TREASURY",
         .number = "1",
         .lednum = "3100"}};
    db.insertAll(apsnpsht, bank);
    std::vector<Aptrans> payables = {
        {.number = "1", .transdate = friday, .transcode = "500", .amount = net / 5, .invoicenbr = week},
        {.number = "1", .transdate = friday, .transcode = "100", .amount = net / 5, .invoicenbr = week}};
    db.insertAll(aptrans, payables);
}

PostingTimes timeWeeks(int paid)
{
    const int clients = paid / paidPerClient;
    int week = 0;
    Progress silent;
    Date cutoff;
    return timePostingWeeks(
        [&](const Database& db) {
            addAgency(db, clients);
            while (week < weeksBefore)
                addWeek(db, clients, week);
        },
        [&](const Database& db) {
            addWeek(db, clients, week);
            cutoff = firstWeek + 7 * (week - 1);
        },
        [&](const Database& db) {
            const Lock lock = lockJournal(db);
            createData(db, {.cutoff = cutoff, .currentStart = cutoff.firstOfMonth()}, true, silent);
        });
}

void createDataRun(benchmark::State& state)
{
    for (auto _ : state)
        reportPosting(state, "create_data", timeWeeks(1'000), timeWeeks(10'000));
}
BENCHMARK(createDataRun)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::ledger
