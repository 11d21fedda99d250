#pragma once

#include "data/clients.h"
#include "shell/picked.h"
#include "shell/screen.h"

namespace talvs::clients {

/// `clidept`: the departments of one client and their contacts.
class DepartmentsForm : public Screen {
public:
    DepartmentsForm(Workstation& station, Picked client);

private:
    Item list();
    Item details();

    void add();
    void erase();
    void printList();

    Picked client_;
    Cursor<Arcldept> departments_;
    Handle name_;
};

} // namespace talvs::clients
