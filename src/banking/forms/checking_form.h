#pragma once

#include "data/banking.h"
#include "shell/screen.h"

#include <QPointer>

namespace talvs::banking {

/// `checking`: the agency's checking accounts, one at a time in name order, and the doors to each one's register,
/// bank transactions and direct-deposit settings.
class CheckingForm : public Screen {
public:
    explicit CheckingForm(Workstation& station);
    ~CheckingForm() override;

private:
    Item header();
    Item bankCard();
    Item contactCard();
    Item ledgerCard();
    Item commandBar();

    Field capitals(const ColumnRef& column, int characters = 30);
    Field phone(const ColumnRef& column);

    void find();
    void add();
    void erase();
    void checkName();
    void chooseLedger();
    void makeAppointment();
    void openBankMenu();
    std::string number() const { return trimmed(account_->number); }

    Cursor<Cacct> account_;
    Handle find_, name_;
    QPointer<Screen> menu_; // the bank transaction menu, which books on whichever account is shown here
};

/// `getbknum`: asks for the number of a new checking account; "" when none was given or the number is taken.
std::string askNewAccountNumber(const Database& db);

} // namespace talvs::banking
