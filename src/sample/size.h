#pragma once

namespace talvs::sample {

enum class Load {
    Usual,
    Heavy, // everyone at work has two deductions, and three timecard lines in every week
};

struct Size {
    int people = 0; // applicants and temporary employees; the agency's own staff come on top
    int clients = 0;
    int working = 0; // how many of the people are on an assignment
    int weeks = 0;   // of history, as far as the year reaches back
    Load load = Load::Usual;
};

/// The least that still has some of everything; for tests.
inline constexpr Size tiny{.people = 40, .clients = 5, .working = 10, .weeks = 3};
/// What a newcomer starts on.
inline constexpr Size small{.people = 240, .clients = 15, .working = 36, .weeks = 14};
/// What the benchmarks measure.
inline constexpr Size large{.people = 100'000, .clients = 2'000, .working = 10'000, .weeks = 13, .load = Load::Heavy};

/// As many as there are made-up SSNs.
inline constexpr int mostPeople = 900'000;

} // namespace talvs::sample
