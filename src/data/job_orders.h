#pragma once

#include "data/default_rates.h"
#include "platform/store/query.h"

namespace talvs {

/// A client's request for temporary staff.
struct Joborder : DefaultRates {
    DERIVED_RECORD(Joborder, DefaultRates);
    COLUMN(jobno, Text<10>);        // the client number, a dash and four digits
    COLUMN(custno, Text<10>);       // the client
    COLUMN(cliid, Integer<7>);      // the client's department
    COLUMN(title, Text<40>);        // when blank, the skill's text stands in
    COLUMN(skillcode, Text<4>);     // skill code
    COLUMN(qtype, Text<1>);         // the job type; see skill_screens.h
    COLUMN(orddate, Date);          // the order was taken
    COLUMN(startdate, Date);        // the job starts
    COLUMN(enddate, Date);          // it is expected to finish
    COLUMN(empneed, Integer<5>);    // employees needed
    COLUMN(emphave, Integer<5>);    // employees confirmed at the last recount
    COLUMN(payrate, Number<9, 2>);  // above 99 it marks a permanent placement
    COLUMN(billrate, Number<9, 2>); // the bill rate, copied to new assignments as the pay rate is
    COLUMN(esthrs, Number<6, 2>);   // estimated hours per employee and week
    COLUMN(hours, Text<40>);        // the work hours, in words

    // The shifts (1st, 2nd, 3rd), which a candidate must share, and the work days, which the search leaves alone
    COLUMN(shift_1, Flag);
    COLUMN(shift_2, Flag);
    COLUMN(shift_3, Flag);
    COLUMN(full_mon, Flag);
    COLUMN(full_tues, Flag);
    COLUMN(full_wed, Flag);
    COLUMN(full_thr, Flag);
    COLUMN(full_fri, Flag);
    COLUMN(full_sat, Flag);
    COLUMN(full_sun, Flag);

    COLUMN(ds, Flag);            // needs a recent drug screen
    COLUMN(lp, Flag);            // local police check
    COLUMN(sp, Flag);            // state police check
    COLUMN(reportat, Text<40>);  // where to report
    COLUMN(reportto, Text<40>);  // whom to report to
    COLUMN(dressreq, Text<40>);  // dress requirement
    COLUMN(ponumber, Text<20>);  // a purchase order gets an invoice of its own
    COLUMN(descript, Memo);      // free description
    COLUMN(tookit, Text<25>);    // the staffer, a user name
    COLUMN(openings, Flag);      // is open; always follows the status
    COLUMN(jobstatus, Text<20>); // one of job_status
    COLUMN(jobstatusd, Date);    // when the status last changed
    COLUMN(lednum, Text<4>);     // the income account
    COLUMN(ledname, Text<40>);   // its name

    // Search criteria that live on the order itself
    COLUMN(wkstoser, Integer<2>); // only people contacted within so many weeks; 0 for anyone
    COLUMNS(zip, 9, Text<10>);    // zip1 to zip8 are prefixes; zip9 begins a range
    COLUMN(zip0, Text<10>);       // and this ends it
    COLUMN(resume, Flag);
    COLUMN(car, Flag);
    COLUMN(permjob, Flag);
    COLUMN(same_day, Flag);
    COLUMN(long_term, Flag);
    COLUMN(fulltime, Flag);
    COLUMN(partime, Flag);
    COLUMN(perm, Flag);
};
extern const Table<Joborder> joborder;

namespace job_status {
inline constexpr auto open = "Open";
inline constexpr auto filled = "Job Filled";
} // namespace job_status

struct JobStatus {
    const char* text;
    bool isOpen; // keeps the order among the openings
};

/// In the order of the status box.
inline constexpr std::array<JobStatus, 8> jobStatuses{{
    {job_status::open, true},
    {"Reopened", true},
    {"Pending", true},
    {job_status::filled, false},
    {"Cancelled", false},
    {"Client Filled", false},
    {"Competitor Filled", false},
    {"Can Not Fill", false},
}};

/// Gives a blank status the one that `openings` implies, then makes `openings` follow the status.
void settleStatus(Joborder& order);

std::optional<Joborder> findJobOrder(const Database& db, const std::string& jobno);
/// The client number with which a job number begins.
std::string clientOfJob(std::string_view jobno);
/// The order's title or, when that is blank, the text of its skill.
std::string jobTitle(const Joborder& order, std::string_view skillText);

} // namespace talvs
