#pragma once

#include "platform/store/database.h"

namespace talvs {

inline constexpr int skillSectionCount = 6;
inline constexpr int skillItemsPerSection = 10;
inline constexpr int skillItemCount = skillSectionCount * skillItemsPerSection;

/// A custom skill screen: a checklist of the agency's own. Employees and job orders carry copies of it.
struct Jskill : Record {
    RECORD(Jskill);
    COLUMN(wskill, Text<1>);                 // "A" to "Z"; also a skill type
    COLUMN(title, Text<40>);                 // the screen's title, which stands for its type on reports
    COLUMNS(s, skillSectionCount, Text<30>); // section captions
    COLUMNS(t, skillItemCount, Text<20>);    // item texts, section after section
};
extern const Table<Jskill> jskill;

/// The type of a client, job order or assignment is one of these two or a custom screen's letter.
namespace skill_type {
inline constexpr const char* clerical = "1";
inline constexpr const char* industrial = "2";
} // namespace skill_type

/// Every skill type and its name on reports: "CLERICAL", "INDUSTRIAL" and the screens' titles.
std::map<std::string, std::string, std::less<>> skillTypeNames(const Database& db);

} // namespace talvs
