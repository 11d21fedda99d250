#pragma once

#include "timecards/widgets/card_editor.h"

namespace talvs::timecards {

/// `vtmpost`: edits the posted lines, in employee-number order, outside the pay cycle.
class PostedTimeForm : public Screen {
public:
    explicit PostedTimeForm(Workstation& station);

private:
    CardEditor editor_{*this, postedCards(), {&Postempt::employee}};
};

} // namespace talvs::timecards
