#pragma once

#include "data/skills.h"

// The kinds of work that the agency staffs, and the kinds of firm that order it.
namespace talvs::sample {

using Ticks = std::vector<bool FixedSkills::*>;

struct Trade {
    const char* skillCode;
    const char* title;
    const char* compCode;
    const char* type; // a skill type
    int lowestPay;
    int highestPay;
    Ticks needs;  // what its orders ask for, and its people have
    Ticks extras; // what some of them have as well
    const char* test = "";
    const char* certificate = "";
};

struct Business {
    const char* name;
    const char* department; // where the temporary employees work
    const char* dressCode;
    std::array<const Trade*, 2> trades; // the one it uses most comes first
};

std::span<const Trade* const> trades();
std::span<const Business> businesses();
/// That of the agency's own staff.
const Trade& officeTrade();

/// The one custom skill screen. Its first section is what its orders ask for.
Jskill healthCareScreen();

} // namespace talvs::sample
