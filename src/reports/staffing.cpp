/*
 * Builds the staffing reports on contacts, confirmations, ending job orders, ended assignments and
 * unemployment, each from one main query whose rows are copied into a record made for the layout.
 * Dates, statuses and clients are filtered in the query, while the job types are filtered on the
 * finished report by ofChosenTypes, which also puts them in the heading. Where a side is given, it
 * chooses the layout and the sort order; for the staffer, tookit leads the order. Contacts and
 * calendar shifts get further values computed in memory between the query and the report.
 */
#include "reports/staffing.h"

#include "data/assignments.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/contacts.h"
#include "data/job_orders.h"
#include "data/statuses.h"
#include "platform/core/text.h"
#include "reports/frame.h"

namespace talvs::reports {
namespace {

constexpr std::int64_t secondsPerHour = 3600;

Report& setDates(Report& report, DateRange dates)
{
    return report.set("sdate", dates.first).set("fdate", dates.last);
}

/// The type filter, and the types for the heading.
Report& ofChosenTypes(Report& report, const Term& qtype, const CodeSet& types)
{
    // The filter runs on the report's rows, so qtype must be a column of the row record and must
    // be among the query's outputs; a caller that left it out would filter on blanks.
    return report.where(ofTypes(qtype, types)).set("types", listed(types));
}

/// "09:30 AM"
std::string clockTime(DateTime moment)
{
    // An empty moment gives blank text instead of a made-up time; 14:05 gives "02:05 PM".
    return moment.empty() ? std::string() : moment.text("hh:mm AP");
}

bool beginsWith(const std::string& notes, std::string_view phrase)
{
    // The notes are cut to the length of the phrase and both sides put in capitals, so case does
    // not matter and text after the phrase is ignored. Notes shorter than the phrase do not match.
    return upper(left(notes, static_cast<int>(phrase.size()))) == upper(phrase);
}

/// The three counts of one employee's contacts.
struct NoteCounts {
    // Contacts whose notes begin with industrialNote.
    std::int64_t industrial = 0;
    // Contacts whose notes begin with clericalNote.
    std::int64_t clerical = 0;
    // Contacts whose notes begin with neither, blank notes among them as long as the two phrases
    // are not blank themselves.
    std::int64_t other = 0;
};

} // namespace

// Works in two passes over the selected rows: the first counts the contacts of each employee by
// kind, the second keeps the row that ends a run of the same employee and writes the counts into
// it.
Report contactReport(const Database& db, DateRange dates)
{
    // Both employee tables are joined without the outer flag, so a contact needs a row in each of
    // them to be selected. The order by name, then date and time puts an employee's latest contact
    // at the end, and that is the row kept below.
    const auto contacts = db.from(prcontac)
                              .join(premploy, col(&Premploy::emp_number) == col(&Prcontac::emp_number))
                              .join(premplo2, col(&Premplo2::emp_number) == col(&Prcontac::emp_number))
                              .where(col(&Prcontac::con_date).within(dates))
                              .orderBy({&Premploy::emp_name, &Prcontac::con_date, &Prcontac::con_time});
    std::vector<Qcontact> rows =
        selectRows<Qcontact>(contacts, {out(&Prcontac::emp_number), out(&Prcontac::con_date), out(&Prcontac::con_time),
                                        out(&Prcontac::intials), out(&Prcontac::notes), out(&Prcontac::callback),
                                        out(&Prcontac::prdocname), out(&Prcontac::docdesc), out(&Premploy::emp_name),
                                        out(&Premploy::position_a), out(&Premploy::emp_phone),
                                        out(&Premploy::emp_status), out(&Premplo2::intvrate), out(&Premplo2::empdate)});

    std::unordered_map<std::string, NoteCounts> counts;
    for (const Qcontact& row : rows) {
        // The first contact of an employee creates the entry with all three counts at zero.
        NoteCounts& count = counts[row.emp_number];
        // The tests form one chain, so each contact is counted exactly once and the three counts
        // add up to the employee's contacts in the period.
        if (beginsWith(row.notes, industrialNote))
            ++count.industrial;
        else if (beginsWith(row.notes, clericalNote))
            ++count.clerical;
        else
            ++count.other;
    }
    // Each employee once, on the last row of the employee's run of rows.
    std::vector<Qcontact> last;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // With rows for employees A, A, A, B this passes over the first two and keeps the third
        // and fourth. The bounds test comes first, so the last row is kept without looking past
        // the end.
        if (index + 1 < rows.size() && rows[index + 1].emp_number == rows[index].emp_number)
            continue;
        // Moving out of rows is harmless to the loop, because the comparison above looks at the
        // current row and the next one, never at one already moved. From here on the number must
        // be read from row, not from rows[index].
        Qcontact& row = last.emplace_back(std::move(rows[index]));
        const NoteCounts& count = counts[row.emp_number];
        row.mindu = count.industrial;
        row.mcler = count.clerical;
        row.mothe = count.other;
    }
    Report report{"applcant", std::move(last)};
    return setDates(report, dates);
}

// Confirmed assignments that start in the period, of employees with a blank pcycle. The client,
// the job order and the employee must all be on file, as the three joins are inner ones.
Report currentConfirmations(const Database& db, const ConfirmationCriteria& criteria, Side side)
{
    // The staffer's list is the other order with tookit in front, so each staffer's assignments
    // stand together and run by type, client, job and employee within that.
    const Order order =
        side == Side::Staffer
            ? Order{&Prassign::tookit, &Prassign::qtype, &Arcustmr::name, &Prassign::jobno, &Premploy::emp_name}
            : Order{&Prassign::qtype, &Arcustmr::name, &Prassign::jobno, &Premploy::emp_name};
    const auto assignments =
        db.from(prassign)
            .join(arcustmr, col(&Arcustmr::number) == col(&Prassign::number))
            .join(joborder, col(&Joborder::jobno) == col(&Prassign::jobno))
            .join(premploy, col(&Premploy::emp_number) == col(&Prassign::emp_number))
            .where(col(&Prassign::emp_status) == status::confirmed && col(&Premploy::pcycle).empty() &&
                   col(&Prassign::startdate).within(criteria.dates))
            .orderBy(order);
    std::vector<Output> outputs{
        out(&Prassign::emp_number), out(&Prassign::jobno),     out(&Prassign::number),     out(&Joborder::reportat),
        out(&Prassign::pay),        out(&Prassign::bill),      out(&Prassign::emp_status), out(&Prassign::startdate),
        out(&Joborder::ponumber),   out(&Joborder::enddate),   out(&Prassign::qtype),      out(&Prassign::esthrs),
        out(&Prassign::tookit),     out(&Prassign::skillcode), out(&Arcustmr::name),       out(&Arcustmr::location),
        out(&Premploy::emp_name),   out(&Premploy::pcycle),
    };
    // The staffer's rows are selected without reportto; copyOutputs fills only the columns that
    // have an output.
    if (side != Side::Staffer)
        outputs.push_back(out(&Joborder::reportto));
    Report report{side == Side::Staffer ? "actjobs" : "actjob", selectRows<Actjob>(assignments, outputs)};
    ofChosenTypes(report, col(&Actjob::qtype), criteria.types);
    // The layout reads the type title, the rest of the job order and the department through these
    // links; the rows must therefore carry qtype and jobno, which the outputs above include.
    relateTypeOrderAndDepartment(report, db);
    return setDates(report, criteria.dates);
}

// One row for each scheduled shift, where currentConfirmations has one for each assignment. The
// period is tested against the shift's own schedule date, and the assignment's status is printed
// but not tested.
Report calendarConfirmations(const Database& db, const ConfirmationCriteria& criteria, Side side)
{
    // Computed in a lambda called on the spot, so that the order can be const although a switch
    // chooses it.
    const auto order = [&]() -> Order {
        switch (side) {
        case Side::Employee:
            return {&Premploy::emp_name, &Prassign::emp_number, &Arcustmr::name, &Prassign::jobno,
                    &AssgAppt::start_time};
        case Side::Staffer:
            return {&Prassign::tookit, &Prassign::qtype,    &Arcustmr::name,
                    &Prassign::jobno,  &Premploy::emp_name, &AssgAppt::start_time};
        // The client's order is the one returned after the switch, so every path of the lambda
        // returns a value.
        case Side::Client:
            break;
        }
        return {&Prassign::qtype, &Arcustmr::name, &Prassign::jobno, &Premploy::emp_name, &AssgAppt::start_time};
    }();
    // The client and the job order are outer joins, so a shift without either still prints with
    // those columns blank. The assignment and the employee are required, and the assignment must
    // belong to the same employee as the shift.
    const auto shifts = db.from(assg_appt)
                            .join(prassign, col(&Prassign::record_id) == val(col(&AssgAppt::prassg_id)))
                            .join(arcustmr, col(&Arcustmr::number) == col(&AssgAppt::arrec_id), true)
                            .join(premploy, col(&Premploy::emp_number) == col(&AssgAppt::mrec_id))
                            .join(joborder, col(&Joborder::jobno) == col(&AssgAppt::jrec_id), true)
                            .where(col(&Prassign::emp_number) == col(&AssgAppt::mrec_id) &&
                                   col(&Premploy::pcycle).empty() && col(&AssgAppt::schedule).within(criteria.dates))
                            .orderBy(order);
    // Three outputs take the column names of the assignment but hold the shift's values: startdate
    // is the schedule date, enddate the end time and skillcode the shift's skrec_id. The loop
    // below depends on enddate being that end time.
    std::vector<CalendarShift> rows = selectRows<CalendarShift>(shifts, {out(&AssgAppt::record_id),
                                                                         out(&Prassign::emp_number),
                                                                         out(&Prassign::jobno),
                                                                         out(&Prassign::number),
                                                                         out(&Joborder::reportat),
                                                                         out(&Joborder::reportto),
                                                                         out(&AssgAppt::pay),
                                                                         out(&AssgAppt::bill),
                                                                         out(&Prassign::emp_status),
                                                                         out("startdate", &AssgAppt::schedule),
                                                                         out(&Joborder::ponumber),
                                                                         out("enddate", &AssgAppt::end_time),
                                                                         out(&Prassign::qtype),
                                                                         out(&Prassign::tookit),
                                                                         out("skillcode", &AssgAppt::skrec_id),
                                                                         out(&Arcustmr::name),
                                                                         out(&Arcustmr::location),
                                                                         out(&Premploy::emp_name),
                                                                         out(&Premploy::pcycle),
                                                                         out(&AssgAppt::start_time),
                                                                         out(&AssgAppt::unpaid_amt)});
    for (CalendarShift& row : rows) {
        row.timestart = clockTime(row.start_time);
        row.timeend = clockTime(row.enddate);
        // The difference of the two moments is in seconds. From 08:00 to 16:20 is 30000 seconds,
        // or 8.33 hours once rounded; with an unpaid_amt of 0.50 the row gets 7.83. Because both
        // ends are full moments, a shift from 22:00 to 06:30 the next day comes to 8.50 and not to
        // a negative length.
        const Decimal length = Decimal(row.enddate - row.start_time) / Decimal(secondsPerHour);
        // Rounded before the subtraction, so unpaid_amt is taken off in hours exactly as it is
        // stored.
        row.esthrs = length.rounded(2) - row.unpaid_amt;
    }

    // Each of the three sides has its own layout here; the other reports tell only the staffer
    // apart.
    const char* layout = side == Side::Employee ? "actjobe_CAL" : side == Side::Staffer ? "actjobs_cal" : "actjob_CAL";
    Report report{layout, std::move(rows)};
    ofChosenTypes(report, col(&CalendarShift::qtype), criteria.types);
    relateTypeOrderAndDepartment(report, db);
    return setDates(report, criteria.dates);
}

// Assignments that start in the period, with the chosen statuses and clients. Every join is an
// inner one, so an assignment also needs a job order whose department is on file.
Report dailyConfirmations(const Database& db, const DailyCriteria& criteria, Side side)
{
    Order order{&Prassign::startdate, &Prassign::jobno, &Premploy::emp_name};
    // Putting tookit in front groups the list by staffer and leaves the rest of the order as it is
    // for the other sides.
    if (side == Side::Staffer)
        order.insert(order.begin(), &Prassign::tookit);
    const auto assignments = db.from(prassign)
                                 .join(arcustmr, col(&Arcustmr::number) == col(&Prassign::number))
                                 .join(premploy, col(&Premploy::emp_number) == col(&Prassign::emp_number))
                                 .join(joborder, col(&Joborder::jobno) == col(&Prassign::jobno))
                                 .join(arcldept, col(&Arcldept::cliid) == col(&Joborder::cliid))
                                 .where(col(&Prassign::startdate).within(criteria.dates) &&
                                        ofStatuses(col(&Prassign::emp_status), criteria.statuses) &&
                                        ofClientPrefix(col(&Prassign::number), criteria.client))
                                 .orderBy(order);
    // The phone and its extension come from the order's department and are renamed to the columns
    // that the layout reads; jobOrdersEnding takes columns of the same names from the client.
    auto rows = selectRows<Daily>(assignments,
                                  {out(&Prassign::jobno), out(&Prassign::tookit), out(&Premploy::emp_name),
                                   out(&Premploy::emp_phone), out(&Premploy::emp_aphone), out(&Prassign::emp_status),
                                   out(&Prassign::startdate), out(&Prassign::number), out(&Arcustmr::name),
                                   out(&Arcustmr::location), out("phone1ext", &Arcldept::ext), out(&Joborder::reportto),
                                   out(&Joborder::reportat), out(&Joborder::ponumber), out(&Joborder::enddate),
                                   out(&Prassign::qtype), out("cphone1", &Arcldept::phone)});
    Report report{side == Side::Staffer ? "dailysd" : "daily", std::move(rows)};
    // The statuses were already applied in the query; here they are only put in the heading.
    ofChosenTypes(report, col(&Daily::qtype), criteria.types).set("statuses", listed(criteria.statuses));
    return setDates(report, criteria.dates);
}

// Starts from the job orders, not the assignments, so that an order nobody was assigned to can be
// listed too. An order with several matching assignments has a row for each.
Report jobOrdersEnding(const Database& db, const DailyCriteria& criteria, Side side)
{
    Order order{&Joborder::enddate, &Arcustmr::name, &Premploy::emp_name};
    if (side == Side::Staffer)
        order.insert(order.begin(), &Joborder::tookit);
    // True for an order whose number appears in no assignment. The outer join gives such an order
    // no status to test, so without this term the status filter could not let it through on a
    // chosen status.
    const Term withoutAssignments = !db.from(prassign).holds(col(&Prassign::jobno), col(&Joborder::jobno));
    // With CON as the only chosen status, an order with a CON and a FIN assignment gives one row,
    // an order with only a FIN one gives none, and an order without assignments gives one row with
    // blank employee columns. Orders without an end date are left out before the period is tested.
    const auto orders = db.from(joborder)
                            .join(prassign, col(&Prassign::jobno) == col(&Joborder::jobno), true)
                            .join(arcustmr, col(&Arcustmr::number) == col(&Joborder::custno), true)
                            .join(premploy, col(&Premploy::emp_number) == col(&Prassign::emp_number), true)
                            .where(!col(&Joborder::enddate).empty() && col(&Joborder::enddate).within(criteria.dates) &&
                                   (ofStatuses(col(&Prassign::emp_status), criteria.statuses) || withoutAssignments) &&
                                   ofClient(col(&Joborder::custno), criteria.client))
                            .orderBy(order);
    // Both tables have an enddate: the order's keeps the name, and the assignment's becomes
    // pendate, so that neither overwrites the other in the row.
    auto rows =
        selectRows<Edaily>(orders, {out(&Joborder::tookit), out(&Premploy::emp_name), out(&Premploy::emp_phone),
                                    out(&Premploy::emp_aphone), out(&Joborder::jobno), out(&Prassign::emp_status),
                                    out(&Prassign::startdate), out("pendate", &Prassign::enddate),
                                    out(&Joborder::enddate), out("number", &Joborder::custno), out(&Arcustmr::name),
                                    out(&Arcustmr::location), out(&Arcustmr::phone1ext), out(&Joborder::reportto),
                                    out(&Joborder::reportat), out(&Prassign::qtype), out(&Arcustmr::cphone1)});
    Report report{side == Side::Staffer ? "edailysd" : "edaily", std::move(rows)};
    // The link named client gives the layout the other columns of the client's row, found by the
    // number that was filled from custno.
    ofChosenTypes(report, col(&Edaily::qtype), criteria.types)
        .set("statuses", listed(criteria.statuses))
        .relate("client", db.from(arcustmr).all(), &Arcustmr::number, "number");
    return setDates(report, criteria.dates);
}

// Here the period applies to the end date of the assignment, while jobOrdersEnding tests that of
// the job order. There is one layout and one sort order, as no side is passed.
Report assignmentsEnded(const Database& db, const DailyCriteria& criteria)
{
    // All five joins are inner ones: an assignment is listed only if its client, employee, job
    // order, the order's department and the order's skill code are all on file.
    const auto assignments =
        db.from(prassign)
            .join(arcustmr, col(&Arcustmr::number) == col(&Prassign::number))
            .join(premploy, col(&Premploy::emp_number) == col(&Prassign::emp_number))
            .join(joborder, col(&Joborder::jobno) == col(&Prassign::jobno))
            .join(arcldept, col(&Arcldept::cliid) == col(&Joborder::cliid))
            .join(prskill, col(&Prskill::skill_code) == col(&Joborder::skillcode))
            .where(ofStatuses(col(&Prassign::emp_status), criteria.statuses) &&
                   col(&Prassign::enddate).within(criteria.dates) && ofClient(col(&Prassign::number), criteria.client))
            .orderBy({&Prassign::enddate, &Arcustmr::name, &Prassign::jobno, &Premploy::emp_name});
    // The plain startdate and enddate are the assignment's; those of the job order go into
    // jobstart and jobend. assgnum and clientnum hold the same client number, because the join
    // requires the two to be equal.
    auto rows = selectRows<Endassign>(assignments, {out(&Premploy::emp_name),
                                                    out(&Premploy::emp_phone),
                                                    out(&Premploy::emp_aphone),
                                                    out(&Prassign::jobno),
                                                    out(&Prassign::emp_status),
                                                    out(&Prassign::startdate),
                                                    out(&Prassign::enddate),
                                                    out("assgnum", &Prassign::number),
                                                    out(&Arcustmr::name),
                                                    out("clientnum", &Arcustmr::number),
                                                    out("phone1ext", &Arcldept::ext),
                                                    out(&Joborder::reportto),
                                                    out(&Joborder::title),
                                                    out(&Joborder::ponumber),
                                                    out(&Joborder::hours),
                                                    out(&Joborder::skillcode),
                                                    out("jobstart", &Joborder::startdate),
                                                    out("jobend", &Joborder::enddate),
                                                    out(&Prassign::qtype),
                                                    out("cphone1", &Arcldept::phone),
                                                    out(&Arcldept::contact),
                                                    out(&Prskill::skill_code),
                                                    out(&Prskill::skill_text)});
    Report report{"endassign", std::move(rows)};
    ofChosenTypes(report, col(&Endassign::qtype), criteria.types).set("statuses", listed(criteria.statuses));
    return setDates(report, criteria.dates);
}

Report unemployment(const Database& db)
{
    std::vector<Unemploy> rows;
    // Takes every employee with the unemp flag set, whatever the dates or the status. No order is
    // asked for, so the rows stand as the store delivers them.
    db.from(premploy).where(col(&Premploy::unemp)).each([&](const Premploy& employee) {
        // Columns are matched by name, so a column added to Unemploy is filled without a change
        // here if the employee table has one of the same name.
        rows.push_back(copyByName<Unemploy>(employee));
    });
    return {"emplump", std::move(rows)};
}

} // namespace talvs::reports
