/*
 * Defines the deduction tables and answers questions about one-character deduction codes. A lookup
 * yields the entry that ties a code to its columns on Check by member pointers, so a caller can
 * reach the amount, payee or benefit without a switch. The dedcode tests don't consult those
 * entries but keep letter lists of their own, so a new code has to be added to the entries and to
 * each list that applies.
 */
#include "data/deductions.h"

#include <algorithm>

namespace talvs {

const Table<Prdeduct> prdeduct{"prdeduct", {Index{&Prdeduct::ded_empnum}, Index{&Prdeduct::apcode}}};
const Table<Deduback> deduback{"deduback", {Index{&Deduback::check_id}}};
// Shares the row type of deduback, so a change to Deduback alters both tables.
const Table<Deduback> deduhist{"deduhist", {Index{&Deduback::check_id}, Index{&Deduback::ded_empnum}}};
const Table<Dedvisit> dedvisit{"dedvisit", {Index{&Dedvisit::check_id}}};
const Table<Aplist> aplist{"aplist", {Index{&Aplist::apcode}}};

namespace {

// Members left out at the end of an entry become null, as the payee and benefits of M do. Codes 7,
// 8 and 9 write the null payee out, because the benefit columns after it are matched by position.
constexpr DeductionCode codes[] = {
    {"A", "Advance", true, &Check::snp_deda, &Check::pay_a},
    {"B", "B", true, &Check::snp_dedb, &Check::pay_b},
    {"C", "Child Spt", true, &Check::snp_dedc, &Check::pay_c},
    {"E", "EIC", false, &Check::snp_dede, &Check::pay_e},
    {"F", "AD Fed/WH", true, &Check::snp_dedf, &Check::pay_f},
    {"L", "L", false, &Check::snp_dedl, &Check::pay_l},
    {"M", "NonCash", false, &Check::snp_dedm},
    {"O", "LST", true, &Check::snp_dedo, &Check::pay_o},
    {"S", "AD Stat/WH", true, &Check::snp_deds, &Check::pay_s},
    {"T", "Wage Tax", true, &Check::snp_dedt, &Check::pay_t},
    {"U", "UNEMP", true, &Check::snp_dedu, &Check::pay_u},
    {"W", "L.I.", true, &Check::snp_dedw, &Check::pay_w, &Check::snp_benw, &Check::tax_benw},
    {"X", "H.I.", true, &Check::snp_dedx, &Check::pay_x, &Check::snp_benx, &Check::tax_benx},
    {"Y", "Garnish", true, &Check::snp_dedy, &Check::pay_y, &Check::snp_beny, &Check::tax_beny},
    {"Z", "401k", true, &Check::snp_dedz, &Check::pay_z, &Check::snp_benz, &Check::tax_benz},
    {"1", "Misc 1", true, &Check::snp_ded1, &Check::pay_1, &Check::snp_ben1, &Check::tax_ben1},
    {"2", "Misc 2", true, &Check::snp_ded2, &Check::pay_2, &Check::snp_ben2, &Check::tax_ben2},
    {"3", "Misc 3", true, &Check::snp_ded3, &Check::pay_3, &Check::snp_ben3, &Check::tax_ben3},
    {"4", "Misc 4", true, &Check::snp_ded4, &Check::pay_4, &Check::snp_ben4, &Check::tax_ben4},
    {"5", "Misc 5", true, &Check::snp_ded5, &Check::pay_5, &Check::snp_ben5, &Check::tax_ben5},
    {"6", "Misc 6", true, &Check::snp_ded6, &Check::pay_6, &Check::snp_ben6, &Check::tax_ben6},
    {"7", "NTX 7", true, &Check::snp_ded7, nullptr, &Check::snp_ben7, &Check::tax_ben7},
    {"8", "NTX 8", true, &Check::snp_ded8, nullptr, &Check::snp_ben8, &Check::tax_ben8},
    {"9", "NTX 9", true, &Check::snp_ded9, nullptr, &Check::snp_ben9, &Check::tax_ben9},
};

// The size test must come first, since an empty code has no code[0]. It also stops a longer code
// from matching as a run of letters: "78" is not among "789".
bool isAmong(std::string_view code, std::string_view letters)
{
    return code.size() == 1 && letters.find(code[0]) != std::string_view::npos;
}

} // namespace

std::span<const DeductionCode> deductionCodes()
{
    return codes;
}

const DeductionCode* findDeductionCode(std::string_view code)
{
    const auto found =
        std::ranges::find_if(codes, [&](const DeductionCode& known) { return isAmong(code, known.code); });
    // The array is static, so the pointer stays valid for the whole run.
    return found == std::end(codes) ? nullptr : found;
}

bool dedcode::isPreTax(std::string_view code)
{
    return isAmong(code, "789");
}

// L and M are in neither this list nor that of refusesPayee, so for them a payee is optional. 7, 8
// and 9 need one although the check has no payee column for them.
bool dedcode::needsPayee(std::string_view code)
{
    return isAmong(code, "CWXYZOTU123456789");
}

bool dedcode::refusesPayee(std::string_view code)
{
    return isAmong(code, "ABEFS");
}

bool dedcode::mayBeNonCash(std::string_view code)
{
    return isAmong(code, "123456789WXYZM");
}

// The list of mayBeNonCash without Y.
bool dedcode::mayBeTaxedNonCash(std::string_view code)
{
    return isAmong(code, "123456789WXZM");
}

} // namespace talvs
