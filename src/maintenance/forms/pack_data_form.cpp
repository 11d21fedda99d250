/*
 * Locks the tables of the data directory and works on the ones it holds. When the window opens, it
 * walks the list, takes each table's lock into locks_ and marks the row; packing, dated purges,
 * the pallskill mending and the row view then go ahead only for a row that isHeld accepts. Repair
 * works by the table's name and does not ask for the lock. A table that was packed gives up its
 * lock and leaves the list, so what remains is what Open Rest tries again. Closing the window
 * drops the locks that are left.
 */
#include "maintenance/forms/pack_data_form.h"

#include "data/rights.h"
#include "data/skills.h"
#include "data/users.h"
#include "platform/core/progress_caption.h"
#include "platform/core/text.h"
#include "shell/dates.h"
#include "shell/prompts.h"
#include "shell/screens/maintenance.h"

namespace talvs::maintenance {

PackDataForm::PackDataForm(Workstation& station) : Screen(station, "Select Files To Pack")
{
    const auto listed = [this] { return list_.hasRow(); };
    setContents(Column{
        Row{
            Grid{list_,
                 {column("Pack", &Packdata::useit)
                      .editable()
                      .onRightClick("Show the table's rows", [this] { viewRows(); })
                      .tip("Tick the tables to process. Right click to see a held table's rows"),
                  column("File Name", &Packdata::whfile)
                      .readOnly()
                      .characters(28)
                      .onRightClick("Repair this file", [this] { repairFile(); })
                      .tip("Right click to repair this file"),
                  column("Ok", &Packdata::isopen).readOnly().tip("This window holds the table")}}
                .rows(18)
                .unsorted()
                .whenEmpty("No table is left to process"),
            Column{
                Button{"Start The Process", [this] { start(); }}.primary().tip("Remove Deleted Records!"),
                Button{"All/None",
                       [this] { list_.editAllRecords([](Record& row) { static_cast<Packdata&>(row).useit = true; }); }}
                    .tip("Select all or none! (Left/Right) click")
                    .onRightClick("Select none",
                                  [this] {
                                      list_.editAllRecords(
                                          [](Record& row) { static_cast<Packdata&>(row).useit = false; });
                                  }),
                Button{"Open Rest", [this] { openRest(); }}.enabledIf(listed).tip(
                    "Open the remaining tables, then start the process again"),
                purgeButtons(),
                Group{"Fix", Column{Button{"Unique Pallskill", [this] { mendPallskill(); }}.tip(
                                 "Makes only one record per employee! Use only if advised from Tech Support!")}},
                Stretch{},
                CloseButton{},
            },
        },
    });
    setOpeningSize(640, 600);
    // The row keeps the name in capitals, while locks_ is keyed by the table's own name; code that
    // goes from a row to its lock has to pass through tableOf.
    for (const TableInfo* table : db().tablesPresent())
        list_.append(Packdata{.whfile = upper(table->name())});
    onOpen([this] {
        openListed();
        list_.first();
    });
    onClose([this] { locks_.clear(); });
}

Item PackDataForm::purgeButtons()
{
    Items buttons;
    // The button's action keeps a reference to the purge, not a copy, so the elements of
    // datedPurges() have to outlive this window.
    for (const DatedPurge& purge : datedPurges())
        buttons.push_back(Button{purge.button, [this, &purge] { datedPurge(purge); }});
    return Group{"Purge", Column{buttons}};
}

// The result of find is used without a test, so the row's name has to be one the schema knows. The
// rows come from tablesPresent(), and whfile is read-only in the grid.
const TableInfo& PackDataForm::tableOf(const Packdata& row) const
{
    return *db().schema().find(row.whfile);
}

// A tick alone is not enough. All/None ticks rows whose lock was refused too; such a row has useit
// true but isopen false, so it is passed over here.
bool PackDataForm::isHeld(const Packdata& row) const
{
    return row.useit && row.isopen && locks_.contains(tableOf(row).name());
}

void PackDataForm::openListed()
{
    ProgressWindow progress;
    progress.phase("OPEN FILE", list_.count());
    for (int position = 0; position < list_.count(); ++position) {
        list_.moveTo(position);
        const TableInfo& table = tableOf(*list_);
        recaption(progress, list_->whfile + " OPEN FILE");
        bool held = true;
        try {
            locks_.insert_or_assign(table.name(), db().lockTable(table));
        } catch (const InUse&) {
            // A table in use elsewhere only loses its tick, and the walk goes on; an exception of
            // another type ends the walk.
            held = false;
        }
        // Both flags get the same value, so running this again overwrites ticks that the user had
        // changed by hand.
        list_.edit([held](Packdata& row) { row.useit = row.isopen = held; });
        progress.step();
    }
}

void PackDataForm::start()
{
    // The rows are copied first because the loop below removes packed rows from list_, which would
    // disturb a walk over list_.rows().
    std::vector<Packdata> chosen;
    for (const Packdata& row : list_.rows())
        if (isHeld(row))
            chosen.push_back(row);
    bool packed = false;
    {
        ProgressWindow progress;
        progress.phase("Pack Data", chosen.size());
        for (const Packdata& row : chosen) {
            recaption(progress, "Pack Data -- " + row.whfile);
            const TableInfo& table = tableOf(row);
            // A table that could not be packed keeps its lock and its row, so it can be tried
            // again. With 5 rows, 3 of them held and 2 packed, 3 rows are left and the closing
            // message is shown.
            if (db().pack(table)) {
                packed = true;
                locks_.erase(table.name());
                if (list_.find(col(&Packdata::whfile) == row.whfile))
                    list_.remove();
            }
            progress.step();
        }
        // The deleted rows' room goes back to the disk once, after the last table.
        if (packed)
            db().compact();
    }
    list_.first();
    if (list_.count() > 0)
        complain("Ensure no users are in the system and try again!", "Files remaining were not processed.");
}

void PackDataForm::openRest()
{
    // The old locks have to go before openListed asks for new ones; otherwise the window would
    // request a lock that it still holds itself.
    for (const Packdata& row : list_.rows())
        locks_.erase(tableOf(row).name());
    openListed();
    list_.first();
}

void PackDataForm::datedPurge(const DatedPurge& purge)
{
    if (!can(Right::SystemAdministrator))
        refuseAccess();
    const std::string name = upper(purge.table->name());
    // A successful find also makes the row current, and the next test reads it through *list_. A
    // table that was already packed has left the list, so its purge ends here until the window is
    // opened anew.
    if (!list_.find(col(&Packdata::whfile).contains(name)))
        throw Refusal(purge.notFound, "Error");
    if (!isHeld(*list_))
        throw Refusal(purge.notLocked, "Error");
    const Date cutoff = datepick(*this, proposedCutoff(today()), "Remove All Before This Date");
    // With no undated rows the purge runs at once. Otherwise those rows are first shown in an
    // editor, and the purge waits until it closes without being cancelled; they are not counted
    // again afterwards.
    if (undated(db(), purge) == 0) {
        maintenance::purge(db(), purge, cutoff);
        return;
    }
    complain(purge.doubtfulMessage, "Error");
    open(screens::puscreen,
         {.table = purge.table->name(), .caption = purge.caption, .restriction = purge.doubtful, .within = db()},
         [this, &purge, cutoff](bool cancelled) {
             if (cancelled)
                 throw Refusal("Operation Cancelled?", "Error");
             maintenance::purge(db(), purge, cutoff);
         });
}

void PackDataForm::mendPallskill()
{
    // The order matters: isHeld reads the current row, which is the pallskill row only once find
    // has succeeded.
    if (!list_.find(col(&Packdata::whfile) == upper(pallskill.name())) || !isHeld(*list_))
        throw Refusal("Employee skill check list was not able to be locked?", "Error");
    uniquePallskill(db());
    complain("All Done", "Finished");
}

void PackDataForm::viewRows()
{
    if (!isHeld(*list_))
        return;
    const TableInfo& table = tableOf(*list_);
    // The table is compared by address, which relies on the schema handing out the datadict object
    // itself. Only a system administrator may change its rows here.
    open(screens::puscreen, {.table = table.name(),
                             .caption = table.name(),
                             .width = 900,
                             .within = db(),
                             .readOnly = &table == &datadict && !can(Right::SystemAdministrator)});
}

void PackDataForm::repairFile()
{
    // OK is the first button and answers 0; another answer leaves the file alone.
    if (showMessage({"Do you want to fix this file?", "Attempt File Repair", Icon::Stop, {"OK", "Cancel"}}) != 0)
        return;
    if (db().fixTable(tableOf(*list_).name()) == table_check::sound)
        complain("File Is Ok", "File Repaired");
    else
        complain("Unable to Fix File", "Problem Repairing File");
}

} // namespace talvs::maintenance
