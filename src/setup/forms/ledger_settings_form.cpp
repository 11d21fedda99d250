/*
 * Edits the ledger part of the company record on the cursor that CompanyScreen holds: the start
 * date, the module switches and the default accounts. The constructor places the groups above a
 * row of buttons, and each account line comes from one helper that joins a number column and a
 * name column to the account finder.
 */
#include "setup/forms/ledger_settings_form.h"

#include "shell/dates.h"
#include "shell/locators.h"
#include "shell/screens/checkrun.h"

namespace talvs::setup {

LedgerSettingsForm::LedgerSettingsForm(Workstation& station) : CompanyScreen(station, "GL Information")
{
    setContents(Column{
        Row{Column{Group{"Ledger", Fields{{"START GL", dateField(*this, box(&Prclient::glstart))}},
                         box(&Prclient::fedeposit).caption("Combine Federal Deposit")},
                   modules()},
            ledgerAccounts()},
        Row{Button{"Payroll Ledger and Account Info", [this] { open(screens::payled); }}, Stretch{}, CloseButton{}},
    });
}

Item LedgerSettingsForm::modules()
{
    return Group{"Modules",
                 box(&Prclient::usepay).caption("Use TALVS Payroll"),
                 box(&Prclient::useap).caption("Use TALVS Accounts Payable"),
                 box(&Prclient::usear).caption("Use TALVS Accounts Receivable"),
                 box(&Prclient::usegl).caption("Use TALVS General Ledger"),
                 box(&Prclient::usevacgen).caption("Use TALVS Benefit Module's")};
}

Item LedgerSettingsForm::ledgerAccounts()
{
    // The account type travels with each line to the finder: bad debts and discounts are expenses,
    // invoices are income, and receivables, advances and cash share settingsAssets.
    return Group{"Accounts",
                 Fields{
                     account("AR Ledger #", &Prclient::alednum, &Prclient::aledname, accounts::settingsAssets),
                     account("AR Bad Debt #", &Prclient::arbdebt, &Prclient::arbname, accounts::expenses),
                     account("AR Discount #", &Prclient::ardisc, &Prclient::ardname, accounts::expenses),
                     account("Invoice Ledger #", &Prclient::ilednum, &Prclient::iledname, accounts::income),
                     account("Advance Pay Ledger", &Prclient::advnum, &Prclient::advname, accounts::settingsAssets),
                     account("Cash Receipts", &Prclient::cashno, &Prclient::cashname, accounts::settingsAssets),
                 }};
}

Labelled LedgerSettingsForm::account(const char* label, const ColumnRef& number, const ColumnRef& name,
                                     const AccountType& type)
{
    // The finder is called when the button is used, after this call has returned, so type is
    // copied from its reference. The form itself must outlive the button.
    const auto locate = [this, type](const std::string& current) { return locgl(*this, current, type); };
    return {label, pairButton(company_, number, name, locate).named(label)};
}

} // namespace talvs::setup
