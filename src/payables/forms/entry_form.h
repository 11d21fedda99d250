#pragma once

#include "payables/entry.h"
#include "shell/picked.h"
#include "shell/screen.h"
#include "shell/screens/payables.h"

namespace talvs::payables {

/// `apinppay`: "Account Payable Transactions", one posting after another against a payee.
class EntryForm : public Screen {
public:
    EntryForm(Workstation& station, const Picked& payee);
    explicit EntryForm(Workstation& station) : EntryForm(station, Picked{}) {}

private:
    Item payeeRow();
    Item kindButtons();
    Item entryBoxes();
    Item commands();

    bool isDeposit() const;
    void pickPayee();
    void chooseKind(Kind kind);
    void chooseBank();
    void pickCode();
    void pickLedger(bool everyAccount);
    void post(Posting posting);
    void focusOn(Missing missing);

    ApEntry entry_;
    bool checkEnabled_ = false;
    Handle payeeButton_, date_, amount_, invoice_, code_, ledger_;
    std::map<Kind, Handle> kindButtons_;
};

/// `gjshow`: the two lines of the journal entry of an AP transaction. The texts can be typed into, and are forgotten.
class JournalView : public Screen {
public:
    JournalView(Workstation& station, const screens::JournalEntry& entry);

private:
    std::string debitText_, creditText_;
};

} // namespace talvs::payables
