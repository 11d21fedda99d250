/*
 * Closes the payroll year in two stages. `carryYear` marks the people who have checks and carries
 * uncleared checks forward; `purgeYear` then sets the check history aside, empties it with the
 * period totals, and removes the people who meet the criteria. The carry must come first, because
 * its marks and carried checks are drawn from `prsnpsht`, which the purge empties. Between the
 * two, the caller takes the locks and keeps them until the purge is done.
 */
#include "yearend/new_year_purge.h"

#include "data/assignments.h"
#include "data/banking.h"
#include "data/benefits.h"
#include "data/checks.h"
#include "data/code_tables.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/employees.h"
#include "data/postinst.h"
#include "data/skills.h"
#include "data/timecards.h"
#include "maintenance/applicant_purge.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "yearend/tables.h"

#include <set>
#include <tuple>

namespace talvs::yearend {
namespace {

/// A table whose rows of a removed person go, and the column that names the person.
struct PersonTable {
    const TableInfo* table;
    const char* column;
};

/// In the order of removal, `premploy` first.
const std::vector<PersonTable>& personTables()
{
    // The person's column differs by table, so each entry names its own. Each table here is also
    // in `lockedTables`; a new one belongs in both, or the purge would delete from a table it
    // hasn't locked.
    static const std::vector<PersonTable> tables{
        {&premploy, "emp_number"}, {&premplo2, "emp_number"}, {&prdeduct, "ded_empnum"},  {&prassign, "emp_number"},
        {&prcontac, "emp_number"}, {&benefit, "emp_number"},  {&empltrns, "employee"},    {&postempt, "employee"},
        {&equery, "emp_number"},   {&pradmin, "emp_number"},  {&pallskill, "emp_number"}, {&pradskl, "emp_number"},
        {&prcity, "emp_number"},   {&prsoftsk, "emp_number"}, {&resumes, "emp_number"}};
    return tables;
}

/// Every table that the purge works on, in the order in which it locks them. The worksheet print table lives in
/// each workstation's memory, so it has no lock.
const std::vector<const TableInfo*>& lockedTables()
{
    static const std::vector<const TableInfo*> tables{
        &premploy, &premplo2, &prdeduct, &prassign, &prcontac, &benefit,  &prsnpsht, &prsnapc,
        &sy,       &sq,       &sm,       &postempt, &empltrns, &postback, &deduback, &deduhist,
        &equery,   &postinst, &pradmin,  &pradskl,  &prsoftsk, &resumes,  &prcity,   &pallskill};
    return tables;
}

/// The 18 period totals of a skill: current period, quarter and year; regular, overtime and other hours and dollars.
const ColumnRefs& skillTotals()
{
    static const ColumnRefs totals{
        &Prskill::skill_crh,  &Prskill::skill_coth, &Prskill::skill_cmsh, &Prskill::skill_crd,  &Prskill::skill_cotd,
        &Prskill::skill_cmsd, &Prskill::skill_qrh,  &Prskill::skill_qoth, &Prskill::skill_qmsh, &Prskill::skill_qrd,
        &Prskill::skill_qotd, &Prskill::skill_qmsd, &Prskill::skill_yrh,  &Prskill::skill_yoth, &Prskill::skill_ymsh,
        &Prskill::skill_yrd,  &Prskill::skill_yotd, &Prskill::skill_ymsd};
    return totals;
}

/// A carried check as `prevpay` tells it apart: account, employee, check number, date and net pay.
auto carriedKey(const Prevpay& row)
{
    // The name `snp_ename` is left out of the key, so a check still matches its carried row after
    // the employee's name changes.
    return std::tuple(row.bank_acct, row.snp_number, row.snp_check, row.snp_ckdate.serial(), row.snp_net);
}

} // namespace

screens::PurgeCriteria newYearCriteria()
{
    screens::PurgeCriteria criteria;
    // Eleven flags are switched on as the starting answer. `waswork`, which decides whether
    // `newYearCandidates` reads the paid marks, keeps the default of the struct.
    criteria.conemp = criteria.accemp = criteria.intemp = criteria.lpmemp = criteria.penemp = criteria.avlemp =
        criteria.themp = criteria.finemp = criteria.rejemp = criteria.neremp = criteria.inaemp = true;
    return criteria;
}

std::int64_t openCycleChecks(const Database& db)
{
    return db.from(prsnapc).count();
}

std::string openCycleMessage(std::int64_t checks)
{
    return "The open pay cycle holds " + std::to_string(checks) + " checks. Append or delete them before the purge.";
}

Carry carryYear(const Database& db)
{
    Carry carry;
    // A record that another workstation holds is left as it is; the purge's lock test then stops the purge.
    const Term freeEmployee = !rowId().in(db.rowsLockedElsewhere(premploy));
    const Term freeCarried = !rowId().in(db.rowsLockedElsewhere(prevpay));
    db.transaction([&] {
        std::vector<Assignment> zeros;
        for (const ColumnRef& total : skillTotals())
            zeros.push_back({total, Decimal(0)});
        db.from(prskill).update(zeros);

        // `paid` is true where the employee's number occurs in `prsnpsht`. The update writes false
        // as well as true, so marks left by an earlier year are cleared on the rows that are free.
        const Term paid = db.from(prsnpsht).holds(&Check::snp_number, &Premploy::emp_number);
        db.from(premploy).where(freeEmployee).update({{&Premploy::cqual, paid}});
        // The count takes in rows held elsewhere that kept an earlier mark.
        carry.paid = db.from(premploy).where(col(&Premploy::cqual)).count();

        std::vector<Prevpay> selection;
        db.from(prsnpsht)
            .where(!col(&Check::cleared))
            .only({&Check::snp_number, &Check::snp_ckdate, &Check::snp_check, &Check::snp_ename, &Check::snp_net,
                   &Check::bank_acct})
            .each([&](const Check& check) {
                selection.push_back({.snp_number = check.snp_number,
                                     .snp_ckdate = check.snp_ckdate,
                                     .snp_check = check.snp_check,
                                     .snp_ename = check.snp_ename,
                                     .snp_net = check.snp_net,
                                     .bank_acct = check.bank_acct});
            });
        // The keys are read before cleared rows are dropped, so a check that is cleared in
        // `prevpay` but not in `prsnpsht` isn't carried again in this run.
        std::set<decltype(carriedKey(Prevpay{}))> there;
        db.from(prevpay).each([&](const Prevpay& row) { there.insert(carriedKey(row)); });
        std::vector<Prevpay> fresh;
        for (const Prevpay& row : selection)
            if (!there.contains(carriedKey(row)))
                fresh.push_back(row);

        // `prevpay2` holds just this run's selection, while `prevpay` accumulates. With two
        // uncleared checks, one of them already carried, `prevpay2` gets two rows, `prevpay` gains
        // one, and `carried` is 1.
        db.from(prevpay2).remove();
        db.insertAll(prevpay2, selection);
        db.insertAll(prevpay, fresh);
        carry.carried = static_cast<std::int64_t>(fresh.size());
        carry.dropped = db.from(prevpay).where(col(&Prevpay::cleared) && freeCarried).remove();
    });
    return carry;
}

std::vector<Lock> lockForPurge(const Database& db)
{
    return db.lockTables(newYearPurgeLock, lockedTables(), maintenance::purgeRefusal());
}

std::vector<maintenance::PurgedPerson> newYearCandidates(const Database& db, const screens::PurgeCriteria& criteria,
                                                         Date today)
{
    std::set<std::string> paid;
    // The marks stand in for the check history, which `purgeYear` has emptied by the time it calls
    // this. Without `waswork` the set stays empty and the test below answers false for everyone.
    if (criteria.waswork)
        for (const Premploy& person :
             db.from(premploy).where(col(&Premploy::cqual)).only({&Premploy::emp_number}).all())
            paid.insert(person.emp_number);
    return maintenance::purgeCandidates(
        db, criteria, today, [&](const std::string& number) { return paid.contains(number); },
        maintenance::AssignmentStatus::AsStored);
}

std::unique_ptr<Table<Check>> yearCopyTable(const std::string& name)
{
    // The copy has the columns of `Check` and the indexes of `prsnpsht`, differing in name only.
    return std::make_unique<Table<Check>>(name, prsnpsht.indexes());
}

std::string yearCopyName(DateTime moment, std::int64_t later)
{
    constexpr std::string_view digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::int64_t value = moment.serial() + later;
    std::string letters(8, '0');
    // Writes the value in base 36 from the right, padded with zeros to eight places. A value of 71
    // is 1 × 36 + 35, giving `0000001z` and the name `prsnpsht0000001z`. Digits beyond the eighth
    // place would be dropped.
    for (auto at = letters.rbegin(); at != letters.rend() && value > 0; ++at, value /= 36)
        *at = digits[static_cast<std::size_t>(value % 36)];
    return "prsnpsht" + letters;
}

Purged purgeYear(const Database& db, const screens::PurgeCriteria& criteria, DateTime now)
{
    constexpr std::size_t numbersPerStatement = 500;
    Purged purged;
    db.transaction([&] {
        // Counted again inside the transaction, since checks may have entered the cycle while the
        // questions were open. The refusal comes before anything is changed.
        if (const std::int64_t open = openCycleChecks(db); open > 0)
            throw Refusal(openCycleMessage(open), "Purge Employee Data");
        // An empty history has nothing to set aside, and a purge run again keeps the copy of the first.
        if (db.from(prsnpsht).exists()) {
            std::unique_ptr<Table<Check>> copy;
            // A false from `createTable` is taken as a name in use: `later` goes up by one, which
            // gives the next name, until a table is made.
            for (std::int64_t later = 0; !copy; ++later) {
                copy = yearCopyTable(yearCopyName(now, later));
                if (!db.createTable(*copy))
                    copy.reset();
            }
            purged.yearCopy = copy->name();
            // The copy's name is recorded in the same transaction as the copy, so the two stand or
            // fall together.
            db.set(purgenyr::year_copy, purged.yearCopy);
            db.from(prsnpsht).copyTo(*copy);
        }
        // The rows go only after `copyTo` has set the history aside; the three totals tables are
        // emptied without a copy.
        for (const TableInfo* totals : {&prsnpsht, &sm, &sq, &sy})
            AnyQuery(db, {.table = totals}).remove();

        purged.removed = newYearCandidates(db, criteria, now.date());
        // Numbers go in batches to bound the size of each statement. For 1,200 people there are
        // three, of 500, 500 and 200, and each batch is deleted from all the person tables before
        // the next begins.
        for (std::size_t first = 0; first < purged.removed.size(); first += numbersPerStatement) {
            std::vector<Value> numbers;
            for (std::size_t at = first; at < std::min(purged.removed.size(), first + numbersPerStatement); ++at)
                numbers.emplace_back(purged.removed[at].emp_number);
            for (const PersonTable& owned : personTables())
                AnyQuery(db, {.table = owned.table, .filter = col(ColumnRef(owned.column)).in(numbers)}).remove();
        }
    });
    // Written after the transaction, so a purge that throws leaves no new list. It also runs when
    // nobody was removed.
    maintenance::writeLastDeleted(db.directory(), purged.removed);
    return purged;
}

} // namespace talvs::yearend
