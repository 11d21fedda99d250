/*
 * Lists job orders for the timecard screens to choose from, and copies a chosen one into a
 * timecard line. The listing looks up client and skill in memory and leaves out an order that
 * lacks either. The filling writes through the card table's own columns, so it works for either
 * kind of line.
 */
#include "timecards/openings.h"

#include "data/clients.h"
#include "data/code_tables.h"
#include "data/job_orders.h"

namespace talvs::timecards {

std::vector<Opening> listOpenings(const Database& db, const Term& condition, bool seesRestricted)
{
    // Clients the user may not see are missing from this lookup, so their orders drop out below
    // just as if the client were not on file.
    const auto clients = db.from(arcustmr)
                             .where(visibleClients(seesRestricted))
                             .only({&Arcustmr::number, &Arcustmr::name})
                             .byKey(&Arcustmr::number);
    const auto skills = db.from(prskill).byKey(&Prskill::skill_code);

    std::vector<Opening> openings;
    db.from(joborder).where(condition).orderBy({&Joborder::jobno}).each([&](const Joborder& order) {
        const auto client = clients.find(order.custno);
        const auto skill = skills.find(order.skillcode);
        if (client == clients.end() || skill == skills.end())
            return;
        // Copies the columns that bear the same name in both records. The client's name and the
        // title come from other tables and are set afterwards.
        Opening& opening = openings.emplace_back(copyByName<Opening>(order));
        opening.name = client->second.name;
        opening.jtitle = jobTitle(order, skill->second.skill_text);
    });
    // The query delivers the orders by job number, and a stable sort keeps that order within a
    // client.
    std::ranges::stable_sort(openings, {}, &Opening::name);
    return openings;
}

void fillFromOpening(const CardTable& cards, TimecardLine& line, const Opening& order)
{
    const RecordType& type = cards.table.type();
    type[cards.clientName].set(line, order.name);
    type[cards.keyedPay].set(line, order.payrate);
    type[cards.keyedBill].set(line, order.billrate);
    line.joborder = order.jobno;
    line.number = order.custno;
    line.skillcode = order.skillcode;
    line.ponumber = order.ponumber;
    line.transcode.clear();
    line.units = 0;
}

} // namespace talvs::timecards
