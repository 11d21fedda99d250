/*
 * Defines the client and department tables and their lookups, and builds the query conditions that
 * hide restricted clients.
 */
#include "data/clients.h"

#include "platform/core/text.h"

namespace talvs {

const Table<Arcustmr> arcustmr{
    "arcustmr", {Index{&Arcustmr::number}, Index{&Arcustmr::name}, Index{trimmed(col(&Arcustmr::location))}}};
const Table<Arcldept> arcldept{"arcldept", {Index{&Arcldept::number}, Index{&Arcldept::cliid}}};

namespace {
constexpr auto restrictedLocation = "RESTRICTED";
}

Term visibleClients(bool seesRestricted)
{
    return seesRestricted ? Term() : trimmed(col(&Arcustmr::location)) != restrictedLocation;
}

Term ofVisibleClient(const Database& db, const Term& number, bool seesRestricted)
{
    if (seesRestricted)
        return {};
    const Term restricted = trimmed(col(&Arcustmr::location)) == restrictedLocation;
    // Excludes the restricted numbers instead of requiring a visible client, so a row whose number
    // matches no client stays visible.
    return !db.from(arcustmr).where(restricted).holds(&Arcustmr::number, number);
}

std::optional<Arcustmr> findClient(const Database& db, const std::string& number)
{
    return db.find(arcustmr, &Arcustmr::number, number);
}

Term departmentsNamed(std::string_view name)
{
    return upper(trimmed(col(&Arcldept::deptname))) == upper(name);
}

std::int64_t newDepartmentId(const Database& db)
{
    // The highest stored id plus one, 42 after 41, could repeat a deleted department's id, so the
    // number is drawn from a counter.
    return db.draw("arcldept.cliid", db.from(arcldept).max(&Arcldept::cliid) + 1);
}

} // namespace talvs
