#pragma once

#include "data/clients.h"
#include "shell/screen.h"

namespace talvs::clients {

/// `dirc`: how to get to a client's site, for the employees who are sent there.
class DirectionsForm : public Screen {
public:
    DirectionsForm(Workstation& station, const std::string& number);

private:
    void openMap();

    Cursor<Arcustmr> client_;
};

} // namespace talvs::clients
