/*
 * Connects the direct-deposit screen ids to the code that answers them. Most ids open a form
 * modally, with the values listed after an id fixing the form's variant, while the verification id
 * prints a report and opens no form. The bank form sits in the unnamed namespace, so it is reached
 * through its id alone.
 */
#include "directdeposit/forms/screens.h"

#include "data/banking.h"
#include "directdeposit/forms/accounts_form.h"
#include "directdeposit/forms/file_creator_form.h"
#include "directdeposit/forms/paycard_form.h"
#include "directdeposit/paycards.h"
#include "platform/printing/report.h"
#include "shell/registry.h"
#include "shell/screens/directdeposit.h"

namespace talvs::directdeposit {
namespace {

/// `dirdepb`: what a checking account puts into the files that are drawn on it.
class BankSettingsForm : public Screen {
public:
    // When `bank.over` is set, the account row comes from that database, otherwise from the
    // screen's own; `bank.number` picks the row in either case.
    BankSettingsForm(Workstation& station, const screens::BankOfAccount& bank)
        : Screen(station, "Bank Information For Direct Deposit"),
          account_(*this, bank.over ? *bank.over : db(), cacct, {}, col(&Cacct::number) == bank.number)
    {
        setContents(Column{
            Group{joinedFilled({account_->number, account_->name}, "  "),
                  Fields{{"Bank Routing Number", field(account_, &Cacct::rtnum).upperCase()},
                         {"Desc on Employees Bank Statement", field(account_, &Cacct::dddesc).upperCase()}},
                  tick("Use Carriage Returns", account_, &Cacct::pauto)},
            Row{Stretch{}, CloseButton{}},
        });
    }

private:
    Cursor<Cacct> account_;
};

} // namespace

void registerScreens(ScreenRegistry& registry)
{
    registry.modal<AccountsForm>(screens::dirdep);
    registry.modal<BankSettingsForm>(screens::dirdepb);
    registry.modal<FileCreatorForm>(screens::nacha);
    registry.modal<PaycardForm>(screens::paycard_cardsend);
    // No source is given here, so the constructor's default, Office, applies; the account-number
    // variant below has to name Server itself.
    registry.modal<PaycardForm>(screens::instant_cardsend, CardLayout::InstantIssue);
    registry.modal<PaycardForm>(screens::paycard_cardsend_acct, CardLayout::AccountNumber, PaycardForm::Source::Server);
    registry.function(screens::paycard_verify, [](Workstation& station) {
        station.print(Report{"cardlist", paycardHolders(station.db())});
    });
}

} // namespace talvs::directdeposit
