/*
 * Builds the filter terms shared by the reports, trimming job types and client numbers on the
 * row's side so that padding cannot defeat a match.
 */
#include "reports/criteria.h"

#include "platform/core/text.h"

namespace talvs::reports {

Term ofTypes(const Term& qtype, const CodeSet& types)
{
    return trimmed(qtype).in(types);
}

Term ofStatuses(const Term& status, const CodeSet& statuses)
{
    return status.in(statuses);
}

Term ofClient(const Term& number, std::string_view client)
{
    const std::string typed = trimmed(client);
    if (typed.empty())
        return {};
    return trimmed(number) == typed;
}

Term ofClientPrefix(const Term& number, std::string_view client)
{
    const std::string typed = trimmed(client);
    if (typed.empty())
        return {};
    // A typed 12 passes 12, 120 and 1234, but not 312.
    return trimmed(number).startsWith(typed);
}

} // namespace talvs::reports
