#include "paycalc/delete_check.h"

#include "paycalc/deduction_passes.h"
#include "paycalc/tables.h"

namespace talvs::paycalc {

namespace {

/// The check was the month's `turn`th. A turn within the frequency limit must be free for the next check, however many
/// checks have been counted beyond the limit since: those took nothing.
void freeTurn(Prdeduct& deduction, std::int64_t turn)
{
    if (turn <= deduction.ded_freq)
        deduction.ded_ppwmc = std::max<std::int64_t>(std::min(deduction.ded_ppwmc, deduction.ded_freq) - 1, 0);
    else if (deduction.ded_ppwmc > deduction.ded_freq)
        --deduction.ded_ppwmc;
}

/// Takes the check off the month's counter, unless a later check has moved the record on to another month.
void uncount(Prdeduct& deduction, const Dedvisit& visit)
{
    if (visit.counted.empty() || isNewMonth(deduction.ded_lmu, deduction.ded_lyu, visit.counted))
        return;
    // What is taken only on a month's first check needs that month back even when other checks have followed.
    const bool openedMonth = isNewMonth(visit.prior_lmu, visit.prior_lyu, visit.counted);
    const bool countsEveryCheck = deduction.ded_intrvl == dedinterval::eachCheck && deduction.ded_freq > 0;
    if (openedMonth && (deduction.ded_ppwmc <= 1 || !countsEveryCheck)) {
        deduction.ded_lmu = visit.prior_lmu;
        deduction.ded_lyu = visit.prior_lyu;
        deduction.ded_ppwmc = visit.prior_ppwmc;
    } else if (countsEveryCheck) {
        freeTurn(deduction, openedMonth ? 1 : visit.prior_ppwmc + 1);
    } else if (deduction.ded_ppwmc > 0) {
        --deduction.ded_ppwmc;
    }
}

void undo(Prdeduct& deduction, const Dedvisit& visit)
{
    uncount(deduction, visit);
    deduction.ded_accurl -= visit.amount;
    // An amount that was typed since stays; the remainder that a later check closed the record with does not.
    const bool holdsRemainder = visit.taken && deduction.ded_used && deduction.ded_type == dedtype::limited;
    if (deduction.ded_amount == visit.amount || holdsRemainder)
        deduction.ded_amount = visit.prior_amount;
    if (visit.taken && deduction.ded_code != dedcode::earnedIncomeCredit)
        deduction.ded_used = deduction.ded_purge = false;
}

void rollBackDeductions(const Database& db, const Check& check)
{
    const auto visits = db.from(dedvisit).where(&Dedvisit::check_id, check.check_id);
    const auto byDeduction = visits.byKey(&Dedvisit::deduction_id);
    std::vector<Prdeduct> deductions =
        db.from(prdeduct).where(visits.holds(&Dedvisit::deduction_id, &Prdeduct::deduction_id)).all();
    for (Prdeduct& deduction : deductions)
        undo(deduction, byDeduction.at(deduction.deduction_id));
    db.updateAll(prdeduct, deductions);
    visits.remove();
    db.from(deduback).where(&Deduback::check_id, check.check_id).remove();
}

/// Lines that have been billed meanwhile come back from the history, still billed.
void recallLines(const Database& db, const Check& check)
{
    const auto moved = db.from(postback).where(&Postempt::check_id, check.check_id);
    moved.copyTo(postempt);
    moved.remove();
}

Query<Postempt> linesOf(const Database& db, const Check& check)
{
    // A link of 0 is that of a line which no check has paid.
    return db.from(postempt).where(&Postempt::check_id, check.check_id).where(col(&Postempt::check_id) != 0);
}

/// Leave at a pay rate of 0 comes off the balance too, though the check does not count its hours.
Decimal unpaidLeave(const Database& db, const Check& check, const char* code)
{
    const Term isUnpaidLeave = col(&Postempt::transcode) == code && col(&Postempt::payrate) == 0;
    return linesOf(db, check).where(isUnpaidLeave).sum(&Postempt::units);
}

void giveBackHours(const Database& db, const Check& check)
{
    const Decimal vacation = check.snp_vchrs + unpaidLeave(db, check, paycode::vacation);
    const Decimal sick = check.snp_skhrs + unpaidLeave(db, check, paycode::sick);
    std::optional<Benefit> balances = db.find(benefit, &Benefit::emp_number, check.snp_number);
    if (!balances || (vacation == 0 && sick == 0))
        return;
    balances->emp_eligvc += vacation;
    balances->emp_eligsk += sick;
    db.update(benefit, *balances);
}

} // namespace

void deleteCheck(const Database& db, const Check& check, Date today, const std::string& initials)
{
    const Lock lock = db.lock(payCycleLock);
    db.transaction([&] {
        const std::optional<Check> stored = db.reread(prsnapc, check.rowId);
        if (!stored)
            throw Refusal("This check has been deleted or appended at another workstation.", "Delete A Check");
        if (stored->check_id != 0) {
            rollBackDeductions(db, *stored);
            recallLines(db, *stored);
        }
        giveBackHours(db, *stored);
        linesOf(db, *stored).update({{&Postempt::prprocess, false}, {&Postempt::check_id, 0}});
        db.insert(deleacti, {.date = today,
                             .emp_name = employeeName(db, stored->snp_number),
                             .snp_net = stored->snp_net,
                             .snp_cknum = stored->snp_check,
                             .snp_ckdate = stored->snp_ckdate,
                             .initial = initials});
        db.remove(prsnapc, *stored);
    });
}

} // namespace talvs::paycalc
