/*
 * Passes a result through unchanged if it is a number strictly between -1,000,000,000 and
 * 1,000,000,000, and otherwise throws Refusal.
 */
#include "paycalc/working.h"

namespace talvs::paycalc {

Decimal resultAmount(const Value& result)
{
    constexpr Decimal tooLarge = 1'000'000'000;
    if (result.type() != Value::Type::Number)
        throw Refusal("The result is not a number.");
    if (result.number().abs() >= tooLarge)
        throw Refusal("The result is too large.");
    return result.number();
}

} // namespace talvs::paycalc
