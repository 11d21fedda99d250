/*
 * Keeps the saved pay dates, brings the quarter on open checks into line with their dates and
 * counts the employees still to be paid.
 */
#include "data/pay_cycle.h"

#include "data/checks.h"
#include "data/timecards.h"
#include "platform/store/query.h"

namespace talvs {

const Table<Payerr> payerr{"payerr"};

PayDates savedPayDates(const Database& db)
{
    return {db.get(ckdate::cc_wkend), db.get(ckdate::cc_check)};
}

void savePayDates(const Database& db, const PayDates& dates)
{
    // One transaction, so that the two dates change together.
    db.transaction([&] {
        db.set(ckdate::cc_wkend, dates.weekEnding);
        db.set(ckdate::cc_check, dates.checkDate);
    });
}

void loadstart(const Database& db)
{
    // A check that someone is editing gets its quarter from the Append.
    const Term isFree = !rowId().in(db.rowsLockedElsewhere(prsnapc));
    // Undated checks are left out. Only checks whose quarter differs are written, so a second run
    // over the same dates changes nothing.
    for (const Value& date : db.from(prsnapc).where(!col(&Check::snp_ckdate).empty()).distinct(&Check::snp_ckdate)) {
        const std::string quarter = quarterText(date.date());
        const auto checks =
            db.from(prsnapc).where(&Check::snp_ckdate, date.date()).where(col(&Check::qtrnum) != quarter && isFree);
        if (checks.exists())
            checks.update({{&Check::qtrnum, quarter}});
    }
}

std::size_t getetot(const Database& db)
{
    // An employee with three unpaid lines counts once.
    return db.from(postempt).where(&Postempt::prprocess, false).distinct(&Postempt::employee).size();
}

} // namespace talvs
