/*
 * Defines the two bracket tables, both indexed by tax code, and sorts codes into families by their
 * letters alone, without a look into the tables.
 */
#include "data/tax_tables.h"

#include "platform/core/text.h"

namespace talvs {

const Table<Prtaxtab> prtaxtab{"prtaxtab", {Index{&Prtaxtab::tax_code}}};
const Table<Prloctab> prloctab{"prloctab", {Index{&Prloctab::tax_code}}};

// Only this test ignores case; the others compare the letters exactly.
bool tax_code::isFederal(std::string_view code)
{
    return equalsIgnoringCase(left(code, 2), "FD");
}

bool tax_code::isAuxiliary(std::string_view code)
{
    constexpr std::array prefixes{"IAT", "IOT", "MOT", "KYT", "OKMX"};
    return mid(code, 2, 1) == "L" || mid(code, 2, 2) == "EX" ||
           std::ranges::any_of(prefixes, [&](const char* prefix) { return code.starts_with(prefix); });
}

// State is what remains once the other families of `prtaxtab` are ruled out, so an unknown code
// such as "ZZ" counts as one too.
bool tax_code::isState(std::string_view code)
{
    return !isFederal(code) && code != fica && code != medicare && !isAuxiliary(code);
}

bool tax_code::isUnemployment(std::string_view code)
{
    return code.starts_with("UN");
}

} // namespace talvs
