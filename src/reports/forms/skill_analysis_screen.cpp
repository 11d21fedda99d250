/*
 * Shows the stored periods of one analysis for editing, then saves them and prints totals for
 * them. analysis_ is fixed when the window is built and selects the stored periods, the totals and
 * the report; the fields edit periods_ in place, so run() works with what is on the screen.
 */
#include "reports/forms/skill_analysis_screen.h"

#include "platform/forms/kit.h"
#include "reports/frame.h"
#include "shell/dates.h"

namespace talvs::reports {

SkillAnalysisScreen::SkillAnalysisScreen(Workstation& station, SkillAnalysis analysis)
    : Screen(station, analysis == SkillAnalysis::SkillCodes ? "Skill Code Analysis" : "Workers Comp Analysis"),
      analysis_(analysis),
      periods_(storedPeriods(station.db(), analysis))
{
    const auto date = [&](Date& value, const char* name) { return dateField(station, field(value)).named(name); };
    Button ok = Button{"OK", [this] { run(false); }}.primary();
    // Only the workers comp analysis can be ordered by comp code, so for skill codes run() is
    // never called with true.
    if (analysis == SkillAnalysis::WorkersComp)
        ok.tip("Right click to order by comp code").onRightClick("By Comp Code", [this] { run(true); });
    setContents(Column{Fields{{"CURRENT PERIOD", Label{"FROM"}, date(periods_.current.first, "Current From"),
                               Label{"TO"}, date(periods_.current.last, "Current To")},
                              {"QUARTER PERIOD", Label{"FROM"}, date(periods_.quarter.first, "Quarter From"),
                               Label{"TO"}, date(periods_.quarter.last, "Quarter To")},
                              {"YEAR TO DATE PERIOD", Label{"FROM"}, date(periods_.year.first, "Year From"),
                               Label{"TO"}, date(periods_.year.last, "Year To")},
                              {"#", field(periods_.quarterNumber, Unstored::QuerySetting)
                                        .choices({Choice{"", " "}, "1", "2", "3", "4"})
                                        .named("Quarter")}},
                       Row{Stretch{}, ok}});
    setOpeningSize(420, 0);
}

void SkillAnalysisScreen::run(bool byCompCode)
{
    std::vector<SkillTotals> rows;
    {
        ProgressWindow progress;
        progress.phase(phase::gather);
        // Saved before the totals are worked out, so the edited periods are kept even if the
        // report is then not printed, and the constructor reads them back next time.
        storePeriods(db(), analysis_, periods_);
        progress.phase("Gather The Data -- Phase II");
        progress.phase("Gather The Data -- Phase III");
        rows = skillTotals(db(), analysis_, periods_, byCompCode);
    }
    // Only the rows are moved; periods_ stays whole for another run.
    print(skillAnalysisReport(std::move(rows), analysis_, periods_));
}

} // namespace talvs::reports
