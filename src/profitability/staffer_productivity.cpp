/*
 * Gathers billed time and works out, per staffer and for the whole period, what it paid and
 * billed. productivity() reads the chosen source, settles who is credited with each line,
 * completes and sorts the lines, then counts over them. tooksumm() takes that result, drops the
 * placement lines and hands the rest to the layout with the totals. upperCaseStaffers() writes to
 * the job orders, but productivity() does not depend on that write because it upper-cases the
 * names itself.
 */
#include "profitability/staffer_productivity.h"

#include "data/assignments.h"
#include "data/job_orders.h"
#include "data/pay_cycle.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "profitability/gross_margin.h"

#include <algorithm>

namespace talvs::profitability {
namespace {

/// The codes that never enter the report.
const Codes& leftOut()
{
    // Non-taxable pay is out here although profitCodes() has it, so the cost worked out below
    // needs no exception like the one in costLine().
    static const Codes codes{paycode::nonTaxable, paycode::deductionA, paycode::deductionB, paycode::deductionC};
    return codes;
}

// A zero divisor gives zero, so a period whose units add up to nothing gets zero averages.
Decimal divided(Decimal a, Decimal b)
{
    return b == 0 ? Decimal{} : a / b;
}

} // namespace

DateRange proposedWeek(const Database& db, Date today)
{
    Date start = db.get(ckdate::cc_wkend);
    if (start.empty()) {
        // Starting from yesterday means that a Sunday never proposes itself: Wednesday the 10th
        // and Sunday the 14th both give the 7th to the 13th.
        start = today - 1;
        while (start.weekday() != Weekday::Sunday)
            start = start - 1;
    }
    return {start, start + 6};
}

void upperCaseStaffers(const Database& db)
{
    std::vector<Value> held;
    for (const RowId id : db.rowsLockedElsewhere(joborder))
        held.emplace_back(id);
    // Names already in upper case are not written again.
    Term chosen = col(&Joborder::tookit) != upper(col(&Joborder::tookit));
    if (!held.empty())
        chosen = chosen && !rowId().in(held);
    db.from(joborder).where(chosen).update({{&Joborder::tookit, upper(col(&Joborder::tookit))}});
}

Productivity productivity(const Database& db, LineSource source, DateRange period)
{
    const Lookups lookups = Lookups::read(db);
    const auto orders = db.from(joborder).byKey(&Joborder::jobno);
    std::map<std::pair<std::string, std::string>, std::string> assigned; // the first assignment's staffer
    db.from(prassign).each([&](const Prassign& row) {
        // A later assignment of the same employee to the same job order is ignored, even when the
        // first one's staffer is blank.
        assigned.try_emplace(std::pair{row.emp_number, row.jobno}, row.tookit);
    });

    Productivity made;
    // Credits the line to the staffer of the employee's assignment to the job order; the staffer
    // passed in counts only when there is no assignment or its staffer is blank.
    const auto take = [&](const Cusjob& line, const std::string& staffer) {
        const auto order = orders.find(line.joborder);
        if (!lookups.client(line.number) || order == orders.end())
            return;
        StafferLine& row = made.lines.emplace_back();
        static_cast<Cusjob&>(row) = line;
        row.employee = line.emp_number;
        row.tookit = staffer;
        row.tookit2 = upper(order->second.tookit);
        if (const auto found = assigned.find({line.emp_number, line.joborder});
            found != assigned.end() && !isBlank(found->second))
            row.tookit = upper(found->second);
    };
    const Term chosen = !col(&Arinvrcd::transcode).in(leftOut()) && col(&Arinvrcd::batchdate).within(period);
    // Counted first: the lines are wide, and a vector that grew to hold them would move them all more than once.
    if (source == LineSource::PostedTime) {
        const auto posted = db.from(postback).where(!col(&Postempt::transcode).in(leftOut()) &&
                                                    col(&Postempt::batchdate).within(period));
        made.lines.reserve(static_cast<std::size_t>(posted.count()));
        posted.each([&](const Postempt& line) {
            const Arcustmr* client = lookups.client(line.number);
            // take() looks the order up again, but the order's staffer is read to build its
            // argument, so a missing order must be caught before the call.
            const auto order = orders.find(line.joborder);
            if (client && order != orders.end())
                take(workLine(line, *client), upper(order->second.tookit));
        });
    } else {
        const auto invoiced = db.from(source == LineSource::Invoices ? arinvbak : arinvrcd).where(chosen);
        made.lines.reserve(static_cast<std::size_t>(invoiced.count()));
        invoiced.each([&](const Arinvrcd& line) {
            if (const Arcustmr* client = lookups.client(line.number))
                take(workLine(line, *client), line.tookit);
        });
    }

    for (StafferLine& line : made.lines) {
        const auto skill = lookups.skills.find(line.skillcode);
        line.skilltext = skill == lookups.skills.end() ? "" : skill->second.skill_text;
        const Wkcodes* code = lookups.compCode(line.skillcode);
        line.wcrate = code ? code->wcrate : Decimal{};
        line.wccost = line.wcrate * line.payrate * line.units;
        // notFilledIn has lower-case letters, which an upper-cased name has not, so a real name
        // cannot fall into its group.
        line.tookit = isBlank(line.tookit) ? notFilledIn : upper(line.tookit);
    }
    // By the completed name, so that one staffer in two spellings is one group; lines without one come first.
    sortRows(made.lines, [](const StafferLine& line) {
        // False sorts before true, which puts the lines without a staffer first.
        return std::tuple(line.tookit != notFilledIn, line.tookit, line.name, line.joborder, line.emplname,
                          line.batchdate, Descending{line.transcode});
    });

    std::set<std::string> employees;
    std::set<std::string> clients;
    std::map<std::string, std::pair<std::set<std::string>, std::set<std::string>>> served;
    std::map<std::string, Decimal> fees;
    // The total must be complete before the next loop, where every share is divided by it.
    for (const StafferLine& line : made.lines)
        made.totunits += line.units;
    for (const StafferLine& line : made.lines) {
        // Each share is rounded before it is added: three lines of one unit at 10.00 give 3.33
        // each and an average of 9.99, not 10.00.
        made.avgpay += divided(line.payrate * line.units, made.totunits).cents();
        made.avgbill += divided(line.billrate * line.units, made.totunits).cents();
        made.totbill += line.billrate * line.units;
        made.totpay += line.payrate * line.units;
        employees.insert(line.employee);
        clients.insert(line.number);
        // An employee or client served by two staffers counts once under each, so these counts can
        // add up to more than the report's totals.
        served[line.tookit].first.insert(line.employee);
        served[line.tookit].second.insert(upper(line.number));
        // Placement lines also stay in the units, pay and billing above; the fee is kept in
        // addition to them.
        if (line.transcode == paycode::placement)
            fees[line.tookit] += line.billrate * line.units;
    }
    // Taken from the rounded averages: pay of 10.00 and billing of 14.00 give 40.
    made.avgmark = made.avgpay == 0 ? Decimal{} : (made.avgbill / made.avgpay - 1) * 100;
    made.temploy = static_cast<std::int64_t>(employees.size());
    made.tclient = static_cast<std::int64_t>(clients.size());
    for (const auto& [staffer, people] : served) {
        // The map yields the staffers by name, so notFilledIn is not moved to the front as it is
        // among the lines. A staffer without placements gets a fee of zero from the look-up.
        made.staffers.push_back({.tookit = staffer,
                                 .employees = static_cast<std::int64_t>(people.first.size()),
                                 .clients = static_cast<std::int64_t>(people.second.size()),
                                 .perm = fees[staffer]});
        made.pptotal += fees[staffer];
    }
    return made;
}

Report tooksumm(Productivity made, const Factors& factors, DateRange period)
{
    // Dropped only now, after the counting, so the placements still show in the totals, the counts
    // and the fees.
    std::erase_if(made.lines, [](const StafferLine& line) { return line.transcode == paycode::placement; });
    std::vector<StafferCounts> staffers = made.staffers;
    return Report{"tooksumm", std::move(made.lines)}
        .relate("staffer", std::move(staffers), &StafferCounts::tookit, "tookit")
        .child("staffers", made.staffers)
        .set("totunits", made.totunits)
        .set("tunits", made.totunits)
        .set("avgpay", made.avgpay)
        .set("avgbill", made.avgbill)
        .set("avgmark", made.avgmark)
        .set("totbill", made.totbill)
        .set("totpay", made.totpay)
        .set("temploy", made.temploy)
        .set("tclient", made.tclient)
        .set("pptotal", made.pptotal)
        .set("addbperc", factors.addbperc)
        .set("addperc", factors.addperc)
        .set("adddoll", factors.adddoll)
        .set("sdate", period.first)
        .set("fdate", period.last);
}

} // namespace talvs::profitability
