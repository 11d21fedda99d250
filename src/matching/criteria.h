#pragma once

#include "data/skill_catalogue.h"
#include "matching/zip_criteria.h"

#include <bitset>

namespace talvs::matching {

/// The eight ticks of general availability and the three shifts.
using AvailabilitySet = std::bitset<11>;

AvailabilitySet askedBy(const Joborder& order);
AvailabilitySet offeredBy(const Premploy& employee);
AvailabilitySet allShifts();

/// A section of the catalogue that takes part in a search.
struct WeightedSection {
    const SkillSection* section;
    std::int64_t weight; // above 0
};

/// A screening that the order asks for.
struct Screening {
    Date Premplo2::*cleared;
    Date oldest; // the earliest date that is still valid
};

/// What one job order asks of a candidate on one day. Whatever is switched off or weighted 0 is not in here, and
/// names are without their outer blanks.
struct Criteria {
    Joborder order;
    Date contactedAfter; // empty when no recent contact is needed
    std::vector<Screening> screenings;
    AvailabilitySet availability;

    FixedSkills skills; // what the sections require
    std::vector<WeightedSection> industrial;
    std::vector<WeightedSection> clerical;
    std::vector<Jquery> screens;

    std::vector<Jsoft> tests;
    std::optional<std::vector<std::string>> keywords; // in upper case; even an empty list demands a resume
    std::vector<Jtitle> optionalSkills;
    std::vector<std::string> locations;
    std::optional<ZipCriteria> zips;

    bool acceptsAvailability(AvailabilitySet offered) const { return (availability & ~offered).none(); }
    bool acceptsZip(std::string_view zip) const { return !zips || zips->accepts(zip); }
};

/// A criteria row that the order lacks counts as blank. Throws Refusal when there is no such order.
Criteria readCriteria(const Database& db, const std::string& jobno, Date today);
/// Only the contact window, the screenings, the shifts and the industrial sections.
Criteria readIndustrialCriteria(const Database& db, const std::string& jobno, Date today);

} // namespace talvs::matching
