#pragma once

#include "paycalc/formula.h"

namespace talvs::paycalc {

/// Takes one employee's deduction records on the check being built. The tax step calls the four passes in this order.
class DeductionPasses {
public:
    DeductionPasses(const std::vector<Prdeduct>& records, Working& working, Formulas& formulas)
        : records_(records), working_(working), formulas_(formulas)
    {
    }

    /// Codes 7, 8 and 9, before any tax.
    void dednontax();
    /// Code Z, after FICA and before the income taxes.
    void cal401k();
    /// Code E, which is paid rather than taken.
    void advanceCredit();
    /// Every other code, from what the taxes have left.
    void general();

private:
    class Visit;

    void visit(const Prdeduct& record);
    void visit401k(const Prdeduct& record);
    void take(Visit& visit);
    /// Both are nothing when the deduction is not taken.
    std::optional<Decimal> dedcal(Prdeduct& deduction);
    std::optional<Decimal> pwderr(const Prdeduct& deduction, Decimal amount) const;
    std::optional<Decimal> share(Prdeduct& deduction);
    std::optional<Decimal> upToLimit(Prdeduct& deduction, Decimal amount, Decimal remainder);
    Decimal baseOf(const Prdeduct& deduction) const;
    void book(const Prdeduct& deduction, const DeductionCode& code, Decimal amount);

    const std::vector<Prdeduct>& records_;
    Working& working_;
    Formulas& formulas_;
};

/// Whether a check of that date falls outside the month in which the record was last used.
bool isNewMonth(const std::string& lastMonth, std::int64_t lastYear, Date checkDate);

} // namespace talvs::paycalc
