// The gross-profit screen of a client with a long invoice history, and three reports over a large invoice history
// against a bare SQLite loop that reads the same rows and look-ups. The first counter is milliseconds (at most
// 1,000), the others ratios (at most 5).

#include "best_time.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/company.h"
#include "data/invoices.h"
#include "data/job_orders.h"
#include "data/receivables.h"
#include "data/schema.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "profitability/forms/screens.h"
#include "profitability/gross_margin.h"
#include "profitability/sales_by_invoice.h"
#include "profitability/staffer_productivity.h"
#include "run_size.h"
#include "screen_bench.h"
#include "shell/screens/profitability.h"
#include "support/driver.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::profitability {
namespace {

// Fills a database with clients, job orders, skills and invoice lines, then times the opening of
// one client's gross-profit screen and compares three reports with BareLoop. Both benchmarks call
// addAgency and then addHistory with the same number of clients, because the lines refer to
// clients, orders and skills by numbers that each function works out for itself. The formulas for
// those numbers, and this count of skills, therefore have to agree in both.
constexpr int skills = 20;
const Date firstDay{2026, 1, 2};

std::string clientNumber(int index)
{
    return std::to_string(10'000 + index);
}

/// Clients with two job orders each, skills with their codes, and the company's factors.
void addAgency(const Database& db, int clients)
{
    Prclient company;
    company.clover = 0.15_d, company.cltaxes = 0.1_d, company.cldoll = 500;
    db.insert(prclient, company);
    std::vector<Arcustmr> masters(clients);
    std::vector<Joborder> orders;
    for (int i = 0; i < clients; ++i) {
        masters[i].number = clientNumber(i);
        // With a single client this gives "CLIENT 0", the name that the screen benchmark passes
        // along with the number.
        masters[i].name = "CLIENT " + std::to_string(i * 7919 % clients);
        for (int order = 1; order <= 2; ++order)
            orders.push_back({.jobno = masters[i].number + "-000" + std::to_string(order),
                              .custno = masters[i].number,
                              .tookit = order == 1 ? "pat" : "LEE"});
    }
    db.insertAll(arcustmr, masters);
    db.insertAll(joborder, orders);
    std::vector<Wkcodes> comp(skills);
    std::vector<Prskill> skillCodes(skills);
    for (int i = 0; i < skills; ++i) {
        // The skill, its wccode and the wkcodes row share one code, so skill 7 is "0007" in both
        // tables and its rate is always found.
        comp[i].wccode = skillCodes[i].wccode = skillCodes[i].skill_code = zeroFilled(i, 4);
        comp[i].wcrate = 0.03_d;
    }
    db.insertAll(wkcodes, comp);
    db.insertAll(prskill, skillCodes);
}

/// `lines` lines of history over `invoices` invoices, each with its invoice row, the clients taken in turn.
void addHistory(const Database& db, int lines, int invoices, int clients)
{
    // `invoices` and `clients` are used as divisors below, so both must be above zero.
    std::vector<Artrans> headers(invoices);
    for (int i = 0; i < invoices; ++i) {
        headers[i].number = clientNumber(i % clients);
        headers[i].invoicenbr = 1'000 + i;
        // BareLoop selects the invoice rows by this code; with another one it would find no dates.
        headers[i].transcode = "500";
        headers[i].transdate = firstDay + i % 360;
    }
    db.insertAll(artrans, headers);
    std::vector<Arinvrcd> history(lines);
    for (int i = 0; i < lines; ++i) {
        Arinvrcd& line = history[i];
        const int invoice = i % invoices;
        const bool overtime = i % 10 == 0;
        line.invcenbr = 1'000 + invoice;
        line.batchdate = firstDay + invoice % 360;
        line.number = clientNumber(invoice % clients);
        line.joborder = line.number + (i % 3 == 0 ? "-0002" : "-0001");
        line.transcode = overtime ? paycode::overtime : i % 97 == 0 ? paycode::nonTaxable : paycode::regular;
        line.skillcode = zeroFilled(i % skills, 4);
        // Overtime is paid and billed at one and a half times the other lines: 5 hours cost 90 and
        // bill 135, against 480 and 720 for 40 hours.
        line.payrate = overtime ? 18 : 12;
        line.billrate = overtime ? 27 : 18;
        line.units = overtime ? 5 : 40;
        line.emplname = "EMPLOYEE " + std::to_string(i % 9'000);
        line.emp_number = zeroFilled(i % 9'000, 9);
        line.tookit = i % 4 == 0 ? "" : "Kim";
        line.c_name = "CLIENT";
        // Every line flagged here is also an overtime line, 50 being a multiple of 10.
        line.pay_bill = i % 50 == 0;
    }
    db.insertAll(arinvbak, history);
}

/// Reads the rows and the look-ups that the reports need, with prepared statements and nothing else.
class BareLoop {
public:
    explicit BareLoop(const Database& db)
    {
        // A second, read-only connection to the same file. It sees only committed rows, so the
        // data must be stored before the loop runs.
        sqlite3_open_v2((db.directory() / store::sqliteFile).c_str(), &handle_, SQLITE_OPEN_READONLY, nullptr);
    }
    // A copy would close the same handle a second time.
    BareLoop(const BareLoop&) = delete;
    ~BareLoop() { sqlite3_close(handle_); }

    std::int64_t run()
    {
        std::map<std::int64_t, std::int64_t> dates;
        each("SELECT invoicenbr, transdate FROM artrans WHERE transcode = '500'",
             [&](sqlite3_stmt* row) { dates.try_emplace(sqlite3_column_int64(row, 0), sqlite3_column_int64(row, 1)); });
        // The four look-ups share one map, and try_emplace keeps the first value of a key, so code
        // "0007" from prskill and from wkcodes makes one entry. Only the presence of a key matters
        // below.
        std::map<std::string, std::string> texts;
        for (const char* lookup : {"SELECT skill_code, wccode FROM prskill", "SELECT wccode, wcrate FROM wkcodes",
                                   "SELECT number, name FROM arcustmr", "SELECT jobno, tookit FROM joborder"})
            each(lookup, [&](sqlite3_stmt* row) { texts.try_emplace(text(row, 0), text(row, 1)); });
        // Every column of every line, as the reports carry them all.
        std::int64_t sum = 0;
        // The invoice number is selected ahead of the star so that it is column 0 wherever it
        // stands in the table. The sum has no meaning of its own; returning it gives the caller
        // something to hold on to, so that the reads are not optimized away.
        each("SELECT invcenbr, * FROM arinvbak", [&](sqlite3_stmt* row) {
            const auto date = dates.find(sqlite3_column_int64(row, 0));
            sum += date == dates.end() ? 0 : date->second;
            for (int column = 0, count = sqlite3_column_count(row); column < count; ++column) {
                // Each text costs a search of the map, as a look-up would. Anything else is read
                // as an integer, a NULL as 0.
                if (sqlite3_column_type(row, column) == SQLITE_TEXT)
                    sum += static_cast<std::int64_t>(texts.count(text(row, column)));
                else
                    sum += sqlite3_column_int64(row, column);
            }
        });
        return sum;
    }

private:
    static std::string text(sqlite3_stmt* row, int column)
    {
        // SQLite returns a null pointer for NULL, from which no string may be built. The bytes
        // last only until the next step, hence the copy.
        const auto* bytes = sqlite3_column_text(row, column);
        return bytes ? reinterpret_cast<const char*>(bytes) : "";
    }
    // The visitor gets the statement itself, so a row is valid only during its call. Finalizing
    // here leaves nothing open that would make sqlite3_close refuse.
    void each(const char* sql, const std::function<void(sqlite3_stmt*)>& visit)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            visit(statement);
        sqlite3_finalize(statement);
    }

    sqlite3* handle_ = nullptr;
};

void openTheGrossProfitScreen(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    db.transaction([&] {
        addAgency(db, 1);
        // All the lines go to the one client, ten to an invoice.
        addHistory(db, sized(50'000, 500), sized(5'000, 50), 1);
    });
    ScreenBench bench(db, registerScreens);
    Driver ui;
    BestTime open;
    for ([[maybe_unused]] auto _ : state) {
        // Only the opening is timed. The screen is closed outside the measurement, before the next
        // iteration opens it again.
        open.run([&] { ui.run([&] { bench.station.open(screens::profit, Picked{clientNumber(0), "CLIENT 0"}); }); });
        ui.close();
    }
    state.counters["profit_screen_ms"] = open.milliseconds();
}
BENCHMARK(openTheGrossProfitScreen)->Iterations(repeats(3))->Unit(benchmark::kMillisecond);

void reportsAgainstALoop(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    db.transaction([&] {
        addAgency(db, sized(2'000, 20));
        addHistory(db, sized(200'000, 2'000), sized(40'000, 400), sized(2'000, 20));
    });
    // Invoices are dated at most 359 days after the first day, so the period takes in the whole
    // history.
    const DateRange year{firstDay, firstDay + 365};
    const Codes codes{"R", "OT", "DT", "NTX"};
    const Factors factors = Factors::of(db);
    std::map<std::string, BestTime> times;
    BestTime loop;
    for ([[maybe_unused]] auto _ : state) {
        // Constructed before the clock starts, so that opening the file does not count towards the
        // loop.
        BareLoop bare(db);
        loop.run([&] { benchmark::DoNotOptimize(bare.run()); });
        // The keys are also the names of the counters, so a report added here under a new key is
        // reported without further change.
        times["sales_by_invoice_vs_loop"].run(
            [&] { benchmark::DoNotOptimize(salesLines(db, {.codes = codes, .period = year}, factors)); });
        // Reading the lines and working out the report are timed together.
        times["gmgp_from_invoices_vs_loop"].run([&] {
            benchmark::DoNotOptimize(
                grossMarginReport("gmgprs", grossMarginLines(db, LineSource::Invoices, codes), factors, year));
        });
        times["staffer_productivity_vs_loop"].run(
            [&] { benchmark::DoNotOptimize(productivity(db, LineSource::Invoices, year)); });
    }
    // Best time over best time: 2.0 means that the report took twice as long as the bare loop.
    for (const auto& [name, time] : times)
        state.counters[name] = time / loop;
}
BENCHMARK(reportsAgainstALoop)->Iterations(repeats(3))->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::profitability
