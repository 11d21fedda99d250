#pragma once

#include "matching/criteria.h"

namespace talvs::matching {

/// An employee's ticks on one custom skill screen.
struct ScreenAnswers {
    std::string letter;
    std::array<bool, skillItemCount> ticks;
};

/// One person, as far as one order's criteria ask about them; the rest is blank. Names are without outer blanks.
struct Candidate {
    std::string number;
    std::string name;
    std::string zip;
    AvailabilitySet availability;
    Premplo2 screenings; // its row id is 0 when the employee has no such record
    FixedSkills skills;  // likewise
    std::vector<ScreenAnswers> answers;
    std::vector<TestScores> tests;
    std::vector<Pradskl> optionalSkills;
    std::vector<std::string> locations;
    /// Whether the resume holds every keyword; nothing without a resume. The texts are too bulky to keep.
    std::optional<bool> hasKeywords;
};

} // namespace talvs::matching
