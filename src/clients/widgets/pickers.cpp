/*
 * Opens pick lists of clients, salespeople and departments and returns what was chosen. brwcli
 * gives a number with its name, or nothing. locsales and seledept fall back to the value they were
 * given, so a caller can store the result without asking whether a choice was made.
 */
#include "clients/widgets/pickers.h"

#include "data/clients.h"
#include "data/code_tables.h"
#include "platform/core/text.h"
#include "platform/forms/one_empty_row.h"
#include "shell/workstation.h"

namespace talvs::clients {

Pick brwcli(Workstation& station, const std::string& fragment)
{
    constexpr auto title = "Locate A Client";
    GridColumns columns{column("Name", &Arcustmr::name), column("Location", &Arcustmr::location),
                        column("Number", &Arcustmr::number)};
    // Both sides are put in capitals and the fragment loses its outer blanks, so " smi" finds
    // "Smith" as well as "BLACKSMITH". The same condition must serve the test below and the
    // picker, or the picker could open on an empty list.
    const Term shown =
        upper(col(&Arcustmr::name)).contains(upper(trimmed(fragment))) && visibleClients(station.can(Right::ViewStaff));
    // `columns` is moved on either path, which is sound only because this branch returns.
    if (!station.db().from(arcustmr).where(shown).exists())
        return showOneEmptyRow<Arcustmr>(title, std::move(columns));
    const auto client = Picker{title, station.db(), arcustmr, std::move(columns)}
                            .where(shown)
                            .orderBy({&Arcustmr::name})
                            .closingSelects()
                            .pick();
    return client ? Pick({client->number, client->name}) : std::nullopt;
}

std::string locsales(const Database& db, const std::string& current)
{
    return Picker{
        "Choose A Salesperson", db, arslsman, {column("Name", &Arslsman::name), column("Code", &Arslsman::code)}}
        .orderBy({&Arslsman::name})
        .startAt(&Arslsman::code, current)
        .closingSelects()
        .pick(&Arslsman::code)
        .value_or(current);
}

// Only this client's departments are listed, starting at the current one. Unlike the two lists
// above, this one does not ask for closingSelects.
std::int64_t seledept(const Database& db, const std::string& client, std::int64_t current)
{
    return Picker{"Select Department",
                  db,
                  arcldept,
                  {column("Department", &Arcldept::deptname), column("Contact", &Arcldept::contact),
                   column("Id", &Arcldept::cliid)}}
        .where(col(&Arcldept::number) == client)
        .startAt(&Arcldept::cliid, current)
        .pick(&Arcldept::cliid)
        .value_or(current);
}

} // namespace talvs::clients
