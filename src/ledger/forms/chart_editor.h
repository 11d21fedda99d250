#pragma once

#include "data/ledger.h"
#include "shell/screen.h"
#include "shell/screens/ledger.h"

namespace talvs::ledger {

/// `editgl`: the chart of accounts, with its group filters, Add, Delete, the chart and T-account prints, and Find.
class ChartEditor : public Screen {
public:
    explicit ChartEditor(Workstation& station);

private:
    void showGroup(const Term& accounts, bool withoutClass);
    void add();
    void erase();
    void printChart(bool withBalanceOnly);
    void printTAccount();
    void printAllTAccounts();
    void find(bool withBalanceOnly);

    Cursor<Gl> accounts_{*this, gl, {&Gl::seq, val(col(&Gl::glno))}};
    bool dobalance_ = false;
    bool begBal_ = true;
    Handle name_;
};

/// `browgl` run by name: every account, in Find's order. Gives the number picked, or "".
std::string browgl(Workstation& station);
/// `getmseq`: asks for a number of the range that no account has; "" when cancelled.
std::string getmseq(Workstation& station, const screens::LedgerRange& range);

} // namespace talvs::ledger
