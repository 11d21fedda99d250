/*
 * Gathers the hours of the archived checks in memory first and only then replaces `prhistory`. A
 * read that throws therefore leaves the old contents in place. With no year chosen, or no usable
 * folder, the table ends up empty and the count is zero.
 */
#include "yearend/history_file.h"

#include "data/benefits.h"
#include "data/checks.h"
#include "platform/store/columns_present.h"
#include "platform/store/query.h"
#include "yearend/archive.h"

#include <algorithm>

namespace talvs::yearend {

std::vector<HistoryYear> historyYears(const Database& db)
{
    std::vector<HistoryYear> years;
    // Both ends are included, so 1994 to 2005 gives twelve boxes.
    for (int year = firstHistoryYear; year <= lastHistoryYear; ++year)
        years.push_back({.year = year, .folder = yearFolder(db, std::to_string(year))});
    return years;
}

std::int64_t buildHistory(const Database& db, const std::vector<HistoryYear>& years)
{
    // The nine columns of the hours record; an archive of an older version gives blanks for those it lacks.
    const std::vector<std::string> hours{"snp_number", "snp_ckdate", "snp_wkend", "snp_gross", "snp_reghrs",
                                         "snp_othrs",  "snp_dthrs",  "snp_vchrs", "snp_skhrs"};
    std::vector<Thedata> lines;
    for (const HistoryYear& year : years) {
        if (!year.chosen)
            continue;
        const std::optional<Database> archive = openYearFolder(db, year.folder);
        if (!archive)
            continue;
        const ColumnRefs present = columnsPresent(*archive, prsnpsht);
        // Only columns found in both the archive and `hours` are read. An archive lacking
        // `snp_skhrs`, for example, is read with the other eight, and that field keeps the default
        // of `Check`.
        ColumnRefs read;
        for (const ColumnRef& column : present)
            if (std::ranges::find(hours, column.name) != hours.end())
                read.push_back(column);
        if (read.empty())
            continue;
        // Years aren't compared with each other: a check held in two chosen folders gives two
        // lines.
        archive->from(prsnpsht).only(read).each([&](const Check& check) {
            lines.push_back({.snp_number = check.snp_number,
                             .snp_ckdate = check.snp_ckdate,
                             .snp_wkend = check.snp_wkend,
                             .snp_gross = check.snp_gross,
                             .snp_reghrs = check.snp_reghrs,
                             .snp_othrs = check.snp_othrs,
                             .snp_dthrs = check.snp_dthrs,
                             .snp_vchrs = check.snp_vchrs,
                             .snp_skhrs = check.snp_skhrs});
        });
    }
    // Removal and insertion share one transaction, so a failed insert can't leave the history
    // emptied.
    db.transaction([&] {
        db.from(prhistory).remove();
        db.insertAll(prhistory, lines);
    });
    return static_cast<std::int64_t>(lines.size());
}

} // namespace talvs::yearend
