#pragma once

#include "data/assignments.h"
#include "data/job_orders.h"
#include "platform/printing/report.h"

// The paper that an employee takes along to an assignment, and the office's own card of it.
namespace talvs::assignments {

/// A row of `assrep`: an assignment with what its card tells of the order, the client and the employee.
struct ScheduleCard : Prassign {
    DERIVED_RECORD(ScheduleCard, Prassign);
    COLUMN(thestart, Date); // the order's start date and skill
    COLUMN(theskill, Text<4>);
    COLUMN(hours, Text<40>);
    COLUMN(title, Text<40>);
    COLUMN(dressreq, Text<40>);
    COLUMN(reportat, Text<40>);
    COLUMN(reportto, Text<40>);
    COLUMN(emphave, Integer<5>);
    COLUMN(ponumber, Text<20>);

    COLUMN(name, Text<40>); // the client
    COLUMN(location, Text<25>);
    COLUMN(address1, Text<40>);
    COLUMN(address2, Text<40>);
    COLUMN(city, Text<30>);
    COLUMN(state, Text<2>);
    COLUMN(zipcode, Text<10>);
    COLUMN(dirc, Memo);
    COLUMN(cname1, Text<40>);
    COLUMN(cphone1, Text<13>);
    COLUMN(cname2, Text<40>);
    COLUMN(cphone2, Text<13>);

    COLUMN(emp_name, Text<26>);
    COLUMN(pcycle, Text<1>);
    COLUMN(emp_freqny, Text<1>);
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_zip, Text<10>);
    COLUMN(emp_phone, Text<13>);
};

/// The layout `assgtime`: a card for each assignment whose order, client and employee are on file, by client name,
/// job number and employee name. The layout also reaches `client`, `order`, `skill` and `company`, the filled day
/// lines as `days`, and the names of the weekdays as `week`.
Report scheduleCards(const Database& db, const std::vector<Prassign>& assignments);
/// The cards of an order's confirmed employees. Each names the contact of the order's department, if it has one.
Report scheduleCardsOfOrder(const Database& db, const Joborder& order, bool seesStaff);
/// The card of one assignment, and of the employee's others on that order with the same start and status.
Report scheduleCardsLike(const Database& db, const Prassign& assignment);

/// The layout `assgtime_ma`: one assignment with its rates and all that it is related to.
Report assignmentCard(const Database& db, const Prassign& assignment);

} // namespace talvs::assignments
