/*
 * Gathers the rows behind an assignment's printed card and hands them to a report layout. The
 * three card lists share cardsWithContact(), which fetches the related orders, clients and
 * employees in bulk, joins them into ScheduleCard rows and attaches the day lines by the
 * assignment's record_id. They differ in how the assignments are picked and in whether a
 * department's contact replaces the client's. assignmentCard() takes a different way: it prints
 * one assignment and looks up each related row singly.
 */
#include "assignments/schedule_cards.h"

#include "assignments/lookups.h"
#include "data/code_tables.h"
#include "data/company.h"
#include "data/employees.h"
#include "data/skill_screens.h"
#include "platform/core/text.h"

namespace talvs::assignments {
namespace {

/// One filled day line of an assignment.
struct DayLine : Record {
    RECORD(DayLine);
    // The record_id of the assignment, by which the report finds the lines of each card.
    COLUMN(assignment, Integer<10>);
    COLUMN(day, Text<10>);
    COLUMN(shift, Text<10>);
    COLUMN(start, Text<8>);
    COLUMN(finish, Text<8>);
    COLUMN(rate, Number<7, 2>);
    COLUMN(units, Number<6, 2>);
    COLUMN(expenses, Number<7, 2>);
};

// The assignment keeps its day lines in parallel arrays, where one index is one line. This turns
// them into rows.
void addDayLines(std::vector<DayLine>& lines, const Prassign& row)
{
    for (int line = 0; line < Prassign::dayLines; ++line) {
        // The day decides whether a line counts as filled. A blank one is passed over without
        // ending the loop, so gaps between filled lines do no harm.
        if (isBlank(row.m[line]))
            continue;
        lines.push_back({.assignment = row.record_id,
                         .day = row.m[line],
                         .shift = row.s[line],
                         .start = row.st[line],
                         .finish = row.f[line],
                         .rate = row.r[line],
                         .units = row.sh[line],
                         .expenses = row.e[line]});
    }
}

/// A line on which the employee writes one day's time.
struct WeekLine : Record {
    RECORD(WeekLine);
    // Nine characters just hold "Wednesday".
    COLUMN(weekday, Text<9>);
};

// The order here is the order of the lines on the card. The rows carry no key, because every card
// gets the same week.
std::vector<WeekLine> blankWeek()
{
    std::vector<WeekLine> week;
    for (const char* day : {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        week.push_back({.weekday = day});
    return week;
}

/// The rows of a table that the assignments point at.
template <class R>
auto rowsNamedBy(const Database& db, const Table<R>& table, std::string R::*key,
                 const std::vector<Prassign>& assignments, std::string Prassign::*pointer)
{
    // A set, so an order or client shared by several assignments is asked for once. A single query
    // then fetches all the rows, and byKey() lets the caller find them by contains() and at().
    std::set<std::string> keys;
    for (const Prassign& assignment : assignments)
        keys.insert(assignment.*pointer);
    return db.from(table).where(col(key).in(keys)).byKey(key);
}

// Built from the inside out: the order's columns first, then the client's, then the employee's,
// each replacing columns of the same name.
ScheduleCard cardOf(const Prassign& assignment, const Joborder& order, const Arcustmr& client, const Premploy& employee)
{
    // The assignment comes last, so that its own dates, skill and status hold over their namesakes.
    ScheduleCard card = copyByName(employee, copyByName(client, copyByName<ScheduleCard>(order)));
    // Assigns the Prassign part alone; the columns that ScheduleCard adds keep what was copied
    // above.
    static_cast<Prassign&>(card) = assignment;
    // The order's start date and skill get columns of their own, since startdate and skillcode now
    // hold the assignment's.
    card.thestart = order.startdate;
    card.theskill = order.skillcode;
    return card;
}

Report cardsWithContact(const Database& db, const std::vector<Prassign>& assignments,
                        const std::optional<Arcldept>& department)
{
    const auto orders = rowsNamedBy(db, joborder, &Joborder::jobno, assignments, &Prassign::jobno);
    const auto clients = rowsNamedBy(db, arcustmr, &Arcustmr::number, assignments, &Prassign::number);
    const auto employees = rowsNamedBy(db, premploy, &Premploy::emp_number, assignments, &Prassign::emp_number);

    std::vector<ScheduleCard> cards;
    std::vector<DayLine> days;
    for (const Prassign& row : assignments) {
        // Guards the at() calls below. An assignment that is passed over here adds no day lines
        // either.
        if (!orders.contains(row.jobno) || !clients.contains(row.number) || !employees.contains(row.emp_number))
            continue;
        // The reference is used only within this round, because the next emplace_back() may move
        // the cards.
        ScheduleCard& card =
            cards.emplace_back(cardOf(row, orders.at(row.jobno), clients.at(row.number), employees.at(row.emp_number)));
        // The department's contact takes the first place and the second is blanked, so that none
        // of the client's own contacts is left on the card.
        if (department) {
            card.cname1 = department->contact;
            card.cphone1 = department->phone;
            card.cname2 = card.cphone2 = "";
        }
        addDayLines(days, row);
    }
    // Cards that tie on all three names keep the order in which the assignments came. Sorting does
    // not disturb the day lines, which are matched by key.
    std::ranges::stable_sort(cards, [](const ScheduleCard& a, const ScheduleCard& b) {
        return std::tie(a.name, a.jobno, a.emp_name) < std::tie(b.name, b.jobno, b.emp_name);
    });
    return Report{"assgtime", std::move(cards)}
        .relate("client", clients, &Arcustmr::number, "number")
        .relate("order", orders, &Joborder::jobno, "jobno")
        .relate("skill", db.from(prskill).all(), &Prskill::skill_code, "skillcode")
        .child("days", std::move(days), &DayLine::assignment, "record_id")
        .child("week", blankWeek())
        .with("company", readCompany(db));
}

} // namespace

// Without a department, each card keeps the client's own contacts.
Report scheduleCards(const Database& db, const std::vector<Prassign>& assignments)
{
    return cardsWithContact(db, assignments, std::nullopt);
}

// When the order names no department, departmentOf() gives nothing and the client's contacts stay.
Report scheduleCardsOfOrder(const Database& db, const Joborder& order, bool seesStaff)
{
    const auto confirmed = db.from(prassign)
                               .where(&Prassign::jobno, order.jobno)
                               .where(&Prassign::emp_status, status::confirmed)
                               .where(ofVisibleEmployee(db, &Prassign::emp_number, seesStaff));
    return cardsWithContact(db, confirmed.all(), departmentOf(db, order));
}

// The rows are read afresh by these four columns, the given assignment's among them. If its start
// date or status was changed in memory but not stored, its own card is not found.
Report scheduleCardsLike(const Database& db, const Prassign& assignment)
{
    return scheduleCards(db, db.from(prassign)
                                 .where(&Prassign::emp_number, assignment.emp_number)
                                 .where(&Prassign::jobno, assignment.jobno)
                                 .where(&Prassign::startdate, assignment.startdate)
                                 .where(&Prassign::emp_status, assignment.emp_status)
                                 .all());
}

// Related rows that are missing do not hold the card back, unlike in the lists above: an order not
// on file is replaced by an empty one.
Report assignmentCard(const Database& db, const Prassign& assignment)
{
    const Joborder order = findJobOrder(db, assignment.jobno).value_or(Joborder{});
    // There is one assignment on this report, so the day lines are attached without a key.
    std::vector<DayLine> days;
    addDayLines(days, assignment);
    return Report{"assgtime_ma", assignment}
        .with("employee", findEmployee(db, assignment.emp_number))
        .with("premplo2", db.find(premplo2, &Premplo2::emp_number, assignment.emp_number))
        .with("order", order)
        .with("department", departmentOf(db, order))
        .with("client", findClient(db, assignment.number))
        .with("skill", db.find(prskill, &Prskill::skill_code, assignment.skillcode))
        .with("jobtype", db.find(jskill, &Jskill::wskill, assignment.qtype))
        .with("company", readCompany(db))
        .child("days", std::move(days));
}

} // namespace talvs::assignments
