#pragma once

#include "clients/activity.h"
#include "shell/screen.h"
#include "shell/screens/clients.h"

namespace talvs::clients {

/// `cliemp`: the assignments placed with one client, as they were when it opened.
class ActivityForm : public Screen {
public:
    ActivityForm(Workstation& station, const screens::ActivityArgs& args);

private:
    Item list();
    void openEmployee();

    Cursor<Cliemp> rows_{*this, {&Cliemp::skill}};
};

} // namespace talvs::clients
