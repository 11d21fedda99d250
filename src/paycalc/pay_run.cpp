/*
 * Runs the pay calculation against the database: it loads the records, has paycalc compute the run
 * in memory, and stores the result. The pay-cycle lock is held from before the load until the end,
 * while the transaction covers only the writing. New checks and deductions carry negative ids
 * until save draws real ones, which must happen before any row is written.
 */
#include "paycalc/pay_run.h"

#include "data/company.h"
#include "paycalc/calculators.h"

namespace talvs::paycalc {

namespace {

/// A total's employee and amounts, without the texts that it inherited from a check.
ColumnRefs totalsColumns()
{
    // The employee number is listed by itself because the totals are keyed by it.
    ColumnRefs columns{&Check::snp_number};
    for (const ColumnInfo& column : recordType<Check>().columns()) {
        if (column.kind == Kind::Number)
            columns.emplace_back(column.name);
    }
    return columns;
}

PayInputs loadpay(const Database& db)
{
    PayInputs inputs;
    inputs.calculators = readCalculators(db.directory());

    const auto unpaid = db.from(postempt).where(&Postempt::prprocess, false);
    // Limits a table to employees who have unpaid lines, by whichever column holds their number
    // there.
    const auto ofUnpaid = [&]<class R>(const Table<R>& table, std::string R::*number) {
        return db.from(table).where(unpaid.holds(&Postempt::employee, number));
    };
    const auto deductions = ofUnpaid(prdeduct, &Prdeduct::ded_empnum);
    const auto totals = [&](const Table<Check>& table, const Term& condition) {
        return db.from(table).where(condition).only(totalsColumns()).byKey(&Check::snp_number);
    };
    // Month and quarter totals are read only for employees with such a deduction. For the others
    // the calculation finds no row and uses a blank one.
    const Term hasFormula =
        deductions.where(&Prdeduct::addtogross, true).holds(&Prdeduct::ded_empnum, &Check::snp_number);

    db.reading([&] {
        inputs.unpaidLines = unpaid.groupedBy(&Postempt::employee);
        inputs.employees = ofUnpaid(premploy, &Premploy::emp_number).byKey(&Premploy::emp_number);
        inputs.benefits = ofUnpaid(benefit, &Benefit::emp_number).byKey(&Benefit::emp_number);
        // The sequence must be kept, since each deduction can depend on what earlier ones left.
        inputs.deductions = deductions.orderBy({&Prdeduct::seq}).groupedBy(&Prdeduct::ded_empnum);
        inputs.secondAccounts = ofUnpaid(dirdep_2, &Dirdep2::emp_number).byKey(&Dirdep2::emp_number);
        inputs.monthTotals = totals(sm, hasFormula);
        inputs.quarterTotals = totals(sq, hasFormula);
        // Year totals are needed for every paid employee, for the wages taxed earlier and for the
        // stub.
        inputs.yearTotals = totals(sy, unpaid.holds(&Postempt::employee, &Check::snp_number));
        inputs.skills = db.from(prskill).byKey(&Prskill::skill_code);
        inputs.deductionTexts = deductionTexts(db);
        inputs.taxTables = {db.from(prtaxtab).groupedBy(&Prtaxtab::tax_code),
                            db.from(prloctab).groupedBy(&Prtaxtab::tax_code)};
        inputs.clientNumbersOnChecks = readCompany(db).cp_n_nam;
    });
    return inputs;
}

/// Replaces the ids -1, -2 and so on by those drawn from `first` on.
template <class R>
void settleIds(std::vector<R>& rows, std::int64_t R::*id, std::int64_t first)
{
    // With `first` at 500, -1 becomes 500 and -3 becomes 502. Ids of 0 or more are left alone, so
    // a line without a check keeps 0.
    for (R& row : rows) {
        if (row.*id < 0)
            row.*id = first - row.*id - 1;
    }
}

void drawIds(const Database& db, PayRun& run)
{
    // With nothing to number, the counter is not touched; the 0 is then never used, as no row has
    // a negative id.
    const auto draw = [&](const char* counter, std::int64_t count) {
        return count > 0 ? db.draw(counter, 1, count) : 0;
    };

    // All four lists use the same first id, so a line, detail or visit that carried -2 still
    // points to the second check.
    const std::int64_t firstCheck = draw(checkIdCounter, std::ssize(run.checks));
    settleIds(run.checks, &Check::check_id, firstCheck);
    settleIds(run.lines, &Postempt::check_id, firstCheck);
    settleIds(run.details, &Deduback::check_id, firstCheck);
    settleIds(run.visits, &Dedvisit::check_id, firstCheck);

    // `newDeductionIds` must equal the number of provisional ids handed out, or ids would run past
    // the range drawn.
    const std::int64_t firstDeduction = draw("deduction_id", run.newDeductionIds);
    settleIds(run.deductions, &Prdeduct::deduction_id, firstDeduction);
    settleIds(run.details, &Deduback::deduction_id, firstDeduction);
    settleIds(run.visits, &Dedvisit::deduction_id, firstDeduction);
}

/// Every update refuses a row that has changed since it was read.
void save(const Database& db, PayRun& run)
{
    drawIds(db, run);
    // The lists name the columns to store, so a further column that the calculation changes must
    // be added here.
    db.updateAll(
        postempt, run.lines,
        {&Postempt::units, &Postempt::prprocess, &Postempt::arprocess, &Postempt::dedser, &Postempt::check_id});
    db.updateAll(benefit, run.benefits, {&Benefit::emp_eligvc, &Benefit::emp_eligsk});
    db.updateAll(prdeduct, run.deductions,
                 {&Prdeduct::deduction_id, &Prdeduct::ded_lmu, &Prdeduct::ded_lyu, &Prdeduct::ded_ppwmc,
                  &Prdeduct::ded_amount, &Prdeduct::ded_accurl, &Prdeduct::ded_used, &Prdeduct::ded_purge,
                  &Prdeduct::ckdate, &Prdeduct::value1, &Prdeduct::tgross});
    db.updateAll(prtaxtab, run.taxRows);
    db.insertAll(prsnapc, run.checks);
    db.insertAll(deduback, run.details);
    db.insertAll(dedvisit, run.visits);
    db.insertAll(payerr, run.errors);
}

} // namespace

PaySummary runPayCalculator(const Database& db, const PayRequest& request, PayQuestions& ask, Progress& progress)
{
    // Tested before the lock is taken and anything is read.
    if (request.dates.weekEnding.empty() || request.dates.checkDate.empty())
        throw Refusal("Checks need a week ending date and a check date.", "Pay Calculator");

    const Lock lock = db.lock(payCycleLock);
    progress.phase("Prepare Files -- Phase 1");
    // The clerk's questions are asked here, outside the transaction, so no transaction stays open
    // while an answer is awaited.
    PayRun run = paycalc(loadpay(db), request, ask, progress);
    // The dates and the rows are stored together or not at all.
    db.transaction([&] {
        savePayDates(db, request.dates);
        save(db, run);
    });
    return {run.checks.size(), run.errors.size()};
}

} // namespace talvs::paycalc
