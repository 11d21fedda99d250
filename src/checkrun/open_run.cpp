/*
 * Gathers the open checks, their deductions and the payees into one `OpenRun`, and adds up by
 * side, temps or staff, what is owed to whom. `readOpenRun` reads all it needs inside one
 * `reading` block and then works in memory: it flags and totals the checks, groups the taxes by
 * code and matches each code to a payee, and groups the deductions by payee. The staff flag has to
 * come first, because the tax sums pick their checks by it. `markStaffChecks` works apart from
 * this and writes the flag to the stored checks.
 */
#include "checkrun/open_run.h"

#include "data/employees.h"
#include "directdeposit/deposits.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

namespace talvs::checkrun {

namespace {

/// A tax that is paid to one payee for each of its codes.
struct Tax {
    // Matched with a payee's `code`, while the tax code of the check is matched with its
    // `taxcode`.
    const char* payeeKind;
    Liabilities RunSide::*list;
    std::string (*code)(const Check&);
    Decimal (*amount)(const Check&);
};

// The first two characters of `emp_sttax` decide the state, so `CA01` and `CA02` are summed as
// `CA`. The local tax is in `locwh`; `snp_locwh` is Medicare.
constexpr Tax taxes[] = {
    {payeekind::unemployment, &RunSide::unemployment, [](const Check& check) { return check.emp_uetax; },
     [](const Check& check) { return check.snp_dedu; }},
    {payeekind::state, &RunSide::state, [](const Check& check) { return trimmedRight(left(check.emp_sttax, 2)); },
     stateTax},
    {payeekind::local, &RunSide::local, [](const Check& check) { return check.emp_lctax; },
     [](const Check& check) { return check.locwh; }},
};

// Amounts that cancel out, such as 25.00 and -25.00, are dropped like plain zeros, but a negative
// sum stays. The key order of the map carries over to the list.
Liabilities withoutZeros(const std::map<std::string, Liability>& sums)
{
    Liabilities list;
    for (const auto& [key, liability] : sums) {
        if (liability.amount != 0)
            list.push_back(liability);
    }
    return list;
}

// Two checks with 10.00 and 12.50 under `NY` become one entry of 22.50. Checks with a blank code
// are summed under the blank code, so their tax still shows.
Liabilities sumTax(const OpenRun& run, const Tax& tax, bool staff)
{
    std::map<std::string, Liability> byCode;
    for (const Check& check : run.checks) {
        if (check.staff == staff) {
            const std::string code = tax.code(check);
            // `try_emplace` makes the entry on a code's first check and finds the existing one
            // after that, so the amount is added in both cases.
            byCode.try_emplace(code, Liability{.code = code}).first->second.amount += tax.amount(check);
        }
    }
    return withoutZeros(byCode);
}

// Takes the first payee, by number, whose kind and tax code both match. A blank code is left
// without a payee and without a message.
void findPayee(OpenRun& run, const Tax& tax, Liability& liability)
{
    if (liability.code.empty())
        return;
    for (const auto& [number, payee] : run.payees) {
        if (payee.code == tax.payeeKind && payee.taxcode == liability.code) {
            liability.apacct = number;
            liability.apacctname = payee.name;
            return;
        }
    }
    const std::string message = "Code " + std::string(tax.payeeKind) + " Taxcode " + liability.code +
                                " NOT FOUND\n\nCreate a Payable Account before appending checks!";
    // Temps and staff may lack the same payee, which is reported once.
    if (std::ranges::count(run.missingPayees, message) == 0)
        run.missingPayees.push_back(message);
}

// Groups by payee and not by code: rows of 30.00 and 20.00 for one payee under two codes become
// one entry of 50.00 with the later row's code.
Liabilities sumDeductions(const OpenRun& run, const std::function<bool(const Deduback&)>& counts)
{
    std::map<std::string, Liability> byPayee;
    for (const Deduback& row : run.deductions) {
        if (!isPaidToPayee(row.ded_code) || !counts(row))
            continue;
        Liability& liability = byPayee[row.apcode];
        liability.code = row.ded_code;
        liability.amount += row.ded_amount;
    }
    for (auto& [number, liability] : byPayee) {
        liability.apacct = number;
        if (const Apcustmr* payee = run.payee(number))
            liability.apacctname = payee->name;
    }
    return withoutZeros(byPayee);
}

} // namespace

// Starts from the local tax and adds the withheld codes, except those that `refusesPayee` picks
// out.
Decimal RunSide::miscDeductions() const
{
    Decimal sum = totals.locwh;
    for (const DeductionCode& code : deductionCodes()) {
        if (code.withheld && !dedcode::refusesPayee(code.code))
            sum += totals.*code.amount;
    }
    return sum;
}

Decimal RunSide::nonCash() const
{
    Decimal sum;
    for (const DeductionCode& code : deductionCodes()) {
        // A code without a benefit column has a null member pointer and is passed over; `snp_beny`
        // is left out of the sum.
        if (code.benefit && code.benefit != &Check::snp_beny)
            sum += totals.*code.benefit;
    }
    return sum;
}

// The pointer leads into `payees`, so it must not outlive this run.
const Apcustmr* OpenRun::payee(std::string_view number) const
{
    const auto found = payees.find(number);
    return number.empty() || found == payees.end() ? nullptr : &found->second;
}

OpenRun readOpenRun(const Database& db)
{
    OpenRun run;
    std::set<std::string> staff;
    db.reading([&] {
        run.company = readCompany(db);
        run.checks.reserve(db.from(prsnapc).count());
        db.from(prsnapc).each([&](const Check& check) { run.checks.push_back(check); });
        run.deductions = db.from(deduback).all();
        run.payees = db.from(apcustmr).byKey(&Apcustmr::number);
        db.from(prsnapc).where(directdeposit::isDeposited(db)).only({&Check::snp_net}).each([&](const Check& check) {
            run.hasdirdep[check.rowId] = check.snp_net;
        });
        // Collects just the staff who have an open check. Whoever is not in the set counts as a
        // temp, for deduction rows too.
        db.from(premploy)
            .where(directdeposit::onStaffPayroll())
            .where(db.from(prsnapc).holds(&Check::snp_number, &Premploy::emp_number))
            .only({&Premploy::emp_number})
            .each([&](const Premploy& employee) { staff.insert(employee.emp_number); });
    });

    // Sets the flag in memory, whatever is stored, before `sumTax` reads it.
    for (Check& check : run.checks) {
        check.staff = staff.contains(check.snp_number);
        addAmounts((check.staff ? run.staff : run.temps).totals, check);
    }
    for (const Tax& tax : taxes) {
        for (RunSide* side : {&run.temps, &run.staff}) {
            side->*tax.list = sumTax(run, tax, side->isStaff);
            for (Liability& liability : side->*tax.list)
                findPayee(run, tax, liability);
        }
    }
    for (RunSide* side : {&run.temps, &run.staff}) {
        const auto isOfSide = [&](const Deduback& row) { return staff.contains(row.ded_empnum) == side->isStaff; };
        side->deductions = sumDeductions(run, [&](const Deduback& row) { return !row.nontaxable && isOfSide(row); });
        side->benefits = sumDeductions(run, [&](const Deduback& row) { return row.nontaxable && isOfSide(row); });
        addAmounts(run.totals, side->totals);
    }
    return run;
}

void markStaffChecks(const Database& db)
{
    // A check that someone is editing gets its flag from the Append.
    const auto free = db.from(prsnapc).where(!rowId().in(db.rowsLockedElsewhere(prsnapc)));
    const Term isStaff = directdeposit::checksOf(db, directdeposit::Payroll::Staff);
    // The passes cannot undo each other: one sets the flag for staff, the other clears it for
    // everyone else. Rows that are already right are not written.
    for (const bool staff : {true, false}) {
        const auto wrong = free.where(&Check::staff, !staff).where(staff ? isStaff : !isStaff);
        if (wrong.exists())
            wrong.update({{&Check::staff, staff}});
    }
}

} // namespace talvs::checkrun
