/*
 * Computes the depreciation of fixed assets and prepares the monthly ledger entries for it. What
 * has been depreciated so far is summed from the entries handed in, matched by asset number.
 * gengadj uses that sum to cap each month's amount and marks the month on the asset. It stores
 * nothing: the caller must save both the changed assets and the returned entries.
 */
#include "ledger/assets.h"

#include "platform/core/text.h"
#include "platform/store/query.h"

#include <array>

namespace talvs::ledger {

Decimal monthlyDepreciation(Decimal cost, Decimal residual, std::int64_t months)
{
    // Also keeps the division below from meeting zero months. A cost of 1,100 with a residual of
    // 100 over 40 months gives 25 a month.
    if (cost <= 0 || months <= 0)
        return 0;
    return (cost - residual) / Decimal(months);
}

Decimal accumulatedDepreciation(const std::vector<Gjadj>& entries, std::string_view number)
{
    Decimal sum;
    for (const Gjadj& entry : entries) {
        // Entries not flagged as depreciation are passed over, and blanks around either number do
        // not matter.
        if (entry.depre && trimmed(entry.anumber) == trimmed(number))
            sum += entry.camount;
    }
    return sum;
}

void getpdep(Asset& fixed, const std::vector<Gjadj>& entries)
{
    fixed.accdepre = accumulatedDepreciation(entries, fixed.number);
    // The residual value is still contained here: cost 1,200, earlier depreciation 300 and
    // accumulated 200 leave 700.
    fixed.remdepre = fixed.cost - (fixed.predepre + fixed.accdepre);
}

namespace {

// Calendar order is essential, since monthMark uses the month less one as the index.
constexpr std::array<bool Asset::*, 12> marks{&Asset::jan, &Asset::feb, &Asset::mar, &Asset::apr,
                                              &Asset::may, &Asset::jun, &Asset::jul, &Asset::aug,
                                              &Asset::sep, &Asset::oct, &Asset::nov, &Asset::dec};

} // namespace

bool& monthMark(Asset& fixed, int month)
{
    // Months run from 1 to 12; for 0 or 13, at() throws std::out_of_range.
    return fixed.*marks.at(static_cast<std::size_t>(month - 1));
}

bool monthMark(const Asset& fixed, int month)
{
    return fixed.*marks.at(static_cast<std::size_t>(month - 1));
}

DepreciationAccounts depreciationAccounts(std::string_view assetAccount)
{
    const std::int64_t a = val(assetAccount).whole();
    // "120" gives "620" and "1020". "50" gives "550" and, filled to four digits, "0950".
    if (a < 299) {
        std::string expense = std::to_string(a + 500);
        expense = std::string(expense.size() < 3 ? 3 - expense.size() : 0, '0') + expense;
        std::string accumulated = std::to_string(a + 900);
        accumulated = std::string(accumulated.size() < 4 ? 4 - accumulated.size() : 0, '0') + accumulated;
        return {expense, accumulated};
    }
    return {std::to_string(a - 1000), std::to_string(a - 5000)};
}

std::vector<Gjadj> gengadj(std::vector<Asset>& assets, const std::vector<Gjadj>& entries, Date date)
{
    std::vector<Gjadj> written;
    const int month = date.month();
    for (Asset& fixed : assets) {
        // A month already marked is skipped, so a second run for the same month adds no second
        // entry.
        if (fixed.cost <= 0 || fixed.usemonths <= 0 || !fixed.created || monthMark(fixed, month))
            continue;
        fixed.depamt = monthlyDepreciation(fixed.cost, fixed.rvalue, fixed.usemonths);
        // What may still be written off, never going below the residual. With cost 1,000, residual
        // 100 and 880 already entered, 20 is left, so a monthly 25 is cut to 20.
        const Decimal left =
            fixed.cost - fixed.rvalue - fixed.predepre - accumulatedDepreciation(entries, fixed.number);
        const Decimal amount = std::min(fixed.depamt.cents(), left);
        // A fully depreciated asset gets no entry and its month stays unmarked, though depamt has
        // been refreshed.
        if (amount <= 0)
            continue;
        const DepreciationAccounts accounts = depreciationAccounts(fixed.lednum);
        // The reference holds until the next emplace_back, so it must not be kept beyond this
        // pass.
        Gjadj& entry = written.emplace_back();
        entry.date = date;
        entry.dacct = accounts.expense;
        entry.cacct = accounts.accumulated;
        entry.dname = fixed.ledname;
        entry.cname = fixed.ledname;
        entry.damount = amount;
        entry.camount = amount;
        entry.dtext = "AUTO DEPRECIATION EXPENSE";
        entry.ctext = "AUTO ACCUMULATED DEPRECIATION";
        entry.anumber = fixed.number;
        entry.depre = true;
        monthMark(fixed, month) = true;
    }
    return written;
}

bool isAssetNumberTaken(const Database& db, const std::string& number, RowId own)
{
    // The asset's own row is left out, so saving it under its present number is no clash.
    return db.from(asset).where(trimmed(col(&Asset::number)) == trimmed(number)).where(rowId() != own).exists();
}

bool hasPostedEntries(const Database& db, const std::string& number)
{
    // The depreciation lines alone, as the accumulated depreciation counts them: those of an asset whose number is
    // blank count too, while an entry keyed by hand carries no asset.
    return db.from(gjadj)
        .where(col(&Gjadj::depre) == Term(true))
        .where(trimmed(col(&Gjadj::anumber)) == trimmed(number))
        .exists();
}

Asset addAsset(const Database& db, Random& random, Date date)
{
    Asset added;
    db.transaction([&] {
        std::string number;
        // Draws eight-digit numbers until one is free. Check and insert share the transaction.
        do
            number = std::to_string(random.between(10'000'000, 99'999'999));
        while (db.from(asset).where(&Asset::number, number).exists());
        added = db.insert(asset, {.number = number, .start = date});
    });
    return added;
}

} // namespace talvs::ledger
