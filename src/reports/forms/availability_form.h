#pragma once

#include "reports/criteria.h"
#include "shell/screen.h"

#include <map>

namespace talvs::reports {

/// "Available Skill Titles": the kinds of work sought and the contact dates; START prints the list and closes.
class AvailabilityForm : public Screen {
public:
    explicit AvailabilityForm(Workstation& station);

private:
    void selectAll();
    void start();

    CodeSet ticked_;
    std::map<std::string, std::string, std::less<>> titles_; // of the custom skill screens, by letter
    DateRange dates_;
};

} // namespace talvs::reports
