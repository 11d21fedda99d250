#pragma once

#include "data/assignments.h"
#include "sample/batch.h"
#include "sample/clients.h"

namespace talvs::sample {

/// Makes the assignments, and the shifts of those orders that are on the calendar.
class Placements {
public:
    explicit Placements(Founding& founding);

    void confirm(const Premploy& employee, const TakenOrder& job);
    void recordFinished(const Premploy& employee, const TakenOrder& job);
    void propose(const Premploy& employee, const TakenOrder& job);
    /// Writes what is still waiting.
    void finish();

private:
    Prassign add(Prassign assignment, const Premploy& employee);
    /// On the weekdays of the weeks around today; unfilled when the assignment is nobody's.
    void schedule(const Prassign& assignment);

    Founding& founding_;
    Batch<Prassign> assignments_;
    Batch<AssgAppt> shifts_;
    std::int64_t nextAssignmentId_;
    std::int64_t nextShiftId_;
    std::set<std::string> scheduledOrders_;
};

} // namespace talvs::sample
