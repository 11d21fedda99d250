#pragma once

#include "data/company.h"
#include "joborders/follow_up.h"
#include "shell/screen.h"
#include "shell/screens/joborders.h"

namespace talvs::joborders {

/// `followup`: puts an order's callbacks into the client's log, or into the calendar.
class FollowUpForm : public Screen {
public:
    FollowUpForm(Workstation& station, const screens::FollowUpArgs& args);

private:
    Field visitTypes();
    void addToLog();
    void addToCalendar();

    FollowUp followUp_;
};

/// `foldate`: the company's days from an order's start to its follow-ups.
class FollowUpDaysForm : public Screen {
public:
    explicit FollowUpDaysForm(Workstation& station);

private:
    Cursor<Prclient> company_{*this, prclient};
};

} // namespace talvs::joborders
