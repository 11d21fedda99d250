// The Contact Report and the Calendar Confirmations over a large agency, against a bare SQLite loop that reads the
// same columns through the same joins in the same order. The counters are milliseconds and their ratios; each
// _vs_bare should stay within 3.

#include "bare_read.h"
#include "best_time.h"
#include "data/assignments.h"
#include "data/checks.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "data/schema.h"
#include "data/timecards.h"
#include "platform/core/text.h"
#include "platform/store/data_files.h"
#include "reports/client_reports.h"
#include "reports/pay_registers.h"
#include "reports/skill_analysis.h"
#include "reports/staffing.h"
#include "run_size.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace talvs::reports {
namespace {

const int clients = sized(2'000, 20);
constexpr int ordersPerClient = 5;
const int people = sized(20'000, 200);
const int assignments = sized(50'000, 500);
const int shifts = sized(500'000, 5'000);
const int contacts = sized(200'000, 2'000);
const int runs = repeats(3);
const Date firstDay{2026, 1, 1};
// Constants in one source file are initialised from top to bottom, so firstDay has to stay above
// this line. The shift, contact and week-ending dates written below are counted from firstDay and
// stay inside this range.
const DateRange wholeYear{firstDay, {2026, 12, 31}};

// The base keeps the result at nine digits, so text order equals number order: index 42 gives
// 100000042. Employees, assignments, contacts, history lines and checks all take their number from
// here, which is what lets the joins match.
std::string employeeNumber(int index)
{
    return zeroFilled(100'000'000 + index, 9);
}

// Index 7 gives 10001-0003: 7 / 5 is client 1, and 7 % 5 + 1 is that client's third order. The
// part before the dash equals the customer number that addAgency gives the same order.
std::string jobNumber(int index)
{
    return std::to_string(10'000 + index / ordersPerClient) + "-" + zeroFilled(index % ordersPerClient + 1, 4);
}

// Rows refer to each other only through numbers worked out from the loop index or copied from
// `placed`. A changed formula has to change wherever the same number is built, or the joins in the
// bare queries lose rows.
void addAgency(const Database& db)
{
    std::vector<Arcustmr> masters(clients);
    // 7,919 is prime and shares no factor with the client count, so the product modulo the count
    // gives each client a different name, out of number order: with 2,000 clients, client 1
    // becomes CLIENT 1919. Sorting by name therefore cannot lean on the order of insertion. The
    // employees' names below work the same way.
    for (int i = 0; i < clients; ++i)
        masters[i] = {.number = std::to_string(10'000 + i), .name = "CLIENT " + std::to_string(i * 7'919 % clients)};
    db.insertAll(arcustmr, masters);

    std::vector<Joborder> orders(clients * ordersPerClient);
    for (int i = 0; i < std::ssize(orders); ++i) {
        orders[i] = {.jobno = jobNumber(i), .custno = std::to_string(10'000 + i / ordersPerClient)};
        orders[i].reportat = "DOCK " + std::to_string(i % 9);
    }
    db.insertAll(joborder, orders);

    std::vector<Premploy> employees(people);
    std::vector<Premplo2> seconds(people);
    for (int i = 0; i < people; ++i) {
        employees[i] = {.emp_number = employeeNumber(i), .emp_name = "PERSON " + std::to_string(i * 7'919 % people)};
        // calendarSql keeps only people with an empty pcycle, so one person in 25 drops out. With
        // 500,000 shifts that leaves 480,000 rows.
        employees[i].pcycle = i % 25 == 0 ? "S" : "";
        seconds[i] = {.emp_number = employeeNumber(i), .empdate = firstDay, .intvrate = i % 5};
    }
    db.insertAll(premploy, employees);
    db.insertAll(premplo2, seconds);

    std::vector<Prassign> placed(assignments);
    for (int i = 0; i < assignments; ++i) {
        // Orders are dealt out in turn, and job and client both derive from this index, so they
        // agree. With 10,000 orders, assignment 12,345 gets order 2,345, which is job 10469-0001
        // of client 10469.
        const int order = i % std::ssize(orders);
        placed[i] = {.record_id = i + 2,
                     .emp_number = employeeNumber(i % people),
                     .jobno = jobNumber(order),
                     .number = std::to_string(10'000 + order / ordersPerClient),
                     .emp_status = "CON",
                     .startdate = firstDay,
                     .qtype = i % 2 == 0 ? "1" : "2",
                     .tookit = "STAFFER " + std::to_string(i % 12)};
    }
    db.insertAll(prassign, placed);

    const int batch = sized(50'000, 500);
    for (int from = 0; from < shifts; from += batch) {
        std::vector<AssgAppt> rows;
        // The inner loop does not stop at the total, so the batch size must divide it: 500,000
        // shifts make ten batches and 200,000 contacts make four. With a remainder, the last batch
        // would write extra rows.
        for (int i = from; i < from + batch; ++i) {
            // Job, client and employee are copied from the assignment that prassg_id points to.
            // calendarSql requires the shift's employee to equal the assignment's, so values
            // chosen independently would be filtered out.
            const Prassign& assignment = placed[i % assignments];
            // Days run from 0 to 299 after firstDay and hours from 6 to 15, so the latest shift of
            // 480 minutes ends at 23:00 on the day it began.
            const DateTime start(firstDay + i % 300, 6 + i % 10, 0);
            rows.push_back({.record_id = i + 2,
                            .schedule = start.date(),
                            .start_time = start,
                            .end_time = start.plusMinutes(480),
                            .jrec_id = assignment.jobno,
                            .arrec_id = assignment.number,
                            .mrec_id = assignment.emp_number,
                            .prassg_id = std::to_string(assignment.record_id),
                            .pay = 12,
                            .bill = 18});
        }
        db.insertAll(assg_appt, rows);
    }
    for (int from = 0; from < contacts; from += batch) {
        std::vector<Prcontac> rows;
        for (int i = from; i < from + batch; ++i) {
            rows.push_back({.emp_number = employeeNumber(i % people),
                            .con_date = firstDay + i % 300,
                            .con_time = zeroFilled(i % 24, 2) + ":00:00",
                            .intials = "TES",
                            .notes = i % 3 == 0 ? "Available for clerical work." : "Called about a job."});
        }
        db.insertAll(prcontac, rows);
    }
}

// No date clause is needed, because the contacts all fall within the wholeYear range that the
// report is given. The inner joins lose nothing either, as addAgency writes both employee records
// for each person.
constexpr const char* contactSql =
    "SELECT c.emp_number, c.con_date, c.con_time, c.intials, c.notes, c.callback, c.prdocname, c.docdesc, e.emp_name, "
    "e.position_a, e.emp_phone, e.emp_status, s.intvrate, s.empdate FROM prcontac c "
    "JOIN premploy e ON e.emp_number = c.emp_number JOIN premplo2 s ON s.emp_number = c.emp_number "
    "ORDER BY e.emp_name, c.con_date, c.con_time";

// prassg_id holds the assignment's record_id as text, hence the cast. Casting that side leaves
// p.record_id bare, so an index on it can still serve the join.
constexpr const char* calendarSql =
    "SELECT a.record_id, p.emp_number, p.jobno, p.number, j.reportat, j.reportto, a.pay, a.bill, p.emp_status, "
    "a.schedule, j.ponumber, a.end_time, p.qtype, p.tookit, a.skrec_id, c.name, c.location, e.emp_name, e.pcycle, "
    "a.start_time, a.unpaid_amt FROM assg_appt a JOIN prassign p ON p.record_id = CAST(a.prassg_id AS INTEGER) "
    "LEFT JOIN arcustmr c ON c.number = a.arrec_id JOIN premploy e ON e.emp_number = a.mrec_id "
    "LEFT JOIN joborder j ON j.jobno = a.jrec_id WHERE p.emp_number = a.mrec_id AND e.pcycle = '' "
    "ORDER BY p.qtype, c.name, p.jobno, e.emp_name, a.start_time";

void staffingReports(benchmark::State& state)
{
    // Locals are destroyed in reverse order, so the folder, declared first, outlives the database
    // whose files lie in it.
    const TempFolder folder;
    const Database db = Database::create(folder / "agency", agencySchema());
    addAgency(db);
    const std::filesystem::path file = db.directory() / store::sqliteFile;
    // These cover both qtype values that addAgency writes, which is why calendarSql has no
    // condition on qtype.
    const CodeSet types{"", "1", "2"};

    for (auto _ : state) {
        BestTime contact;
        BestTime contactBare;
        BestTime calendar;
        BestTime calendarBare;
        // Each round times a report and its bare read one after the other, so a slow spell on the
        // machine tends to touch both sides of the ratio. The benchmark itself is registered for
        // one iteration; the repetition happens here.
        for (int run = 0; run < runs; ++run) {
            contact.run([&] { benchmark::DoNotOptimize(contactReport(db, wholeYear)); });
            contactBare.run([&] { bareRead(file, contactSql); });
            calendar.run([&] {
                benchmark::DoNotOptimize(calendarConfirmations(db, {types, wholeYear}, Side::Client));
            });
            calendarBare.run([&] { bareRead(file, calendarSql); });
        }
        state.counters["contact_report_ms"] = contact.milliseconds();
        state.counters["contact_report_vs_bare"] = contact / contactBare;
        state.counters["calendar_confirmations_ms"] = calendar.milliseconds();
        state.counters["calendar_confirmations_vs_bare"] = calendar / calendarBare;
    }
}
BENCHMARK(staffingReports)->Iterations(1)->Unit(benchmark::kSecond);

const int historyLines = sized(1'500'000, 15'000);
constexpr int skills = 40;

/// A year of timecard history over the agency's clients and people.
void addHistory(const Database& db)
{
    std::vector<Prskill> codes(skills);
    for (int i = 0; i < skills; ++i)
        codes[i] = {.skill_code = "S" + zeroFilled(i, 3), .skill_text = "SKILL " + std::to_string(i)};
    db.insertAll(prskill, codes);
    const char* payCodes[] = {"R", "OT", "DT", "OPY", "V"};
    const int batch = sized(100'000, 1'000);
    // As in addAgency, the batch must divide the total: 1,500,000 lines make fifteen batches of
    // 100,000.
    for (int from = 0; from < historyLines; from += batch) {
        std::vector<Postempt> rows;
        rows.reserve(batch);
        for (int i = from; i < from + batch; ++i) {
            Postempt line;
            line.employee = employeeNumber(i % people);
            line.emplname = "PERSON " + std::to_string(i % people);
            line.number = std::to_string(10'000 + i % clients);
            line.joborder = jobNumber(i % (clients * ordersPerClient));
            line.ponumber = "PO " + std::to_string(i % 700);
            line.skillcode = codes[i % skills].skill_code;
            // Five pay codes divide evenly into 40 skills, so all lines of one skill carry the
            // same pay code: skill S007 has DT throughout.
            line.transcode = payCodes[i % 5];
            line.payrate = 12;
            line.billrate = 18;
            line.units = 8;
            line.wkenddate = firstDay + i % 52 * 7;
            line.batchdate = line.wkenddate - 2;
            rows.push_back(std::move(line));
        }
        db.insertAll(postback, rows);
    }
}

constexpr const char* utilizationSql =
    "SELECT c.location, p.employee, p.joborder, p.number, e.emp_name, e.emp_addr, e.emp_city, e.emp_state, "
    "e.emp_zip, e.emp_phone, e.emp_socsec, c.name, p.wkenddate, p.ponumber, p.payrate, p.billrate, p.units, "
    "p.transcode, s.skill_text FROM postback p JOIN premploy e ON e.emp_number = p.employee "
    "JOIN arcustmr c ON c.number = p.number JOIN prskill s ON s.skill_code = p.skillcode "
    "ORDER BY c.name, p.ponumber, e.emp_name, p.wkenddate";

/// The Utilization Report's window reads the whole history once, when it opens.
void utilizationHistory(benchmark::State& state)
{
    const TempFolder folder;
    const Database db = Database::create(folder / "agency", agencySchema());
    addAgency(db);
    // Must follow addAgency here: utilizationSql joins employees and clients with inner joins, so
    // history without them would yield no rows.
    addHistory(db);
    const std::filesystem::path file = db.directory() / store::sqliteFile;

    for (auto _ : state) {
        BestTime opening;
        BestTime bare;
        for (int run = 0; run < runs; ++run) {
            opening.run([&] { benchmark::DoNotOptimize(utilizationLines(db)); });
            bare.run([&] { bareRead(file, utilizationSql); });
        }
        state.counters["utilization_open_ms"] = opening.milliseconds();
        state.counters["utilization_open_vs_bare"] = opening / bare;
    }
}
BENCHMARK(utilizationHistory)->Iterations(1)->Unit(benchmark::kSecond);

/// The skill code analysis of the year, its quarter and its last week over the whole history, against a bare loop
/// that reads the same columns of every line.
void skillCodeAnalysis(benchmark::State& state)
{
    const TempFolder folder;
    const Database db = Database::create(folder / "agency", agencySchema());
    // addAgency is not needed for the bare loop, which reads postback alone; addHistory writes its
    // own skill codes and computes the other numbers from the index.
    addHistory(db);
    const std::filesystem::path file = db.directory() / store::sqliteFile;
    // With both ends counted, last - 6 to last is seven days, December 25 to 31. The three periods
    // nest, so a line in the week also belongs to the quarter and the year.
    const SkillPeriods periods{
        .current = {wholeYear.last - 6, wholeYear.last}, .quarter = {{2026, 10, 1}, wholeYear.last}, .year = wholeYear};
    for (auto _ : state) {
        BestTime analysis, bare;
        for (int run = 0; run < runs; ++run) {
            analysis.run([&] { benchmark::DoNotOptimize(skillTotals(db, SkillAnalysis::SkillCodes, periods)); });
            bare.run([&] { bareRead(file, "SELECT skillcode, transcode, units, payrate, batchdate FROM postback"); });
        }
        state.counters["skill_analysis_ms"] = analysis.milliseconds();
        state.counters["skill_analysis_vs_loop"] = analysis / bare;
    }
}
BENCHMARK(skillCodeAnalysis)->Iterations(1)->Unit(benchmark::kSecond);

const int paid = sized(10'000, 50);
// addChecks writes ten equal batches, so this must be divisible by ten; that holds while `paid` is
// a multiple of five.
const int checks = paid * 52;

/// A year of weekly checks of 10,000 people, most of them still on file.
void addChecks(const Database& db)
{
    // The highest-numbered people get checks but no employee record: 500 of 10,000, with 26,000
    // checks between them. The register's query needs its LEFT JOIN to keep those rows.
    std::vector<Premploy> employees(paid - paid / 20);
    for (int n = 0; Premploy & employee : employees) {
        employee.emp_number = employeeNumber(n++);
        employee.emp_name = "PERSON " + std::to_string(n);
        employee.emp_pay = n % 3 == 0;
    }
    db.insertAll(premploy, employees);
    const int batch = checks / 10;
    for (int from = 0; from < checks; from += batch) {
        std::vector<Check> rows(batch);
        // `i` numbers the check across batches and is advanced at the end of the body, after the
        // fields that derive from it are set.
        for (int i = from; Check & check : rows) {
            check.check_id = i + 1;
            check.snp_number = employeeNumber(i % paid);
            check.snp_ename = "PERSON " + std::to_string(i % paid);
            // Checks run through all the people before moving on a week. With 10,000 people, check
            // 25,000 belongs to person 5,000 in week 2, ending January 15 and paid January 20.
            check.snp_wkend = firstDay + i / paid * 7;
            check.snp_ckdate = check.snp_wkend + 5;
            // The numbers stay at six digits, up to 619,999 for 520,000 checks, so ordering this
            // text column also orders the checks by number.
            check.snp_check = std::to_string(100'000 + i);
            check.snp_gross = Decimal(40'000 + i % 30'000) / 100;
            check.snp_fica = check.snp_gross * 0.0765_d;
            check.snp_fedwh = check.snp_gross / 10;
            check.snp_statwh = check.snp_gross / 25;
            // Net is taken from the amounts already set, so the parts add up to the gross: 400.00
            // less 30.60, 40.00 and 16.00 leaves 313.40.
            check.snp_net = check.snp_gross - check.snp_fica - check.snp_fedwh - check.snp_statwh;
            ++i;
        }
        db.insertAll(prsnpsht, rows);
    }
}

/// The Weekly Check Register of the year's checks, against a bare loop that reads the same columns through the same
/// join in the same order.
void weeklyCheckRegister(benchmark::State& state)
{
    const TempFolder folder;
    const Database db = Database::create(folder / "agency", agencySchema());
    addChecks(db);
    const std::filesystem::path file = db.directory() / store::sqliteFile;
    std::string sql = "SELECT ";
    // Taking the columns from the record type keeps the bare loop in step when the record changes.
    // "SELECT " is seven characters long, so the first column gets no comma before it.
    for (const ColumnInfo& column : recordType<checkrun::CkregisterByEmp>().columns())
        sql += (sql.size() > 7 ? ", " : "") + column.name;
    // Dates are compared by their serial numbers, with both ends included. Every week ending that
    // addChecks writes falls inside the range.
    sql += " FROM prsnpsht LEFT JOIN premploy ON premploy.emp_number = prsnpsht.snp_number WHERE snp_wkend >= " +
           std::to_string(wholeYear.first.serial()) + " AND snp_wkend <= " + std::to_string(wholeYear.last.serial()) +
           " ORDER BY snp_wkend, snp_check";
    for (auto _ : state) {
        BestTime reading, bare;
        std::int64_t rows = 0;
        for (int run = 0; run < runs; ++run) {
            reading.run([&] { benchmark::DoNotOptimize(checkRegister(db, CheckRegister::Weekly, wholeYear)); });
            bare.run([&] { rows = bareRead(file, sql.c_str()); });
        }
        // A bare read that lost rows would finish sooner and distort the ratio, so the count from
        // the last round must equal the checks written. The register's own row count is not tested
        // here.
        if (rows != checks)
            throw Error("The bare loop read " + std::to_string(rows) + " checks.");
        state.counters["check_register_ms"] = reading.milliseconds();
        state.counters["check_register_vs_loop"] = reading / bare;
    }
}
BENCHMARK(weeklyCheckRegister)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace talvs::reports
