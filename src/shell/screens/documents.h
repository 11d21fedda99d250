#pragma once

#include "shell/screens/employees.h"

namespace talvs::screens {

inline constexpr ScreenKey<> mailmrg{"mailmrg"};              // Mail Merge
inline constexpr ScreenKey<EmployeeRef> empldocs{"empldocs"}; // merges one employee into a document
inline constexpr ScreenKey<Picked> clidocs{"clidocs"};        // and one client
inline constexpr ScreenKey<std::string> talvcrht{"talvcrht"}; // the chart merge, given a chart settings file

// Offer a job to the employees listed on an order, given its job number
inline constexpr ScreenKey<std::string> text_job_list{"text_job_list"};
inline constexpr ScreenKey<std::string> email_job_list{"email_job_list"};

} // namespace talvs::screens
