#pragma once

#include "data/ledger.h"
#include "setup/forms/company_form.h"

namespace talvs::setup {

/// `cledinfo`: the ledger's start, the module switches and the accounts of receivables, advances and cash.
class LedgerSettingsForm : public CompanyScreen {
public:
    explicit LedgerSettingsForm(Workstation& station);

private:
    Item modules();
    Item ledgerAccounts();
    Labelled account(const char* label, const ColumnRef& number, const ColumnRef& name, const AccountType& type);
};

} // namespace talvs::setup
