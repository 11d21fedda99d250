/*
 * Builds the staffing list of a job order and maintains the assignments behind it. staffingList
 * reads the assignments, sorts them by rank, then fills in employee details and refusals through a
 * map of pointers into the list. Removal and priority updates start from that list, while the
 * confirmed count stored on the order needs just the bare lines of linesOf. Functions that change
 * several things do so in one transaction.
 */
#include "joborders/staffing.h"

#include "assignments/lifecycle.h"
#include "assignments/lookups.h"
#include "data/employees.h"
#include "platform/core/progress_caption.h"

namespace talvs::joborders {
namespace {

using A = Prassign;
using E = Premploy;

Query<Prassign> assignmentsOf(const Database& db, const Joborder& order)
{
    return db.from(prassign).where(&A::jobno, order.jobno);
}

bool isConfirmed(const StaffingLine& line)
{
    return line.job_status == status::confirmed;
}

bool isUnworked(const StaffingLine& line)
{
    return line.job_status == status::leftMessage || line.job_status == status::available ||
           line.job_status == status::inactive;
}

// Gives lines without employee details. The rank lets the name's letter break ties: priority 500
// gives 435 for "A" (65) and 434 for "B" (66). lacks_papers starts as true, so a line whose
// employee is not found is still marked.
StaffingList linesOf(const Database& db, const Joborder& order)
{
    StaffingList list;
    assignmentsOf(db, order)
        .only({&A::emp_number, &A::emp_status, &A::startdate, &A::prinum, &A::recnum, &A::log4, &A::log5})
        .each([&](const Prassign& row) {
            list.push_back({.assignment = row.rowId,
                            .emp_number = row.emp_number,
                            .job_status = row.emp_status,
                            .startdate = row.startdate,
                            .rank = row.prinum - row.recnum,
                            .lacks_papers = true,
                            .texted = row.log4,
                            .emailed = row.log5});
        });
    return list;
}

/// The lines of each employee.
using LinesByEmployee = std::map<std::string, std::vector<StaffingLine*>, std::less<>>;

void describeEmployees(const Database& db, const LinesByEmployee& lines)
{
    const auto numbers = std::views::keys(lines);
    db.from(premploy)
        .where(col(&E::emp_number).in(std::vector<Value>(numbers.begin(), numbers.end())))
        .only({&E::emp_number, &E::emp_name, &E::emp_status, &E::unemp, &E::inine, &E::wfour})
        .each([&](const Premploy& employee) {
            // One employee can have several assignments on the order, so every line of that number
            // is filled in.
            for (StaffingLine* line : lines.at(employee.emp_number)) {
                line->emp_name = employee.emp_name;
                line->emp_status = employee.emp_status;
                line->unemp = employee.unemp;
                line->lacks_papers = !employee.inine || !employee.wfour;
            }
        });
}

// The search covers all orders of the client, not just this one, so it can find people who are not
// on the list. For them lines[] adds an empty entry and the inner loop does nothing. Those extra
// keys are why describeEmployees has to run first.
void markRefusedByClient(const Database& db, const std::string& client, LinesByEmployee& lines)
{
    const auto refused =
        db.from(prassign).where(&A::number, client).where(&A::emp_status, status::notEligibleForRehire);
    for (const Value& number : refused.distinct(&A::emp_number)) {
        for (StaffingLine* line : lines[number.text()])
            line->nered = true;
    }
}

} // namespace

StaffingList staffingList(const Database& db, const Joborder& order)
{
    StaffingList list = linesOf(db, order);
    if (list.empty())
        return list;
    // Sorting must come before the pointers are taken. Moving or adding lines afterwards would
    // leave byEmployee pointing at the wrong ones.
    std::ranges::stable_sort(list, std::greater(), &StaffingLine::rank);
    LinesByEmployee byEmployee;
    for (StaffingLine& line : list)
        byEmployee[line.emp_number].push_back(&line);
    describeEmployees(db, byEmployee);
    markRefusedByClient(db, order.custno, byEmployee);
    return list;
}

std::int64_t confirmedCount(const StaffingList& list)
{
    return std::ranges::count_if(list, isConfirmed);
}

void clearUnemploymentOfConfirmed(const Database& db, const StaffingList& list)
{
    // A set, as someone confirmed on two lines needs one update.
    std::set<std::string> flagged;
    for (const StaffingLine& line : list) {
        if (isConfirmed(line) && line.unemp)
            flagged.insert(line.emp_number);
    }
    if (flagged.empty())
        return;
    // Employee rows locked elsewhere are left out of the update, so one open record does not hold
    // up the others.
    db.from(premploy)
        .where(col(&E::emp_number).in(flagged) && !rowId().in(db.rowsLockedElsewhere(premploy)))
        .update({{&E::unemp, false}});
}

Prassign proposalOf(const Joborder& order, const std::string& emp_number)
{
    Prassign proposal = assignments::assignmentOn(order, emp_number, status::available);
    // assignmentOn takes the order's terms, so the end date is cleared after that call.
    proposal.enddate = {};
    proposal.esthrs = order.esthrs;
    return proposal;
}

Prassign proposeByHand(const Database& db, const Joborder& order, const std::string& emp_number)
{
    Prassign added;
    db.transaction([&] {
        // The terms come from the order as read inside this transaction, not from the caller's
        // copy, which may be out of date.
        const Joborder terms = assignments::requireJobOrder(db, order.jobno);
        added = assignments::addAssignment(db, proposalOf(terms, emp_number));
    });
    return added;
}

std::string firstEngagement(const Database& db, const std::string& emp_number)
{
    const auto engaged =
        db.from(prassign).where(&A::emp_number, emp_number).where(col(&A::emp_status) != status::available);
    return engaged.only({&A::jobno}).first().value_or(Prassign{}).jobno;
}

StaffingList removeUnworked(const Database& db, const Joborder& order, Progress& progress)
{
    StaffingList inUse;
    db.transaction([&] {
        // Assignments locked by others are noted first. Each unworked line then goes either to
        // inUse, for the caller to report, or to the set that is removed in a single call at the
        // end.
        const std::set<RowId> held = db.rowsLockedElsewhere(prassign);
        const StaffingList list = staffingList(db, order);
        std::set<RowId> unworked;
        progress.phase({}, list.size());
        for (const StaffingLine& line : list) {
            if (!isUnworked(line))
                continue;
            recaption(progress, "Removing Assignment: " + line.emp_number);
            progress.step();
            if (held.contains(line.assignment))
                inUse.push_back(line);
            else
                unworked.insert(line.assignment);
        }
        db.from(prassign).where(rowId().in(unworked)).remove();
    });
    return inUse;
}

void recomputePriorities(const Database& db, const Joborder& order)
{
    db.transaction([&] {
        // updatePriority needs the employee's name, which the assignments query below does not
        // fetch, so names are gathered by assignment row id.
        std::map<RowId, std::string> names;
        for (const StaffingLine& line : staffingList(db, order))
            names[line.assignment] = line.emp_name;

        std::vector<Prassign> changed;
        assignmentsOf(db, order).only({&A::emp_status, &A::prinum, &A::recnum}).each([&](const Prassign& stored) {
            // The rule works on a copy, so that the result can be compared with the stored row.
            // Rows that come out the same are not written, and the changed ones are saved together
            // after the reading is done.
            Prassign row = stored;
            updatePriority(row, names.at(row.rowId));
            if (row.prinum != stored.prinum || row.recnum != stored.recnum)
                changed.push_back(std::move(row));
        });
        db.updateAll(prassign, changed, {&A::prinum, &A::recnum});
    });
}

void gemphav2(const Database& db, Joborder& order)
{
    const std::int64_t confirmed = confirmedCount(linesOf(db, order));
    // The caller's order takes the new count in any case; the database is written when the count
    // differs.
    if (std::exchange(order.emphave, confirmed) != confirmed)
        db.overwrite(joborder, order, {&Joborder::emphave});
}

} // namespace talvs::joborders
