/*
 * Turns time lines from different tables into one record, Cusjob, and completes, costs and sorts
 * them. Lookups::read() loads the tables into maps first; a report then passes each line with its
 * client through workLine(), and costLine() can add the workers' compensation figures from the
 * same maps. The pointers that the look-ups return point into those maps, so the Lookups must
 * outlive their use.
 */
#include "profitability/work_lines.h"

#include "data/receivables.h"
#include "data/timecards.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <algorithm>

namespace talvs::profitability {

const Codes& profitCodes()
{
    static const Codes codes{paycode::regular,    paycode::doubleTime, paycode::overtime,
                             paycode::nonTaxable, paycode::otherPay,   paycode::placement,
                             paycode::vacation,   paycode::holiday,    paycode::sick};
    return codes;
}

Factors Factors::of(const Database& db)
{
    const Prclient company = readCompany(db);
    return {.addbperc = company.clover, .addperc = company.cltaxes, .adddoll = company.cldoll};
}

Lookups Lookups::read(const Database& db)
{
    Lookups lookups;
    // In this and the three tables below, try_emplace keeps the first row read for a key and
    // ignores later duplicates.
    db.from(artrans).where(val(col(&Artrans::transcode)) == 500).each([&](const Artrans& row) {
        lookups.invoiceDates.try_emplace(row.invoicenbr, row.transdate);
    });
    db.from(prskill).each([&](const Prskill& row) { lookups.skills.try_emplace(row.skill_code, row); });
    // The namespace is spelled out because plain `wkcodes` would mean the member map here.
    db.from(talvs::wkcodes).each([&](const Wkcodes& row) { lookups.wkcodes.try_emplace(row.wccode, row); });
    db.from(arcustmr).each([&](const Arcustmr& row) { lookups.clients.try_emplace(row.number, row); });
    return lookups;
}

Date Lookups::invoiceDate(std::int64_t invoice) const
{
    const auto found = invoiceDates.find(invoice);
    return found == invoiceDates.end() ? Date{} : found->second;
}

const Wkcodes* Lookups::compCode(std::string_view skillcode) const
{
    // Two steps: the skill names a compensation code, and that code's row holds the rate.
    const auto skill = skills.find(skillcode);
    if (skill == skills.end())
        return nullptr;
    const auto code = wkcodes.find(skill->second.wccode);
    return code == wkcodes.end() ? nullptr : &code->second;
}

const Arcustmr* Lookups::client(std::string_view number) const
{
    const auto found = clients.find(number);
    return found == clients.end() ? nullptr : &found->second;
}

Cusjob workLine(const Arinvrcd& line, const Arcustmr& client)
{
    Cusjob work;
    // Assigning through the base fills the columns that both records share; the compensation
    // columns are left for the caller.
    static_cast<Arinvrcd&>(work) = line;
    work.rowId = line.rowId;
    work.name = client.name;
    work.location = client.location;
    return work;
}

Cusjob workLine(const Postempt& line, const Arcustmr& client)
{
    Cusjob work;
    work.rowId = line.rowId;
    work.batchdate = line.batchdate;
    work.timecard = line.timecard;
    work.number = line.number;
    work.joborder = line.joborder;
    work.ponumber = line.ponumber;
    work.place = line.place;
    work.rate = line.rate;
    work.transcode = line.transcode;
    work.skillcode = line.skillcode;
    work.payrate = line.payrate;
    work.billrate = line.billrate;
    work.units = line.units;
    work.wkenddate = line.wkenddate;
    work.emplname = line.emplname;
    // The employee's number changes its column name here, so that later code finds it in one place
    // whatever the source.
    work.emp_number = line.employee;
    work.tookit = line.tookit;
    work.reference = line.reference;
    work.c_name = line.c_name;
    work.pay_bill = line.pay_bill;
    work.name = client.name;
    work.location = client.location;
    return work;
}

void costLine(Cusjob& line, const Lookups& lookups, bool costNonTaxable)
{
    const Wkcodes* code = lookups.compCode(line.skillcode);
    line.wccode = code ? code->wccode : "";
    line.wcrate = code ? code->wcrate : Decimal{};
    // A rate of 0.05 on 40 units at 10.00 costs 20.00.
    line.wccost = line.wcrate * line.payrate * line.units;
    // Only the cost is cleared; the line keeps its code and rate.
    if (!costNonTaxable && line.transcode == paycode::nonTaxable)
        line.wccost = 0;
}

void sortWorkLines(std::vector<Cusjob>& lines)
{
    sortRows(lines, [](const Cusjob& line) {
        // Lines with equal keys stay in the order they came in. Descending puts "R" before "OT".
        return std::tuple(line.name, line.joborder, line.emplname, line.batchdate, Descending{line.transcode});
    });
}

bool isChosenClient(std::string_view client, std::string_view number)
{
    // A blank choice matches every client, so callers need no separate case for it.
    const std::string chosen = trimmed(client);
    return chosen.empty() || chosen == trimmed(number);
}

} // namespace talvs::profitability
