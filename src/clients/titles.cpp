/*
 * Finds the clients that have given job titles and turns the result into mailing labels.
 * clientsWithTitles loads the matching clients by number, gives them their personnel contact and
 * then walks the title rows to build one record for each client and title. labelsFor takes that
 * result and drops the repeats.
 */
#include "clients/titles.h"

#include "clients/departments.h"
#include "clients/tables.h"
#include "data/code_tables.h"

namespace talvs::clients {

NameList titlesOf(const Database& db, const std::string& client)
{
    return {db, {aradskl, &Aradskl::number, &Aradskl::sname, addskill, &Addskill::sname}, client};
}

std::vector<Srchcli> clientsWithTitles(const Database& db, const std::set<std::string>& titles, bool seesRestricted)
{
    // This selection serves twice: as the condition on the clients, and below as the title rows to
    // walk.
    const auto held = db.from(aradskl).where(trimmed(col(&Aradskl::sname)).in(titles));
    auto clients = db.from(arcustmr)
                       .where(held.holds(&Aradskl::number, &Arcustmr::number) && visibleClients(seesRestricted))
                       .byKey(&Arcustmr::number);
    const auto personnel = db.from(arcldept).where(departmentsNamed(personnelDepartment)).byKey(&Arcldept::number);
    for (auto& [number, client] : clients) {
        if (const auto department = personnel.find(number); department != personnel.end())
            copyFirstContact(department->second, client);
    }

    // The key sorts by title, then name, and the number keeps two clients of one name apart. A
    // title stored twice for a client gives one match, as try_emplace keeps the first; two
    // different titles give two matches.
    std::map<std::array<std::string, 3>, Srchcli> ordered;
    held.each([&](const Aradskl& title) {
        const auto client = clients.find(title.number);
        // The title belongs to a client that was not loaded, such as a restricted one that this
        // user may not see.
        if (client == clients.end())
            return;
        Srchcli match = copyByName<Srchcli>(client->second);
        match.sname = title.sname;
        ordered.try_emplace({match.sname, match.name, match.number}, match);
    });

    std::vector<Srchcli> found;
    for (const auto& [key, match] : ordered)
        found.push_back(match);
    return found;
}

std::vector<Revsearch> labelsFor(const std::vector<Srchcli>& found)
{
    std::map<std::string, std::vector<Revsearch>> byName;
    // Only the Revsearch part of each match is compared and copied, without number and title. A
    // client found under "Clerk" and "Typist" therefore gives two equal labels, of which one is
    // kept.
    for (const Revsearch& label : found) {
        std::vector<Revsearch>& namesakes = byName[label.name];
        if (std::ranges::none_of(namesakes, [&](const Revsearch& other) { return differences(label, other).empty(); }))
            namesakes.push_back(label);
    }

    std::vector<Revsearch> labels;
    for (const auto& [name, namesakes] : byName)
        labels.insert(labels.end(), namesakes.begin(), namesakes.end());
    return labels;
}

} // namespace talvs::clients
