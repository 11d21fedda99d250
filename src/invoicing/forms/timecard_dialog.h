#pragma once

#include "invoicing/billed_time.h"
#include "shell/screen.h"

namespace talvs::invoicing {

/// `edincard`: corrects the timecard lines behind an invoice line. Edits wait for Update; a deletion is made at once.
class TimecardDialog : public Screen {
public:
    TimecardDialog(Workstation& station, BilledTime time);

private:
    void pickEmployee();
    void copyLine();
    void deleteLine();

    const BilledTime time_;
    Cursor<Timecard> cards_{*this};
    CellHandle name_;
};

/// OK and Cancel under the stop icon; true for OK.
bool confirmGravely(const std::string& question, const std::string& title);
bool confirmDeleteCard();

} // namespace talvs::invoicing
