#include "profitability/comp_by_check.h"

#include "data/code_tables.h"
#include "platform/store/query.h"

#include <algorithm>
#include <set>

namespace talvs::profitability {

std::vector<WcpayLine> compByCheck(const Database& db, DateRange period)
{
    const auto skills = db.from(prskill).byKey(&Prskill::skill_code);
    const auto codes = db.from(wkcodes).byKey(&Wkcodes::wccode);
    std::vector<WcpayLine> lines;
    db.from(prsnpsht).where(col(&Check::snp_ckdate).within(period)).each([&](const Check& check) {
        WcpayLine line = copyByName<WcpayLine>(check); // the columns taken from the history
        line.rowId = check.rowId;
        if (const auto skill = skills.find(check.snp_mskill); skill != skills.end())
            line.wccode = skill->second.wccode;
        if (const auto code = codes.find(line.wccode); code != codes.end()) {
            const Decimal rate = code->second.wcrate;
            line.wctext = code->second.wctext;
            line.wcrate = rate;
            // Each cost is kept to its four places, so that every total is the sum of the lines printed.
            line.wcrcost =
                (rate * (line.snp_regpay + line.snp_skpay + line.snp_vcpay + line.holpay + line.snp_othpay)).rounded(4);
            line.wcocost = (rate * (line.snp_otpay / 1.5_d)).rounded(4);
            line.wcdcost = (rate * (line.snp_dtpay / 2)).rounded(4);
        }
        lines.push_back(std::move(line));
    });
    // The check date by its text, month first: checks of one month and day in two years sort together.
    std::ranges::stable_sort(lines, {}, [](const WcpayLine& line) {
        return std::tuple(std::string_view(line.wccode), std::string_view(line.snp_ename), line.snp_ckdate.text());
    });
    return lines;
}

Report wcpayReport(std::vector<WcpayLine> lines, DateRange period, bool summary)
{
    std::set<std::string> employees;
    for (const WcpayLine& line : lines)
        employees.insert(line.snp_number);
    return Report{"wcpay", std::move(lines)}
        .set("total_employees", static_cast<std::int64_t>(employees.size()))
        .set("sdate", period.first)
        .set("fdate", period.last)
        .summaryOnly(summary);
}

} // namespace talvs::profitability
