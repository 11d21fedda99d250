// A grid and a picker over half a million rows, from the command to the painted window. The counters are milliseconds.

#include "best_time.h"
#include "platform/forms/kit.h"
#include "run_size.h"
#include "support/driver.h"
#include "support/test_database.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace talvs {
namespace {

const int rowCount = sized(500'000, 2'000);

struct Entry : Record {
    RECORD(Entry);
    COLUMN(number, Text<10>);
    COLUMN(name, Text<30>);
    COLUMN(posted, Date);
    COLUMN(amount, Money);
};

// Only number has an index, so the sort by name that is timed below has none to lean on.
const Table<Entry> entries{"entries", {Index{&Entry::number}}};
const Schema schema{1, {&entries}};

void fill(const Database& db)
{
    std::vector<Entry> rows(rowCount);
    // The index is 64 bits wide because row * 104'729 passes 52 billion at the last row.
    for (std::int64_t row = 0; row < rowCount; ++row) {
        // Both multipliers are primes that do not divide rowCount, so each remainder comes up
        // once: numbers and names are all distinct but out of order. Row 1 of 500,000 gets
        // 0000007919, Client 104729, 2 January 2020 and 0.01.
        rows[row] = {.number = zeroFilled(row * 7'919 % rowCount, 10),
                     .name = "Client " + std::to_string(row * 104'729 % rowCount),
                     .posted = Date(2020, 1, 1) + static_cast<int>(row % 2'000),
                     .amount = Decimal::fromScaled(row, 2)};
    }
    db.insertAll(entries, rows);
}

GridColumns columns()
{
    return {column("Number", &Entry::number), column("Name", &Entry::name), column("Posted", &Entry::posted),
            column("Amount", &Entry::amount)};
}

class EntriesForm : public Form {
public:
    explicit EntriesForm(const Database& db) : Form(db, "Entries")
    {
        setContents(Grid{rows_, columns()});
        setOpeningSize(1'200, 700);
    }

private:
    // Members are initialized before the constructor's body runs, so the cursor is ready when the
    // grid takes it.
    Cursor<Entry> rows_{*this, entries, {&Entry::number}};
};

void longGrid(benchmark::State& state)
{
    // Qt reads these while the application object is made, so they must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_NO_GLIB", "1");
    // QApplication keeps a reference to the count, so it must outlive the application.
    int argumentCount = 0;
    const QApplication application(argumentCount, nullptr);
    const TestDatabase db{schema};
    fill(db);

    Driver ui;
    std::map<std::string, BestTime> times;
    for ([[maybe_unused]] const auto round : state) {
        times["open"].run([&] { ui.open<EntriesForm>(db); });
        times["next_row"].run([&] { ui.keys("{Down}"); });
        times["last_row"].run([&] { ui.keys("{End}"); });
        times["sort_unindexed"].run([&] { ui.grid().clickHeader("Name"); });
        // SkipWithError marks the run as failed but does not leave the body, so the form is still
        // closed below.
        if (ui.grid().count() != rowCount)
            state.SkipWithError("The grid does not hold all the rows.");
        ui.close();

        times["picker_open"].run([&] {
            ui.run([&] { Picker{"Pick", db, entries, columns()}.orderBy({&Entry::number}).pick(); });
        });
        times["picker_find"].run([&] { ui.keys("C"); });
        ui.close();
    }
    for (const auto& [name, time] : times)
        state.counters[name] = time.milliseconds();
}
BENCHMARK(longGrid)->Iterations(repeats(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvs
