/*
 * Declares the payee's contact diary, a ContactLog that also keeps the payee's master row at hand.
 */
#pragma once

#include "data/payables.h"
#include "payables/tables.h"
#include "shell/contact_log.h"
#include "shell/picked.h"

namespace talvs::payables {

/// `apcontac`: the contact diary of one payee.
class PayeeLog : public ContactLog {
public:
    PayeeLog(Workstation& station, const Picked& payee);

private:
    void addComment() override;
    std::vector<std::string> appointmentBody() const override;
    std::string appointmentCategory() const override { return "Vendors"; }
    void proposeAppointment() override;
    void printPeriod();

    // Kept apart from payee_, so a new entry gets its number without reading the master row.
    std::string number_;
    Cursor<Apcustmr> payee_;
};

} // namespace talvs::payables
