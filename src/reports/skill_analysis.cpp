/*
 * Totals the history of posted lines by skill code over three date ranges in one pass, then hands
 * the rows to a layout. The periods live in settings, one set for each analysis. skillTotals first
 * builds and sorts its rows, then indexes them by skill code, and last adds the lines: bucketOf
 * picks the kind of time and periodColumns the fields to add to. skillAnalysisReport passes the
 * periods to the layout under names that depend on the analysis.
 */
#include "reports/skill_analysis.h"

#include "data/settings.h"
#include "data/timecards.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <array>

namespace talvs::reports {

namespace {

const PeriodSettings& settingsOf(SkillAnalysis analysis)
{
    return analysis == SkillAnalysis::SkillCodes ? wcmem : rwcmem;
}

/// The columns of one period: regular, overtime, double time and other, each hours and dollars.
struct PeriodColumns {
    // The table below fills these members by position. They all have the same type, so two swapped
    // entries would still compile and add hours to dollars.
    Decimal Prskill::*rh;
    Decimal Prskill::*rd;
    Decimal Prskill::*oth;
    Decimal Prskill::*otd;
    Decimal Prskill::*dth;
    Decimal Prskill::*dtd;
    Decimal Prskill::*msd;
};
// Current, quarter and year, in the same order as ranges in skillTotals, which uses one index for
// both.
const std::array<PeriodColumns, 3> periodColumns{{
    {&Prskill::skill_crh, &Prskill::skill_crd, &Prskill::skill_coth, &Prskill::skill_cotd, &Prskill::skill_cdth,
     &Prskill::skill_cdtd, &Prskill::skill_cmsd},
    {&Prskill::skill_qrh, &Prskill::skill_qrd, &Prskill::skill_qoth, &Prskill::skill_qotd, &Prskill::skill_qdth,
     &Prskill::skill_qdtd, &Prskill::skill_qmsd},
    {&Prskill::skill_yrh, &Prskill::skill_yrd, &Prskill::skill_yoth, &Prskill::skill_yotd, &Prskill::skill_ydth,
     &Prskill::skill_ydtd, &Prskill::skill_ymsd},
}};

enum class Bucket { None, Regular, Overtime, DoubleTime, Other };

Bucket bucketOf(std::string_view code, SkillAnalysis analysis)
{
    if (code == "R" || code == "V" || code == "S")
        return Bucket::Regular;
    // H counts as regular time in the workers' comp analysis only; the skill code analysis skips
    // such a line altogether.
    if (code == "H")
        return analysis == SkillAnalysis::WorkersComp ? Bucket::Regular : Bucket::None;
    if (code == "OT")
        return Bucket::Overtime;
    if (code == "DT")
        return Bucket::DoubleTime;
    if (code == "OPY")
        return Bucket::Other;
    return Bucket::None;
}

void clearTotals(Prskill& row)
{
    for (const PeriodColumns& columns : periodColumns) {
        row.*columns.rh = 0, row.*columns.rd = 0, row.*columns.oth = 0, row.*columns.otd = 0;
        row.*columns.dth = 0, row.*columns.dtd = 0, row.*columns.msd = 0;
    }
    // The hours of other pay have no entry in PeriodColumns, and no posted line adds to them, so
    // they are cleared here and stay zero.
    row.skill_cmsh = row.skill_qmsh = row.skill_ymsh = 0;
}

} // namespace

SkillPeriods storedPeriods(const Database& db, SkillAnalysis analysis)
{
    const PeriodSettings& s = settingsOf(analysis);
    return {.current = {db.get(s.currentFrom), db.get(s.currentTo)},
            .quarter = {db.get(s.quarterFrom), db.get(s.quarterTo)},
            .year = {db.get(s.yearFrom), db.get(s.yearTo)},
            .quarterNumber = db.get(s.quarterNumber)};
}

void storePeriods(const Database& db, SkillAnalysis analysis, const SkillPeriods& periods)
{
    const PeriodSettings& s = settingsOf(analysis);
    // One transaction for the seven values, so that a failure part way does not leave old and new
    // periods mixed.
    db.transaction([&] {
        db.set(s.currentFrom, periods.current.first), db.set(s.currentTo, periods.current.last);
        db.set(s.quarterFrom, periods.quarter.first), db.set(s.quarterTo, periods.quarter.last);
        db.set(s.yearFrom, periods.year.first), db.set(s.yearTo, periods.year.last);
        db.set(s.quarterNumber, periods.quarterNumber);
    });
}

std::vector<SkillTotals> skillTotals(const Database& db, SkillAnalysis analysis, const SkillPeriods& periods,
                                     bool byCompCode)
{
    std::vector<SkillTotals> rows;
    if (analysis == SkillAnalysis::SkillCodes) {
        db.from(prskill).orderBy({&Prskill::skill_code}).each([&](const Prskill& skill) {
            rows.push_back(SkillTotals{skill});
        });
    } else {
        const auto codes = db.from(wkcodes).byKey(&Wkcodes::wccode);
        db.from(prskill).each([&](const Prskill& skill) {
            // A skill whose comp code is not in the table gets no row, so its posted lines find
            // nothing in bySkill and stay out of the totals.
            if (const auto code = codes.find(skill.wccode); code != codes.end()) {
                SkillTotals row{skill};
                row.wctext = code->second.wctext, row.wcrate = code->second.wcrate, row.werate = code->second.werate;
                rows.push_back(std::move(row));
            }
        });
        if (byCompCode)
            std::ranges::stable_sort(rows, {}, &SkillTotals::wccode);
        else
            std::ranges::stable_sort(rows, {}, &SkillTotals::wctext);
    }
    // The map points into rows, so rows must have its final size and order before this step and
    // must not grow or be sorted after it.
    std::map<std::string, SkillTotals*, std::less<>> bySkill;
    for (SkillTotals& row : rows) {
        clearTotals(row);
        // If two rows share a trimmed code, the first keeps its place in the map and takes all the
        // totals, while the other stays at zero.
        bySkill.try_emplace(trimmed(row.skill_code), &row);
    }

    const std::array<DateRange, 3> ranges{periods.current, periods.quarter, periods.year};
    db.from(postback)
        .only({&Postempt::skillcode, &Postempt::transcode, &Postempt::units, &Postempt::payrate, &Postempt::batchdate})
        .each([&](const Postempt& line) {
            const Bucket bucket = bucketOf(trimmed(line.transcode), analysis);
            const auto found = bySkill.find(trimmed(line.skillcode));
            if (bucket == Bucket::None || found == bySkill.end())
                return;
            // Each amount is kept to the cent as it is added, half a cent away from zero.
            const Decimal amount = (line.units * line.payrate).cents();
            SkillTotals& row = *found->second;
            // The ranges are tested separately, so one line can count in all three. For 7.5 units
            // at 10.33 the product 77.475 becomes 77.48, and an R line adds 7.5 hours and 77.48
            // dollars to each period that contains its batch date.
            for (std::size_t period = 0; period < ranges.size(); ++period) {
                if (!ranges[period].contains(line.batchdate))
                    continue;
                const PeriodColumns& columns = periodColumns[period];
                switch (bucket) {
                case Bucket::Regular:
                    row.*columns.rh += line.units, row.*columns.rd += amount;
                    break;
                case Bucket::Overtime:
                    row.*columns.oth += line.units, row.*columns.otd += amount;
                    break;
                case Bucket::DoubleTime:
                    row.*columns.dth += line.units, row.*columns.dtd += amount;
                    break;
                case Bucket::Other:
                    // Other pay has dollars only; its units enter through the amount.
                    row.*columns.msd += amount;
                    break;
                case Bucket::None:
                    break;
                }
            }
        });
    return rows;
}

Report skillAnalysisReport(std::vector<SkillTotals> rows, SkillAnalysis analysis, const SkillPeriods& periods)
{
    const bool skills = analysis == SkillAnalysis::SkillCodes;
    const char* prefix = skills ? "wc_" : "rwc_";
    const auto named = [&](const char* name) { return std::string(prefix) + name; };
    Report report{skills ? "workcomp" : "wcSUMM", std::move(rows)};
    report.set(named("cur_f"), periods.current.first)
        .set(named("cur_t"), periods.current.last)
        .set(named("qtr_f"), periods.quarter.first)
        .set(named("qtr_t"), periods.quarter.last)
        .set(named("ytd_f"), periods.year.first)
        .set(named("ytd_t"), periods.year.last)
        .set(named("wqtr"), periods.quarterNumber);
    // Only regular hours are tested, so a skill code with nothing but overtime is left off this
    // layout. The workers' comp layout gets every row.
    if (skills)
        report.where(col(&Prskill::skill_crh) > Term(0) || col(&Prskill::skill_qrh) > Term(0) ||
                     col(&Prskill::skill_yrh) > Term(0));
    return report;
}

} // namespace talvs::reports
