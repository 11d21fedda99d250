/*
 * Turns the ticked boxes into query conditions and runs the client queries that the rosters and
 * labels share. An empty Term stands for no restriction, so callers can join the results to other
 * conditions with &&.
 */
#include "reports/client_type.h"

#include "reports/frame.h"

namespace talvs::reports {
namespace {

SortKey sortKey(ClientOrder order)
{
    return order == ClientOrder::Number ? SortKey(&Arcustmr::number) : SortKey(&Arcustmr::name);
}

} // namespace

Term clientsOfTypes(const ClientTypes& types)
{
    Term chosen;
    // True when exactly one box is ticked, and `active` then gives the status wanted: Prospect
    // alone asks for `cstatus` false.
    if (types.prospect != types.active)
        chosen = col(&Arcustmr::cstatus) == types.active;
    // Mailings alone selects marked clients of both kinds, but with both kinds ticked it is
    // ignored.
    if (types.mailings && !(types.prospect && types.active))
        chosen = chosen && col(&Arcustmr::mailit);
    return chosen;
}

Term clientStatusFilter(const ClientTypes& types, const Term& cstatus)
{
    if (types.prospect == types.active)
        return {};
    return cstatus == types.active;
}

std::vector<Arcustmr> custalph(const Database& db, const ClientTypes& types, ClientOrder order)
{
    return db.from(arcustmr).where(clientsOfTypes(types)).orderBy({sortKey(order)}).all();
}

std::vector<Thedept> thedept(const Database& db, const ClientTypes& types, ClientOrder order)
{
    return thedept(db, clientsOfTypes(types), sortKey(order));
}

std::vector<Thedept> thedept(const Database& db, const Term& clients, const SortKey& first)
{
    std::vector<Output> outputs;
    for (const ColumnInfo& column : recordType<Thedept>().columns()) {
        // `number` exists in both tables and is taken from the client, since a client without
        // departments has no department row to supply it.
        const bool ofDepartment = recordType<Arcldept>().find(column.name) && column.name != "number";
        outputs.push_back({column.name, col((ofDepartment ? "arcldept." : "arcustmr.") + column.name)});
    }
    const auto rows = db.from(arcustmr)
                          .join(arcldept, col(&Arcldept::number) == col(&Arcustmr::number), true)
                          .where(clients)
                          .orderBy({first, &Arcldept::deptname, &Arcldept::contact});
    return selectRows<Thedept>(rows, outputs);
}

} // namespace talvs::reports
