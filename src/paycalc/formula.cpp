/*
 * Works out the value of a deduction record's formula from one table of check amounts. evalit
 * takes a snapshot of the check as far as it is computed, stores the total of the flagged amounts
 * as `tgross`, and evaluates the parsed formula against a scope that looks names up in the record,
 * the snapshot and the month, quarter and year totals. The same table supplies the names that
 * checkFormula accepts, so a new row becomes readable and permitted at once. `tgross` must be
 * stored before evaluation, because the scope reads it from the record.
 */
#include "paycalc/formula.h"

#include "platform/core/text.h"

namespace talvs::paycalc {

namespace {

using enum FormulaAmount::Part;

// The hours rows leave the caption and the flag null, so a formula can name them but `tgross`
// cannot count them. Medicare stands in `snp_locwh` and the local tax in `locwh`.
constexpr FormulaAmount amounts[] = {
    {Pay, "REGpay", "Regular Pay", &Check::snp_regpay, "Reg Pay", &Prdeduct::lregpay},
    {Pay, "OTpay", "Overtime Pay", &Check::snp_otpay, "OTPay", &Prdeduct::lotpay},
    {Pay, "DTpay", "Double Time Pay", &Check::snp_dtpay, "DT Pay", &Prdeduct::ldtpay},
    {Pay, "VCpay", "Vacation Pay", &Check::snp_vcpay, "VC Pay", &Prdeduct::lvcpay},
    {Pay, "SKpay", "Sick Pay", &Check::snp_skpay, "SK Pay", &Prdeduct::lskpay},
    {Pay, "NTX", "Non Taxable Pay", &Check::snp_nontax, "NTX Pay", &Prdeduct::lntxpay},
    {Pay, "OPY", "Other Pay", &Check::snp_othpay, "OPY Pay", &Prdeduct::lopy},
    {Pay, "HOLpay", "Holiday Pay", &Check::holpay, "HOL Pay", &Prdeduct::lholpay},
    {Tax, "FICA", "FICAWithheld", &Check::snp_fica, "FICA", &Prdeduct::lfica},
    {Tax, "MDCR", "Medicare Withheld", &Check::snp_locwh, "MDCR", &Prdeduct::lmdcr},
    {Tax, "Fedwh", "Federal Income tax Withheld", &Check::snp_fedwh, "FEDWH", &Prdeduct::lfedwh},
    {Tax, "Statwh", "State Income tax Withheld", &Check::snp_statwh, "STATWH", &Prdeduct::lstatwh},
    {Tax, "Locwh", "Local Income tax Withheld", &Check::locwh, "LOCWH", &Prdeduct::llocwh},
    {Tax, "Unemp", "Unemployment tax Withheld", &Check::snp_dedu, "Unemp", &Prdeduct::lunemp},
    {Deduction, "DedA", "Deduction A So Far", &Check::snp_deda, "DedA", &Prdeduct::ldeda},
    {Deduction, "DedC", "Deduction C So Far", &Check::snp_dedc, "DedC", &Prdeduct::ldedc},
    {Deduction, "DedO", "Deduction O So Far", &Check::snp_dedo, "DedO", &Prdeduct::ldedo},
    {Deduction, "DedT", "Deduction T So Far", &Check::snp_dedt, "DedT", &Prdeduct::ldedt},
    {Deduction, "DedU", "Deduction U So Far", &Check::snp_dedu, "DedU", &Prdeduct::ldedu},
    {Deduction, "DedW", "Deduction W So Far", &Check::snp_dedw, "DedW", &Prdeduct::ldedw},
    {Deduction, "DedX", "Deduction X So Far", &Check::snp_dedx, "DedX", &Prdeduct::ldedx},
    {Deduction, "DedY", "Deduction Y So Far", &Check::snp_dedy, "DedY", &Prdeduct::ldedy},
    {Deduction, "DedZ", "Deduction Z So Far", &Check::snp_dedz, "DedZ", &Prdeduct::ldedz},
    {Deduction, "Ded1", "Deduction 1 So Far", &Check::snp_ded1, "Ded1", &Prdeduct::lded1},
    {Deduction, "Ded2", "Deduction 2 So Far", &Check::snp_ded2, "Ded2", &Prdeduct::lded2},
    {Deduction, "Ded3", "Deduction 3 So Far", &Check::snp_ded3, "Ded3", &Prdeduct::lded3},
    {Deduction, "Ded4", "Deduction 4 So Far", &Check::snp_ded4, "Ded4", &Prdeduct::lded4},
    {Deduction, "Ded5", "Deduction 5 So Far", &Check::snp_ded5, "Ded5", &Prdeduct::lded5},
    {Deduction, "Ded6", "Deduction 6 So Far", &Check::snp_ded6, "Ded6", &Prdeduct::lded6},
    {Deduction, "Ded7", "Deduction 7 So Far", &Check::snp_ded7, "Ded7", &Prdeduct::lded7},
    {Deduction, "Ded8", "Deduction 8 So Far", &Check::snp_ded8, "Ded8", &Prdeduct::lded8},
    {Deduction, "Ded9", "Deduction 9 So Far", &Check::snp_ded9, "Ded9", &Prdeduct::lded9},
    {Hours, "REGhrs", "Regular Hours Worked", &Check::snp_reghrs},
    {Hours, "OThrs", "Overtime Hours Worked", &Check::snp_othrs},
    {Hours, "DThrs", "Double Time Hours Worked", &Check::snp_dthrs},
    {Hours, "VChrs", "Vacation Hours Included", &Check::snp_vchrs},
    {Hours, "SKhrs", "Sick Hours Included", &Check::snp_skhrs},
    {Hours, "HOLhrs", "Holiday Hours Included", &Check::holhrs},
};

// Gives null for an unknown name, since a blank pointer is null. The keys are in lower case, and
// the name is looked up as it comes.
const FormulaAmount* findAmount(std::string_view name)
{
    static const auto byName = [] {
        ByKey<const FormulaAmount*> index;
        // The loop must go by reference: the index keeps the address of each table row, and the
        // address of a copy would dangle.
        for (const FormulaAmount& amount : amounts)
            index[lower(amount.name)] = &amount;
        return index;
    }();
    return rowOrBlank(byName, name);
}

/// Federal and state withholding count with the additional amounts that the employee asked for.
Decimal amountIn(const Check& figures, const FormulaAmount& amount)
{
    // The column identifies the row, so the extra amount also joins the month, quarter and year
    // totals. With 50 in `snp_fedwh` and 10 in `snp_dedf`, `fedwh` reads as 60.
    if (amount.column == &Check::snp_fedwh)
        return figures.snp_fedwh + figures.snp_dedf;
    if (amount.column == &Check::snp_statwh)
        return figures.snp_statwh + figures.snp_deds;
    return figures.*amount.column;
}

/// The check with the taxes computed so far, and with only what the deduction records have taken.
Check figuresSoFar(const Working& working)
{
    // A copy, so that the check being built keeps its own columns until the run writes them.
    Check figures = working.check;
    figures.snp_fica = working.m_fica;
    figures.snp_fedwh = working.m_fedwh;
    figures.snp_statwh = working.m_statwh;
    figures.snp_locwh = working.m_locwh;
    figures.locwh = working.l_local;
    // This replaces amounts that a timecard put on the check, so a formula sees those from the
    // deduction records alone.
    for (const DeductionCode& code : deductionCodes())
        figures.*code.amount = working.m_ded[code.code];
    return figures;
}

// Adds the flagged pay and subtracts the flagged taxes and deductions: pay of 1000 with FICA of 62
// gives 938. Rounding comes once, at the end.
Decimal totalGross(const Prdeduct& deduction, const Check& figures)
{
    Decimal total;
    for (const FormulaAmount& amount : amounts) {
        // The flag pointer is tested first because the hours rows have none.
        if (amount.flag && deduction.*amount.flag)
            total += amount.part == Pay ? amountIn(figures, amount) : -amountIn(figures, amount);
    }
    return total.cents();
}

// Resolves the names of one formula. It keeps references only, so the record, the figures and the
// working data must outlive it.
class FormulaScope : public Scope {
public:
    FormulaScope(const Prdeduct& deduction, const Check& figures, const Working& working)
        : deduction_(deduction), figures_(figures), working_(working)
    {
    }

    std::optional<Value> variable(std::string_view name) const override
    {
        // The record's own numeric columns come first, which is how `tgross` and the percentages
        // and limits are found.
        const ColumnInfo* column = recordType<Prdeduct>().find(std::string(name));
        if (column && column->kind == Kind::Number)
            return column->get(deduction_);
        if (name == "sofar")
            return deduction_.ded_accurl;
        // The whole name is tried before a prefix is split off. So `mdcr` is Medicare on this
        // check and not a month total of `dcr`, while `mregpay` falls through to the month's
        // `regpay`.
        if (const FormulaAmount* amount = findAmount(name))
            return amountIn(figures_, *amount);

        // The name must hold at least one character here, or front() has nothing to read.
        const Check* totals = totalsOfPrefix(name.front());
        const FormulaAmount* amount = findAmount(name.substr(1));
        // Deductions have no period totals in formulas, which matches the names listed by
        // formulaNames.
        if (totals && amount && amount->part != Deduction)
            return amountIn(*totals, *amount);
        return std::nullopt;
    }

private:
    const Check* totalsOfPrefix(char prefix) const
    {
        return prefix == 'm'   ? &working_.month
               : prefix == 'q' ? &working_.quarter
               : prefix == 'y' ? &working_.year
                               : nullptr;
    }

    const Prdeduct& deduction_;
    const Check& figures_;
    const Working& working_;
};

} // namespace

std::span<const FormulaAmount> formulaAmounts()
{
    return amounts;
}

std::vector<std::string> formulaNames()
{
    // These are answered from the deduction record. The scope would answer its other numeric
    // columns too, so this list is what keeps them out of a checked formula.
    std::vector<std::string> names = {"tgross",  "percent1", "limit1",     "amount1",   "percent2",   "limit2",
                                      "amount2", "sofar",    "ded_amount", "ded_limit", "ded_percnt", "ded_accurl"};
    // Pay, taxes and hours get four names each, such as `regpay`, `mregpay`, `qregpay` and
    // `yregpay`. A deduction gets only its plain one, such as `deda`.
    for (const std::string prefix : {"", "m", "q", "y"}) {
        for (const FormulaAmount& amount : amounts) {
            if (prefix.empty() || amount.part != Deduction)
                names.push_back(prefix + lower(amount.name));
        }
    }
    return names;
}

void checkFormula(const std::string& formula)
{
    const std::vector<std::string> known = formulaNames();
    // Stops at the first unknown name, so a formula with two of them is refused for one at a time.
    for (const std::string& name : Expression(formula).variables()) {
        if (std::ranges::find(known, name) == known.end())
            throw Refusal("A formula cannot use the name \"" + name + "\".", "Formula");
    }
}

Decimal Formulas::evalit(Prdeduct& deduction, const Working& working)
{
    const Check figures = figuresSoFar(working);
    // Cleared first, so a formula that fails leaves 0 and not the value of an earlier run.
    deduction.value1 = 0;
    deduction.tgross = totalGross(deduction, figures);
    try {
        // The formula text is the key, so records with the same text share one parsed expression.
        // A text that fails to parse is not stored, and is parsed and reported again for the next
        // record that has it.
        const Expression& formula =
            parsed_.try_emplace(deduction.formula1, deduction.formula1, ZeroDivisor::Fails).first->second;
        const Decimal value = resultAmount(formula.evaluate(FormulaScope(deduction, figures, working)));
        // A result of -12.50 becomes 0, so a formula cannot pay money back.
        deduction.value1 = std::max<Decimal>(value, 0).cents();
    } catch (const Error& error) {
        // The failure stays with this record: the run goes on, and `tgross` keeps the total stored
        // above.
        working.report("DEDUCTION " + deduction.ded_code + " FORMULA FAILED -- 0.00 TAKEN: " + error.what());
    }
    return deduction.value1;
}

} // namespace talvs::paycalc
