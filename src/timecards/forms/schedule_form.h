#pragma once

#include "data/assignments.h"
#include "shell/screen.h"
#include "shell/screens/timecards.h"

namespace talvs::timecards {

/// `etimcard`: the standing schedule of one assignment, fourteen day lines.
class ScheduleForm : public Screen {
public:
    ScheduleForm(Workstation& station, const screens::ScheduleArgs& args);

private:
    Items dayLine(int day);

    Cursor<Prassign> assignment_;
};

} // namespace talvs::timecards
