#pragma once

#include "data/skills.h"

// What a job order asks of a candidate. These rows are copied and deleted with their order.
namespace talvs {

/// The fixed-skill requirements, one row per order. A section's weight of 0 leaves it out of the search, requirements
/// and all; otherwise the lower the weight, the more the section counts.
struct Cquery : FixedSkills {
    DERIVED_RECORD(Cquery, FixedSkills);
    COLUMN(jobno, Text<10>);    // the job order
    COLUMN(includei, Flag);     // the industrial requirements are in use
    COLUMN(includec, Flag);     // the clerical ones are
    COLUMN(pri_1, Integer<1>);  // general
    COLUMN(pri_2, Integer<1>);  // equipment
    COLUMN(pri_3, Integer<1>);  // warehouse
    COLUMN(pri_4, Integer<1>);  // factory
    COLUMN(pri_5, Integer<1>);  // maintenance
    COLUMN(pri_6, Integer<1>);  // supplies
    COLUMN(pri_7, Integer<1>);  // driving
    COLUMN(pri_x, Integer<1>);  // speed tests
    COLUMN(pri_t, Integer<1>);  // typing and data entry
    COLUMN(pri_r, Integer<1>);  // reception and business machines
    COLUMN(pri_c, Integer<1>);  // clerical
    COLUMN(pri_b, Integer<1>);  // bookkeeping
    COLUMN(pri_p, Integer<1>);  // computer
    COLUMN(pri_n, Integer<1>);  // stenography and languages
    COLUMN(pri_s, Integer<1>);  // testing skills; carried, not applied
    COLUMN(prinum, Integer<6>); // a working score; carried
};
extern const Table<Cquery> cquery;

/// A custom skill screen whose ticks are requirements; at most one row per order and letter.
struct Jquery : TickedScreen {
    DERIVED_RECORD(Jquery, TickedScreen);
    COLUMN(jobno, Text<10>);                      // the job order
    COLUMN(include, Flag);                        // the screen is in use
    COLUMNS(pri_, skillSectionCount, Integer<1>); // 0 leaves the section out
};
extern const Table<Jquery> jquery;

/// The resume keywords and the switches of the other criteria, one row per order.
struct Jresume : Record {
    RECORD(Jresume);
    static constexpr int keywords = 30;

    COLUMN(jobno, Text<10>);        // the job order
    COLUMNS(p, keywords, Text<30>); // the keywords
    COLUMNS(c, keywords, Flag);     // which of them are required
    COLUMN(include, Flag);          // the keywords are in use
    COLUMN(inctest, Flag);          // jsoft is
    COLUMN(inctitle, Flag);         // jtitle is
    COLUMN(inccity, Flag);          // jcity is
    COLUMN(inczip, Flag);           // the order's zip codes are
};
extern const Table<Jresume> jresume;

/// A required testing skill, with the lowest scores accepted.
struct Jsoft : TestScores {
    DERIVED_RECORD(Jsoft, TestScores);
    COLUMN(jobno, Text<10>); // the job order
};
extern const Table<Jsoft> jsoft;

/// A required optional skill.
struct Jtitle : Record {
    RECORD(Jtitle);
    COLUMN(jobno, Text<10>); // the job order
    COLUMN(title, Text<40>); // a name of `addskill`
    COLUMN(date, Date);      // when set, the candidate's skill must not expire before it
};
extern const Table<Jtitle> jtitle;

/// A location that a candidate must accept.
struct Jcity : Record {
    RECORD(Jcity);
    COLUMN(jobno, Text<10>); // the job order
    COLUMN(city, Text<40>);  // a location the candidate must be available for
};
extern const Table<Jcity> jcity;

} // namespace talvs
