#pragma once

#include "data/rights_catalogue.h"
#include "setup/forms/user_screen.h"

namespace talvs::setup {

/// `syssecur`: the users and their rights, page by page as the catalogue has them.
class UserAccountsForm : public UserScreen {
public:
    explicit UserAccountsForm(Workstation& station);

private:
    Item pages(const std::vector<RightsPage>& catalogue);
    Item contents(const RightsPage& page);
    Item boxes(const std::vector<RightBox>& rights);
};

} // namespace talvs::setup
