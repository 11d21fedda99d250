#pragma once

#include "data/ap_checks.h"
#include "platform/forms/kit.h"
#include "shell/screen.h"

namespace talvs::checkrun {

/// `advcheck`: writes pay advances. Its checks are its own until it closes, as it also does when the program quits;
/// then they are posted.
class AdvanceForm : public Screen {
public:
    explicit AdvanceForm(Workstation& station);

private:
    Item check();
    Field box(const ColumnRef& column) { return field(advchk_, column); }
    void add();
    void erase();
    void find();
    void printCheck();

    Cursor<Acccheck> advchk_{*this};
    Handle numberBox_;
};

} // namespace talvs::checkrun
