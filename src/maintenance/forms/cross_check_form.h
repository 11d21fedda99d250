#pragma once

#include "maintenance/cross_check.h"
#include "platform/forms/cursor.h"
#include "shell/screen.h"

namespace talvs::maintenance {

/// `diffapck` and `diffckap`: the payables payments beside the bank register, from either side. It only reads.
class CrossCheckForm : public Screen {
public:
    CrossCheckForm(Workstation& station, Listed listed);

private:
    void print(bool everyLine);

    Listed listed_;
    Cursor<CrossCheckLine> lines_{*this};
};

} // namespace talvs::maintenance
