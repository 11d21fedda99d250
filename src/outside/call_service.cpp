/*
 * Exchanges people and call results with a calling product through its ODBC tables. Sending
 * empties the product's tables, selects people from the store, writes the job's rows when
 * assignments were chosen, and then a row for each person and each assignment. Retrieving reads
 * the results back, works out new statuses and contact notes in memory, and stores them in one
 * transaction. Both directions take the same store lock and run their database work through
 * `step`, which turns a refusal into an error that names the step.
 */
#include "outside/call_service.h"

#include "data/assignments.h"
#include "data/clients.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "data/settings.h"
#include "data/statuses.h"
#include "outside/names.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <algorithm>
#include <map>

namespace talvs::outside {
namespace {

/// The only skill code written; the product keeps it as the job's skill.
constexpr std::int64_t skillCode = 999;

std::string errorWords(std::int64_t number, const std::string& method, int line)
{
    return "Error Number:" + std::to_string(number) + "-Method Name:" + method + "-Line Number:" + std::to_string(line);
}

/// Runs one step of an exchange. What the product's driver refuses, and what the store refuses (a row locked or
/// changed by another workstation, a value that does not fit), becomes the user's "Talvs Error", naming the step; a
/// store that fails to write goes, as everywhere, to the error log.
template <class Step>
auto step(const char* method, const Step& run, std::source_location where = std::source_location::current())
{
    try {
        return run();
    } catch (const CallServiceError&) {
        // Has to stand before the `Refusal` handler, since this type derives from it: an error
        // that already names its step would otherwise be wrapped again.
        throw;
    } catch (const odbc::OdbcError& failure) {
        // `where` is a default argument, so the line reported is that of the call to `step`, not
        // one in here.
        throw CallServiceError(failure.number(), method, static_cast<int>(where.line()), failure.what());
    } catch (const Refusal& failure) {
        // A refusal by the store carries no driver number, hence the 0.
        throw CallServiceError(0, method, static_cast<int>(where.line()), failure.what());
    }
}

odbc::Parameter flag(bool value)
{
    return std::int64_t{value ? 1 : 0};
}

/// An amount goes as its text, which every driver converts into the column's number.
odbc::Parameter amount(Decimal value)
{
    return value.text(2);
}

/// A logical as the product gives it: a number (Access's true is -1), or a word.
bool isTrue(const odbc::Cell& cell)
{
    // Null is false, and so is text that is neither a listed word nor a number; "-1" and "1" are
    // true, "0" is false.
    if (!cell)
        return false;
    const std::string text = lower(trimmed(*cell));
    if (text == "true" || text == "t" || text == "yes" || text == "y")
        return true;
    const auto number = Decimal::parse(text);
    return number && *number != Decimal();
}

/// A date, or the date of a time stamp, as the driver gives it ("2026-03-11", "2026-03-11 14:05:00"); the empty date
/// for nothing or text that is no date.
Date dateOf(const odbc::Cell& cell)
{
    // The length test comes first because the fixed positions below are read without any further
    // check.
    if (!cell || cell->size() < 10)
        return {};
    const std::string iso = cell->substr(0, 10);
    if (iso[4] != '-' || iso[7] != '-' || !isDigits(iso.substr(0, 4)) || !isDigits(iso.substr(5, 2)) ||
        !isDigits(iso.substr(8, 2)))
        return {};
    return Date::parse(iso).value_or(Date());
}

void empty(const odbc::Connection& product, const char* table)
{
    // A table name cannot be bound as a parameter, so it becomes part of the statement. The
    // callers take the names from `phases` and `callServiceTables`.
    product.execute(std::string("DELETE FROM ") + table);
}

/// The first row of `sctable` of each person, in employee-number order, with its place in `sctable` from 1.
std::vector<std::pair<std::size_t, const CallCandidate*>> tempemp(const std::vector<CallCandidate>& sctable)
{
    // `try_emplace` leaves an existing entry alone, so a person keeps the first place. Rows for B,
    // A, B give (2, A) and (1, B): ordered by number, with places that need not be consecutive.
    // The pointers lead into `sctable`, which must outlive the result and not grow.
    std::map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < sctable.size(); ++i)
        first.try_emplace(sctable[i].emp_number, i);
    std::vector<std::pair<std::size_t, const CallCandidate*>> people;
    for (const auto& [number, place] : first)
        people.emplace_back(place + 1, &sctable[place]);
    return people;
}

// Stays 0 when no job is sent; otherwise it is the key that the skill row and the personnel rows
// refer to.
struct JobRows {
    std::int64_t joborderid = 0;
};

/// Steps 4.1 to 4.8: the chosen job order, its client, contact, skill and job rows.
JobRows sendJob(const Database& db, const odbc::Connection& product, const std::string& jobno)
{
    // A blank or unknown number gives an empty order, not an error, and the rows below are then
    // written from its blank fields.
    const Joborder order = step("scjoborder", [&] {
        return isBlank(jobno) ? Joborder{} : db.find(joborder, &Joborder::jobno, jobno).value_or(Joborder{});
    });
    // A blank key finds nothing, as an empty job order has no client and no department.
    const auto client = step("getclient", [&] {
        return isBlank(order.custno) ? std::nullopt : db.find(arcustmr, &Arcustmr::number, order.custno);
    });
    const auto department = step("getdepartment", [&] {
        return order.cliid == 0 ? std::nullopt : db.find(arcldept, &Arcldept::cliid, order.cliid);
    });
    const std::int64_t clientid = val(order.custno).whole();

    step("callserviceclient", [&] {
        product.execute("INSERT INTO callserviceclient (clientid, clientname) VALUES (?, ?)",
                        {clientid, client ? client->name : std::string("Not Found")});
    });
    const std::string contactid = step("staffclientpoc", [&] {
        const Arcldept dept = department.value_or(Arcldept{.contact = "Not Found"});
        const Arcustmr place = client.value_or(Arcustmr{});
        product.execute("INSERT INTO staffclientpoc (clientid, reporttoname, reporttophone, reporttofax, "
                        "reporttoemail, reporttoaddress, reporttosuite, reporttocity, reporttostate, reporttozip) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {clientid, dept.contact, dept.phone, dept.fax, dept.email, place.address1, place.address2,
                         place.city, place.state, place.zipcode});
        // The insert names no `contactid`, so the key is read back from the table. The descending
        // order puts the client's highest one first.
        const auto rows = product.query("SELECT contactid FROM staffclientpoc WHERE clientid = ? ORDER BY contactid "
                                        "DESC",
                                        {clientid});
        // Guards the dereference below: there must be a row, it must have a cell, and the cell
        // must not be null.
        if (rows.empty() || rows[0].empty() || !rows[0][0])
            throw Error("The calling product kept no contact row.");
        return *rows[0][0];
    });
    step("callserviceskills", [&] {
        // This table is not emptied before a send, so the row may be there already. It is inserted
        // only when missing, and the update then gives it this order's title in either case.
        if (product.query("SELECT skill FROM callserviceskills WHERE skill = ?", {skillCode}).empty())
            product.execute("INSERT INTO callserviceskills (skill, name) VALUES (?, ?)", {skillCode, order.title});
        product.execute("UPDATE callserviceskills SET name = ? WHERE skill = ?", {order.title, skillCode});
    });
    JobRows job;
    step("callservicejob", [&] {
        // The places still open, but at least 1: 5 needed with 3 filled sends 2, while 3 needed
        // with 3 filled sends 1.
        const std::int64_t positions = order.empneed - order.emphave > 0 ? order.empneed - order.emphave : 1;
        product.execute("INSERT INTO callservicejob (joborderid, clientid, creationdate, startdate, jobordernumber, "
                        "description, contactid, permanent, billrate, positions) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        {std::int64_t{1}, clientid, order.orddate, order.startdate, padded(order.jobno, 10),
                         order.title, val(contactid).whole(), flag(order.perm), amount(order.billrate), positions});
        // The insert offers 1 as the id, but the one used from here on is what the table holds, so
        // the skill and personnel rows match the stored job.
        const auto rows = product.query("SELECT joborderid FROM callservicejob ORDER BY joborderid");
        if (rows.empty() || rows[0].empty() || !rows[0][0])
            throw Error("The calling product kept no job row.");
        job.joborderid = val(*rows[0][0]).whole();
    });
    step("staffjoborderskills", [&] {
        product.execute("INSERT INTO staffjoborderskills (joborderid, skillcode) VALUES (?, ?)",
                        {job.joborderid, skillCode});
    });
    return job;
}

// The order of the tests decides. A reason holding "DECLINED", or no call at all, gives no outcome
// whatever the flags say, and a message left is recognised before the flags are read. After that,
// a person who is not available has declined, null included; one who is available is interested
// unless the call failed. So available -1 with failed 0 is Interested, and -1 with -1 is None.
CallOutcome outcomeOf(const odbc::Cell& failreason, const odbc::Cell& lastcalled, const odbc::Cell& available,
                      const odbc::Cell& failed)
{
    // Both texts are sought in any case; the message-left one with its trailing blank.
    const std::string reason = upper(failreason.value_or(""));
    if (contains(reason, "DECLINED") || !lastcalled)
        return CallOutcome::None;
    if (contains(reason, upper("Successful Call/Message ")))
        return CallOutcome::MessageLeft;
    if (!isTrue(available))
        return CallOutcome::Declined;
    if (!isTrue(failed))
        return CallOutcome::Interested;
    return CallOutcome::None;
}

} // namespace

// Cells are taken by position: `ssn`, `failreason`, `lastcalled`, `available`, `failed`, `qtime`,
// `availability`. The SELECT in `retrieveFromCallService` must keep that order.
CallResult readCallResult(const odbc::Row& row)
{
    if (row.size() < 7)
        throw Error("The calling product's people to call lack columns.");
    return {.ssn = trimmed(row[0].value_or("")),
            .outcome = outcomeOf(row[1], row[2], row[3], row[4]),
            .qtime = dateOf(row[5]),
            .availability = dateOf(row[6])};
}

CallServiceError::CallServiceError(std::int64_t number, const std::string& method, int line, const std::string& reason)
    : Refusal(errorWords(number, method, line) + (reason.empty() ? "" : "\n" + reason), "Talvs Error")
{
}

CallServiceError CallServiceError::notFound(const odbc::OdbcError& failure, std::source_location where)
{
    return {"Problem with Callservice Installation\n" +
                errorWords(failure.number(), "connect", static_cast<int>(where.line())) + "\n" + failure.what(),
            "Call Service Not Found"};
}

odbc::Connection connectCallService(const Database& db)
{
    const std::string connection = trimmed(db.get(maker::callServiceConnection));
    if (connection.empty())
        throw Refusal("No connection to the calling product has been set. An administrator sets one with\n"
                      "talvs-init DIRECTORY --set " +
                          maker::callServiceConnection.name + "=CONNECTION",
                      "Call Service Not Found");
    // Not run through `step`, so that a failed connection is shown under its own title instead of
    // "Talvs Error".
    try {
        return odbc::Connection::connect(connection);
    } catch (const odbc::OdbcError& failure) {
        throw CallServiceError::notFound(failure);
    }
}

std::vector<CallCandidate> callCandidates(const Database& db, const CallRequest& request)
{
    std::vector<CallCandidate> sctable;
    // Without statuses nobody is chosen, and the store is not asked.
    if (request.statuses.empty())
        return sctable;
    // This mode gives one row a person and leaves pay, job and dates at their defaults. The other
    // gives one row an assignment, so a person can come several times.
    if (request.mode == CallMode::Employees) {
        db.from(premploy)
            .where(col(&Premploy::emp_status).in(request.statuses))
            .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_status, &Premploy::emp_phone})
            .orderBy({&Premploy::emp_name, rowId()})
            .each([&](const Premploy& person) {
                sctable.push_back({.emp_number = person.emp_number,
                                   .emp_name = person.emp_name,
                                   .status = person.emp_status,
                                   .emp_phone = person.emp_phone});
            });
        return sctable;
    }
    Term chosen = col(&Prassign::emp_status).in(request.statuses);
    // A blank job number does not narrow the choice: the assignments of every job then count, as
    // long as their status fits.
    if (!isBlank(request.jobno))
        chosen = chosen && col(&Prassign::jobno) == Term(request.jobno);
    // The employees are read once and indexed by number, so the loop below needs no query for each
    // assignment.
    const auto people = db.from(premploy)
                            .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_phone})
                            .byKey(&Premploy::emp_number);
    db.from(prassign).where(chosen).each([&](const Prassign& assignment) {
        const auto person = people.find(assignment.emp_number);
        // An assignment whose employee is not on file is left out, as there is no name or phone to
        // call.
        if (person == people.end())
            return;
        sctable.push_back({.emp_number = assignment.emp_number,
                           .emp_name = person->second.emp_name,
                           .status = assignment.emp_status,
                           .emp_phone = person->second.emp_phone,
                           .pay = assignment.pay,
                           .jobno = assignment.jobno,
                           .bill = assignment.bill,
                           .startdate = assignment.startdate,
                           .enddate = assignment.enddate});
    });
    // Stable, so that assignments under the same name stay in the order in which they were read.
    std::stable_sort(sctable.begin(), sctable.end(),
                     [](const CallCandidate& a, const CallCandidate& b) { return a.emp_name < b.emp_name; });
    return sctable;
}

SendOutcome sendToCallService(const Database& db, const odbc::Connection& product, const CallRequest& request,
                              Progress& progress)
{
    // Taken before the first table is emptied and kept to the end of the function;
    // `retrieveFromCallService` takes the same one, so neither works on tables that the other is
    // using.
    const Lock lock = db.lock(callServiceLock);
    const std::array<std::pair<const char*, const char*>, 6> phases{{{"Phase 1", "callservicejob"},
                                                                     {"Phase 2", "callserviceclient"},
                                                                     {"Phase 3", "staffclientpoc"},
                                                                     {"Phase 4", "callservicepersonel"},
                                                                     {"Phase 5", "callservice"},
                                                                     {"Phase 6", "staffjoborderskills"}}};
    // Emptied before anyone is selected, so even a selection that finds nobody clears out the
    // previous send. `callserviceskills` is not in the list; `sendJob` brings its row up to date
    // instead.
    for (const auto& [caption, table] : phases) {
        progress.phase(caption);
        step(table, [&] { empty(product, table); });
    }

    progress.phase("Phase 7");
    progress.phase(request.mode == CallMode::Employees ? "Select Master Records" : "Select Assignments");
    const std::vector<CallCandidate> sctable = step("sctable", [&] { return callCandidates(db, request); });
    SendOutcome outcome;
    JobRows job;
    // Must come before the personnel rows, which carry the job's id. When no assignment was found,
    // no job is written and `outcome.job` is not set.
    if (request.mode == CallMode::Assignments && !sctable.empty()) {
        progress.phase("Select Joborders");
        job = sendJob(db, product, request.jobno);
        outcome.job = true;
    }

    const auto people = tempemp(sctable);
    progress.phase("Record {done} of {steps}", people.size());
    // Filled by the first loop and read by the second. Both trim the number, and each row of
    // `sctable` has its person in `people`, so `at` finds an entry.
    std::map<std::string, std::size_t> ids; // by employee number, trimmed
    for (const auto& [id, person] : people) {
        const NameParts name = nameParts(person->emp_name);
        step("callservice", [&] {
            product.execute("INSERT INTO callservice (id, firstname, lastname, ssn, areacode, phone, payrate, "
                            "available) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                            {static_cast<std::int64_t>(id), trimmed(name.first), trimmed(name.last), person->emp_number,
                             areaCode(person->emp_phone), localNumber(person->emp_phone), amount(person->pay),
                             flag(true)});
        });
        ids[trimmed(person->emp_number)] = id;
        progress.step();
    }
    outcome.people = people.size();

    if (request.mode == CallMode::Assignments) {
        progress.phase("Record {done} of {steps}", sctable.size());
        // One row an assignment, under the id of its person: someone with two assignments has one
        // `callservice` row and two here.
        for (const CallCandidate& row : sctable) {
            const NameParts name = nameParts(row.emp_name);
            step("callservicepersonel", [&] {
                product.execute("INSERT INTO callservicepersonel (name, id, ssn, joborder, payrate, areacode, phone) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                                {trimmed(name.first) + ", " + trimmed(name.last),
                                 static_cast<std::int64_t>(ids.at(trimmed(row.emp_number))), row.emp_number,
                                 job.joborderid, amount(row.pay), areaCode(row.emp_phone), localNumber(row.emp_phone)});
            });
            ++outcome.personnel;
            progress.step();
        }
    }
    return outcome;
}

RetrieveOutcome retrieveFromCallService(const Database& db, const odbc::Connection& product,
                                        const std::string& initials, DateTime now, Progress& progress)
{
    const Lock lock = db.lock(callServiceLock);
    progress.phase("Please Wait ");
    RetrieveOutcome outcome;
    // The job number decides how the results are read. Sending master records leaves this table
    // empty, and a job sent with a blank number trims to nothing; either way `jobMode` is off.
    outcome.jobno = step("callservicejob", [&] {
        const auto rows = product.query("SELECT jobordernumber FROM callservicejob ORDER BY joborderid");
        return rows.empty() || rows[0].empty() ? std::string() : trimmed(rows[0][0].value_or(""));
    });
    outcome.jobMode = !outcome.jobno.empty();

    const std::vector<CallResult> results = step("callservice", [&] {
        std::vector<CallResult> read;
        for (const odbc::Row& row : product.query("SELECT ssn, failreason, lastcalled, available, failed, qtime, "
                                                  "availability FROM callservice ORDER BY id"))
            read.push_back(readCallResult(row));
        return read;
    });

    // What the results change, worked out from one reading of the store and written in one transaction.
    const Date today = now.date();
    const std::string time = now.text("HH:mm:ss");
    // Working copies, one for each record: a second result for the same person goes on from the
    // copy already changed, and each record is written once.
    std::map<std::string, Premploy> employees; // those that a result changes, by number
    std::map<RowId, Prassign> assignments;     // likewise, by row
    std::vector<Prcontac> notes;
    step("readstatus", [&] {
        std::set<std::string> called;
        // Only those with an outcome are looked up. If there are none, the reading below is
        // skipped and no change follows.
        for (const CallResult& result : results)
            if (result.outcome != CallOutcome::None)
                called.insert(result.ssn);
        std::map<std::string, Premploy, std::less<>> people;
        std::map<std::string, Prassign, std::less<>> onTheJob; // each person's first assignment of the job
        db.reading([&] {
            if (called.empty())
                return;
            people = db.from(premploy).where(col(&Premploy::emp_number).in(called)).byKey(&Premploy::emp_number);
            if (outcome.jobMode)
                onTheJob =
                    db.from(prassign)
                        .where(col(&Prassign::jobno) == Term(outcome.jobno) && col(&Prassign::emp_number).in(called))
                        .orderBy({rowId()})
                        .byKey(&Prassign::emp_number);
        });
        progress.phase("Record {done} of {steps}", results.size());
        for (const CallResult& result : results) {
            progress.step();
            if (result.outcome == CallOutcome::None)
                continue;
            const auto person = people.find(result.ssn);
            const bool onFile = person != people.end();
            // Someone who is not on file gets no new status, but can still get a contact note.
            const auto changeStatus = [&](const char* status) {
                if (!onFile)
                    return;
                Premploy& changed = employees.try_emplace(result.ssn, person->second).first->second;
                changed.emp_status = status;
            };
            // A result without a usable call date counts as called today.
            const Date called = result.qtime.empty() ? today : result.qtime;
            std::string note;
            if (outcome.jobMode) {
                const auto placed = onTheJob.find(result.ssn);
                // While a job is out, a person without an assignment on it is passed over
                // altogether: no status and no note.
                if (placed == onTheJob.end())
                    continue;
                Prassign& assignment = assignments.try_emplace(placed->second.rowId, placed->second).first->second;
                // A message left, a refusal and interest become `leftMessage`, `rejected` and
                // `pending`. `updatePriority` is called after this, with the new status in place.
                assignment.emp_status = result.outcome == CallOutcome::MessageLeft ? status::leftMessage
                                        : result.outcome == CallOutcome::Declined  ? status::rejected
                                                                                   : status::pending;
                updatePriority(assignment, onFile ? person->second.emp_name : std::string());
                // Declining one job makes the employee available again, whereas declining when no
                // job was sent, further down, makes the employee inactive.
                if (result.outcome == CallOutcome::Declined)
                    changeStatus(status::available);
                note = result.outcome == CallOutcome::MessageLeft ? "Call Service Left Message " + outcome.jobno
                       : result.outcome == CallOutcome::Declined  ? "Call Service Rejected " + outcome.jobno
                                                                  : "Call Service Interested" + outcome.jobno;
            } else {
                if (result.outcome == CallOutcome::Declined)
                    changeStatus(status::inactive);
                // `callServiceContacts` finds its rows by the exact text "Call Service Avail",
                // which of these notes only the last contains. A change of its wording or case
                // would drop those contacts from that report.
                note = result.outcome == CallOutcome::MessageLeft ? "Call Service Left Message "
                       : result.outcome == CallOutcome::Declined  ? "Call Service Inactive "
                                                                  : "Call Service Available";
            }
            // A note of interest is dated by when the person can work, the others by the call.
            // Called on 2026-03-11 and available from 2026-03-16, an interested person's note
            // bears the 16th, and a refusal the 11th. Reports that select by contact date go by
            // this.
            const Date noted = result.outcome == CallOutcome::Interested
                                   ? (result.availability.empty() ? today : result.availability)
                                   : called;
            notes.push_back(
                {.emp_number = result.ssn, .con_date = noted, .con_time = time, .intials = initials, .notes = note});
        }
    });

    step("savestatus", [&] {
        // One transaction, so that statuses and notes are stored together or not at all.
        db.transaction([&] {
            for (auto& [id, assignment] : assignments)
                db.update(prassign, assignment, {&Prassign::emp_status, &Prassign::prinum, &Prassign::recnum});
            // The columns to store are listed by name, here and for the assignments, so a further
            // field changed above must be added to the list as well.
            for (auto& [number, employee] : employees)
                db.update(premploy, employee, {&Premploy::emp_status});
            db.insertAll(prcontac, notes);
        });
    });
    outcome.notes = notes.size();
    // Counts changed records, not results: a declined job with the employee on file adds 2 here,
    // for the assignment and the employee, and 1 to the notes.
    outcome.statuses = assignments.size() + employees.size();
    return outcome;
}

void clearCallService(const odbc::Connection& product, Progress& progress)
{
    // Each table is a phase of a single step, so the bar starts afresh for every one. A failure
    // stops the loop, and the error names the table it had come to.
    for (const char* table : callServiceTables) {
        progress.phase("Record {done} of {steps}", 1);
        step(table, [&] { empty(product, table); });
        progress.step();
    }
}

} // namespace talvs::outside
