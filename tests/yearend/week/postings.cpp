// The postings of the yearend area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "platform/core/files.h"
#include "shell/screens/yearend.h"
#include "yearend/archive.h"
#include "yearend/federal_w2.h"
#include "yearend/history_file.h"
#include "yearend/new_year_purge.h"
#include "yearend/w2_totals.h"

namespace talvs::nothing_lost {
namespace {

/// The closing year's data directory kept in its year folder, which the history file reads.
void archiveTheYear(Clerk& clerk)
{
    Progress silent;
    const std::filesystem::path folder = yearend::yearFolder(clerk.db(), "2005");
    makeFolder(folder);
    yearend::archiveInto(clerk.db(), folder, silent);
}

void createHistoryFile(Clerk& clerk)
{
    std::vector<yearend::HistoryYear> years = yearend::historyYears(clerk.db());
    years.back().chosen = true; // 2005
    yearend::buildHistory(clerk.db(), years);
}

/// "Create W2 Data" of the history's year.
void createW2Data(Clerk& clerk)
{
    yearend::createW2Data(clerk.db(), yearend::proposedYear(clerk.db(), wednesday), yearend::W2Source::History);
}

/// "GENERATE W2 DISK" with the boxes as the screen opens.
void generateW2Disk(Clerk& clerk)
{
    yearend::generateW2Disk(clerk.db(), yearend::federalInputs(clerk.db(), wednesday));
}

/// The closing year's carry, which the new-year purge follows.
void carryTheYear(Clerk& clerk)
{
    yearend::carryYear(clerk.db());
}

/// What the purge does once the criteria are given: its locks, and the removal under them.
void purgeTheYear(Clerk& clerk)
{
    const std::vector<Lock> locks = yearend::lockForPurge(clerk.db());
    yearend::purgeYear(clerk.db(), yearend::newYearCriteria(), DateTime(wednesday, 10));
}

const AreaPostings yearendPostings{[] {
    return std::vector<Posting>{
        {.name = "YearEndCarry",
         .press = carryTheYear,
         .way = {screens::yearend1, {}, {"Yearly Employee Purge", "OK", "Cancel"}}, // the criteria's Cancel
         .writes = {"prskill", "premploy", "prevpay"}},
        {.name = "NewYearPurge",
         .preparation = {carryTheYear},
         .press = purgeTheYear,
         .way = {screens::yearend1, {"Yearly Employee Purge", "OK"}, {"Continue", "OK"}}, // the sample purges nobody
         .writes = {"prsnpsht", "sy"},
         .lock = &yearend::newYearPurgeLock},
        {.name = "CreateW2Data",
         .press = createW2Data,
         .way = {screens::magw201fd, {}, {"Create W2 Data"}},
         .writes = {"w2tot", "w2data2001"}},
        {.name = "FederalW2File",
         .preparation = {createW2Data},
         .press = generateW2Disk,
         .way = {screens::w2fed, {}, {"GENERATE W2 DISK"}},
         .writes = {"w2report", "w2tot"},
         .lock = &yearend::w2FileLock},
        {.name = "HistoryFile",
         .preparation = {archiveTheYear},
         .press = createHistoryFile,
         .way = {screens::create_prhistory_file,
                 {},
                 {"Create The History File", "OK"},
                 {},
                 [](Driver& ui) { ui.tick("2005"); }},
         .writes = {"prhistory"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
