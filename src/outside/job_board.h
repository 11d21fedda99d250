#pragma once

#include "platform/core/date.h"
#include "platform/core/decimal.h"
#include "platform/store/database.h"

// The hand-over of a job order to the job board: the page of its partner log-in, with the order's fields as query
// keys. The job board takes over from there; nothing is read back or stored.
namespace talvs::outside {

/// The values of "Job Board Interface", all of which the user may change.
struct JobBoardPosting {
    std::int64_t jobtype = 1; // 1 Temporary, 2 Contract, 3 Direct Hire
    std::string joborderkey;
    std::string jobcode;
    std::string empname;
    std::string empdescr;
    std::string jobtitle;
    std::string jobreq;
    std::string jobcity;
    std::string jobst;
    std::string jobac;
    Date start;
    Date end;
    Decimal rate;
    Decimal fee;
    std::int64_t numreq = 0;
};

/// What the screen starts with for the job order of that number, its client and its department. Throws Refusal when
/// there is no such order.
JobBoardPosting jobBoardPosting(const Database& db, const std::string& jobno);

/// A value for a query as HTML forms send it: a blank becomes "+", and every byte of the UTF-8 text but a letter, a
/// digit and - _ . * becomes "%" and its two hexadecimal digits.
std::string formEncoded(std::string_view value);

/// "http://HOST/partner/login?REFERCODE=...&...&NUMREQ=...", the sixteen keys in the job board's order.
std::string jobBoardAddress(const std::string& host, const std::string& referralCode, const JobBoardPosting& posting);

} // namespace talvs::outside
