#pragma once

#include "checkrun/open_run.h"
#include "platform/forms/kit.h"
#include "shell/screen.h"

#include <deque>

namespace talvs::checkrun {

/// `get_stck`: the taxes and deductions of a run, each with the payee that the Append will pay.
class LiabilityDetailForm : public Screen {
public:
    LiabilityDetailForm(Workstation& station, const RunSide& temps, const RunSide& staff);

private:
    Item list(const char* side, const Liabilities& liabilities, bool byTaxCode);

    std::deque<Cursor<Liability>> lists_;
};

} // namespace talvs::checkrun
