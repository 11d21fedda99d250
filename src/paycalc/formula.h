#pragma once

#include "paycalc/working.h"
#include "platform/core/expression.h"

namespace talvs::paycalc {

/// An amount of the check that a formula can name, and that a check box can count into its base `tgross`.
struct FormulaAmount {
    enum class Part { Pay, Tax, Deduction, Hours };

    Part part;
    const char* name;
    const char* meaning;
    Decimal Check::*column;
    const char* caption = nullptr; // of its check box; hours have none
    bool Prdeduct::*flag = nullptr;
};
/// In the order of the editor's check boxes.
std::span<const FormulaAmount> formulaAmounts();
/// The names that a formula can use, in lower case.
std::vector<std::string> formulaNames();
/// Throws Refusal, saying why, for a formula that is malformed or uses another name.
void checkFormula(const std::string& formula);

/// Evaluates the formulas of one run, each parsed once.
class Formulas {
public:
    /// Stores the record's `tgross` and gives its formula's value in cents, never below 0.
    /// A formula that cannot be evaluated gives 0 and a row of the error list.
    Decimal evalit(Prdeduct& deduction, const Working& working);

private:
    ByKey<Expression> parsed_;
};

} // namespace talvs::paycalc
