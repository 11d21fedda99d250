#pragma once

#include "data/ap_checks.h"
#include "shell/screen.h"
#include "shell/screens/banking.h"

namespace talvs::banking {

/// `misccheck`: one hand-made check of a bank entry, printed on the check layout. It writes nothing: the entry's own
/// "Post & Exit" books the check.
class MiscCheckWriter : public Screen {
public:
    MiscCheckWriter(Workstation& station, const screens::MiscCheck& check);

private:
    Field box(const ColumnRef& column) { return field(check_, column); }
    void print();

    Cursor<Acccheck> check_{*this};
};

} // namespace talvs::banking
