/*
 * Matches letters in either case; 13 days back makes a fortnight, counting both ends.
 */
#include "data/pay_frequency.h"

#include "platform/core/text.h"

namespace talvs::pay_frequency {

int daysBack(std::string_view frequency)
{
    const std::string letter = upper(frequency);
    return letter == biweekly ? 13 : letter == monthly ? 30 : 6;
}

} // namespace talvs::pay_frequency
