#pragma once

#include "data/job_orders.h"
#include "platform/printing/report.h"

// The job listing report: orders by status, with how far their staffing has come.
namespace talvs::joborders {

/// A row of `reptall`: an order, and how many of its assignments have each status.
struct OrderSummary : Record {
    RECORD(OrderSummary);
    COLUMN(jobno, Text<10>);
    COLUMN(startdate, Date);
    COLUMN(enddate, Date);
    COLUMN(orddate, Date);
    COLUMN(empneed, Integer<5>);
    COLUMN(emphave, Integer<5>); // "CON", counted afresh
    COLUMN(name, Text<40>);      // the client
    COLUMN(location, Text<25>);
    COLUMN(payrate, Number<9, 2>);
    COLUMN(numint, Integer<5>);
    COLUMN(numlpm, Integer<5>);
    COLUMN(numacc, Integer<5>);
    COLUMN(numrej, Integer<5>);
    COLUMN(numpen, Integer<5>);
    COLUMN(numavl, Integer<5>);
    COLUMN(billrate, Number<9, 2>);
    COLUMN(qtype, Text<1>);
    COLUMN(tookit, Text<25>);
    COLUMN(jobstatus, Text<20>);
    COLUMN(jobstatusd, Date);
    COLUMN(title, Text<40>); // or the skill's text
};

/// The orders that meet a condition and whose client and skill are on file, by client name and job number.
/// Their assignments are not counted.
std::vector<OrderSummary> uncountedOrders(const Database& db, const Term& which);
/// The same with the counts.
std::vector<OrderSummary> orderSummaries(const Database& db, const Term& which);

struct ListingCriteria {
    std::array<bool, jobStatuses.size()> statuses{}; // in the order of jobStatuses
    DateRange openDates;                             // in which the "Open" orders start
    bool byOrderDate = false;                        // or were taken
    DateRange otherDates;                            // in which the others reached their status
    bool byEndDate = false;                          // or end
};

/// As a workstation last saved them; at first nothing is ticked and every date is today.
ListingCriteria savedCriteria(const Database& home, Date today);
void saveCriteria(const Database& home, ListingCriteria criteria);

enum class Listing { Detail, Summary };
/// The layout `allorders` or `allordersum` over the orders of those job types.
Report jobListing(const Database& db, const ListingCriteria& criteria, const std::set<std::string>& jobTypes,
                  Listing form);

} // namespace talvs::joborders
