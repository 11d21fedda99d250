#include "clients/departments.h"

namespace talvs::clients {

std::optional<Arcldept> findDepartment(const Database& db, std::int64_t cliid)
{
    return db.find(arcldept, &Arcldept::cliid, cliid);
}

Arcldept addDepartment(const Database& db, const std::string& client)
{
    Arcldept added;
    db.transaction([&] { added = db.insert(arcldept, {.number = client, .cliid = newDepartmentId(db)}); });
    return added;
}

void copyFirstContact(const Arcldept& personnel, Arcustmr& client)
{
    client.cname1 = personnel.contact;
    client.cphone1 = personnel.phone;
    client.phone1ext = personnel.ext;
}

void copyBillingContact(const Arcldept& payables, Arcustmr& client)
{
    client.bname = payables.contact;
    client.bphone = payables.phone;
    client.phone3ext = payables.ext;
}

void refreshBillingContact(const Database& db, Arcustmr client)
{
    const auto payables =
        db.from(arcldept).where(&Arcldept::number, client.number).where(departmentsNamed(payablesDepartment)).first();
    if (!payables)
        return;

    const Arcustmr before = client;
    copyBillingContact(*payables, client);
    const ColumnRefs changed = differences(before, client);
    if (changed.empty())
        return;
    try {
        db.overwrite(arcustmr, client, changed);
    } catch (const InUse&) {
        // Only a copy: whoever shows the client next makes it.
    }
}

} // namespace talvs::clients
