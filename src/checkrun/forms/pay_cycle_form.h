#pragma once

#include "checkrun/forms/preview_page.h"
#include "checkrun/forms/processor_page.h"
#include "timecards/widgets/posted_page.h"
#include "timecards/widgets/worksheet_page.h"

namespace talvs::checkrun {

/// `vdocheck`: the one window on which the weekly pay cycle is run, a page for each of its stages.
class PayCycleForm : public Screen {
public:
    explicit PayCycleForm(Workstation& station);

private:
    void load();

    timecards::PayCycle cycle_{*this};
    timecards::WorksheetPage worksheet_{*this, cycle_};
    timecards::PostedPage posted_{*this, cycle_, [this] { checks_.first(); }};
    Cursor<Check> checks_{*this, prsnapc, {&Check::snp_ename}};
    PreviewPage preview_{*this, cycle_, checks_};
    ProcessorPage processor_{*this, cycle_, checks_};
};

} // namespace talvs::checkrun
