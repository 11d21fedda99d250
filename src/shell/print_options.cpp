/*
 * Asks where reports should go, stamps them with the agency's letterhead and hands them to the
 * printing layer. Both print() overloads ask first and pass the answer to printTo(), where a
 * single report becomes a list of one. layOut() is the other route: it stamps reports as it
 * collects them in a LaidOutReports, which the last printTo() then prints as they are.
 */
#include "data/company.h"
#include "platform/forms/kit.h"
#include "platform/printing/output/print.h"
#include "shell/workstation.h"

namespace talvs {
namespace {

/// The dialog `to_print`. Its close box leaves the screen as the target.
class PrintOptions : public Form {
public:
    PrintOptions() : Form("Print Options")
    {
        setContents(Column{
            Group{"Where should the report go?",
                  Tiles{3,
                        {Button{"&Screen", sendingTo(PrintTarget::screen())}.primary().tip("Preview the report"),
                         Button{"&Printer", sendingTo(PrintTarget::printer())}.tip("Print it on paper"),
                         Button{"Send To &File", sendingTo(PrintTarget::file())}.tip("Save it as text or PDF")}}},
            Row{Button{"Se&t Printer", [this] { choosePrinter(this); }}, Stretch{},
                Button{"Cancel", sendingTo(PrintTarget::nowhere())}},
        });
        // Escape answers nowhere, as Cancel does, whereas the close box runs none of these actions
        // and so keeps the initial target_.
        onKey("Esc", sendingTo(PrintTarget::nowhere()));
    }

    const PrintTarget& target() const { return target_; }

private:
    Action sendingTo(PrintTarget target)
    {
        // The target is captured by value because the parameter is gone by the time a button runs
        // the action.
        return [this, target] {
            target_ = target;
            accept();
        };
    }

    PrintTarget target_ = PrintTarget::screen();
};

std::string localAddress(const Prclient& company)
{
    // State and zip are joined first, so the comma stands only between them and the city: Reno, NV
    // and 89501 give "Reno, NV 89501".
    const std::string town = joinedFilled({company.l_city, joinedFilled({company.l_state, company.l_zip}, " ")}, ", ");
    return joinedFilled({company.l_addr, company.l_addr2, town}, "\n");
}

Report& withLetterhead(Report& report, const Prclient& company, const DateTime& printedAt)
{
    return report.set(letterhead::companyName, trimmed(company.l_name))
        .set(letterhead::companyAddress, localAddress(company))
        .set(letterhead::printedAt, printedAt);
}

} // namespace

PrintTarget Workstation::askPrintTarget()
{
    PrintOptions dialog;
    dialog.exec();
    // The answer is also kept in printTarget, Cancel's nowhere included.
    return printTarget = dialog.target();
}

PrintOutcome Workstation::print(Report report)
{
    return printTo(askPrintTarget(), std::move(report));
}

PrintOutcome Workstation::print(std::vector<Report> reports)
{
    return printTo(askPrintTarget(), std::move(reports));
}

PrintOutcome Workstation::printTo(const PrintTarget& target, Report report) const
{
    return printTo(target, std::vector{std::move(report)});
}

PrintOutcome Workstation::printTo(const PrintTarget& target, std::vector<Report> reports) const
{
    // Read once, so every report of the job carries the same company details, while the time is
    // taken anew for each.
    const Prclient company = readCompany(db());
    for (Report& report : reports)
        withLetterhead(report, company, clock.now());
    const DialogPause pause;
    return {target, printReports(reports, target, db().directory(), pause.interrupted())};
}

void Workstation::layOut(LaidOutReports& reports, Report report,
                         const std::function<void(std::size_t pages)>& eachPage) const
{
    reports.add(withLetterhead(report, readCompany(db()), clock.now()), eachPage);
}

// Sets no letterhead, since layOut() did so when each report was added.
PrintOutcome Workstation::printTo(const PrintTarget& target, LaidOutReports& reports) const
{
    const DialogPause pause;
    return {target, printReports(reports, target, pause.interrupted())};
}

} // namespace talvs
