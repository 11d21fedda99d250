#pragma once

#include "data/clients.h"
#include "platform/store/query.h"

// The "Client Type" question of the client reports: prospects, active clients, clients marked for mailings.
namespace talvs::reports {

/// The boxes of the question, all clear at first.
struct ClientTypes {
    bool prospect = false;
    bool active = false;
    bool mailings = false;
};

/// The clients that the boxes select: prospects (`cstatus` false) or active clients, either of them only those with
/// `mailit` when Mailings is ticked. Both kinds ticked, or no box at all, select every client.
Term clientsOfTypes(const ClientTypes& types);
/// The narrower rule of a question without Mailings, over any table's `cstatus`: Prospect alone shows prospects,
/// Active alone active clients, and anything else every row.
Term clientStatusFilter(const ClientTypes& types, const Term& cstatus);

/// How the callers sort the clients.
enum class ClientOrder { Name, Number };

/// `custalph`: every column of the selected clients.
std::vector<Arcustmr> custalph(const Database& db, const ClientTypes& types, ClientOrder order);

/// A row of `thedept`: a selected client and one of its departments.
struct Thedept : Record {
    RECORD(Thedept);
    COLUMN(number, Text<10>);
    COLUMN(name, Text<40>);
    COLUMN(address1, Text<40>);
    COLUMN(address2, Text<40>);
    COLUMN(city, Text<30>);
    COLUMN(state, Text<2>);
    COLUMN(zipcode, Text<10>);
    COLUMN(baddress, Text<40>);
    COLUMN(baddress2, Text<40>);
    COLUMN(bcity, Text<30>);
    COLUMN(bstate, Text<2>);
    COLUMN(bzip, Text<10>);
    COLUMN(type, Text<1>);
    COLUMN(deptname, Text<40>);
    COLUMN(contact, Text<35>);
    COLUMN(title, Text<25>);
    COLUMN(phone, Text<13>);
    COLUMN(ext, Text<4>);
    COLUMN(fax, Text<13>);
    COLUMN(email, Text<40>);
    COLUMN(cstatus, Flag);
    COLUMN(start, Date);
};
/// `thedept`: each selected client with each of its departments, by the order, then department and contact name. A
/// client without departments gives one row whose department columns are blank.
std::vector<Thedept> thedept(const Database& db, const ClientTypes& types, ClientOrder order);
/// The same rows of the clients that meet the condition, by `first`, then department and contact name.
std::vector<Thedept> thedept(const Database& db, const Term& clients, const SortKey& first);

} // namespace talvs::reports
