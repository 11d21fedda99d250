// Opening the bank register view and the reconciliation of an account of 200,000 register rows and 50,000 payroll
// checks, from the command to the painted window, against a bare SQLite read of the same rows that keeps them. The
// counters are milliseconds and their ratios.

#include "banking/forms/screens.h"
#include "bare_read.h"
#include "best_time.h"
#include "data/banking.h"
#include "data/checks.h"
#include "data/schema.h"
#include "platform/store/data_files.h"
#include "run_size.h"
#include "screen_bench.h"
#include "shell/screens/banking.h"
#include "support/driver.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::banking {
namespace {

const Date today{2026, 3, 11};
constexpr auto account = "0001";
const int registerRows = sized(200'000, 2'000);
const int historyChecks = sized(50'000, 500);

/// Three years of one account: deposits, AP checks, payroll rows and charges, none cleared yet; and the payroll
/// checks of the history, drawn on it.
void addAccount(const Database& db)
{
    db.insert(cacct, {.number = account, .name = "FIRST CITY CHECKING"});
    std::vector<Apsnpsht> rows(registerRows);
    const char* codes[] = {"", "", "", "500", "199", "310", "599", "210"};
    for (int n = 0; Apsnpsht & row : rows) {
        row.transcode = codes[n % 8];
        row.ckdate = today - (registerRows - n) / 200;
        row.cknumber = row.transcode == "" ? std::to_string(10'000 + n) : "";
        row.amount = Decimal(1'000 + n * 37 % 400'000) / 100;
        row.bank_acct = account;
        row.bank_name = "FIRST CITY CHECKING";
        row.name = "PAYEE " + std::to_string(n * 7'919 % 5'000);
        row.lednum = "5100";
        row.ledname = "OFFICE EXPENSE";
        ++n;
    }
    std::vector<Check> checks(historyChecks);
    for (int n = 0; Check & check : checks) {
        check.check_id = n + 1;
        check.snp_number = std::to_string(100'000'000 + n % 3'000);
        check.snp_ename = "EMPLOYEE " + std::to_string(n % 3'000) + ", PAT";
        check.snp_ckdate = today - (historyChecks - n) / 50;
        check.snp_check = std::to_string(500'000 + n);
        check.snp_net = Decimal(20'000 + n * 53 % 90'000) / 100;
        check.bank_acct = account;
        check.mail = "01";
        ++n;
    }
    db.transaction([&] {
        db.insertAll(apsnpsht, rows);
        db.insertAll(prsnpsht, checks);
    });
}

/// Queries that read the rows each window reads, every column fetched and kept, on a connection of their own that is
/// warmed as the program's is. A window holds the rows that it lists, so the floor keeps each cell too, in two flat
/// vectors, the barest way to hold them: a floor that only looked at the cells would leave that work out.
class BareRead {
public:
    explicit BareRead(const std::filesystem::path& directory) : connection_(directory)
    {
        registerRows_ = prepare("SELECT * FROM apsnpsht WHERE bank_acct = ? ORDER BY ckdate, cknumber");
        unclearedRows_ = prepare("SELECT * FROM apsnpsht WHERE bank_acct = ? AND NOT cleared AND ckdate <= ? "
                                 "ORDER BY ckdate");
        unclearedChecks_ = prepare("SELECT * FROM prsnpsht WHERE bank_acct = ? AND NOT cleared AND snp_ckdate <= ? "
                                   "ORDER BY snp_ckdate");
        readRegister();
        readReconciliation();
        forget();
    }

    void readRegister() { read(registerRows_); }
    void readReconciliation()
    {
        read(unclearedRows_);
        read(unclearedChecks_);
    }
    /// Lets go of the rows read, as closing the window does.
    void forget()
    {
        texts_ = {};
        numbers_ = {};
    }

private:
    /// With the account, and today where it asks for a date.
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* query = connection_.prepare(sql);
        sqlite3_bind_text(query, 1, account, -1, SQLITE_STATIC);
        if (sqlite3_bind_parameter_count(query) > 1)
            sqlite3_bind_int64(query, 2, today.serial());
        return query;
    }

    void read(sqlite3_stmt* query)
    {
        while (sqlite3_step(query) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(query); ++column) {
                switch (sqlite3_column_type(query, column)) {
                case SQLITE_INTEGER:
                    numbers_.push_back(sqlite3_column_int64(query, column));
                    break;
                case SQLITE_FLOAT:
                    numbers_.push_back(static_cast<std::int64_t>(sqlite3_column_double(query, column)));
                    break;
                default:
                    texts_.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, column)),
                                        static_cast<std::size_t>(sqlite3_column_bytes(query, column)));
                }
            }
        }
        sqlite3_reset(query);
        benchmark::DoNotOptimize(texts_.data());
        benchmark::DoNotOptimize(numbers_.data());
    }

    std::vector<std::string> texts_;
    std::vector<std::int64_t> numbers_;
    BareConnection connection_;
    sqlite3_stmt *registerRows_ = nullptr, *unclearedRows_ = nullptr, *unclearedChecks_ = nullptr;
};

void openRegisterAndReconciliation(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    addAccount(db);
    ScreenBench bench(db, registerScreens);
    Workstation& station = bench.station;
    Driver ui;
    // The first opening stamps every row with its number, once; later openings write nothing.
    ui.run([&] { station.open(screens::qreconcile, {account, today, 0}); });
    ui.close();
    BareRead reading(db.directory());
    for ([[maybe_unused]] auto _ : state) {
        BestTime view, reconciliation, bareRegister, bareReconciliation;
        for (int run = 0; run < repeats(3); ++run) {
            bareRegister.run([&] { reading.readRegister(); });
            reading.forget();
            view.run([&] { ui.run([&] { station.open(screens::cktrans, std::string(account)); }); });
            ui.close();
            bareReconciliation.run([&] { reading.readReconciliation(); });
            reading.forget();
            reconciliation.run([&] { ui.run([&] { station.open(screens::qreconcile, {account, today, 0}); }); });
            ui.close();
        }
        state.counters["bare_register_ms"] = bareRegister.milliseconds();
        state.counters["register_open_ms"] = view.milliseconds();
        state.counters["register_open_vs_bare"] = view / bareRegister;
        state.counters["bare_reconciliation_ms"] = bareReconciliation.milliseconds();
        state.counters["reconciliation_open_ms"] = reconciliation.milliseconds();
        state.counters["reconciliation_open_vs_bare"] = reconciliation / bareReconciliation;
    }
}
BENCHMARK(openRegisterAndReconciliation)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::banking
