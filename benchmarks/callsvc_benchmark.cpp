// Gathering the tax-credit pay data of 50,000 checks (5,000 employees paid ten weeks) and writing its file, against a
// bare SQLite loop that reads the same columns of the checks, the employees and their assignments and writes the same
// records. The counters are milliseconds and their
// ratio, with the gathering, the making of the records and the writing to disk apart.

#include "best_time.h"
#include "data/assignments.h"
#include "data/checks.h"
#include "data/employees.h"
#include "data/schema.h"
#include "outside/tax_credit.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "run_size.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <unordered_map>

namespace talvs::outside {
namespace {

// Times the making of a tax-credit file from a filled database, as a whole and in its parts, and
// the same work done by bare SQLite statements. addChecks fills a fresh database; the benchmark
// then runs the program's gathering and writing over a date range and hands bareFile the same
// range and data directory. The ratio means something only while both sides do like work, so a
// field added to one belongs in the other.
const int people = sized(5'000, 50);
const int weeks = sized(10, 3);
const Date firstPayDay{2026, 1, 9};

void addChecks(const Database& db)
{
    std::vector<Premploy> employees;
    std::vector<Prassign> assignments;
    for (int i = 0; i < people; ++i) {
        employees.push_back({.emp_number = zeroFilled(i, 9),
                             .emp_name = "EMPLOYEE, NUMBER " + std::to_string(i * 7919 % people),
                             .emp_addr = "1 MAIN STREET",
                             .emp_city = "SPRINGFIELD",
                             .emp_state = "IL",
                             .emp_zip = "62704",
                             .emp_phone = "(217)555-0100",
                             .emp_birth = Date(1990, 1, 1)});
        assignments.push_back({.emp_number = zeroFilled(i, 9), .startdate = firstPayDay - 7 - i % 30});
    }
    db.insertAll(premploy, employees);
    db.insertAll(prassign, assignments);
    for (int week = 0; week < weeks; ++week) {
        std::vector<Check> checks;
        for (int i = 0; i < people; ++i)
            checks.push_back({.snp_number = zeroFilled(i, 9),
                              .snp_ckdate = firstPayDay + 7 * week,
                              .snp_regpay = 500 + i % 7,
                              .snp_reghrs = 40,
                              .snp_otpay = 30,
                              .snp_othrs = 2,
                              .snp_dede = i % 3});
        db.insertAll(prsnpsht, checks);
    }
}

/// What the file must at least do, by bare statements: read the columns of every check that a line adds up and sum
/// them by employee, read the employees' columns that a record prints and each one's first assignment, and write one
/// fixed-width record a line to disk. The file does all of that, so the floor does it too, without the checks of
/// widths and signs: a floor that only read the checks would leave out most of the work.
void bareFile(const std::filesystem::path& directory, const std::filesystem::path& file, DateRange range)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((directory / store::sqliteFile).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    const auto each = [db](const char* sql, const auto& visit) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            visit(statement);
        sqlite3_finalize(statement);
    };
    const auto text = [](sqlite3_stmt* row, int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return std::string(bytes ? bytes : "");
    };
    struct Person {
        std::string number, name, street, city, state, zip, phone;
        std::int64_t birth = 0, hired = 0, lastCheck = 0;
    };
    // Hides the count of the same name above. The rows come in name order, so a person's index is
    // also the rank by which the lines are sorted later.
    std::vector<Person> people;
    each("SELECT emp_number, emp_name, emp_birth, emp_addr, emp_city, emp_state, emp_zip, emp_phone FROM premploy "
         "ORDER BY emp_name, emp_number",
         [&](sqlite3_stmt* row) {
             people.push_back({text(row, 0), text(row, 1), text(row, 3), text(row, 4), text(row, 5), text(row, 6),
                               text(row, 7), sqlite3_column_int64(row, 2)});
         });
    // The keys are views into the strings of people, so the map is filled once that vector is
    // complete: growing it afterwards would move the strings and leave the views dangling. Of two
    // rows with the same number, the first keeps its place.
    std::unordered_map<std::string_view, std::size_t> places;
    for (std::size_t place = 0; place < people.size(); ++place)
        places.try_emplace(people[place].number, place);
    // The view points into SQLite's own memory and holds only until the next step, which is long
    // enough for a lookup and spares a string for each row.
    const auto number = [](sqlite3_stmt* row) {
        return std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                                static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    };
    // An employee with no start date other than zero gets no row here and keeps hired at 0.
    each("SELECT emp_number, min(startdate) FROM prassign WHERE startdate <> 0 GROUP BY emp_number",
         [&](sqlite3_stmt* row) {
             if (const auto place = places.find(number(row)); place != places.end())
                 people[place->second].hired = sqlite3_column_int64(row, 1);
         });
    // A line for each employee and check date, keyed by the employee's place in name order and the date.
    struct Line {
        std::uint64_t key;
        std::int64_t hours = 0, wages = 0, eic = 0;
    };
    std::vector<Line> lines;
    std::unordered_map<std::uint64_t, std::size_t> linePlaces;
    each("SELECT snp_number, snp_ckdate, snp_reghrs + snp_othrs + snp_dthrs, snp_regpay + snp_otpay + snp_dtpay, "
         "snp_dede FROM prsnpsht",
         [&](sqlite3_stmt* row) {
             const auto place = places.find(number(row));
             if (place == places.end())
                 return;
             const std::int64_t day = sqlite3_column_int64(row, 1);
             std::int64_t& latest = people[place->second].lastCheck;
             // Taken before the range is tested, so that the last check date also counts checks
             // outside the range.
             latest = std::max(latest, day);
             if (day < range.first.serial() || day > range.last.serial())
                 return;
             // The place fills the upper 32 bits and the date's serial the lower, so sorting by
             // the key alone gives name order and then date. The cast to 32 unsigned bits keeps a
             // negative serial from overwriting the place.
             const std::uint64_t key =
                 (static_cast<std::uint64_t>(place->second) << 32) | static_cast<std::uint32_t>(day);
             // lines.size() is the index that a new line is about to get, so the push has to
             // follow before anything else is added. The map holds indices because the vector
             // moves its lines as it grows; the reference below is taken after the push for the
             // same reason.
             const auto [found, added] = linePlaces.try_emplace(key, lines.size());
             if (added)
                 lines.push_back({key});
             Line& line = lines[found->second];
             line.hours += sqlite3_column_int64(row, 2);
             line.wages += sqlite3_column_int64(row, 3);
             line.eic += sqlite3_column_int64(row, 4);
         });
    sqlite3_close(db);
    // Sorting moves the lines, so the indices in linePlaces no longer hold from here on.
    std::ranges::sort(lines, {}, &Line::key);

    std::string content;
    content.reserve(lines.size() * 164);
    const auto put = [&content](std::string_view text, std::size_t width) {
        text = text.substr(0, width);
        content.append(text).append(width - text.size(), ' ');
    };
    // Century and year are separate pairs of digits, and a slash follows only the first two parts:
    // 1, 9, 20 and 26 give 01/09/2026.
    const auto date = [&content](std::int64_t serial) {
        const Date day = Date::fromSerial(static_cast<std::int32_t>(serial));
        const int parts[] = {day.month(), day.day(), day.year() / 100, day.year() % 100};
        for (int i = 0; i < 4; ++i) {
            content += static_cast<char>('0' + parts[i] / 10);
            content += static_cast<char>('0' + parts[i] % 10);
            if (i < 2)
                content += '/';
        }
    };
    // Aligns to the right: 42 in a width of 4 gets two spaces before it. The number must fit its
    // width, since the count of spaces is unsigned and would wrap round below zero.
    const auto whole = [&content](std::int64_t value, std::size_t width) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        content.append(width - static_cast<std::size_t>(end - digits), ' ').append(digits, end);
    };
    // Takes hundredths, from 0 to 9,999,999, as five places are kept for the whole part: 53,107
    // gives two spaces and 531.07.
    const auto cents = [&content](std::int64_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value / 100).ptr;
        content.append(5 - static_cast<std::size_t>(end - digits), ' ').append(digits, end) += '.';
        content += static_cast<char>('0' + value % 100 / 10);
        content += static_cast<char>('0' + value % 10);
    };
    for (const Line& line : lines) {
        const Person& person = people[line.key >> 32];
        const std::string_view name = person.name;
        // Without a comma the whole name goes to the first field and the second stays blank. The
        // minimum taken for the second field keeps its start within the name, as substr throws
        // beyond the end. In "EMPLOYEE, NUMBER 7" the comma is at 8 and the second field starts at
        // 10.
        const std::size_t comma = std::min(name.find(','), name.size());
        put("N2", 5);
        put(name.substr(0, comma), 15);
        put(name.substr(std::min(comma + 2, name.size())), 15);
        put(person.number, 9);
        date(person.hired);
        date(person.lastCheck);
        date(person.birth);
        put(person.street, 25);
        put(person.city, 15);
        put(person.state, 2);
        put(person.zip, 5);
        put(person.phone, 12);
        whole(line.hours / 100, 4);
        cents(line.wages);
        cents(0);
        cents(line.eic);
    }
    writeFile(file, content);
}

void taxCreditFileOfFiftyThousandChecks(benchmark::State& state)
{
    for (auto _ : state) {
        TempFolder folder;
        const Database db = Database::create(folder / "data", agencySchema());
        addChecks(db);
        // The last checks fall 7 * (weeks - 1) days after the first, so this range, a week longer,
        // holds them all: 5,000 people over ten weeks make 50,000 lines.
        const DateRange range{firstPayDay, firstPayDay + 7 * weeks};
        BestTime file;
        std::size_t bytes = 0;
        for (int run = 0; run < repeats(3); ++run)
            file.run([&] {
                const std::string content = taxCreditFile(taxCreditLines(db, range), "N2");
                writeFile(folder / "paydata.txt", content);
                bytes = content.size();
            });
        BestTime gather, write;
        std::vector<TaxCredit> lines;
        // The parts are timed once each, after the whole has run, so they need not add up to file,
        // which keeps the best of its repeats. Here write covers the making of the text in memory,
        // and disk the writing of it.
        gather.run([&] { lines = taxCreditLines(db, range); });
        std::string content;
        write.run([&] { content = taxCreditFile(lines, "N2"); });
        BestTime disk;
        disk.run([&] { writeFile(folder / "again.txt", content); });
        state.counters["disk_ms"] = disk.milliseconds();
        state.counters["gather_ms"] = gather.milliseconds();
        state.counters["write_ms"] = write.milliseconds();
        BestTime floor;
        for (int run = 0; run < repeats(3); ++run)
            floor.run([&] { bareFile(db.directory(), folder / "bare.txt", range); });
        state.counters["records"] = static_cast<double>(bytes / 164);
        state.counters["tax_credit_file_ms"] = file.milliseconds();
        state.counters["floor_ms"] = floor.milliseconds();
        state.counters["tax_credit_file_vs_floor"] = file / floor;
    }
}
// One iteration, as the repeats are inside it. Its own time includes filling the database, so the
// figures to read are the counters.
BENCHMARK(taxCreditFileOfFiftyThousandChecks)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::outside
