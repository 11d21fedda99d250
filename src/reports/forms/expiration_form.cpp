/*
 * Sets up the three expiry checks from the company record and prints the rows that fail them. The
 * fields write straight into criteria_, which print() reads afresh each time, so edits made
 * between prints count.
 */
#include "reports/forms/expiration_form.h"

#include "data/company.h"
#include "shell/dates.h"
#include "shell/filters.h"

namespace talvs::reports {
ExpirationForm::ExpirationForm(Workstation& station)
    : Screen(station, "Drug Screen / Local & State Police Expiration Dates")
{
    const Prclient company = readCompany(station.db());
    // Filled by position, in the same order as the three rows below; asOf and blanks are indexed
    // by ExpiryCheck instead.
    criteria_.daysValid = {static_cast<int>(company.ds), static_cast<int>(company.lp), static_cast<int>(company.sp)};
    criteria_.asOf.fill(today());

    const auto check = [this](const char* caption, ExpiryCheck which) {
        return Labelled{caption, dateField(*this, field(criteria_.asOf[which])),
                        field(criteria_.blanks[which]).caption("Include Blank Dates")};
    };
    setContents(Column{Fields{check("Drug Screen Date", DrugScreen), check("Local Police Check Date", LocalPolice),
                              check("State Police Check Date", StatePolice)},
                       Row{Stretch{}, Button{"Print Report", [this] { print(); }}.primary()}});
}

void ExpirationForm::print()
{
    std::vector<Drugscreen> rows = expiredChecks(station().db(), criteria_);
    // Asked after the rows have been read, so the statuses do not narrow the query and take effect
    // only in drawing up the report.
    const CodeSet statuses = statusesRememberedAs(station(), getdrugstacode);
    const PrintTarget target = askPrintTarget();
    printTo(target, drugScreenReport(std::move(rows), criteria_, statuses));
}

} // namespace talvs::reports
