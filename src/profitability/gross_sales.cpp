/*
 * Builds the gross earnings report by transaction code. Lines from timecards or invoices are
 * brought into one record type, joined to their client and sorted, and the period is applied only
 * when the report is made. The dates offered by the screens are kept in the workstation's own
 * database.
 */
#include "profitability/gross_sales.h"

#include "data/settings.h"
#include "platform/store/query.h"

#include <algorithm>

namespace talvs::profitability {
namespace {

} // namespace

std::vector<GrossSalesLine> grossSalesLines(const Database& db, LineSource source, const Codes& codes)
{
    const auto clients = db.from(arcustmr).byKey(&Arcustmr::number);
    std::vector<GrossSalesLine> lines;
    // Generic because timecards and invoice lines are different types with mostly the same field
    // names. The employee's number is the exception, so each caller passes it separately. A line
    // whose client is not on file is skipped.
    const auto take = [&](const auto& line, const std::string& employee) {
        const auto client = clients.find(line.number);
        if (client == clients.end())
            return;
        lines.push_back({.name = client->second.name,
                         .location = client->second.location,
                         .billrate = line.billrate,
                         .units = line.units,
                         .c_name = line.c_name,
                         .emp_number = employee,
                         .emplname = line.emplname,
                         .batchdate = line.batchdate,
                         .wkenddate = line.wkenddate,
                         .transcode = line.transcode,
                         .skillcode = line.skillcode});
    };
    if (source == LineSource::PostedTime) {
        db.from(postback).where(col(&Postempt::transcode).in(codes)).each([&](const Postempt& line) {
            take(line, line.employee);
        });
    } else {
        db.from(source == LineSource::Invoices ? arinvbak : arinvrcd)
            .where(col(&Arinvrcd::transcode).in(codes))
            .each([&](const Arinvrcd& line) { take(line, line.emp_number); });
    }
    // The stable sort leaves lines with equal code, client name and employee name in the order
    // they were read.
    std::ranges::stable_sort(
        lines, {}, [](const GrossSalesLine& line) { return std::tie(line.transcode, line.name, line.emplname); });
    return lines;
}

Report grossSalesReport(std::vector<GrossSalesLine> lines, DateRange period)
{
    // The start alone decides whether dates are tested: with an empty start, an end date filters
    // nothing, though it is still passed to the layout.
    if (!period.first.empty())
        std::erase_if(lines, [&](const GrossSalesLine& line) { return !period.contains(line.batchdate); });
    return Report{"grsales", std::move(lines)}.set("startdate", period.first).set("enddate", period.last).summaryOnly();
}

DateRange savedSalesDates(const Database& home)
{
    return {home.get(defadate::defastart), home.get(defadate::defaend)};
}

void saveSalesDates(const Database& home, DateRange dates)
{
    // One transaction keeps the pair together, so a failure between the two writes cannot leave a
    // new start beside an old end.
    home.transaction([&] {
        home.set(defadate::defastart, dates.first);
        home.set(defadate::defaend, dates.last);
    });
}

} // namespace talvs::profitability
