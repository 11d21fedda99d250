#pragma once

#include "data/contacts.h"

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

/// How the firm that collects debts and supplies credit reports is reached.
namespace collection_partner {
inline const Setting<std::string> mailbox{"collection_partner.mailbox"};
inline const Setting<std::string> telephone{"collection_partner.telephone", {}, 20};
} // namespace collection_partner

} // namespace talvs
