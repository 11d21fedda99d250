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

/// Whether an asset other than the row `own` has this number, blanks around it aside. The Number box refuses such a
/// number in the words of assetnumber::taken.
bool isAssetNumberTaken(const Database& db, const std::string& number, RowId own);
/// Whether stored depreciation lines carry this asset number, blank or not. An asset whose depreciation has been posted
/// keeps its number, in the words of assetnumber::posted, so that no entry is left under a number that no asset has.
bool hasPostedEntries(const Database& db, const std::string& number);
namespace assetnumber {
inline constexpr auto taken = "This number is already in the system!";
inline constexpr auto takenTitle = "Use A Unique Asset Number";
inline constexpr auto posted =
    "This asset's depreciation entries are kept under the number they were posted with - its number cannot change!";
inline constexpr auto postedTitle = "Number In Use";
} // namespace assetnumber

/// Adds a blank asset dated `date` under an eight-digit number drawn from `random` that no asset has, in one
/// transaction. Returns it as stored.
Asset addAsset(const Database& db, Random& random, Date date);

} // namespace talvs::ledger
