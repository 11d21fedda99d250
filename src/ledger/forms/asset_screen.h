#pragma once

#include "data/ledger.h"
#include "shell/screen.h"

namespace talvs::ledger {

/// `asset`: the fixed assets, their straight-line depreciation, their ledger account and their month marks.
class AssetScreen : public Screen {
public:
    explicit AssetScreen(Workstation& station);

private:
    /// Recomputes the current asset's accumulated and remaining depreciation from the stored entries.
    void getpdep();
    /// The month's depreciation, when a box of the amounts is left.
    void recompute();
    void pickLedger();
    void add();
    void erase();
    void find();

    Cursor<Asset> assets_{*this, asset, {&Asset::name}};
    Handle name_;
};

} // namespace talvs::ledger
