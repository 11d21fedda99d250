/*
 * Moves worksheet lines that pass the line check into the posted timecards. Each line is checked
 * afresh and sorted into valid, newly flagged or unchanged; the valid ones are converted, removed
 * from the worksheet and inserted as posted, and the newly flagged ones are written back. All of
 * this runs in one transaction under the pay cycle lock.
 */
#include "timecards/posting.h"

#include "data/pay_cycle.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "timecards/line_check.h"

namespace talvs::timecards {
namespace {

constexpr auto notDeleted = "N";

Postempt postedFrom(const Empltrns& line)
{
    Postempt posted;
    static_cast<TimecardLine&>(posted) = line;
    // The assignment above also copies the Record base of the worksheet line. It is reset here so
    // that the posted line starts as a new record.
    static_cast<Record&>(posted) = {};
    posted.regrate = posted.rbillrate = 0;
    posted.c_name = line.cname;
    // Staff are paid but never billed, and a placement fee is billed but never paid.
    posted.arprocess = contains(upper(line.timecard), staffTimecard);
    posted.prprocess = line.transcode == paycode::placement;
    posted.del_flag = notDeleted;
    // Set without a check, so this function must be given only lines that LineCheck has found
    // valid.
    posted.vemp = posted.vcust = posted.vscode = posted.vtcode = posted.vrec = true;
    return posted;
}

} // namespace

std::size_t doupcard(const Database& db, SortBy order, Progress& progress)
{
    const Lock lock = db.lock(payCycleLock);
    std::vector<Postempt> posted;
    db.transaction([&] {
        progress.phase("Prepare Files -- Phase 1");
        const LineCheck check(db);
        std::vector<Empltrns> lines = db.from(empltrns).orderBy(worksheetCards().order(order)).all();

        progress.phase("Validate Transactions -- Phase 2", lines.size());
        std::vector<Empltrns> valid;
        std::vector<Empltrns> flagged;
        for (Empltrns& line : lines) {
            progress.step();
            // Kept to tell whether the check changed anything. An invalid line whose flags, name
            // and SSN text stay the same needs no write.
            const Empltrns before = line;
            check.apply(worksheetCards(), line);
            if (line.validrec)
                valid.push_back(std::move(line));
            else if (!differences(before, line).empty())
                flagged.push_back(std::move(line));
        }

        progress.phase("Move Valid Transactions To Posted File -- Phase 3");
        std::ranges::transform(valid, std::back_inserter(posted), postedFrom);
        db.updateAll(empltrns, flagged);
        // Removal and insertion belong to the same transaction, so a failure leaves no line lost
        // or present in both tables.
        db.removeAll(empltrns, valid);
        db.insertAll(postempt, posted);
    });
    return posted.size();
}

} // namespace talvs::timecards
