/*
 * Carries the operator through the year-end steps, with the work itself done by the archive and
 * purge modules. The archive belongs before the purge, because the purge empties the check history
 * that the year folder is meant to keep. Refusals are thrown, while a declined question simply
 * returns.
 */
#include "yearend/forms/year_end_form.h"

#include "platform/core/files.h"
#include "platform/printing/report.h"
#include "shell/screens/maintenance.h"
#include "shell/screens/yearend.h"
#include "yearend/archive.h"
#include "yearend/new_year_purge.h"

#include <algorithm>

namespace talvs::yearend {

namespace fs = std::filesystem;

std::string getyend(Date today)
{
    std::string mnyear = proposedArchiveYear(today);
    Form prompt("Archive Year");
    prompt.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The test runs as the window closes, so OK, Return and the close box all meet it. The lambda
    // holds `mnyear` by reference, which is sound because `exec` returns before the local goes.
    prompt.onClose([&mnyear] {
        if (!isArchiveYear(mnyear))
            throw Refusal("Enter the year of the archive as four digits.", "Archive Year");
    });
    prompt.setContents(Column{Fields{{"Enter the Year of archive", field(mnyear, Unstored::QuerySetting)
                                                                       .digitsOnly()
                                                                       .limit(4)
                                                                       .characters(6)
                                                                       .named("Year")
                                                                       .onReturn([&prompt] { prompt.accept(); })}},
                              Row{Stretch{}, OkButton{}}});
    prompt.setOpeningSize(320, 0);
    prompt.exec();
    return mnyear;
}

YearEndForm::YearEndForm(Workstation& station) : Screen(station, "Year End Processing")
{
    setContents(Column{
        Label{"Archive the data directory into the folder of its year before the purge empties the check history."}
            .wrapped()
            .tone(Tone::Muted),
        Button{"Yearly Initialization", [this] { archiveYear(*this, false); }}.primary(),
        Button{"Yearly Employee Purge", [this] { purgeEmployees(*this); }},
        Button{"Create Payroll History File", [this] { open(screens::create_prhistory_file); }},
    });
    setOpeningSize(420, 0);
}

void archiveYear(Screen& screen, bool refuseExisting)
{
    const std::string year = getyend(screen.today());
    const fs::path folder = yearFolder(screen.db(), year);
    std::error_code unreadable;
    // With an error code, `exists` answers false instead of throwing when the path can't be read,
    // so such a path goes on to `makeFolder`.
    if (refuseExisting && fs::exists(folder, unreadable)) {
        showMessage({.text = folder.string(), .title = "Unable to Create Year End Data Directory", .icon = Icon::Stop});
        return;
    }
    if (!fs::exists(folder, unreadable)) {
        // The folder is made before the question, so after Cancel it remains, and the next run for
        // that year finds an existing folder.
        makeFolder(folder);
        if (showMessage({.text = "Do you want to continue?",
                         .title = "Year End Data Directory Created",
                         .icon = Icon::Question,
                         .buttons = {"OK", "Cancel"}}) != 0)
            return;
    } else if (showMessage({.text = folder.string(),
                            .title = year + " Directory Exists - OVERWRITE?",
                            .icon = Icon::Question,
                            .buttons = {"OK", "Cancel"}}) != 0) {
        return;
    }
    ProgressWindow progress;
    progress.phase("Get Files Phase II", filesToArchive(screen.db().directory()).size() + 1);
    archiveInto(screen.db(), folder, progress);
}

void purgeEmployees(Screen& screen)
{
    const Database& db = screen.db();
    if (const std::int64_t open = openCycleChecks(db); open > 0)
        throw Refusal(openCycleMessage(open), "Purge Employee Data");
    if (showMessage({.text = "Are your sure you want to purge the employee data?",
                     .title = "Purge Employee Data",
                     .icon = Icon::Question,
                     .buttons = {"OK", "Cancel"}}) != 0)
        return;
    // The carry commits in its own transaction, so closing the criteria window later doesn't undo
    // it. A repeated run adds no check whose key `prevpay` still holds.
    carryYear(db);

    // The locks must live through the criteria window and the purge, since `purgeYear` takes none
    // itself.
    std::vector<Lock> locks = lockForPurge(db);
    const std::optional<screens::PurgeCriteria> criteria = screen.call(screens::purge, newYearCriteria());
    if (!criteria)
        return;
    Purged purged = purgeYear(db, *criteria, screen.station().clock.now());

    screen.station().printTarget = PrintTarget::printer();
    // An empty list concerns people only: by now `purgeYear` has already emptied the check history
    // and the period totals.
    if (purged.removed.empty()) {
        complain("** There were no records purged!!!! **", "No Data to Purge");
        return;
    }
    std::vector<maintenance::PurgedPerson> byName = purged.removed;
    // The listing sorts a copy, and the stable sort leaves people of the same name in the order of
    // `purged.removed`.
    std::ranges::stable_sort(byName, {}, &maintenance::PurgedPerson::emp_name);
    screen.printTo(PrintTarget::printer(), Report{"empdele2", byName});
    if (showMessage({.text = "Pack Data Now?", .icon = Icon::Stop, .buttons = {"OK", "Cancel"}}) == 0) {
        // The locks go before `vpackdat` opens, so that this function no longer holds the tables
        // while they are packed.
        locks.clear();
        screen.open(screens::vpackdat);
    }
}

} // namespace talvs::yearend
