#pragma once

#include "shell/picked.h"
#include "shell/screen_key.h"

namespace talvs::screens {

struct EmployeeArgs {
    std::string emp_number; // blank: the first employee
};
/// The employee master form.
inline constexpr ScreenKey<EmployeeArgs> employee{"employee"};

/// The employee whom a sub-screen is about.
struct EmployeeRef {
    std::string emp_number;
    std::string emp_name;
};
inline constexpr ScreenKey<EmployeeRef> i_skills{"i_skills"};   // Industrial Skills
inline constexpr ScreenKey<EmployeeRef> c_skills{"c_skills"};   // Clerical Skills
inline constexpr ScreenKey<EmployeeRef> eqry{"eqry"};           // the answers to the custom skill screens
inline constexpr ScreenKey<EmployeeRef> ehist1{"ehist1"};       // Employment History
inline constexpr ScreenKey<EmployeeRef> educ{"educ"};           // Education
inline constexpr ScreenKey<EmployeeRef> tempexp{"tempexp"};     // Previous Temporary Experience
inline constexpr ScreenKey<EmployeeRef> interv{"interv"};       // Interview Comments
inline constexpr ScreenKey<EmployeeRef> bendata{"bendata"};     // Benefit Data
inline constexpr ScreenKey<EmployeeRef> getrepor{"getrepor"};   // Select Reports
inline constexpr ScreenKey<EmployeeRef> econlog{"econlog"};     // the contact log
inline constexpr ScreenKey<EmployeeRef> resume{"resume"};       // the resume as a picture and as text
inline constexpr ScreenKey<EmployeeRef> imageedit{"imageedit"}; // the image editor, on the file named in `resname`

// The editors of an employee's lists, given the employee number
inline constexpr ScreenKey<std::string> softcler{"softcler"};       // testing skills in a grid
inline constexpr ScreenKey<std::string> softclerwin{"softclerwin"}; // and in a mover
inline constexpr ScreenKey<std::string> pradskl{"pradskl"};         // optional skills in a grid
inline constexpr ScreenKey<std::string> pradsklwin{"pradsklwin"};   // and in a mover
inline constexpr ScreenKey<std::string> pradcty{"pradcty"};         // locations in a mover

// Pickers in number order, given the number to start on. Functions.
inline constexpr ScreenKey<std::string, Pick> locemp_num_first{"locemp_num#"}; // the number before the name
inline constexpr ScreenKey<std::string, Pick> locemp_num{"locemp_num"};        // the name before the number
inline constexpr ScreenKey<std::string, Pick> locempmnum{"locempmnum"}; // the employees of the open cycle's checks

/// Picks among the employees whose name contains a text. A function.
inline constexpr ScreenKey<std::string, Pick> brwemp{"brwemp"};

inline constexpr ScreenKey<> mod_cellphone{"mod_cellphone"}; // Cell Phone Carriers

} // namespace talvs::screens
