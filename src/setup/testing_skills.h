#pragma once

#include "data/skills.h"

#include <span>

namespace talvs::setup {

/// How a candidate stands against a job's requirements.
struct Standing {
    std::int64_t score = 0;
    bool meetsAll = true;

    bool operator==(const Standing&) const = default;
};

/// Adds the testing skills to a candidate's standing. Each required grade that the candidate reaches scores the
/// required level; a grade not reached, or a skill not held, fails the requirements. A blank name requires nothing.
Standing gesoft(std::span<const TestScores> required, std::span<const TestScores> held, Standing standing = {});

} // namespace talvs::setup
