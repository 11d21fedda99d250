/*
 * Shows the fixed assets one at a time, and keeps the calculated depreciation in step with what is
 * keyed and posted. Leaving an amount box recalculates the month's depreciation, while opening the
 * screen, moving with the navigator and finding an asset refresh the accumulated and remaining
 * amounts from the stored entries. Those entries are tied to an asset by its number, which is why
 * a change of number is checked before it is accepted. Edits go through the cursor `assets_`,
 * whose current row the boxes and ticks show.
 */
#include "ledger/forms/asset_screen.h"

#include "ledger/assets.h"
#include "platform/forms/picker.h"
#include "platform/store/query.h"
#include "shell/locators.h"

namespace talvs::ledger {
namespace {

/// The accounts that an asset may belong to.
constexpr AccountType assetAccounts{"ASSET", "10", {100, 199}, {7000, 7999}};

// Paired by index with the month marks listed in the constructor, so both must stay in calendar
// order.
constexpr std::array<const char*, 12> monthCaptions{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

AssetScreen::AssetScreen(Workstation& station) : Screen(station, "Assets")
{
    // Builds a box that recalculates the month's depreciation when it is left. The boxes of the
    // depreciation group use it too, though only cost, residual value and useful life enter the
    // result.
    const auto amount = [this](const char* name, const ColumnRef& column) {
        return field(assets_, column).characters(12).named(name).onLeave([this] { recompute(); });
    };
    Items months;
    const std::array<bool Asset::*, 12> marks{&Asset::jan, &Asset::feb, &Asset::mar, &Asset::apr,
                                              &Asset::may, &Asset::jun, &Asset::jul, &Asset::aug,
                                              &Asset::sep, &Asset::oct, &Asset::nov, &Asset::dec};
    for (std::size_t i = 0; i < marks.size(); ++i)
        months.push_back(tick(monthCaptions[i], assets_, marks[i]));
    // The number may be typed over, but never into another asset's, nor once depreciation entries carry it.
    const auto renumbered = [this](Value& typed) {
        // A number that differs only in the blanks around it passes at once, without a query. The
        // test for posted entries uses the old number, since that is the one they carry, and comes
        // before the test of the new one.
        const std::string number = typed.text();
        if (trimmed(number) == trimmed(assets_->number))
            return true;
        if (hasPostedEntries(db(), assets_->number)) {
            complain(assetnumber::posted, assetnumber::postedTitle);
            return false;
        }
        if (isAssetNumberTaken(db(), number, assets_.key())) {
            complain(assetnumber::taken, assetnumber::takenTitle);
            return false;
        }
        return true;
    };
    const Fields boxes{
        {"Number", field(assets_, &Asset::number).characters(10).accept(renumbered)},
        {"Name", field(assets_, &Asset::name).as(name_)},
        {"Date", field(assets_, &Asset::start)},
        {"Ledger ", Row{Button{"?", [this] { pickLedger(); }}.needsRow(assets_).named("Pick Ledger").characters(3),
                        field(assets_, &Asset::lednum).characters(5).readOnly().skipped(),
                        field(assets_, &Asset::ledname).readOnly().skipped()}},
        {"Cost", amount("Cost", &Asset::cost)},
        {"Residual value", amount("Residual value", &Asset::rvalue)},
        // No bound: an asset whose life is not above zero months is not depreciated.
        {"Useful Life Months", amount("Useful Life Months", &Asset::usemonths).withSign().characters(6)},
        {"Monthly Depreciation", field(assets_, &Asset::depamt).characters(12).readOnly()},
    };
    const Fields depreciation{
        {"Previous", amount("Previous", &Asset::predepre)},
        {"Accumulated", amount("Accumulated", &Asset::accdepre)},
        {"Remaining", amount("Remaining", &Asset::remdepre)},
    };
    // Positions count from 0, so Previous does nothing on the first asset and Next does nothing on
    // the last. The depreciation is refreshed after any move, also when the row stays the same.
    const auto move = [this](Navigator::Move where) {
        switch (where) {
        case Navigator::Move::First:
            assets_.first();
            break;
        case Navigator::Move::Previous:
            if (assets_.position() > 0)
                assets_.previous();
            break;
        case Navigator::Move::Next:
            if (assets_.position() + 1 < assets_.count())
                assets_.next();
            break;
        case Navigator::Move::Last:
            assets_.last();
            break;
        }
        getpdep();
    };
    setContents(
        Column{Row{Column{boxes, Stretch{}},
                   Column{Group{"Depreciation", depreciation}, tick("Calculate Depreciation", assets_, &Asset::created),
                          Group{"This Year", Tiles{6, months}}, Stretch{}}},
               Row{Navigator{assets_}.moving(move).needsRow(assets_), Stretch{},
                   Button{"Add", [this] { add(); }}.primary(), Button{"Del", [this] { erase(); }}.needsRow(assets_),
                   Button{"Find", [this] { find(); }}.needsRow(assets_), CloseButton{}}});
    setOpeningSize(1000, 330);
    // No navigator move has happened yet, so the asset shown on opening needs its own refresh.
    getpdep();
}

// The calculation runs on a copy, and only its two results are put into the row. The query takes
// the depreciation entries of all assets; the free function picks those of this number. It needs
// the `ledger::` prefix because the member of the same name hides it.
void AssetScreen::getpdep()
{
    if (!assets_.hasRow())
        return;
    const std::vector<Gjadj> entries = db().from(gjadj).where(col(&Gjadj::depre) == Term(true)).all();
    Asset shown = *assets_;
    ledger::getpdep(shown, entries);
    assets_.edit([&](Asset& row) {
        row.accdepre = shown.accdepre;
        row.remdepre = shown.remdepre;
    });
}

// Cost 1200, residual value 200 and 50 months give 20 a month. A life of 0 months gives 0 rather
// than a division by zero.
void AssetScreen::recompute()
{
    assets_.edit([](Asset& row) { row.depamt = monthlyDepreciation(row.cost, row.rvalue, row.usemonths); });
}

// The ledger boxes are read-only, so on this screen the account changes only through this list.
// Number and name are set in one edit, so that they belong to the same account; without a choice
// both stay.
void AssetScreen::pickLedger()
{
    const Pick chosen = locgl(station(), assets_->lednum, assetAccounts);
    if (!chosen)
        return;
    assets_.edit([&](Asset& row) {
        row.lednum = chosen->number;
        row.ledname = chosen->name;
    });
}

void AssetScreen::add()
{
    if (!confirm("Are your sure you want to add a new asset?", "Add a asset?"))
        return;
    const Asset added = addAsset(db(), station().random, today());
    // `addAsset` inserts through the database and not through the cursor, so the rows are read
    // again before the cursor can go to the new one.
    assets_.requery();
    assets_.goTo(added.rowId);
    name_.focus();
}

void AssetScreen::erase()
{
    if (confirm("Are your sure you want to erase this record?", "Erase this record?"))
        assets_.remove();
    // Runs after either answer, so declining also leads back to the first asset.
    assets_.first();
}

void AssetScreen::find()
{
    // Taken before the list opens, so that there is a row to return to if nothing is chosen or the
    // chosen row can't be reached.
    const RowId current = assets_.key();
    const GridColumns columns{column("Name", &Asset::name)};
    const std::optional<Asset> chosen = Picker{"Select Account ", assets_.rows(), columns}.choosingOnClick().pick();
    // The row chosen, not the first of its name; without a choice the screen stays where it was.
    if (!chosen || !assets_.goTo(chosen->rowId))
        assets_.goTo(current);
    getpdep();
}

} // namespace talvs::ledger
