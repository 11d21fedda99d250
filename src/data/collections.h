#pragma once

#include "data/contacts.h"
#include "data/settings.h"

namespace talvs {

/// An entry of a client's collections log. It has no contact kind.
struct Arcollect : Arcontac {
    DERIVED_RECORD(Arcollect, Arcontac);
    COLUMN(dept, Integer<9>);    // organisation numbers, which nothing sets
    COLUMN(branch, Integer<9>);  // likewise
    COLUMN(region, Integer<9>);  // likewise
    COLUMN(talvs_user, Text<3>); // the initials of whoever made the entry, on no screen
};
extern const Table<Arcollect> arcollect;

} // namespace talvs
