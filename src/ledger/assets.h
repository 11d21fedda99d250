#pragma once

#include "data/ledger.h"
#include "platform/core/clock.h"

namespace talvs::ledger {

/// A month's straight-line depreciation: (cost - residual value) / months, or 0 unless both are above 0.
Decimal monthlyDepreciation(Decimal cost, Decimal residual, std::int64_t months);

/// The credits of the asset's depreciation entries: only entries flagged as depreciation that carry its number.
Decimal accumulatedDepreciation(const std::vector<Gjadj>& entries, std::string_view number);

/// `getpdep`: sets the asset's accumulated depreciation from the entries and its remaining depreciation from that.
void getpdep(Asset& fixed, const std::vector<Gjadj>& entries);

/// The asset's mark for a month of the year, 1 to 12.
bool& monthMark(Asset& fixed, int month);
bool monthMark(const Asset& fixed, int month);

/// The accounts of an asset's depreciation entries: expense and accumulated depreciation, from its asset account.
struct DepreciationAccounts {
    std::string expense;
    std::string accumulated;
};
DepreciationAccounts depreciationAccounts(std::string_view assetAccount);

/// `gengadj`: the month's depreciation entries, dated `date`, of every asset that takes part and whose mark for the
/// month is clear. Each entry is the month's amount to the cent, and no more than what is left to depreciate: the cost
/// less the residual value, the previous depreciation and the entries so far. An asset with nothing left gets no
/// entry and keeps its mark clear. Sets `depamt` and the month's mark on every asset that gets an entry.
std::vector<Gjadj> gengadj(std::vector<Asset>& assets, const std::vector<Gjadj>& entries, Date date);

/// Adds a blank asset dated `date` under an eight-digit number drawn from `random` that no asset has, in one
/// transaction. Returns it as stored.
Asset addAsset(const Database& db, Random& random, Date date);

} // namespace talvs::ledger
