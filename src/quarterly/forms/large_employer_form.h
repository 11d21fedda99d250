#pragma once

#include "quarterly/large_employer.h"
#include "shell/screen.h"

namespace talvs::quarterly {

/// `aca_large_employer`, "Large Employer Calculation": the full-time equivalents of each month of the check history.
class LargeEmployerForm : public Screen {
public:
    explicit LargeEmployerForm(Workstation& station);

private:
    void getData();

    Decimal thehours_ = 120;
    std::int64_t fte_ = 0;
    Cursor<Largeemployer> months_{*this};
};

} // namespace talvs::quarterly
