#pragma once

#include "platform/core/date.h"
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

// The state quarterly wage files. Each state form is named "magqtr99" and the state code of `qtr_mag_media`.
inline constexpr ScreenKey<int> magqtr99NV{"magqtr99NV"};  // Nevada quarterly wage file
inline constexpr ScreenKey<int> magqtr03nv{"magqtr03nv"};  // the same form
inline constexpr ScreenKey<int> magqtr99CA{"magqtr99CA"};  // the state wage diskette, `magmedia`
inline constexpr ScreenKey<> magstateinfo{"magstateinfo"}; // State Information
/// "Select": one of the 52 state codes; answers with the code given when none is double-clicked.
inline constexpr ScreenKey<std::string, std::string> statelist{"statelist"};
/// One employee whose state tax code is blank or no state's.
struct StateError {
    std::string emp_sttax;
    std::string snp_number;
};
/// "List of States".
inline constexpr ScreenKey<std::vector<StateError>> errstate{"errstate"};
/// "State Report Information": the state, its unemployment limit and rate, and the quarter.
struct StateQuestion {
    std::string m_sname;
    Decimal m_stlmt;
    Decimal m_srate;
    std::string m_qtr;
};
/// Nothing when closed without "OK".
inline constexpr ScreenKey<StateQuestion, std::optional<StateQuestion>> geqstate{"geqstate"};
/// "W2 Data Directories" before a merge: true after "Exit" or the close box, false after "Cancel".
inline constexpr ScreenKey<Nothing, bool> sqpaths{"sqpaths"};
/// "W2 Data Directories", the list on its own.
inline constexpr ScreenKey<> w2paths{"w2paths"};
/// What the state reconciliations are given.
struct StateReconInputs {
    std::string m_sname;
    Decimal empstat; // state income tax withheld
    Decimal ourunp;  // the employer's state unemployment contribution
    int chosenqtr = 0;
    int begmo = 0, selmo = 0;
    Date cutoffdate;
    int myyear = 0;
};
inline constexpr ScreenKey<StateReconInputs> qrecscrs{"qrecscrs"};   // Quarterly Reconciliation State
inline constexpr ScreenKey<StateReconInputs> qrecscrsu{"qrecscrsu"}; // the same, unemployment alone
inline constexpr ScreenKey<> gamag{"gamag"};                         // GA Employee New Hire List

} // namespace talvs::screens
