#pragma once

#include "data/users.h"
#include "shell/screen.h"

namespace talvs::setup {

/// The frame of the two user accounts forms: one user's name, password and initials above pages of rights.
/// A change reaches the user at the next log-in.
class UserScreen : public Screen {
protected:
    explicit UserScreen(Workstation& station);

    /// A subclass ends its constructor with this; `more` joins the boxes at the top.
    void layOut(const Item& rights, const std::vector<Labelled>& more = {});

    Cursor<Datadict> users_{*this, datadict, {&Datadict::name}};

private:
    Field uniqueBox(const ColumnRef& column);
    Field passwordBox();
    Label passwordState();
    void add();
    void erase();
    void find();

    Handle name_;
};

} // namespace talvs::setup
