#pragma once

#include "setup/forms/user_screen.h"

namespace talvs::setup {

/// `sysadmin`: the users with the rights of an earlier scheme, which nothing tests. No menu entry opens it.
class OlderAccountsForm : public UserScreen {
public:
    explicit OlderAccountsForm(Workstation& station);

private:
    struct Line {
        const char* caption;
        const char* column = nullptr; // none for a caption that stands without a box
    };

    Item frontOffice();
    Item backOffice();
    Item card(std::initializer_list<Line> lines);
};

} // namespace talvs::setup
