#pragma once

#include "support/https_server.h"

namespace talvs {

class Database;

/// The web applicant service on the loopback address, for the whole test program: its page, its description and
/// getskills, which answers `answer`.
class WebApplicantService {
public:
    /// Made at the first call, and left to the end of the program.
    static WebApplicantService& instance();

    /// Points the agency's settings at it.
    void serve(const Database& db) const;

    /// One applicant, Ann Lee Smith under key 7, with a skill answer and two cities.
    static const std::string oneApplicant;

    std::string answer = oneApplicant;
    HttpsServer server;
    SoapService service{server};
};

} // namespace talvs
