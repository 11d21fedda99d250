#pragma once

#include "platform/core/date.h"
#include "platform/core/decimal.h"
#include "shell/screen_key.h"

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
/// The same of a job order, given its row id.
inline constexpr ScreenKey<std::int64_t> gmworkjob{"gmworkjob"};

struct MarginArgs {
    Decimal payrate;
    Decimal billrate;
    Decimal hours;
    std::string skillcode;
};
/// The margin calculator. Once the pay or the bill rate is no longer the one it opened on, it answers with the markup
/// that it shows, or 0 when it shows none; until then it answers nothing, and the caller's markup stands as it is.
inline constexpr ScreenKey<MarginArgs, std::optional<Decimal>> gmcalc{"gmcalc"};

struct FollowUpArgs {
    std::string client; // its name
    std::string jobno;
    std::string title;
    Date startdate;
};
/// The follow-up calls of a job order.
inline constexpr ScreenKey<FollowUpArgs> followup{"followup"};

} // namespace talvs::screens
