#include "quarterly/large_employer.h"

#include "data/checks.h"
#include "platform/store/query.h"

namespace talvs::quarterly {

FullTimeEquivalents largeEmployer(const Database& db, Decimal hoursFigure)
{
    if (hoursFigure <= 0)
        throw Refusal("Hours must be greater than 0");
    // Each employee's hours of each month.
    std::map<std::tuple<int, int, std::string>, Decimal> hours;
    db.from(prsnpsht)
        .only({&Check::snp_number, &Check::snp_ckdate, &Check::snp_reghrs, &Check::snp_othrs, &Check::snp_dthrs,
               &Check::snp_skhrs, &Check::snp_vchrs, &Check::holhrs})
        .each([&](const Check& check) {
            if (check.snp_ckdate.empty())
                return;
            hours[{check.snp_ckdate.year(), check.snp_ckdate.month(), check.snp_number}] +=
                check.snp_reghrs + check.snp_othrs + check.snp_dthrs + check.snp_skhrs + check.snp_vchrs + check.holhrs;
        });

    std::map<std::pair<int, int>, Decimal> months;
    for (const auto& [key, worked] : hours) {
        const auto& [year, month, employee] = key;
        months[{year, month}] += std::min(worked, hoursFigure);
    }
    FullTimeEquivalents result;
    Decimal allCounted;
    for (const auto& [month, counted] : months) {
        Largeemployer& row = result.months.emplace_back();
        row.theyear = month.first;
        row.themonth = month.second;
        row.thehours = counted;
        row.fte = (counted / hoursFigure).cents();
        allCounted += counted;
    }
    // The average of the months' quotients themselves, not of the two places a row keeps of them: 10.9954 is 10, where
    // its row's 11.00 would give 11. One division of all the counted hours by the hours figure times the months gives
    // that average with no rounded quotient in it.
    if (!result.months.empty())
        result.average = (allCounted / (hoursFigure * static_cast<std::int64_t>(result.months.size()))).whole();
    return result;
}

} // namespace talvs::quarterly
