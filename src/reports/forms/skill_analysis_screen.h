#pragma once

#include "reports/skill_analysis.h"
#include "shell/screen.h"

// "Skill Code Analysis" and "Workers Comp Analysis": the three periods of the analysis and OK, which prints it.
namespace talvs::reports {

class SkillAnalysisScreen : public Screen {
public:
    SkillAnalysisScreen(Workstation& station, SkillAnalysis analysis);

private:
    void run(bool byCompCode);

    SkillAnalysis analysis_;
    SkillPeriods periods_;
};

} // namespace talvs::reports
