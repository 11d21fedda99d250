#pragma once

#include "banking/register.h"
#include "shell/screen.h"

namespace talvs::banking {

/// `cktrans`: one checking account's register rows with their running balance, as they stood when the window opened;
/// the print of a period, the void of a posted AP check, and the start of the account's reconciliation.
class RegisterView : public Screen {
public:
    RegisterView(Workstation& station, const std::string& account);

private:
    Item currentRow();
    Item rows();
    Item buttons();
    bool anyRows();

    void viewDescription();
    void print();
    void voidCheck();
    void reconcile();
    void showDeposits();
    void restock(std::vector<RegisterRow> rows);

    Cacct account_;
    Cursor<RegisterRow> rows_{*this};
    Decimal balance_;
};

} // namespace talvs::banking
