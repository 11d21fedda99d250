#pragma once

#include "joborders/listing.h"
#include "shell/filters.h"
#include "shell/screen.h"

namespace talvs::joborders {

/// `getordst`: the criteria of the job listing report. The job types are asked before it opens.
class ListingForm : public Screen {
public:
    explicit ListingForm(Workstation& station);

private:
    Item period(DateRange& dates, const std::string& name, const char* remark);
    void create(Listing form);

    CodeSet jobTypes_;
    ListingCriteria criteria_;
};

/// "Job Status": the older way of setting an order's status, with a list of its own and no status date.
void getjobstatus(Workstation& station, const std::string& jobno);

} // namespace talvs::joborders
