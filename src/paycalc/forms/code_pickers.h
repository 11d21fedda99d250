#pragma once

#include "paycalc/tax_data.h"
#include "shell/screen_key.h"

namespace talvs {
class Workstation;
}

namespace talvs::paycalc {

struct TaxCodePicker {
    ScreenKey<std::string, std::string> key;
    const char* title;
    TaxKind kind;
    /// One of the four that are opened by name only: a click marks a code and closing the window answers with it.
    bool staysOpen = false;
};
std::span<const TaxCodePicker> taxCodePickers();

/// The code to store: the one chosen, a blank, or `current`.
std::string pickTaxCode(const Database& db, const TaxCodePicker& picker, const std::string& current);

/// Picks a deduction code by its text; `current` when none is chosen.
std::string get_dedcode(Workstation& station, const std::string& current);

} // namespace talvs::paycalc
