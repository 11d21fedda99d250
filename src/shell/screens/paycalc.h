#pragma once

#include "data/pay_cycle.h"
#include "shell/screen_key.h"
#include "shell/screens/employees.h"

namespace talvs::screens {

inline constexpr ScreenKey<> dedtxth{"dedtxth"};     // Health Care Deductions
inline constexpr ScreenKey<> ben_contr{"ben_contr"}; // Benefit Contributions

inline constexpr ScreenKey<EmployeeRef> prdeduct{"prdeduct"};   // an employee's deductions, one at a time
inline constexpr ScreenKey<EmployeeRef> prdeductb{"prdeductb"}; // and in a grid
inline constexpr ScreenKey<EmployeeRef> paydata{"paydata"};     // Tax Data

struct PayCalculatorArgs {
    PayDates dates;
    bool excludemisc = false; // government deductions only
};
/// Runs the pay calculator with its questions and its progress window. A function, which throws when the run fails.
inline constexpr ScreenKey<PayCalculatorArgs> pay_calculator{"paycalc"};
inline constexpr ScreenKey<> vpayerr{"vpayerr"}; // Pay Calculator Errors

// The pickers of federal, state, local and unemployment tax codes. Functions from the present code to the new one.
inline constexpr ScreenKey<std::string, std::string> gefwith{"gefwith"};
inline constexpr ScreenKey<std::string, std::string> geswith{"geswith"};
inline constexpr ScreenKey<std::string, std::string> gelwith{"gelwith"};
inline constexpr ScreenKey<std::string, std::string> geuwith{"geuwith"};

/// The same for deduction codes, listed by their texts.
inline constexpr ScreenKey<std::string, std::string> get_dedcode{"get_dedcode"};

/// Prints the deduction registers, with the checks in the given order (by name when there is none). A function.
inline constexpr ScreenKey<Order> dodedreport{"dodedreport"};
inline constexpr ScreenKey<> dedvendor{"dedvendor"}; // Deduction Vendor File

} // namespace talvs::screens
