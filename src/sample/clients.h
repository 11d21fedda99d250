#pragma once

#include "data/job_orders.h"
#include "sample/founding.h"
#include "sample/trades.h"

namespace talvs::sample {

struct TakenOrder {
    Joborder order;
    const Trade* trade = nullptr;
    bool onCalendar = false; // its shifts are scheduled
};

struct Orders {
    std::vector<TakenOrder> ended;    // before the books were opened
    std::vector<TakenOrder> running;  // the people at work are dealt out to these in turn
    std::vector<TakenOrder> unfilled; // with search criteria
    TakenOrder ownStaff;
};

/// The agency's own staff, who work on an order of a restricted client.
inline constexpr int staffCount = 3;

/// The clients with their departments, contact logs and job orders.
Orders addClients(Founding& founding);

} // namespace talvs::sample
