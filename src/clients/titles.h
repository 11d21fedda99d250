#pragma once

#include "data/name_list.h"

// The job titles that clients employ, and the reverse search: which clients to call about a candidate.
namespace talvs::clients {

NameList titlesOf(const Database& db, const std::string& client);

/// A client as a mailing label gives it. The contact is that of its PERSONNEL department, if it has one.
struct Revsearch : Record {
    RECORD(Revsearch);
    COLUMN(name, Text<40>);
    COLUMN(location, Text<25>);
    COLUMN(cname1, Text<40>);
    COLUMN(address2, Text<40>);
    COLUMN(address1, Text<40>);
    COLUMN(city, Text<30>);
    COLUMN(state, Text<2>);
    COLUMN(zipcode, Text<10>);
    COLUMN(cphone1, Text<13>);
    COLUMN(phone1ext, Text<4>);
    COLUMN(cstatus, Flag);
};

/// A client found under one title.
struct Srchcli : Revsearch {
    DERIVED_RECORD(Srchcli, Revsearch);
    COLUMN(number, Text<10>);
    COLUMN(sname, Text<40>);
};

/// The clients, active or not, that have any of the titles; by title, then by name.
std::vector<Srchcli> clientsWithTitles(const Database& db, const std::set<std::string>& titles, bool seesRestricted);
/// One label for each different addressee, in name order.
std::vector<Revsearch> labelsFor(const std::vector<Srchcli>& found);

} // namespace talvs::clients
