/*
 * Turns a match score and a status into one priority number, taking the status's band from the
 * `statuses` table.
 */
#include "data/statuses.h"

namespace talvs {

std::int64_t priorityFor(std::int64_t prinum, std::string_view statusCode)
{
    constexpr std::int64_t band = 10'000;
    // The second remainder keeps a negative number in range: 83,456 and -46,544 both give the
    // score 3,456, which "CON" then makes 93,456.
    const std::int64_t score = (prinum % band + band) % band;
    for (const Status& status : statuses) {
        if (statusCode == status.code)
            return score + status.priorityOffset;
    }
    return score;
}

} // namespace talvs
