#pragma once

#include "shell/screen_key.h"

namespace talvs::screens {

struct JobSearchArgs {
    std::string jobno;
    std::string client; // its name
    std::string title;  // the order's, or its skill's text
};
/// The search criteria of a job order, from which the candidate search is run.
inline constexpr ScreenKey<JobSearchArgs> vjobsearch{"vjobsearch"};

// Pickers of a job order, which first ask for the job types. Each is given a job number, and gives the one chosen or
// else the one it was given. Functions.
inline constexpr ScreenKey<std::string, std::string> locjob{"locjob#"};        // among the openings
inline constexpr ScreenKey<std::string, std::string> locjob_not{"locjob#not"}; // among the closed orders
// The same two lists, as the calling service's screen opens them
inline constexpr ScreenKey<std::string, std::string> inqjob{"inqjob#"};
inline constexpr ScreenKey<std::string, std::string> inqjob_not{"inqjob#not"};

/// The automatic industrial matching, given a job number; without one it asks for an opening. No screen starts it.
/// A function.
inline constexpr ScreenKey<std::string> doiquery{"doiquery"};

/// The openings report, which asks for its job types and its target. A function.
inline constexpr ScreenKey<> openrept{"openrept"};

} // namespace talvs::screens
