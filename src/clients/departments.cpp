/*
 * Adds and finds client departments, and keeps the client's own copy of two contacts in step with
 * them: the first contact comes from the personnel department, the billing contact from the
 * payables one. One path refreshes the billing contact of a single client, the other sweeps the
 * whole client table in memory and writes the results as one batch. Both compare the record before
 * and after copying, so a client that is already up to date is not written.
 */
#include "clients/departments.h"

#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::clients {

std::optional<Arcldept> findDepartment(const Database& db, std::int64_t cliid)
{
    return db.find(arcldept, &Arcldept::cliid, cliid);
}

Arcldept addDepartment(const Database& db, const std::string& client)
{
    Arcldept added;
    // The new id is drawn inside the same transaction as the insert that uses it.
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

    // The untouched copy shows which columns the department changed. If only the phone differs,
    // that one column is handed to overwrite.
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

std::int64_t update_cname1_bname(const Database& db)
{
    // Of each client, the first department of each name in stored order.
    std::map<std::string, Arcldept, std::less<>> personnel;
    std::map<std::string, Arcldept, std::less<>> payables;
    // Reading in row order matters because try_emplace keeps the first entry for a client number:
    // with payables departments in rows 4 and 9, row 4 wins. Names are trimmed and put in capitals
    // before the comparison.
    db.from(arcldept).orderBy({rowId()}).each([&](const Arcldept& department) {
        const std::string name = upper(trimmed(department.deptname));
        if (name == personnelDepartment)
            personnel.try_emplace(department.number, department);
        else if (name == payablesDepartment)
            payables.try_emplace(department.number, department);
    });

    std::vector<Arcustmr> changed;
    db.from(arcustmr).each([&](const Arcustmr& client) {
        // A client found in neither map leaves its copy equal to the original and so drops out at
        // the comparison.
        Arcustmr copy = client;
        if (const auto found = personnel.find(client.number); found != personnel.end())
            copyFirstContact(found->second, copy);
        if (const auto found = payables.find(client.number); found != payables.end())
            copyBillingContact(found->second, copy);
        if (!differences(client, copy).empty())
            changed.push_back(std::move(copy));
    });
    if (changed.empty())
        return 0;

    const ColumnRefs copies{&Arcustmr::cname1, &Arcustmr::cphone1, &Arcustmr::phone1ext,
                            &Arcustmr::bname,  &Arcustmr::bphone,  &Arcustmr::phone3ext};
    std::int64_t written = 0;
    db.transaction([&] {
        // Only copies: whoever shows a held client next brings it up to date.
        const std::set<RowId> held = db.rowsLockedElsewhere(arcustmr);
        // These pointers lead into the changed vector, which must not grow or shrink until
        // updateRecords has returned.
        std::vector<Record*> free;
        for (Arcustmr& client : changed) {
            if (!held.contains(client.rowId))
                free.push_back(&client);
        }
        db.updateRecords(arcustmr, free, copies, Database::Recheck::No);
        // Counts the rows handed over for writing, not all that differed: five changed clients
        // with two held give 3.
        written = std::ssize(free);
    });
    return written;
}

} // namespace talvs::clients
