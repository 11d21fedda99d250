#pragma once

#include "paycalc/gross_to_net.h"

namespace talvs::paycalc {

/// An amount for each deduction code.
class AmountsByCode {
public:
    /// The code must be one of deductionCodes().
    Decimal& operator[](std::string_view code) { return amounts_.at(indexOf(code)); }
    Decimal operator[](std::string_view code) const { return amounts_.at(indexOf(code)); }
    Decimal preTax() const { return (*this)["7"] + (*this)["8"] + (*this)["9"]; }

private:
    static std::size_t indexOf(std::string_view code) { return findDeductionCode(code) - deductionCodes().data(); }

    std::vector<Decimal> amounts_ = std::vector<Decimal>(deductionCodes().size());
};

/// A check on its way from gross to net. The running values are exact; only what goes on the check is rounded.
/// The tax calculators see them under these names.
struct Working {
    Check& check;
    const Premploy& employee;
    const Check& month; // the employee's totals, without the open cycle
    const Check& quarter;
    const Check& year;
    PayRun& run;

    Decimal m_net;     // net pay so far
    Decimal m_adjgros; // taxable wages, as the step at hand counts them
    Decimal m_ficagrs; // FICA wages
    Decimal p_adjgros; // taxable wages after the 401(k) deduction: the base of deductions 3 and 4
    Decimal m_newadj;  // and before it: the base of the advance credit
    Decimal m_child;   // the base of child support and of deductions 5 and 6

    Decimal m_fica;
    Decimal m_fedwh;
    Decimal m_statwh;
    Decimal m_locwh;     // Medicare, despite the name
    Decimal l_local;     // local tax
    Decimal u_amount;    // the employee's share of unemployment
    AmountsByCode m_ded; // taken by the deduction records, and the advance credit
    AmountsByCode m_ben; // non-cash benefits

    /// How much more than their exact values the amounts taken so far come to on the check, each being rounded.
    Decimal rounding;

    /// Whether net pay stays at 0 or above, both exactly and in the cents of the check.
    bool netCovers(Decimal amount) const { return amount <= m_net && amount.cents() <= m_net - rounding; }
    /// A negative amount is paid out.
    void takeFromNet(Decimal amount)
    {
        m_net -= amount;
        rounding += amount.cents() - amount;
    }

    /// Decides the Medicare threshold.
    bool ismarried() const { return check.emp_fedtax.find_first_of("Mm", 2) == 2; }
    /// Adds a row to the error list.
    void report(std::string problem) const
    {
        run.errors.push_back({.empname = check.snp_ename, .empnumber = check.snp_number, .error = std::move(problem)});
    }
};

/// A formula's or calculator's result as money. Throws Refusal when it is no number, or one that no check can hold.
Decimal resultAmount(const Value& result);

} // namespace talvs::paycalc
