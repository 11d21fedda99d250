#pragma once

#include "data/name_list.h"
#include "shell/screen.h"
#include "shell/screens/shell.h"

namespace talvs {

/// `mover_update`: the values that one record holds in a link table, beside the rest of their code table.
/// Nothing is written until Update Data.
class LinkEditor : public Screen {
public:
    LinkEditor(Workstation& station, const screens::LinkArgs& link);

private:
    void update();

    NameList names_;
    MoverLists lists_;
};

} // namespace talvs
