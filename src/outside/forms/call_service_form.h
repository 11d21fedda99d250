#pragma once

#include "outside/call_service.h"
#include "shell/filters.h"
#include "shell/screen.h"

namespace talvs::outside {

/// `callservice`, "Call Service Interface": sends people to call to the calling product and reads the results back.
/// It opens connected to the product's database, or not at all.
class CallServiceForm : public Screen {
public:
    explicit CallServiceForm(Workstation& station);

private:
    void chooseJob(bool inOpenings);
    void send();
    void retrieve();

    odbc::Connection product_;
    CodeSet chosen_;
    CallMode mode_ = CallMode::Employees;
    std::string jobno_;
    std::string status_;
};

} // namespace talvs::outside
