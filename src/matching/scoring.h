#pragma once

#include "matching/candidate.h"

// How well one person suits one job order. Nothing here reads or writes a table.
namespace talvs::matching {

struct Score {
    Decimal points; // fractions are kept until the proposal is stored
    bool qualified = true;

    /// A requirement that is met earns its reward; one that is not disqualifies.
    void require(bool met, Decimal reward);
    bool merits() const { return qualified && points > 0; }
};

/// Whether every screening that the order asks for is still valid.
bool isScreened(const Criteria& criteria, const Candidate& person);

/// The first stage of a search: availability, tests, keywords, optional skills, locations, having answered the custom
/// screens, and the zip code.
Score gateScore(const Criteria& criteria, const Candidate& person);
/// The second stage: the weighted industrial and clerical sections and the items of the custom screens.
void addSections(Score& score, const Criteria& criteria, const Candidate& person);

/// The narrower score of the automatic matching: screenings, shifts and the industrial sections.
Score industrialScore(const Criteria& criteria, const Candidate& person);

} // namespace talvs::matching
