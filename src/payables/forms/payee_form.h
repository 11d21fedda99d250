#pragma once

#include "data/ledger.h"
#include "data/payables.h"
#include "shell/picked.h"
#include "shell/screen.h"

namespace talvs::payables {

/// Whence the payee screen was opened: from the check writer it adds no transactions.
enum class PayeeOpener { Menu, CheckWriter };

/// `payable`: the payee master, one payee at a time, and the hub of its history, diary and transaction entry.
class PayeeForm : public Screen {
public:
    PayeeForm(Workstation& station, const std::string& number, PayeeOpener opener = PayeeOpener::Menu);

private:
    Item header();
    Item identityCard();
    Item contactCard();
    Item termsCard();
    Item automaticCard();
    Item accountsCard();
    Item commandBar();

    Field capitals(const ColumnRef& column, int characters = 30);
    Field phone(const ColumnRef& column);
    Button payeeButton(std::string caption, std::string tip, Action action);

    void findPayee();
    void add();
    void erase();
    bool isUniqueName(const Value& typed);
    void checkName();
    void chooseBank(bool byNumber);
    void chooseAccount(const ColumnRef& number, const ColumnRef& name, const AccountType& type);
    void addTransaction();
    void makeAppointment();
    Picked picked() const { return {payee_->number, payee_->name}; }

    PayeeOpener opener_;
    Cursor<Apcustmr> payee_;
    Handle find_, name_;
};

} // namespace talvs::payables
