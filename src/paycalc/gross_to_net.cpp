/*
 * Turns each employee's unpaid lines into a check, from gross pay through taxes and deductions to
 * net pay, stub and deposit memo. One Calculation object serves the whole run: it collects new and
 * changed rows in `run_` and writes nothing to the database. For each employee, addEarnings builds
 * the gross, pay2 takes it down to net, and pay4 writes the texts that need the finished amounts.
 * The order inside pay2 matters most, because each step reads wages or net pay that earlier steps
 * have changed.
 */
#include "paycalc/gross_to_net.h"

#include "paycalc/calculators.h"
#include "paycalc/deduction_passes.h"
#include "paycalc/earnings.h"

namespace talvs::paycalc {

namespace {

// A timecard can enter these directly on the check. Each must also be a deduction code, since the
// result of findDeductionCode is dereferenced unchecked.
constexpr const char* timecardDeductions[] = {paycode::deductionA, paycode::deductionB, paycode::deductionC};

template <class R>
std::size_t countRows(const ByKey<std::vector<R>>& groups)
{
    std::size_t count = 0;
    for (const auto& [key, rows] : groups)
        count += rows.size();
    return count;
}

// Gives the first row of the code's group as a reference into the tables, which must therefore
// outlive it.
const Prtaxtab& requiredRow(const TaxTables& tables, const char* code, const std::string& message)
{
    const auto rows = tables.national.find(code);
    if (rows == tables.national.end())
        throw Refusal(message, "Critical Error");
    return rows->second.front();
}

/// Takes each tax and timecard deduction from net pay, or drops it when net pay does not cover it.
void guardNetPay(Working& working)
{
    // The amount comes by reference, so a dropped one becomes 0 for the later steps as well. The
    // message is a function, so its text is built only when it is needed.
    const auto guard = [&](Decimal& amount, const auto& describe) {
        if (working.netCovers(amount)) {
            working.takeFromNet(amount);
        } else {
            working.report(describe());
            amount = 0;
        }
    };
    // The order decides who is paid when money is short. With 100 of net pay, FICA of 60 is taken,
    // federal tax of 50 is dropped because 40 is left, and state tax of 30 is still taken. The
    // pairs hold references, so the guard changes the working figures themselves.
    const std::pair<Decimal&, const char*> taxes[] = {
        {working.m_fica, "FICA MAKES NET PAY NEGATIVE --DEDUCTION NOT TAKEN"},
        {working.m_fedwh, "FEDERAL W/H MAKES NET PAY NEGATIVE--DEDUCTION NOT TAKEN"},
        {working.m_statwh, "STATE W/H MAKES NET PAY NEGATIVE--DEDUCTION NOT TAKEN"},
        {working.m_locwh, "MEDICARE W/H MAKES NET PAY NEGATIVE--DEDUCTION NOT TAKEN"},
        {working.l_local, "LOCAL W/H MAKES NET PAY NEGATIVE--DEDUCTION NOT TAKEN"},
        {working.u_amount, "UNEMPLOYMENT W/H MAKES NET PAY NEGATIVE--DEDUCTION NOT TAKEN"},
    };
    for (const auto& tax : taxes)
        guard(tax.first, [&] { return tax.second; });
    // These amounts stand on the check and not in the working figures, so a drop clears the
    // check's column.
    for (const std::string code : timecardDeductions) {
        guard(working.check.*findDeductionCode(code)->amount,
              [&] { return "INPUTTED DEDUCTION \"" + code + "\" MAKES NET PAY NEGATIVEDEDUCTION NOT TAKEN"; });
    }
}

void writeTaxes(const Working& working)
{
    Check& check = working.check;
    check.snp_fica = working.m_fica.cents();
    check.snp_fedwh = working.m_fedwh.cents();
    check.snp_statwh = working.m_statwh.cents();
    check.snp_locwh = working.m_locwh.cents();
    check.locwh = working.l_local.cents();
    // Unemployment tax shares this column with deduction U, so it is added to what is there. A
    // second call would count it twice.
    check.snp_dedu += working.u_amount.cents();
}

// The state of one run. The inputs, the request and the two callbacks are held by reference and
// must outlive it.
class Calculation {
public:
    Calculation(const PayInputs& inputs, const PayRequest& request, PayQuestions& ask, Progress& progress)
        : inputs_(inputs),
          request_(request),
          ask_(ask),
          progress_(progress),
          ficaRow_(requiredRow(inputs.taxTables, tax_code::fica, "** NO FICA TAX RECORD **")),
          storedMedicareRow_(requiredRow(inputs.taxTables, tax_code::medicare, "** NO MEDICARE TAX RECORD **")),
          medicareRow_(withMedicareDefaults(storedMedicareRow_)),
          calculators_(inputs, ask)
    {
    }

    // Callable only on a temporary or moved object, because it gives its rows away at the end.
    PayRun run() &&
    {
        const std::size_t lines = countRows(inputs_.unpaidLines);
        const std::size_t deductions = countRows(inputs_.deductions);
        run_.checks.reserve(inputs_.unpaidLines.size());
        // Room for every unpaid line, so `run_.lines` does not reallocate and references and spans
        // into it stay valid.
        run_.lines.reserve(lines);
        run_.deductions.reserve(deductions);
        run_.details.reserve(deductions);
        run_.visits.reserve(deductions);

        progress_.phase("Process Transactions -- Number ", lines);
        progress_.phase("Process Transactions -- {done} of {steps}", lines);
        for (const auto& [number, unpaid] : inputs_.unpaidLines)
            payEmployee(rowOrBlank(inputs_.employees, number), unpaid);
        // The Medicare row is saved only if filling in defaults changed it and the run made at
        // least one check.
        if (!run_.checks.empty() && !differences(medicareRow_, storedMedicareRow_).empty())
            run_.taxRows.push_back(medicareRow_);
        return std::move(run_);
    }

private:
    void payEmployee(const Premploy& employee, const std::vector<Postempt>& unpaid)
    {
        Check check = blankCheck(employee, unpaid.front());
        const std::span<Postempt> lines = addEarnings(check, unpaid);
        // Without gross pay there is no check. The lines stay in the run with a check id of 0.
        if (check.snp_gross == 0)
            return reportDroppedDeductions(check);

        // A provisional id, to be replaced when the run is saved: -1 for the first check, -2 for
        // the second. It counts the checks already stored, so it must be set before this one is
        // added.
        check.check_id = -std::ssize(run_.checks) - 1;
        check.dedser = lines.back().dedser;
        // A line that was not processed keeps 0 and so belongs to no check.
        for (Postempt& line : lines)
            line.check_id = line.prprocess ? check.check_id : 0;
        // pay2 must come first, since the stub and the memo show the deductions and net pay that
        // it settles.
        pay2(check, employee);
        pay4(check, employee);
        run_.checks.push_back(std::move(check));
    }

    // The number comes from the line, and so does the name if need be, because an employee without
    // a record arrives here as a blank row.
    Check blankCheck(const Premploy& employee, const Postempt& firstLine) const
    {
        return {.snp_number = firstLine.employee,
                .snp_ename = employee.emp_name.empty() ? firstLine.emplname : employee.emp_name,
                .snp_mskill = firstLine.skillcode,
                .jobtitle = rowOrBlank(inputs_.skills, firstLine.skillcode).skill_text,
                .snp_wkend = request_.dates.weekEnding,
                .snp_ckdate = request_.dates.checkDate,
                .emp_fedtax = employee.emp_fedtax,
                .emp_fedded = employee.emp_fedded,
                .emp_sttax = employee.emp_sttax,
                .emp_sttded = employee.emp_sttded,
                .emp_lctax = employee.emp_lctax,
                .emp_lctded = employee.emp_lctded,
                .emp_uetax = employee.emp_uetax,
                .emp_ueded = employee.emp_ueded,
                .emp_freqny = employee.emp_freqny,
                .emp_fica = employee.emp_fica,
                .emp_sick = employee.emp_sick,
                .resident = employee.resident};
    }

    /// Gives the lines as the run leaves them.
    std::span<Postempt> addEarnings(Check& check, const std::vector<Postempt>& unpaid)
    {
        // Taken once per employee, so all of the lines that lack a stamp get the same one.
        const std::string stamp = runStamp(request_.clock.now());
        const Benefit& storedBalances = rowOrBlank(inputs_.benefits, check.snp_number);
        // A copy to work on, so that the stored balances remain for the comparison below.
        Benefit balances = storedBalances;
        Earnings earnings(check, balances, inputs_.clientNumbersOnChecks, ask_);

        for (const Postempt& stored : unpaid) {
            progress_.step();
            Postempt& line = run_.lines.emplace_back(stored);
            line.check_id = 0;
            if (line.dedser.empty())
                line.dedser = stamp;
            // An invalid code is reported, but its line stays in the run, and the others are still
            // paid.
            if (!earnings.add(line))
                report(line.emplname, line.employee, "INVALID TRANSACTION CODE: " + line.transcode);
        }
        earnings.finish();
        if (balances.emp_eligvc != storedBalances.emp_eligvc || balances.emp_eligsk != storedBalances.emp_eligsk)
            run_.benefits.push_back(balances);
        // Each unpaid line added one row, so the employee's rows are the last ones: with 5 there
        // before and 3 added, the last 3 of 8.
        return std::span(run_.lines).last(unpaid.size());
    }

    // The check is discarded, so without these error rows the entered deductions would vanish
    // unnoticed.
    void reportDroppedDeductions(const Check& check)
    {
        for (const std::string code : timecardDeductions) {
            if (const Decimal amount = check.*findDeductionCode(code)->amount; amount != 0)
                report(check.snp_ename, check.snp_number,
                       "INPUTTED DEDUCTION \"" + code + "\" OF " + amount.text(2) +
                           " HAS NO PAY TO COME FROM -- DEDUCTION NOT TAKEN");
        }
    }

    /// The tax step: from gross pay to net pay.
    void pay2(Check& check, const Premploy& employee)
    {
        const std::string& number = check.snp_number;
        // Net pay starts from the whole gross and taxable wages leave out non-taxable pay: a gross
        // of 1000 with 100 non-taxable starts at 1000 and 900.
        Working working{.check = check,
                        .employee = employee,
                        .month = rowOrBlank(inputs_.monthTotals, number),
                        .quarter = rowOrBlank(inputs_.quarterTotals, number),
                        .year = rowOrBlank(inputs_.yearTotals, number),
                        .run = run_,
                        .m_net = check.snp_gross,
                        .m_adjgros = check.snp_gross - check.snp_nontax};
        const Decimal earlierWages = working.year.taxableWages();
        // Static, because both branches below then give a reference and no list is copied.
        static const std::vector<Prdeduct> none;
        DeductionPasses deductions(request_.excludemisc ? none : rowOrBlank(inputs_.deductions, number), working,
                                   formulas_);

        // This must come before the FICA wages are fixed on the next line, so that they reflect
        // it.
        deductions.dednontax();
        working.m_ficagrs = working.m_adjgros;
        if (check.emp_fica)
            working.m_fica = pwcalfic(working.m_ficagrs, earlierWages, ficaRow_);

        // The 401(k) deduction lowers the wages for the income taxes only.
        deductions.cal401k();
        if (check.emp_fedded != exempt)
            withholdFederal(working);
        calculators_.withhold(working);
        // The retirement deduction is put back before Medicare. With wages of 900 and a deduction
        // of 50, income taxes see 850 and Medicare sees 900.
        working.m_adjgros += working.m_ded[dedcode::retirement];

        if (check.emp_sick)
            working.m_locwh = pwcalmed(working.m_adjgros, earlierWages, working.ismarried(), medicareRow_);
        deductions.advanceCredit();
        // Dropped taxes become 0 here, before general() runs, so formulas count only taxes that
        // were really taken.
        guardNetPay(working);

        // Net pay after taxes, with the retirement and pre-tax deductions added back: 700 left, 50
        // and 20 give 770. It must be set before general() takes more.
        working.m_child = working.m_net + working.m_ded[dedcode::retirement] + working.m_ded.preTax();
        deductions.general();
        writeTaxes(working);
        tnet(check);
    }

    // The amount is kept even when a problem is reported with it.
    void withholdFederal(Working& working) const
    {
        const FederalTax tax = pwcalfd(working.m_adjgros, working.employee, inputs_.taxTables);
        working.m_fedwh = tax.amount;
        if (!tax.problem.empty())
            working.report(tax.problem);
    }

    /// The stub and the direct-deposit memo.
    void pay4(Check& check, const Premploy& employee) const
    {
        writeStub(check, rowOrBlank(inputs_.yearTotals, check.snp_number), inputs_.deductionTexts);
        // Without a second-account row the memo is left as it was.
        if (const auto account = inputs_.secondAccounts.find(check.snp_number); account != inputs_.secondAccounts.end())
            check.paymemo = directDepositMemo(check.snp_net, employee, account->second);
    }

    // For problems found where there is no Working to report through.
    void report(const std::string& name, const std::string& number, std::string problem)
    {
        run_.errors.push_back({.empname = name, .empnumber = number, .error = std::move(problem)});
    }

    const PayInputs& inputs_;
    const PayRequest& request_;
    PayQuestions& ask_;
    Progress& progress_;
    // The order of these members matters: `medicareRow_` is built from `storedMedicareRow_`, which
    // must be initialized before it.
    const Prtaxtab& ficaRow_;
    const Prtaxtab& storedMedicareRow_;
    const Prtaxtab medicareRow_;
    TaxCalculators calculators_;
    // Kept for the whole run, so a formula shared by many employees is parsed once.
    Formulas formulas_;
    PayRun run_;
};

} // namespace

PayRun paycalc(const PayInputs& inputs, const PayRequest& request, PayQuestions& ask, Progress& progress)
{
    return Calculation(inputs, request, ask, progress).run();
}

} // namespace talvs::paycalc
