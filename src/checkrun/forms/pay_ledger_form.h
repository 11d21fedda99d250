#pragma once

#include "data/company.h"
#include "data/payables.h"
#include "platform/forms/kit.h"
#include "shell/picked.h"
#include "shell/screen.h"

namespace talvs::checkrun {

/// `payled`: the accounts and payees that a payroll is posted to, and the payees of the state and local taxes.
class PayLedgerForm : public Screen {
public:
    explicit PayLedgerForm(Workstation& station);

private:
    using Locator = std::function<Pick(const std::string& current)>;

    Item settings();
    Labelled setting(const char* role, const ColumnRef& number, const ColumnRef& name, Locator locate);
    Cursor<Apcustmr> payeesOfKind(const char* kind);
    Page payeePage(const char* caption, Cursor<Apcustmr>& payees);

    Cursor<Prclient> company_{*this, prclient};
    Cursor<Apcustmr> states_ = payeesOfKind(payeekind::state);
    Cursor<Apcustmr> localities_ = payeesOfKind(payeekind::local);
    Cursor<Apcustmr> unemployment_ = payeesOfKind(payeekind::unemployment);
};

} // namespace talvs::checkrun
