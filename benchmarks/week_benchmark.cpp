// A week of a large agency (100,000 people, 2,000 clients, 10,000 paid on 30,000 lines, 13 weeks of history made by the
// real postings): the pay run, the Append and the invoice run, each against a bare SQLite loop writing the same rows,
// the best of three weeks on fresh copies; the same week of an agency a tenth the size, likewise on SQLite and, when
// TALVS_TEST_POSTGRES names a server, once on PostgreSQL;
// and the client and pay-cycle screens worked through their windows on the large agency.
// The counters are milliseconds and their ratios.

#include "agency_cache.h"
#include "app/screens.h"
#include "best_time.h"
#include "data/banking.h"
#include "data/schema.h"
#include "floor.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "run_size.h"
#include "sample/agency.h"
#include "sample/week.h"
#include "screen_bench.h"
#include "shell/screens/banking.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/clients.h"
#include "shell/screens/ledger.h"
#include "shell/screens/payables.h"
#include "shell/screens/quarterly.h"
#include "shell/screens/reports.h"
#include "shell/screens/yearend.h"
#include "support/driver.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

namespace talvs {
namespace {

const Date today(2026, 6, 17);

/// The large agency, and one a tenth its size with as many weeks of history and the same load.
const sample::Size large = sized(sample::large, checkedAgency);
const sample::Size tenth{.people = large.people / 10,
                         .clients = large.clients / 10,
                         .working = large.working / 10,
                         .weeks = large.weeks,
                         .load = large.load};

/// The most memory that the program held, leaving out the bare loops and the making of the agencies, which only
/// measure it. It reads the kernel's high-water mark of resident memory, and lowers that mark to what is resident
/// now before each part that counts.
class PeakMemory {
public:
    void startCounting()
    {
        malloc_trim(0); // what the bare loop freed goes back, rather than counting as resident
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    /// The peak since startCounting(), which it also keeps in `highest`.
    double stopCounting(double& highest) const
    {
        double kilobytes = 0;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                kilobytes = std::stod(line.substr(line.find(':') + 1));
        }
        const double megabytes = kilobytes / 1024;
        highest = std::max(highest, megabytes);
        return megabytes;
    }

    double highest = 0;
};

PeakMemory memory;

struct WeekTimes {
    BestTime pay, payFloor;
    BestTime append, appendFloor;
    BestTime invoice, invoiceFloor;

    double postings() const { return pay.milliseconds() + append.milliseconds() + invoice.milliseconds(); }

    double payMegabytes = 0, appendMegabytes = 0, invoiceMegabytes = 0; // the peaks while each was posted
};

/// A posting, and on SQLite the bare loop that writes the same rows. Gives the peak of memory while it posted.
double timePosting(const Database& db, bool onSqlite, BestTime& posting, BestTime& floor, const auto& work)
{
    std::optional<Floor> bare;
    if (onSqlite)
        bare.emplace(db);
    memory.startCounting();
    posting.run(work);
    const double megabytes = memory.stopCounting(memory.highest);
    if (bare)
        bare->replay(floor);
    return megabytes;
}

/// In a process of its own, so that what the sample's making holds in memory does not count as the week's.
void makeAgency(const std::filesystem::path& directory, const sample::Size& size, const std::string& postgres = {})
{
    const pid_t maker = fork();
    if (maker == 0) {
        try {
            Progress silent;
            sample::createSampleAgency(directory, size, today, silent, postgres);
            std::_Exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    if (maker < 0 || waitpid(maker, &status, 0) != maker || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw Error("The sample agency could not be made in " + directory.string() + ".");
}

/// A copy of the sample agency of that size on SQLite, which is made once and kept between runs.
void copyAgency(const std::filesystem::path& directory, const std::string& name, const sample::Size& size)
{
    std::filesystem::copy(cachedAgency(name, size, today).directory, directory,
                          std::filesystem::copy_options::recursive);
    // The copy's hundreds of megabytes are written out now, not beneath the postings and screens that are timed.
    sync();
}

/// Works this week's pay cycle of an agency made by makeAgency(), timing the three postings into `times`, which keeps
/// the best of each over the weeks worked into it.
void workTheWeek(const std::filesystem::path& directory, const sample::Size& size, WeekTimes& times,
                 const std::string& postgres = {})
{
    const Database db = Database::open(directory, agencySchema());
    const bool onSqlite = postgres.empty();

    sample::Week week(db, sample::thisWeek(today), size.load, today);
    memory.startCounting();
    week.keyHours();
    week.postTimecards();
    memory.stopCounting(memory.highest);
    times.payMegabytes = std::max(times.payMegabytes,
                                  timePosting(db, onSqlite, times.pay, times.payFloor, [&] { week.calculatePay(); }));
    memory.startCounting();
    week.printChecks();
    memory.stopCounting(memory.highest);
    times.appendMegabytes = std::max(
        times.appendMegabytes, timePosting(db, onSqlite, times.append, times.appendFloor, [&] { week.append(); }));
    memory.startCounting();
    week.updateTotals();
    memory.stopCounting(memory.highest);
    times.invoiceMegabytes = std::max(
        times.invoiceMegabytes, timePosting(db, onSqlite, times.invoice, times.invoiceFloor, [&] { week.invoice(); }));
}

/// The week of each SQLite agency is worked on this many copies. A posting is over in a second or two, and alone it
/// can lose a fifth of that to the machine; the growth over the tenth's third of a second, more.
const int weekRuns = repeats(3);

/// The best of weekRuns weeks, each on a fresh copy of the agency, the first on the one in `directory`.
WeekTimes workTheWeeks(const std::filesystem::path& directory, const std::string& name, const sample::Size& size)
{
    WeekTimes times;
    for (int run = 0; run < weekRuns; ++run) {
        if (run > 0) {
            std::filesystem::remove_all(directory);
            copyAgency(directory, name, size);
        }
        workTheWeek(directory, size, times);
    }
    return times;
}

/// The slowest of a screen's steps, opening it and moving or finding on it, while this week's timecards wait to be
/// keyed.
double workTheScreens(const std::filesystem::path& directory, benchmark::State& state)
{
    const Database db = Database::open(directory, agencySchema());
    ScreenBench bench(db, registerAllScreens, withoutStaff());
    Workstation& station = bench.station;
    Driver ui;
    const std::optional<Cacct> account = db.from(cacct).first();

    std::map<std::string, BestTime> times;
    for (int round = 0; round < repeats(3); ++round) {
        times["client_open"].run([&] { ui.run([&] { station.open(screens::clientad, {}); }); });
        for (const char* move : {"Last", "Previous", "First", "Next"})
            times[std::string("client_") + lower(move)].run([&] { ui.click(move); });
        times["client_find"].run([&] { ui.click("Find"); });
        ui.close();
        ui.close();

        times["pay_cycle_open"].run([&] { ui.run([&] { station.open(screens::vdocheck); }); });
        for (const char* move : {"Last", "Previous", "First", "Next"})
            times[std::string("pay_cycle_") + lower(move)].run([&] { ui.click(move); });
        times["pay_cycle_posted"].run([&] { ui.page("Posted Timecards"); });
        times["pay_cycle_checks"].run([&] { ui.page("Preview Checks"); });
        ui.close();

        // The second half's screens: opened, and on those that go from record to record, moved through.
        const auto work = [&](const std::string& name, const std::function<void()>& open, bool moves = false) {
            const std::size_t windows = ui.titles().size();
            times[name + "_open"].run([&] { ui.run(open); });
            for (const char* move : {"Last", "Previous", "First", "Next"}) {
                if (moves && ui.isEnabled(move))
                    times[name + "_" + lower(move)].run([&] { ui.click(move); });
            }
            // A report asks one question after another: each is closed in turn.
            for (int most = 5; most > 0 && ui.titles().size() > windows; --most)
                ui.close();
        };
        work(
            "payee", [&] { station.open(screens::payable, std::string()); }, true);
        work(
            "checking", [&] { station.open(screens::checking); }, true);
        if (account)
            work("bank_register", [&] { station.open(screens::cktrans, account->number); });
        work("ledger_accounts", [&] { station.open(screens::editgl); });
        work("ledger_journal", [&] { station.open(screens::mgjcre); });
        work("ledger_assets", [&] { station.open(screens::asset); });
        work("quarterly", [&] { station.open(screens::quarter); });
        work("report_contacts", [&] { station.open(screens::applcant); });
        work("report_check_register", [&] { station.open(screens::ckregisterwk); });
        work("w2_hub", [&] { station.open(screens::yearend); });
        work("w2_totals", [&] { station.open(screens::magw201fd); });
        work("w2_state", [&] { station.open(screens::choose_mag_media_w2); });
        work("w2_forms", [&] { station.open(screens::year2000w2); });
        work("w2_yearly", [&] { station.open(screens::yearmenu); });
        work("w2_file", [&] { station.open(screens::w2fed); });
    }
    double slowest = 0;
    for (const auto& [name, time] : times) {
        state.counters[name + "_ms"] = time.milliseconds();
        slowest = std::max(slowest, time.milliseconds());
    }
    return slowest;
}

void week(benchmark::State& state)
{
    for (auto _ : state) {
        const TempFolder folder;
        copyAgency(folder / "large", "large", large);
        memory.startCounting();
        state.counters["slowest_screen_ms"] = workTheScreens(folder / "large", state);
        state.counters["screens_mb"] = memory.stopCounting(memory.highest);
        const WeekTimes big = workTheWeeks(folder / "large", "large", large);
        const double peak = memory.highest; // of the large agency
        copyAgency(folder / "tenth", "tenth", tenth);
        const WeekTimes small = workTheWeeks(folder / "tenth", "tenth", tenth);
        state.counters["pay_run_ms"] = big.pay.milliseconds();
        state.counters["append_ms"] = big.append.milliseconds();
        state.counters["invoice_run_ms"] = big.invoice.milliseconds();
        state.counters["pay_run_vs_floor"] = big.pay / big.payFloor;
        state.counters["append_vs_floor"] = big.append / big.appendFloor;
        state.counters["invoice_run_vs_floor"] = big.invoice / big.invoiceFloor;
        state.counters["week_growth_10x"] = big.postings() / small.postings();
        if (!testPostgres().empty()) {
            const ServerDatabase server;
            makeAgency(folder / "server", tenth, server.connection());
            WeekTimes onServer;
            workTheWeek(folder / "server", tenth, onServer, server.connection());
            state.counters["week_postgres_vs_sqlite"] = onServer.postings() / small.postings();
        }
        state.counters["pay_run_mb"] = big.payMegabytes;
        state.counters["append_mb"] = big.appendMegabytes;
        state.counters["invoice_run_mb"] = big.invoiceMegabytes;
        state.counters["peak_rss_mb"] = peak;
    }
}
BENCHMARK(week)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs
