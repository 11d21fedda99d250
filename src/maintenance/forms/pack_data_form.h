#pragma once

#include "maintenance/pack_data.h"
#include "shell/screen.h"

namespace talvs::maintenance {

/// `vpackdat`: lists the data directory's tables and takes each one's lock; then packs the ticked ones, purges dated
/// rows, mends a table, shows one's rows, and leaves one `pallskill` row per employee.
class PackDataForm : public Screen {
public:
    explicit PackDataForm(Workstation& station);

private:
    Item purgeButtons();
    /// Ticks each row and takes its table's lock; a refused one is left unticked and not Ok.
    void openListed();
    void start();
    void openRest();
    void datedPurge(const DatedPurge& purge);
    void mendPallskill();
    void viewRows();
    void repairFile();
    const TableInfo& tableOf(const Packdata& row) const;
    bool isHeld(const Packdata& row) const;

    Cursor<Packdata> list_{*this, {&Packdata::whfile}};
    std::map<std::string, Lock> locks_; // by the table's name
};

} // namespace talvs::maintenance
