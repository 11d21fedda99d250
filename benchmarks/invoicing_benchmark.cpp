// The invoice run against a bare SQLite loop writing the same rows. The counters are milliseconds and their ratios.

#include "data/clients.h"
#include "data/code_tables.h"
#include "data/company.h"
#include "invoicing/invoice_run.h"
#include "platform/core/text.h"
#include "posting_weeks.h"
#include "run_size.h"

#include <benchmark/benchmark.h>

namespace talvs::invoicing {
namespace {

const Date weekEnding{2026, 3, 8};
const Date runDate{2026, 3, 13};
constexpr int skills = 20;

std::string clientNumber(int index)
{
    return std::to_string(10'000 + index);
}

/// Clients of whom every fourth pays sales tax, under a company that taxes a share of each invoice.
void addAgency(const Database& db, int clients)
{
    Prclient company;
    company.calsatax = taxable_method::share;
    company.taxaper = 0.6_d;
    company.useap = true;
    db.insert(prclient, company);

    std::vector<Arcustmr> masters(clients);
    for (int i = 0; i < clients; ++i) {
        masters[i].number = clientNumber(i);
        masters[i].name = "CLIENT " + std::to_string(i * 7919 % clients);
        masters[i].salestax = i % 4 == 0;
        masters[i].staxper = i % 4 == 0 ? 0.06_d : 0;
    }
    db.insertAll(arcustmr, masters);

    std::vector<Wkcodes> comp(skills);
    std::vector<Prskill> skillCodes(skills);
    for (int i = 0; i < skills; ++i) {
        comp[i].wccode = skillCodes[i].wccode = skillCodes[i].skill_code = zeroFilled(i, 4);
        comp[i].wcrate = 0.03_d;
    }
    db.insertAll(wkcodes, comp);
    db.insertAll(prskill, skillCodes);
}

/// A week of posted time over two orders a client: half of it paid already, some overtime and a little pay-no-bill.
void addWeek(const Database& db, int lines, int clients)
{
    std::vector<Postempt> posted(lines);
    for (int i = 0; i < lines; ++i) {
        Postempt& line = posted[i];
        const int client = i % clients;
        const bool overtime = i % 10 == 0;
        line.employee = zeroFilled(i % 9'000, 9);
        line.emplname = "EMPLOYEE " + std::to_string(i % 9'000);
        line.number = clientNumber(client);
        line.ponumber = i % 3 == 0 ? "PO " + std::to_string(client) : "";
        line.skillcode = zeroFilled(i % skills, 4);
        line.transcode = overtime ? paycode::overtime : paycode::regular;
        line.payrate = overtime ? 18 : 12;
        line.billrate = overtime ? 27 : 18;
        line.units = overtime ? 5 : 40;
        line.pay_bill = i % 50 == 0;
        line.wkenddate = weekEnding;
        line.lednum = "4000";
        line.prprocess = i % 2 == 0;
    }
    db.insertAll(postempt, posted);
}

PostingTimes timeWeeks(int lines, int clients)
{
    Clock clock;
    clock.set(DateTime(runDate));
    Random random(1);
    Progress silent;
    return timePostingWeeks([&](const Database& db) { addAgency(db, clients); },
                            [&](const Database& db) { addWeek(db, lines, clients); },
                            [&](const Database& db) { makeinv(db, runDate, clock, random, silent); });
}

void invoiceRun(benchmark::State& state)
{
    for (auto _ : state)
        reportPosting(state, "invoice_run", timeWeeks(sized(3'000, 30), sized(200, 3)),
                      timeWeeks(sized(30'000, 300), sized(2'000, 20)));
}
BENCHMARK(invoiceRun)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::invoicing
