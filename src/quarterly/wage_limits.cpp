/*
 * Works out how much of a row's taxable wages lies under a yearly limit, and reads a deduction
 * amount by its column name. Two functions hold the limit arithmetic, one for a quarter and one
 * for a single row; most of the named ones pass them a check's taxable wages and the limit they
 * were given. The register readers choose a row and leave the column to one shared lookup. Nothing
 * is kept between calls except the total that the caller owns.
 */
#include "quarterly/wage_limits.h"

#include "data/deductions.h"
#include "platform/core/text.h"

namespace talvs::quarterly {

Decimal quarterPart(Decimal yearTaxable, Decimal quarterTaxable, Decimal limit)
{
    if (yearTaxable <= limit)
        return quarterTaxable;
    // What the year held before this quarter. With a limit of 7,000, a year of 8,000 and a quarter
    // of 3,000, 5,000 came before and 2,000 still fits. With a year of 12,000, 9,000 came before
    // and the quarter gives 0.
    const Decimal before = yearTaxable - quarterTaxable;
    if (before <= limit)
        return limit - before;
    return 0;
}

Decimal yearPart(Decimal taxable, Decimal limit)
{
    return taxable <= limit ? taxable : limit;
}

Decimal shortTaxableWages(const Check& row)
{
    return row.snp_gross - row.snp_nontax - row.snp_dede;
}

Decimal get_xxx(const Check& sy, const Check& sq, Decimal m_stlmt)
{
    return quarterPart(sy.taxableWages(), sq.taxableWages(), m_stlmt);
}

Decimal get_xxxf(const Check& sy, const Check& sq, Decimal m_ficlmt)
{
    return quarterPart(sy.taxableWages(), sq.taxableWages(), m_ficlmt);
}

Decimal get_xxxu(const Check& sy, const Check& sq, Decimal m_fedlmt)
{
    return quarterPart(sy.taxableWages(), sq.taxableWages(), m_fedlmt);
}

Decimal get_lxxxu(const Check& sy, const Check& statesq, Decimal m_limit)
{
    return quarterPart(sy.taxableWages(), statesq.taxableWages(), m_limit);
}

Decimal maguqtd(const Check& msy, const Check& msq, Decimal m_fedlmt)
{
    return quarterPart(msy.taxableWages(), msq.taxableWages(), m_fedlmt);
}

Decimal masuqtd(const Check& msy, const Check& msq, Decimal m_stlmt)
{
    return quarterPart(msy.taxableWages(), msq.taxableWages(), m_stlmt);
}

Decimal get_sxxu(const Check& row, Decimal m_stlmt)
{
    return yearPart(row.taxableWages(), m_stlmt);
}

Decimal get_yxxf(const Check& row, Decimal m_ficlmt)
{
    return yearPart(row.taxableWages(), m_ficlmt);
}

Decimal get_yxxu(const Check& row, Decimal m_fedlmt)
{
    return yearPart(row.taxableWages(), m_fedlmt);
}

Decimal maguytd(const Check& msy, Decimal m_fedlmt)
{
    return yearPart(msy.taxableWages(), m_fedlmt);
}

Decimal masuytd(const Check& msy, Decimal m_stlmt)
{
    return yearPart(msy.taxableWages(), m_stlmt);
}

Decimal get_yxxx(const Check& row, Decimal m_stlmt)
{
    const Decimal wages = shortTaxableWages(row);
    // At a limit of 7,000, wages of 7,000 give 7,000 and wages of 7,001 give 0.
    return wages <= m_stlmt ? wages : Decimal(0);
}

std::optional<Decimal> deductionColumn(const Check& row, std::string_view m_varnam)
{
    // "dedz " becomes "DEDZ", and its fourth character, "Z", is the code looked up. The length
    // test keeps that code to one character.
    const std::string name = upper(trimmed(m_varnam));
    if (name.size() != 4 || !name.starts_with("DED"))
        return {};
    const DeductionCode* code = findDeductionCode(name.substr(3));
    if (!code || !code->amount)
        return {};
    return row.*code->amount;
}

std::optional<Decimal> get_d_v1(int which, const Check* pcheck, const Check* sq, const Check* sy,
                                std::string_view m_varnam)
{
    const Check* rows[] = {pcheck, sq, sy};
    // The range is tested before the array is indexed, and a null row gives nothing instead of
    // being read.
    if (which < 1 || which > 3 || !rows[which - 1])
        return {};
    return deductionColumn(*rows[which - 1], m_varnam);
}

std::optional<Decimal> get_d_v2(int which, const Check* row, std::string_view m_varnam)
{
    if (which != 1 || !row)
        return {};
    return deductionColumn(*row, m_varnam);
}

std::optional<Decimal> get_d_v3(int which, const Check* sq, const Check* sy, std::string_view m_varnam)
{
    // There is no current check here, so 1 is turned away; 2 and 3 mean the same as in `get_d_v1`
    // and pass straight through.
    return which == 1 ? std::nullopt : get_d_v1(which, nullptr, sq, sy, m_varnam);
}

void ypu(Decimal eunp, Decimal& peunp)
{
    peunp += eunp;
}

} // namespace talvs::quarterly
