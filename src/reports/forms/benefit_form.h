#pragma once

#include "reports/benefit_eligibility.h"
#include "shell/screen.h"

namespace talvs::reports {

/// "Enter Benefit Criteria": six benefits, a company number and Print. The posted hours are read once, on opening.
class BenefitForm : public Screen {
public:
    explicit BenefitForm(Workstation& station);

private:
    void print();

    BenefitCriteria criteria_;
    std::string client_;
    std::vector<BenefitHours> lines_;
};

} // namespace talvs::reports
