#pragma once

#include "reports/expirations.h"
#include "shell/screen.h"

namespace talvs::reports {

/// "Drug Screen / Local & State Police Expiration Dates": an as-of date and "Include Blank Dates" for each check,
/// and Print Report. It stays open for further prints.
class ExpirationForm : public Screen {
public:
    explicit ExpirationForm(Workstation& station);

private:
    void print();

    ExpiryCriteria criteria_;
};

} // namespace talvs::reports
