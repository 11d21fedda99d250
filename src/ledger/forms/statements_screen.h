#pragma once

#include "data/ledger.h"
#include "ledger/tables.h"
#include "shell/screen.h"

namespace talvs::ledger {

/// `plcalc`: the periods, Create Data, the comparative income statement and the balance sheet, and the way to the
/// chart and to the manual entries. The statements read the window's own copy of the journal.
class StatementsScreen : public Screen {
public:
    explicit StatementsScreen(Workstation& station);

private:
    void createData();
    void printIncomeStatement();
    void printBalanceSheet(bool byControlNumber);
    void openChart(const char* file);
    void saveDates() const;

    Date start2_, end2_, start3_, end3_, start4_, end4_;
    std::vector<Gj> mygj_;
};

} // namespace talvs::ledger
