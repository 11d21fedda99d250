#pragma once

#include "platform/store/result_file.h"
#include "platform/store/user_query.h"
#include "shell/screens/employees.h"

namespace talvs::screens {

inline constexpr ScreenKey<> mailmrg{"mailmrg"};              // Mail Merge
inline constexpr ScreenKey<EmployeeRef> empldocs{"empldocs"}; // merges one employee into a document
inline constexpr ScreenKey<Picked> clidocs{"clidocs"};        // and one client

// Offer a job to the employees listed on an order, given its job number
inline constexpr ScreenKey<std::string> text_job_list{"text_job_list"};
inline constexpr ScreenKey<std::string> email_job_list{"email_job_list"};

inline constexpr ScreenKey<> email_employees{"email_employees"}; // Employee Mass Email
inline constexpr ScreenKey<> email_clients{"email_clients"};     // Client Mass Email

/// What the compose screen is given: the addresses, each between semicolons.
struct MailCall {
    std::string addresses;
    bool multi = false;    // the addresses go on the blind-copy line
    bool textMode = false; // a text message, which takes no attachment
};
/// "Send Email": answers with what was handed to the mail program, or nothing when nothing was.
inline constexpr ScreenKey<MailCall, std::string> email_it{"email_it"};
/// Mails a file to the address given.
inline constexpr ScreenKey<std::string> empmail{"empmail"};

/// The current result of a query, which its caller owns and hands to the query builder and the data viewer, so that
/// the result, its ticks, its filter and its order stay with the caller. Empty until a query has run; each run
/// replaces it.
struct CurrentResult {
    std::shared_ptr<std::optional<ResultFile>> result = std::make_shared<std::optional<ResultFile>>();
    /// The values that the caller hands over to the query, besides the report dates sdate and fdate.
    QueryVariables variables;
};

inline constexpr ScreenKey<CurrentResult> creaquer{"creaquer"}; // the query builder, "TALVS SQL"
inline constexpr ScreenKey<CurrentResult> mailgrid{"mailgrid"}; // the data viewer of a result or a mail-merge set

/// What a caller hands to the chart merge.
struct ChartCall {
    std::string chartFile; // restored at once when given; without a folder, looked for among the Reports
    QueryVariables values; // the caller's figures, for the saved query and the chart's expressions
    CurrentResult current; // the data set to chart when no saved query is named
};
inline constexpr ScreenKey<ChartCall> talvcrht{"talvcrht"}; // Chart Merge

} // namespace talvs::screens
