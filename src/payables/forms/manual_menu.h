#pragma once

#include "payables/manual.h"
#include "shell/screen.h"

namespace talvs::payables {

/// `apmisc`: "AP Manual Transaction Menu", single manual rows of one payee.
class ManualMenu : public Screen {
public:
    ManualMenu(Workstation& station, const std::string& payee);

private:
    void enter(const ManualKind& kind);

    Apcustmr payee_;
};

/// The dialogs of the manual entries, "Enter Transaction ": true when left by "Post & Exit".
bool askManualEntry(Screen& screen, const ManualKind& kind, ManualEntry& entry);

} // namespace talvs::payables
