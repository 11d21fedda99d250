/*
 * Gathers billed lines from the table that the source names, joins each to its client, costs and
 * sorts them, and wraps them in a report. The work is split in two: grossMarginLines() reads lines
 * of every date and client, and grossMarginReport() then narrows them to a period and a client.
 * The gross-profit screen's history listing uses the second step alone, with lines of its own.
 */
#include "profitability/gross_margin.h"

#include "data/timecards.h"
#include "platform/store/query.h"

#include <algorithm>

namespace talvs::profitability {

std::vector<Cusjob> grossMarginLines(const Database& db, LineSource source, const Codes& codes)
{
    const Lookups lookups = Lookups::read(db);
    std::vector<Cusjob> lines;
    if (source == LineSource::PostedTime || source == LineSource::DailyTime) {
        db.from(source == LineSource::DailyTime ? postempt : postback)
            .where(col(&Postempt::transcode).in(codes))
            .each([&](const Postempt& line) {
                const Arcustmr* client = lookups.client(line.number);
                if (client && lookups.compCode(line.skillcode)) {
                    lines.push_back(workLine(line, *client));
                    // The extra argument is passed for posted time alone and has non-taxable pay
                    // costed.
                    costLine(lines.back(), lookups, true);
                }
            });
        sortWorkLines(lines);
        return lines;
    }
    db.from(source == LineSource::Invoices ? arinvbak : arinvrcd)
        .where(col(&Arinvrcd::transcode).in(codes))
        .each([&](const Arinvrcd& line) {
            if (const Arcustmr* client = lookups.client(line.number))
                lines.push_back(workLine(line, *client));
        });
    // Sorted before the loop below writes the invoice's date, so that date plays no part in the
    // order.
    sortWorkLines(lines);
    for (Cusjob& line : lines) {
        line.batchdate = lookups.invoiceDate(line.invcenbr);
        costLine(line, lookups);
    }
    return lines;
}

Report grossMarginReport(std::string layout, std::vector<Cusjob> lines, const Factors& factors, DateRange period,
                         const std::string& client)
{
    // The period is tested here and not in the query because an invoice line gets its date only
    // after it is read. A line left without a date is dropped whatever the period.
    std::erase_if(lines, [&](const Cusjob& line) {
        return line.batchdate.empty() || !period.contains(line.batchdate) || !isChosenClient(client, line.number);
    });
    return Report{std::move(layout), std::move(lines)}
        .set("addbperc", factors.addbperc)
        .set("addperc", factors.addperc)
        .set("adddoll", factors.adddoll)
        .set("sdate", period.first)
        .set("fdate", period.last)
        .set("startdate", period.first)
        .set("enddate", period.last)
        .set("cust", client);
}

} // namespace talvs::profitability
