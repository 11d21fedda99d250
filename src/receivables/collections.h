#pragma once

#include "data/clients.h"
#include "platform/desktop/desktop.h"
#include "platform/printing/report.h"
#include "receivables/tables.h"

// What the collections log sends: letters to the client, and requests to the collection partner.
namespace talvs::receivables {

/// A new entry of the log, stamped with the moment and the user's initials.
Arcollect collectionEntry(const std::string& client, DateTime now, const std::string& initials,
                          std::string action = {});

/// Who signs the letters.
struct Signature {
    std::string name;  // `talvs_user`
    std::string title; // `talvs_user_p`
};

struct Letter {
    const char* caption;
    std::optional<int> leastAge; // of the invoices that it lists, in days
    bool asksSignature;
    const char* layout;
    const char* logged;
};

inline constexpr std::array<Letter, 4> letters{{
    {"30 Day Letter", 30, true, "collections_letter_1", "Sent 30 day letter."},
    {"45 Day Letter", 45, true, "collections_letter_2", "Sent 45 day letter."},
    {"60 Day Letter", 60, true, "collections_letter_3", "Sent 60 day letter."},
    {"10 Day Demand", std::nullopt, false, "collections_letter_4", "Sent 10 day demand letter."},
}};

Report collectionLetter(const Database& db, const Letter& letter, const Arcustmr& client, const Signature& signature,
                        Date today);

/// Asks the partner to collect the client's unpaid invoices.
MailDraft collectionRequest(const Database& db, const Arcustmr& client, Date today);
/// Asks the partner for a credit report on the client.
MailDraft creditReportRequest(const Database& db, const Arcustmr& client, Date today);

} // namespace talvs::receivables
