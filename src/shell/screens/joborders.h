#pragma once

#include "shell/screen_key.h"

#include <cstdint>

namespace talvs {
class AnyCursor;
}

namespace talvs::screens {

struct JobOrderArgs {
    std::string client; // only this client's orders; blank for all
    std::string jobno;  // the order to stand on
};
/// The job order form.
inline constexpr ScreenKey<JobOrderArgs> joborder{"joborder"};

inline constexpr ScreenKey<> foldate{"foldate"};   // the days to a job order's follow-ups
inline constexpr ScreenKey<> getordst{"getordst"}; // asks for the job types, then opens Job Listing Report

/// The older picker of an order's status, given the job number. No screen opens it. A function.
inline constexpr ScreenKey<std::string> getjobstatus{"getjobstatus"};

struct ClientDefaultsArgs {
    std::string number;
    AnyCursor* clients = nullptr; // the caller's cursor over arcustmr; the window then follows it from client to client
};
/// A client's default pay rates and markups.
inline constexpr ScreenKey<ClientDefaultsArgs> gmwork{"gmwork"};

struct DepartmentArgs {
    std::string client;
    std::int64_t cliid = 0; // the department to start on, and the answer when none is chosen
};
/// Picks one of a client's departments and gives its id. A function.
inline constexpr ScreenKey<DepartmentArgs, std::int64_t> seledept{"seledept"};

} // namespace talvs::screens
