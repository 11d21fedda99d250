#pragma once

#include "checkrun/forms/check_controls.h"
#include "data/deductions.h"
#include "paycalc/stub.h"
#include "shell/screen.h"
#include "timecards/widgets/pay_cycle.h"

namespace talvs::checkrun {

/// "Preview Checks": the open checks one at a time, to be corrected or deleted before they are printed.
class PreviewPage {
public:
    PreviewPage(Screen& screen, timecards::PayCycle& cycle, Cursor<Check>& checks)
        : screen_(screen), cycle_(cycle), checks_(checks)
    {
    }

    Page page();

private:
    Item heading();
    Field dateBox(const ColumnRef& column, Date PayDates::*ofRun);
    Item deductionDetail();
    void show();
    void deleteCheck();
    void recalculate();

    Screen& screen_;
    timecards::PayCycle& cycle_;
    Cursor<Check>& checks_;
    CheckBoxes boxes_{checks_};
    Cursor<Deduback> deductions_{screen_, deduback};
    paycalc::DeductionTexts texts_;
};

} // namespace talvs::checkrun
