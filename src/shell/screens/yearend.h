#pragma once

#include "platform/core/decimal.h"
#include "shell/picked.h"
#include "shell/screen_key.h"

#include <vector>

namespace talvs::screens {

/// Year End Processing: the yearly archive, the new-year purge and the hours history.
inline constexpr ScreenKey<> yearend1{"yearend1"};
/// Create Payroll History File: rebuilds `prhistory` from the year folders.
inline constexpr ScreenKey<> create_prhistory_file{"create_prhistory_file"};

// W2s
/// Mag Media/W2's: the W2 hub, with the local year-to-date reports.
inline constexpr ScreenKey<> yearend{"yearend"};
/// "W2 MAGNETIC MEDIA": opens the chosen state's W2 form, "magw201" and the state.
inline constexpr ScreenKey<> choose_mag_media_w2{"choose_mag_media_w2"};
/// Federal Mag Media/W2's: makes the W2 totals of a payment year.
inline constexpr ScreenKey<> magw201fd{"magw201fd"};
/// The Pennsylvania local W2 file; not supplied.
inline constexpr ScreenKey<> magw2locpa{"magw2locpa"};
/// "Year 2000 and prior W2s": W2 forms and year-to-date reports over the W2 totals.
inline constexpr ScreenKey<> year2000w2{"year2000w2"};
/// "Yearly Processing": the same with the yearly archive and purge and the 2001 W2 forms.
inline constexpr ScreenKey<> yearmenu{"yearmenu"};
/// "Year-End Cycle - W2 Form To Disk File": the federal W2 file.
inline constexpr ScreenKey<> w2fed{"w2fed"};

/// "Locate An Employee" over the W2 totals, by name or by number: the employee's number and name, nothing when the
/// clerk cancelled.
inline constexpr ScreenKey<Nothing, Pick> locempw{"locempw"};
inline constexpr ScreenKey<Nothing, Pick> locempw_number{"locempw#"};
/// The same picker over the rows its caller gives (number and name), in their order.
inline constexpr ScreenKey<std::vector<Picked>, Pick> locempm{"locempm"};

/// "State Report Information": the state, its unemployment limit and rate.
struct StateReport {
    std::string m_sname;
    Decimal m_stlmt;
    Decimal m_srate;
};
inline constexpr ScreenKey<StateReport, StateReport> getstate{"getstate"};

/// "Select A W2 Data Field": a field code of a record kind, starting on the code given.
struct W2FieldQuestion {
    std::string code;
    int kind = 0; // 1 header, 2 intermediate, 3 employee, 4 or 5 closing, 99 all; another builds no list
};
inline constexpr ScreenKey<W2FieldQuestion, std::string> locw2fld{"locw2fld"};
/// "Select A Status": one of the seventeen record identifiers, or two blanks.
inline constexpr ScreenKey<Nothing, std::string> getw2cd{"getw2cd"};

} // namespace talvs::screens
