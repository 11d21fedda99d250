// The table engine against a bare SQLite loop, and PostgreSQL (when TALVS_TEST_POSTGRES names one) against SQLite.
// The counters are milliseconds and their ratios.

#include "best_time.h"
#include "platform/store/data_files.h"
#include "platform/store/term_tools.h"
#include "run_size.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs {
namespace {

/// 130 columns, in the proportions of a pay check.
struct Wide : Record {
    RECORD(Wide);
    // The order of these three groups matters, because the bare loop binds by position: 24 texts,
    // 100 amounts, then 6 days, 130 in all. Column names count from 1 where the arrays count from
    // 0, so amount[99] is the column "amount100".
    COLUMNS(text, 24, Text<20>);
    COLUMNS(amount, 100, Money);
    COLUMNS(day, 6, Date);
};

struct Person : Record {
    RECORD(Person);
    COLUMN(name, Text<30>);
};

const Table<Wide> wides{"wides"};
// The index is on the same expression that pageThroughHalfAMillionRows() sorts by. If the two
// differed, no index would hold the rows in the order of the pages.
const Table<Person> people{"people", {Index{upper(col(&Person::name))}}};
const Schema schema{1, {&wides, &people}};

/// A database on each engine that there is.
struct Engines {
    Engines()
    {
        // SQLite is always there; without a test server the map has no "postgres" entry. Loops
        // over `byName` then need no special case, but a ratio that names PostgreSQL does.
        byName.emplace("sqlite", Database::create(folder / "sqlite", schema));
        if (!testPostgres().empty())
            byName.emplace("postgres", Database::create(folder / "postgres", schema, server.emplace().connection()));
    }

    // Members are destroyed in reverse order: the databases first, then the server that one of
    // them may be on, then the folder that they were created in.
    TempFolder folder;
    std::optional<ServerDatabase> server;
    std::map<std::string, Database> byName;
};

using Times = std::map<std::string, BestTime>;

void report(benchmark::State& state, const Times& times)
{
    for (const auto& [name, time] : times)
        state.counters[name] = time.milliseconds();
}

/// The members of a Wide as SQLite takes them.
struct BareRow {
    std::array<std::string, 24> texts;
    // The 100 amounts in cents, then the 6 days as serial numbers.
    std::array<std::int64_t, 106> numbers;
};

/// No column is blank, which is the engine's worst case.
std::vector<Wide> wideRows(int count)
{
    std::vector<Wide> rows(count);
    // Rows are numbered from 1, and the values follow from the number, so each run writes the same
    // data. Row 1 has the text "Employee 1", the day 2 January 2026, and amounts that rise by 997
    // cents: 9.98, 19.95 and so on up to 997.01.
    for (std::int64_t n = 0; Wide & row : rows) {
        row.text.fill("Employee " + std::to_string(++n));
        row.day.fill(Date(2026, 1, 1) + static_cast<int>(n % 365));
        for (std::int64_t cents = n; Decimal & amount : row.amount)
            amount = Decimal::fromScaled(cents += 997, 2);
    }
    return rows;
}

std::vector<BareRow> bareRows(const std::vector<Wide>& wide)
{
    std::vector<BareRow> rows;
    for (const Wide& row : wide) {
        auto& numbers = rows.emplace_back(BareRow{row.text}).numbers;
        // transform() returns the position after the last amount, which is index 100; the days are
        // written from there. An amount of 9.98 becomes 998.
        const auto days =
            std::ranges::transform(row.amount, numbers.begin(), [](Decimal a) { return a.scaled(2); }).out;
        std::ranges::transform(row.day, days, &Date::serial);
    }
    return rows;
}

/// One prepared statement run for each row inside one transaction: the least that anybody could do.
class BareLoop {
public:
    explicit BareLoop(const std::filesystem::path& directory)
    {
        // The table engine makes the tables, so that the bare loop writes to the same schema; this
        // Database is gone again before the file is opened directly.
        Database::create(directory, schema);
        sqlite3_open_v2((directory / store::sqliteFile).c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        // With FULL, a commit waits for the disk. A negative cache size counts in KiB, so this one
        // is 64 MiB.
        execute("PRAGMA synchronous = FULL; PRAGMA cache_size = -65536; PRAGMA secure_delete = FAST");
    }
    ~BareLoop() { sqlite3_close(db_); }

    void insert(const std::vector<BareRow>& rows)
    {
        // The first value is the row's id and the second a constant 1; the columns follow as
        // parameters 2 to 131.
        std::string sql = "INSERT INTO wides VALUES (?, 1";
        for (std::size_t i = 0; i < wides.type().columns().size(); ++i)
            sql += ", ?";
        loop(sql + ")", rows);
    }
    void update(const std::vector<BareRow>& rows)
    {
        // SQLite numbers a plain ? one above the highest number so far, so the columns are again
        // parameters 2 to 131, as in the insert. The id, ?1, serves both as the new _version and
        // in the WHERE.
        std::string sql = "UPDATE wides SET _version = ?1";
        for (const ColumnInfo& column : wides.type().columns())
            sql += ", " + column.name + " = ?";
        loop(sql + " WHERE _id = ?1", rows);
    }
    void remove(const std::vector<BareRow>& rows) { loop("DELETE FROM wides WHERE _id = ?", rows); }

private:
    void execute(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

    // Ids start from 1 at each call, so an update or a removal meets the rows that the insert
    // before it wrote. A second insert without a removal between them would meet ids already in
    // use.
    void loop(const std::string& sql, const std::vector<BareRow>& rows)
    {
        execute("BEGIN IMMEDIATE");
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        // The delete has the id as its one parameter, while the insert and the update have 131.
        const bool takesColumns = sqlite3_bind_parameter_count(statement) > 1;
        for (std::int64_t id = 0; const BareRow& row : rows) {
            sqlite3_bind_int64(statement, 1, ++id);
            if (int number = 1; takesColumns) {
                // Parameter 1 is taken by the id, so the texts go to 2 to 25 and the numbers to 26
                // to 131. SQLITE_STATIC makes SQLite read the text where it lies, without a copy;
                // `rows` must stay unchanged while the statement runs.
                for (const std::string& text : row.texts)
                    sqlite3_bind_text(statement, ++number, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
                for (const std::int64_t whole : row.numbers)
                    sqlite3_bind_int64(statement, ++number, whole);
            }
            if (sqlite3_step(statement) != SQLITE_DONE)
                throw Error(sqlite3_errmsg(db_));
            // A statement that has been stepped takes no new values until it is reset.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        execute("COMMIT");
    }

    sqlite3* db_ = nullptr;
};

/// An insert may cost 1.5 times the bare loop on SQLite, and 4 times SQLite on PostgreSQL; the others 5 times each.
void writeTenThousandWideRows(benchmark::State& state)
{
    std::vector<Wide> rows = wideRows(sized(10'000, 200));
    const std::vector<BareRow> plain = bareRows(rows);
    const Engines engines;
    BareLoop bare(engines.folder / "bare");
    Times times;
    for (auto _ : state) {
        // The order of insert, update and remove is needed: the removal empties the table for the
        // next pass, on the bare loop as on the engines.
        times["insert.bare"].run([&] { bare.insert(plain); });
        times["update.bare"].run([&] { bare.update(plain); });
        times["remove.bare"].run([&] { bare.remove(plain); });
        for (const auto& [engine, db] : engines.byName) {
            times["insert." + engine].run([&] { db.insertAll(wides, rows); });
            times["update." + engine].run([&] { db.updateAll(wides, rows); });
            times["remove." + engine].run([&] { db.removeAll(wides, rows); });
        }
    }
    report(state, times);
    // A ratio divides the best times of the two sides: 150 ms against 100 ms gives 1.5. Indexing
    // `times` adds a missing name, so PostgreSQL is asked for only when there is a server.
    for (const std::string write : {"insert.", "update.", "remove."}) {
        state.counters[write + "sqlite/bare"] = times[write + "sqlite"] / times[write + "bare"];
        if (engines.server)
            state.counters[write + "postgres/sqlite"] = times[write + "postgres"] / times[write + "sqlite"];
    }
}

void streamAHundredThousandWideRows(benchmark::State& state)
{
    const Engines engines;
    std::vector<Wide> rows = wideRows(sized(100'000, 1'000));
    for (const auto& [engine, db] : engines.byName)
        db.insertAll(wides, rows);
    Times times;
    Decimal total;
    // It reads amount100, which is among the three columns selected below, so the same function
    // serves both the whole and the narrow read.
    const auto addUp = [&](const Wide& row) { total += row.amount[99]; };
    for (auto _ : state) {
        for (const auto& [engine, db] : engines.byName) {
            times["whole." + engine].run([&] { db.from(wides).each(addUp); });
            times["three_columns." + engine].run([&] {
                db.from(wides).only({"text1", "amount100", "day1"}).each(addUp);
            });
        }
    }
    report(state, times);
}

/// What a grid asks when it opens, and when it scrolls back from the middle.
void pageThroughHalfAMillionRows(benchmark::State& state)
{
    const Engines engines;
    std::vector<Person> rows(sized(500'000, 2'000));
    // The multiplication comes before the remainder, so row 1 is "Name 7919" and row 13, from
    // 102,947, is "Name 2944". Names thus arrive out of order, and repeat after 100,003 rows: the
    // full table has nearly five of each.
    for (std::int64_t n = 0; Person & row : rows)
        row.name = "Name " + std::to_string(++n * 7'919 % 100'003);
    for (const auto& [engine, db] : engines.byName)
        db.insertAll(people, rows);
    const Order order{upper(col(&Person::name))};
    // Names compare as text, so "Name 49999" comes before "Name 5" and "Name 50000" after it. That
    // puts the mark near the middle of the list.
    const Term beforeMiddle = precedes(order, people.type(), Person{.name = "Name 5"});
    Times times;
    for (auto _ : state) {
        for (const auto& [engine, db] : engines.byName) {
            const auto all = db.from(people).orderBy(order);
            times["count." + engine].run([&] { all.count(); });
            times["ids." + engine].run([&] { all.ids(); });
            times["first_page." + engine].run([&] { all.limit(100).all(); });
            // The reversed order makes the limit take the hundred rows nearest before the mark. In
            // forward order it would take the start of the list.
            times["previous_page." + engine].run(
                [&] { all.where(beforeMiddle).orderBy(reversed(order)).limit(100).all(); });
        }
    }
    report(state, times);
}

// The number of passes is fixed here, not left to the library. Its own time covers a whole pass;
// the counters hold the best time of each step.
BENCHMARK(writeTenThousandWideRows)->Iterations(repeats(10))->Unit(benchmark::kMillisecond);
BENCHMARK(streamAHundredThousandWideRows)->Iterations(repeats(3))->Unit(benchmark::kMillisecond);
BENCHMARK(pageThroughHalfAMillionRows)->Iterations(repeats(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvs
