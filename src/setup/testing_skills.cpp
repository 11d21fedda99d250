/*
 * Scores the skills held against those required, starting from the standing passed in, so that
 * results can add up over several calls.
 */
#include "setup/testing_skills.h"

#include "platform/core/text.h"

namespace talvs::setup {

Standing gesoft(std::span<const TestScores> required, std::span<const TestScores> held, Standing standing)
{
    for (const TestScores& wanted : required) {
        if (isBlank(wanted.softname))
            continue;
        // The names match with trailing blanks ignored.
        const auto has = std::ranges::find(held, trimmedRight(wanted.softname),
                                           [](const TestScores& slot) { return trimmedRight(slot.softname); });
        // Wanted 3, 2, 1 against held 4, 1, 1 adds 3 + 1 = 4 and clears `meetsAll`. A name not
        // held fails even where the wanted grade is 0.
        for (const auto grade : {&TestScores::scrm, &TestScores::scrg, &TestScores::scra}) {
            if (has != held.end() && (*has).*grade >= wanted.*grade)
                standing.score += wanted.*grade;
            else
                standing.meetsAll = false;
        }
    }
    return standing;
}

} // namespace talvs::setup
