/*
 * Edits the ledger accounts, bank accounts and payees that the company's settings name for the
 * payroll, and lists the payees of the state, local and unemployment taxes. `settings` builds its
 * lines through `setting`, which ties a number and a name of the company to a locator, the search
 * that finds a new pair. The three lists below come from `payeePage`, each with its own cursor,
 * and a payee can be renamed in them or opened.
 */
#include "checkrun/forms/pay_ledger_form.h"

#include "shell/locators.h"
#include "shell/screens/payables.h"

namespace talvs::checkrun {

PayLedgerForm::PayLedgerForm(Workstation& station) : Screen(station, "Pay Ledger & Liability Accounts")
{
    setContents(Column{
        settings(),
        Pages{payeePage("State Accounts Payable", states_), payeePage("Local Accounts Payable", localities_),
              payeePage("Unemployment Payable", unemployment_)},
        Row{Button{"AP", [this] { open(screens::payable, states_->number); }}.tip("Open the payees"), Stretch{},
            CloseButton{}},
    });
}

Item PayLedgerForm::settings()
{
    // The four locators differ in what they search: expense accounts, the asset accounts allowed
    // in settings, banks and payees. A line given the wrong one would still compile but would
    // offer the wrong kind of number.
    const Locator expense = [this](const std::string& current) { return locgl(*this, current, accounts::expenses); };
    const Locator asset = [this](const std::string& current) {
        return locgl(*this, current, accounts::settingsAssets);
    };
    const Locator bank = [this](const std::string& current) { return locbank(*this, current); };
    const Locator payee = [this](const std::string& current) { return locap(*this, current); };
    // The group's heading takes the place of the line's caption, so just the button is kept.
    // `front` needs a line with at least one item, and `setting` gives exactly one.
    const auto alone = [](const char* heading, const Labelled& line) { return Group{heading, line.items.front()}; };
    return Column{
        Row{Group{"Payroll Expenses",
                  Fields{setting("Employee Pay Expense", &Prclient::payled, &Prclient::paylname, expense),
                         setting("Employer Fica Expense", &Prclient::popled, &Prclient::poplname, expense),
                         setting("Employer Medicare Expense", &Prclient::pmdled, &Prclient::pmdlname, expense)}},
            Group{"Payroll Liabilities",
                  Fields{setting("Federal Withholding Liability", &Prclient::pfwap, &Prclient::pfwapn, payee),
                         setting("Employer Fica Liability", &Prclient::pfiap, &Prclient::pfiapn, payee),
                         setting("Employer Medicare Liability", &Prclient::pmdap, &Prclient::pmdapn, payee),
                         setting("FUTA Liability", &Prclient::pfuap, &Prclient::pfuapn, payee)}}},
        Tiles{3,
              {alone("Staff Payroll Expenses",
                     setting("Staff Pay Expense", &Prclient::slednum, &Prclient::sledname, expense)),
               alone("Unemployment Expense Account",
                     setting("Employer Unemployment Expense", &Prclient::punled, &Prclient::punlname, expense)),
               alone("Advanced EIC Asset", setting("EIC Ledger #", &Prclient::eicnum, &Prclient::eicname, asset)),
               alone("Payroll Bank Acct",
                     setting("Employee Payroll Acct #", &Prclient::payacct, &Prclient::payname, bank)),
               alone("Staff Bank Acct",
                     setting("Staff Payroll Acct #", &Prclient::spayacct, &Prclient::spayname, bank))}},
    };
}

// The number comes first, then the name. Both are column references, so a swapped pair would
// compile. The role serves as caption, name and tip, since the button itself shows the name of the
// account.
Labelled PayLedgerForm::setting(const char* role, const ColumnRef& number, const ColumnRef& name, Locator locate)
{
    return {role, pairButton(company_, number, name, std::move(locate), PairCaption::Name).named(role).tip(role)};
}

// The braces build the cursor directly in the caller's object, so it is neither copied nor moved.
// The payees are those whose `code` equals `kind`, in order of name.
Cursor<Apcustmr> PayLedgerForm::payeesOfKind(const char* kind)
{
    return {*this, apcustmr, {&Apcustmr::name}, col(&Apcustmr::code) == kind};
}

Page PayLedgerForm::payeePage(const char* caption, Cursor<Apcustmr>& payees)
{
    // Capturing `payees` by reference refers to the cursor that the caller passed, not to the
    // parameter, so it stays good after this method returns as long as the form's own cursors are
    // passed.
    const auto openPayee = [this, &payees] { open(screens::payable, payees->number); };
    // The number is the key by which the payables, the queued checks, the bank register, the diary, the deductions
    // and the company's settings find the payee, so it is shown only, as the payee screen shows it. A name is typed
    // as on the payee screen, and one that another payee has is refused there and then.
    const auto uniqueName = [this, &payees](Value& typed) {
        // The typed name is tried on a copy, which keeps the payee's other fields for
        // `hasNamesake` and leaves the cursor's row as it is.
        Apcustmr renamed = *payees;
        renamed.name = typed.text();
        // A name typed again unchanged is accepted before the database is asked. A new name passes
        // if no other payee has it; otherwise the message appears and false turns the entry down.
        if (renamed.name == payees->name || !hasNamesake(db(), renamed))
            return true;
        complain(namesake::message, namesake::title);
        return false;
    };
    return {caption, Grid{payees,
                          {column("State", &Apcustmr::taxcode).upperCase(),
                           column("Name", &Apcustmr::name)
                               .upperCase()
                               .trimmed()
                               .accept(uniqueName)
                               .tip("Double-click to open the payee")
                               .onDoubleClick(openPayee),
                           column("Number", &Apcustmr::number).readOnly()}}
                         .editable()
                         .rows(4)
                         .whenEmpty("No payee receives this tax")};
}

} // namespace talvs::checkrun
