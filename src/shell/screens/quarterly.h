#pragma once

#include "platform/core/decimal.h"
#include "platform/store/database.h"
#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

inline constexpr ScreenKey<> quarter{"quarter"};                       // Quarterly Processing
inline constexpr ScreenKey<> aca_large_employer{"aca_large_employer"}; // Large Employer Calculation

// Given the quarterly screen's month, 0 or the month of the last rebuild of the totals.
inline constexpr ScreenKey<int> choose_mag_media{"choose_mag_media"};           // the state quarterly forms
inline constexpr ScreenKey<int> magqtr99pa_psd{"magqtr99pa_psd"};               // PA local media
inline constexpr ScreenKey<int> magqtr99pa_lite{"magqtr99pa_lite"};             // PA local media, lite
inline constexpr ScreenKey<int> magqtr99pa_cumberland{"magqtr99pa_cumberland"}; // PA local media, Cumberland
inline constexpr ScreenKey<int> magqtr99wa_loc{"magqtr99wa_loc"};               // WA WAPL media
inline constexpr ScreenKey<int> magqtr99ma_loc{"magqtr99ma_loc"};               // MA MAPL media

// The quarterly prompts. Each is a function.

/// A message and a value; answers with the value in the box when "GO" closed it.
struct VarPrompt {
    std::string message;
    Decimal value;
};
inline constexpr ScreenKey<VarPrompt, Decimal> get_var{"get_var"};
/// A local code of four characters, in upper case; starts on the code given.
inline constexpr ScreenKey<std::string, std::string> getlocal{"getlocal"};
struct LocalLimit {
    std::string m_lname;
    Decimal m_limit;
};
/// A local code and its wage limit.
inline constexpr ScreenKey<LocalLimit, LocalLimit> getlocalcdi{"getlocalcdi"};
/// A state abbreviation of two letters, in upper case.
inline constexpr ScreenKey<std::string, std::string> gsname{"gsname"};
/// "Quarterly Remittance": answers with the amount to send in.
struct Remittance {
    Decimal taxesdue;
    Decimal munder;
    Decimal mpenalty;
    Decimal minterest;
    Decimal moverpay;
    Decimal sendin;
    Decimal assessment;
};
inline constexpr ScreenKey<Remittance, Decimal> getpayment{"getpayment"};
/// "AP Accounts": a payee of the database given (by default the workstation's), by name; nothing when none was
/// chosen.
inline constexpr ScreenKey<std::optional<Database>, Pick> get_qapc{"get_qapc"};

} // namespace talvs::screens
