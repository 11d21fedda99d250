#pragma once

#include "data/code_tables.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"

// The skill code and workers' comp analyses: the paid and billed time of three periods at once, totalled by skill
// code from the history of posted lines.
namespace talvs::reports {

enum class SkillAnalysis {
    SkillCodes,  // every skill code (`workcomp`)
    WorkersComp, // the skill codes of a known comp code, with that code (`wcSUMM`)
};

/// The seven values of a screen, which every workstation shares.
struct SkillPeriods {
    DateRange current;
    DateRange quarter;
    DateRange year;
    std::string quarterNumber; // blank or 1 to 4; only offered to the layout
};
SkillPeriods storedPeriods(const Database& db, SkillAnalysis analysis);
void storePeriods(const Database& db, SkillAnalysis analysis, const SkillPeriods& periods);

/// A skill code with its totals and, in the workers' comp analysis, its comp code's row.
struct SkillTotals : Prskill {
    DERIVED_RECORD(SkillTotals, Prskill);
    COLUMN(wctext, Text<40>);
    COLUMN(wcrate, Number<8, 4>);
    COLUMN(werate, Number<8, 4>);
};

/// The rows of a run: in skill code order, or for the workers' comp analysis by the comp code's text (or the comp
/// code itself).
std::vector<SkillTotals> skillTotals(const Database& db, SkillAnalysis analysis, const SkillPeriods& periods,
                                     bool byCompCode = false);

/// `workcomp`, of the skill codes with regular hours in a period, or `wcSUMM`, of every row.
Report skillAnalysisReport(std::vector<SkillTotals> rows, SkillAnalysis analysis, const SkillPeriods& periods);

} // namespace talvs::reports
