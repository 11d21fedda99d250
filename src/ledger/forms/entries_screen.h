#pragma once

#include "ledger/entries.h"
#include "shell/screen.h"

namespace talvs::ledger {

/// `mgjcre`: keys manual journal entries, and shows, corrects, finds, deletes and prints the stored rows one at a time.
class EntriesScreen : public Screen {
public:
    explicit EntriesScreen(Workstation& station);

private:
    Item entryArea();
    Item storedRowPanel();
    Item entryRow(bool debit, int index);
    void chooseMode(const std::string& mode);
    bool shown(bool debit, int index) const;
    void pickAccount(EntryRow& row, std::string& tip);
    void pickStoredAccount(bool debit);
    void post();
    void startOver();
    void startover();
    void moveStored(Navigator::Move move);
    void findStored();
    void deleteStored();
    void printStored();

    ManualEntry entry_;
    std::array<std::string, 10> debitTips_, creditTips_; // of the name boxes, set by each pick
    Cursor<Gjadj> stored_{*this, gjadj, {&Gjadj::date}};
};

} // namespace talvs::ledger
