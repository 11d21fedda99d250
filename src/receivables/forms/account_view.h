#pragma once

#include "data/clients.h"
#include "receivables/account.h"
#include "shell/picked.h"
#include "shell/screen.h"

namespace talvs::receivables {

/// `ctrans`: one client's receivables as they stood when the window opened. It never writes to the ledger.
class AccountView : public Screen {
public:
    AccountView(Workstation& station, const Picked& client);

private:
    Item transactions();
    Item currentRow();
    Item dates();
    Item totals();
    Item buttons();

    void show(std::vector<Artrans> account);
    void printTransactions();
    void editInvoice();
    void rereadInvoice(std::int64_t number);

    const Picked who_;
    Cursor<Arcustmr> client_;
    Cursor<Artrans> rows_{*this};
    std::vector<Artrans> account_;
    AccountFigures whole_;
    AccountFigures invoice_; // of the current row
    std::map<std::string, std::string> codeTexts_;
};

} // namespace talvs::receivables
