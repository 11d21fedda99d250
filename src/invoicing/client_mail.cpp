/*
 * Prepares a report for mailing by relating the company, the clients and one composed address per
 * client to its rows through the client number.
 */
#include "invoicing/client_mail.h"

#include "data/company.h"
#include "platform/core/text.h"

namespace talvs::invoicing {
namespace {

struct MailingAddress : Record {
    RECORD(MailingAddress);
    COLUMN(number, Text<10>);
    COLUMN(address, Memo); // the lines under the name and the contact
};

std::string lines(const std::string& street, const std::string& suite, const std::string& city,
                  const std::string& state, const std::string& zip)
{
    // Joined from the inside out, so that city, state and zip share the last line, as in "Austin,
    // TX 78701".
    return joinedFilled({street, suite, joinedFilled({city, joinedFilled({state, zip}, " ")}, ", ")}, "\n");
}

std::string addressOf(const Arcustmr& client)
{
    // The two street lines alone decide. With both blank, the whole address comes from the
    // client's own fields, even if bcity is filled, so the two are not mixed.
    if (isBlank(client.baddress) && isBlank(client.baddress2))
        return lines(client.address1, client.address2, client.city, client.state, client.zipcode);
    return lines(client.baddress, client.baddress2, client.bcity, client.bstate, client.bzip);
}

} // namespace

Report& addressed(Report& report, const Database& db, const Clients& clients)
{
    std::vector<MailingAddress> addresses;
    for (const auto& [number, client] : clients)
        addresses.push_back({.number = number, .address = addressOf(client)});
    return report.with("company", readCompany(db))
        .relate("client", clients, &Arcustmr::number, "number")
        .relate("mail", std::move(addresses), &MailingAddress::number, "number");
}

} // namespace talvs::invoicing
