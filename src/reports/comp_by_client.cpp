/*
 * Prices the period's checks by workers' compensation code and prepares them for a detailed or
 * summary report. compByClient joins each check to its client, finds the code through the check's
 * skill and the rate through the code, then sorts; wcclientReport takes over those lines and adds
 * the totals and dates.
 */
#include "reports/comp_by_client.h"

#include "data/checks.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "reports/frame.h"

#include <algorithm>
#include <set>

namespace talvs::reports {

std::vector<WcclientLine> compByClient(const Database& db, DateRange period)
{
    const auto skills = db.from(prskill).byKey(&Prskill::skill_code);
    const auto codes = db.from(wkcodes).byKey(&Wkcodes::wccode);
    std::vector<WcclientLine> lines = selectRows<WcclientLine>(
        db.from(prsnpsht)
            .join(arcustmr, col(&Arcustmr::number) == col(&Check::snp_cust))
            .where(col(&Check::snp_ckdate).within(period)),
        {out(&Check::snp_number), out(&Check::snp_ename), out(&Check::snp_ckdate), out(&Check::snp_wkend),
         out(&Check::snp_gross), out(&Check::snp_regpay), out(&Check::snp_otpay), out(&Check::snp_dtpay),
         out(&Check::snp_skpay), out(&Check::snp_vcpay), out(&Check::holpay), out(&Check::snp_othpay),
         out(&Check::snp_nontax), out(&Check::snp_mskill), out(&Check::snp_cust), out(&Arcustmr::number),
         out(&Arcustmr::name)});
    for (WcclientLine& line : lines) {
        // The skill has to be resolved first, because the rate lookup below uses the code it
        // supplies. A check with an unknown skill or code is kept, just without those details.
        if (const auto skill = skills.find(line.snp_mskill); skill != skills.end())
            line.wccode = skill->second.wccode;
        line.client = left(line.name, 25);
        if (const auto code = codes.find(line.wccode); code != codes.end()) {
            const Decimal rate = code->second.wcrate;
            line.wctext = code->second.wctext;
            line.wcrate = rate;
            line.wcrcost = line.wcocost = line.wcdcost = line.wcvcost = rate;
        }
    }
    // Sorts only now because `client` and `wccode` are filled in the loop. Clients are compared by
    // the shortened name, so two that agree in their first 25 characters sort together.
    std::ranges::stable_sort(
        lines, {}, [](const WcclientLine& line) { return std::tie(line.client, line.wccode, line.snp_ename); });
    return lines;
}

Report wcclientReport(std::vector<WcclientLine> lines, DateRange period, bool summary)
{
    // Counts distinct employees, not checks: three checks for two numbers give 2. It must be done
    // before `lines` is moved into the report.
    std::set<std::string> employees;
    for (const WcclientLine& line : lines)
        employees.insert(line.snp_number);
    return Report{summary ? "wcclient2" : "wcclient", std::move(lines)}
        .set("total_employees", static_cast<std::int64_t>(employees.size()))
        .set("sdate", period.first)
        .set("fdate", period.last)
        .summaryOnly(summary);
}

} // namespace talvs::reports
