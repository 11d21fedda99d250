/*
 * Builds the worksheet for a pay cycle from the assignments on file. A broad query picks the
 * candidate assignments, which are joined in memory to their employee, client and job order, then
 * tested one by one against the employee's own pay period. An assignment that passes becomes
 * either a single week line or one line per filled day of its schedule, depending on a company
 * setting. getcards runs the whole sequence under the pay cycle lock and in one transaction, so
 * clearing the old lines, saving the dates and inserting the new lines succeed or fail together.
 */
#include "timecards/generation.h"

#include "data/assignments.h"
#include "data/clients.h"
#include "data/company.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "data/pay_frequency.h"
#include "data/timecards.h"
#include "platform/core/text.h"
#include "timecards/cycle.h"

namespace talvs::timecards {
namespace {

/// A pay rate above these is a placement fee.
constexpr Decimal highestWage = 999;
// Separate from the limit for week lines, and lower: a rate of 150 makes a scheduled day line a
// placement fee but leaves a week line without that code.
constexpr Decimal highestScheduledWage = 99;

/// The assignments that had begun by the end of the week, and still run or ended within the longest pay period.
Term recentAssignments(Date weekEnding)
{
    const Term state = &Prassign::emp_status;
    const Term hasEnded = state.in({status::finished, status::tempToHire, status::notEligibleForRehire});
    // Reaches back by the monthly period for everybody, because the employee's own pay frequency
    // is not known in this query. It may therefore admit too many ended assignments, and isDue
    // drops the surplus later.
    const Date earliestEnd = weekEnding - pay_frequency::daysBack(pay_frequency::monthly);
    return col(&Prassign::startdate) <= weekEnding &&
           (state == status::confirmed || (hasEnded && col(&Prassign::enddate) >= earliestEnd));
}

/// An assignment of the run with what its lines take from other tables.
struct Listed {
    Prassign assignment;
    Premploy employee;
    std::string clientName;
    std::string ponumber;
};

/// Whether a recent assignment still runs, or ended within its own employee's pay period.
bool isDue(const Listed& row, Date weekEnding)
{
    // Looks at the end date alone for an assignment that is not confirmed. That is enough because
    // recentAssignments has already limited those to the three ended statuses.
    return row.assignment.emp_status == status::confirmed ||
           row.assignment.enddate >= weekEnding - pay_frequency::daysBack(row.employee.emp_freqny);
}

/// The run's assignments by job number, the latest first. Their place in this list numbers their timecards.
std::vector<Listed> listAssignments(const Database& db, const Generation& run)
{
    const auto recent = db.from(prassign).where(recentAssignments(run.dates.weekEnding));
    // Limited to the employees named by the recent assignments, and to the columns that the lines,
    // isDue and the staff test use. A new use of another employee column needs that column added
    // here.
    const auto employees = db.from(premploy)
                               .where(recent.holds(&Prassign::emp_number, &Premploy::emp_number))
                               .only({&Premploy::emp_number, &Premploy::emp_socsec, &Premploy::emp_name,
                                      &Premploy::emp_freqny, &Premploy::pcycle, &Premploy::mail})
                               .byKey(&Premploy::emp_number);
    const auto clients = db.from(arcustmr).only({&Arcustmr::number, &Arcustmr::name}).byKey(&Arcustmr::number);
    const auto orders = db.from(joborder)
                            .where(recent.holds(&Prassign::jobno, &Joborder::jobno))
                            .only({&Joborder::jobno, &Joborder::ponumber})
                            .byKey(&Joborder::jobno);

    std::vector<Listed> list;
    // Within a job the latest start comes first, so when makeLines meets the same work twice in a
    // row it keeps the later assignment. The row id settles ties, which keeps the numbering
    // repeatable.
    recent.orderBy({&Prassign::jobno, descending(&Prassign::startdate), rowId()}).each([&](const Prassign& assignment) {
        const auto employee = employees.find(assignment.emp_number);
        const auto client = clients.find(assignment.number);
        const auto order = orders.find(assignment.jobno);
        // An assignment without its employee, client or job order on file is dropped before
        // numbering, so it takes up no place in the list.
        if (employee == employees.end() || client == clients.end() || order == orders.end())
            return;
        if (isStaff(employee->second) == (run.payroll == Payroll::Staff))
            list.push_back({assignment, employee->second, client->second.name, order->second.ponumber});
    });
    return list;
}

/// What every line of an assignment carries.
Empltrns lineOf(const Listed& row, std::size_t place, const Generation& run)
{
    const Prassign& assignment = row.assignment;
    Empltrns line;
    // Month, day and place are joined without padding: on 5 March the twelfth assignment gets
    // "3512". All day lines of one assignment share this number.
    line.timecard = std::to_string(run.today.month()) + std::to_string(run.today.day()) + std::to_string(place);
    line.employee = assignment.emp_number;
    line.emplname = row.employee.emp_name;
    line.ss = row.employee.emp_socsec;
    line.mail = row.employee.mail;
    line.number = assignment.number;
    line.cname = row.clientName;
    line.joborder = assignment.jobno;
    line.ponumber = row.ponumber;
    line.skillcode = assignment.skillcode;
    line.emp_status = assignment.emp_status;
    line.regrate = assignment.pay;
    line.rbillrate = assignment.bill;
    line.lednum = assignment.lednum;
    line.ledname = assignment.ledname;
    line.batchdate = run.today;
    line.wkenddate = run.dates.weekEnding;
    return line;
}

/// The one line of an assignment whose hours the clerk keys.
Empltrns weekLine(Empltrns line, const Prassign& assignment, const Generation& run)
{
    // Replaces the number from lineOf. Posting looks for this text in the timecard to recognise a
    // staff line, so the two must stay in step.
    if (run.payroll == Payroll::Staff)
        line.timecard = staffTimecard;
    // The comparison is strict, so a rate of exactly 999 is still a wage. Below the limit the code
    // is left for the clerk.
    if (assignment.pay > highestWage)
        line.transcode = paycode::placement;
    line.batchnbr = batchNumber(run.today);
    line.reference = assignment.reference;
    line.tookit = assignment.tookit;
    return line;
}

/// The line of one day of the assignment's schedule, with its hours already in it.
Empltrns dosch(Empltrns line, const Prassign& assignment, int day)
{
    if (assignment.pay > highestScheduledWage)
        line.transcode = paycode::placement;
    // Days count from 0 in the arrays but from 1 on the line, so day 0 becomes batch number "1".
    // The worksheet printed after a generation sorts by this number.
    line.batchnbr = std::to_string(day + 1);
    line.reference = assignment.m[day];
    line.units = assignment.sh[day];
    return line;
}

// The dates and rates take no part, so two assignments of one employee to the same job and client
// count as the same work even if their pay differs.
bool isSameWork(const Empltrns& a, const Empltrns& b)
{
    return a.cname == b.cname && a.joborder == b.joborder && a.employee == b.employee;
}

// Takes the list in the order that listAssignments gave it, since both the numbering and the test
// for repeated work depend on that order.
std::vector<Empltrns> makeLines(const std::vector<Listed>& list, const Generation& run, bool fromSchedule,
                                Progress& progress)
{
    std::vector<Empltrns> lines;
    std::size_t place = 0;
    for (const Listed& row : list) {
        progress.step();
        // Counted before the due test, so an assignment that is skipped still uses up its number.
        // If the second of three is not due, the other two keep places 1 and 3.
        ++place;
        const Prassign& assignment = row.assignment;
        if (!isDue(row, run.dates.weekEnding))
            continue;
        const Empltrns line = lineOf(row, place, run);
        // The first day entry decides for the whole assignment: if it is blank, the assignment
        // gets a week line even when later days are filled.
        if (fromSchedule && !isBlank(assignment.m.front())) {
            for (int day = 0; day < Prassign::dayLines; ++day) {
                // Blank days give no line, so a schedule with five filled entries gives five
                // lines.
                if (!isBlank(assignment.m[day]))
                    lines.push_back(dosch(line, assignment, day));
            }
        } else if (lines.empty() || !isSameWork(lines.back(), line)) {
            // Reached only if the last line made is for other work. That last line may also be a
            // scheduled day line, in which case the same work gets no week line on top of it.
            lines.push_back(weekLine(line, assignment, run));
        }
    }
    return lines;
}

} // namespace

std::size_t getcards(const Database& db, const Generation& run, Progress& progress)
{
    // Posting takes the same lock, so worksheet lines cannot be moved out while they are being
    // replaced. It is taken before the transaction and held until after it.
    const Lock lock = db.lock(payCycleLock);
    std::vector<Empltrns> lines;
    db.transaction([&] {
        progress.phase("Erase Outdated Transactions -- Phase 1");
        // Removes the lines of both payrolls, whichever one is being generated. A failure further
        // down undoes this along with the rest.
        db.from(empltrns).remove();

        progress.phase("Set Up Files For Processing/Get Date -- Phase 2");
        savePayDates(db, run.dates);
        const bool fromSchedule = readCompany(db).cardgen;

        progress.phase("Create Transactions -- Phase 3");
        const std::vector<Listed> list = listAssignments(db, run);

        progress.phase("Process Unwanted Transactions -- Phase 4", list.size());
        lines = makeLines(list, run, fromSchedule, progress);
        db.insertAll(empltrns, lines);
    });
    return lines.size();
}

} // namespace talvs::timecards
