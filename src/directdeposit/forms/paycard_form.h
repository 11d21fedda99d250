#pragma once

#include "directdeposit/paycards.h"
#include "shell/screen.h"

namespace talvs::directdeposit {

/// `paycard_cardsend` and its twins: writes the upload file of the paycard holders not sent yet, and marks them as
/// sent when the user agrees.
class PaycardForm : public Screen {
public:
    /// Where the holders come from.
    enum class Source { Office, Server };

    /// `lvar` chooses the account-number layout over the card-number one.
    PaycardForm(Workstation& station, bool lvar);
    PaycardForm(Workstation& station, CardLayout layout, Source source = Source::Office);

private:
    /// `write_card`.
    void writeCard();
    void writeOfficeCards();
    void writeServerCards();
    /// Writes the file and asks whether to mark its holders; true for OK.
    bool deliver(const std::string& file);

    CardLayout layout_;
    Source source_;
    std::string fpaycard_;
};

} // namespace talvs::directdeposit
