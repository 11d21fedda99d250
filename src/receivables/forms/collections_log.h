#pragma once

#include "clients/widgets/client_log.h"
#include "receivables/collections.h"

namespace talvs::receivables {

/// `arcollect`: the diary of collection work on one client. Each letter and each request leaves an entry.
class CollectionsLog : public clients::ClientLog {
public:
    /// The signature is shared by all the logs that one run of the program opens.
    CollectionsLog(Workstation& station, const Picked& client, std::shared_ptr<Signature> signature);

private:
    struct Request {
        const char* caption;
        const char* question;
        MailDraft (*draft)(const Database&, const Arcustmr&, Date);
        const char* logged;
    };

    Button requestButton(const Request& request);

    void addComment() override { log({}); }
    void log(std::string action);
    void sendLetter(const Letter& letter);
    void sendRequest(const Request& request);
    bool editPartner();
    std::string partnerTip() const;

    std::shared_ptr<Signature> signature_;
};

} // namespace talvs::receivables
