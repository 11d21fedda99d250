/*
 * Collects the benefit rules for a fixed number of benefits and prints the reports worked from
 * posted hours. The constructor loads the rules and the hours, the fields edit the rules in place,
 * and print stores and uses them.
 */
#include "reports/forms/benefit_form.h"

#include "data/settings.h"
#include "platform/forms/messages.h"
#include "shell/dates.h"
#include "shell/filters.h"

namespace talvs::reports {
BenefitForm::BenefitForm(Workstation& station) : Screen(station, "Enter Benefit Criteria")
{
    criteria_ = BenefitCriteria::defaults(today());
    // Settings kept from an earlier run replace the defaults; without them the defaults for today
    // stand.
    if (const std::optional<std::string> kept = saved(station.home, genben2))
        criteria_ = BenefitCriteria::restored(*kept, today());
    {
        ProgressWindow progress;
        progress.phase("Gather Data -- Phase I", 1);
        // Read once on opening, so every print from this window works from the same hours.
        lines_ = postedBenefitHours(station.db());
    }

    Items tiles{
        Label{"BENEFIT NAME"}, Label{"REQUIRED HOURS"}, Label{"TO INCLUDE..."}, Label{""}, Label{""}, Label{"START"},
        Label{"END"}};
    for (int row = 0; row < BenefitCriteria::count; ++row) {
        // A reference, not a copy: the fields must edit criteria_ itself, from which print reads.
        Benefit& benefit = criteria_.benefits[static_cast<std::size_t>(row)];
        const std::string number = std::to_string(row + 1);
        // Seven fields to a row, matching the seven headings and the tile width; adding one means
        // changing all three.
        tiles.insert(
            tiles.end(),
            {field(benefit.name, Unstored::QuerySetting).limit(20).characters(20).named("Benefit Name " + number),
             field(benefit.hours).mask("99999.99").characters(8).named("Required Hours " + number),
             field(benefit.regular).caption("REG"), field(benefit.overtime).caption("OT"),
             field(benefit.doubleTime).caption("DT"),
             dateField(*this, field(benefit.weeks.first)).named("Start " + number),
             dateField(*this, field(benefit.weeks.last)).named("End " + number)});
    }
    setContents(Column{Group{"", Tiles{7, std::move(tiles)}}, Fields{clientNumberLine(station, client_)},
                       Row{Stretch{}, Button{"Print", [this] { print(); }}.primary()}});
}

void BenefitForm::print()
{
    // Saved before the target is asked for, so the rules are kept even if no report results. The
    // client number is not among them.
    station().home.set(genben2, criteria_.saved());
    const PrintTarget target = askPrintTarget();
    std::vector<Report> reports = benefitReports(station().db(), lines_, criteria_, client_);
    if (!reports.empty())
        printTo(target, std::move(reports));
}

} // namespace talvs::reports
