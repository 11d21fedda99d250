/*
 * Builds the web address of a driving-directions page from the configured host, the agency's local
 * address and the client's address. Both ends of the route go through one key builder and differ
 * only in the digit that starts each key. The host is checked first, so without one the company
 * record is not read.
 */
#include "clients/directions.h"

#include "data/company.h"
#include "data/settings.h"
#include "platform/core/markup.h"
#include "platform/core/text.h"

namespace talvs::clients {

namespace {

struct Place {
    std::string street, city, state, zip;
};

/// The query keys of one end of the route: "1" is the start and "2" the destination.
std::string keysOf(const std::string& end, const Place& place)
{
    // A longer code is cut, so 12345-6789 is sent as 12345.
    constexpr int zipDigits = 5;
    const auto key = [&end](const char* letter, std::string_view value) {
        // Trimming comes before encoding so that padding does not reach the link. For end 1 and
        // letter a, "12 Main St" becomes 1a=12+Main+St.
        return end + letter + "=" + replaced(percentEncoded(trimmed(value)), "%20", "+");
    };
    return joined({key("y", "US"), key("a", place.street), key("p", ""), key("c", place.city), key("s", place.state),
                   key("z", left(trimmed(place.zip), zipDigits))},
                  "&");
}

} // namespace

std::string mapLink(const Database& db, const Arcustmr& client)
{
    const std::string host = trimmed(db.get(maker::mapService));
    if (host.empty())
        throw Refusal("No map service has been chosen. An administrator names one with\n"
                      "talvs-init DIRECTORY --set map-service=HOST",
                      "Directions To Client");

    const Prclient company = readCompany(db);
    return "https://" + host + "/directions?go=1&do=nw&ct=NA&" +
           keysOf("1", {company.l_addr, company.l_city, company.l_state, company.l_zip}) + "&" +
           keysOf("2", {client.address1, client.city, client.state, client.zipcode}) + "&lr=2&x=48&y=8";
}

} // namespace talvs::clients
