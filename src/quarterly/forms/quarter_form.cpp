/*
 * Starts the quarter's printed reports, the state and local wage file screens, the rebuild of the
 * totals and the posting of hire credits. The print methods read the quarter from the database
 * when pressed, so a rebuild shows in the next report without reopening the screen. The one thing
 * shared between the buttons is qmonth_: regenerate sets it, the state, local and media buttons
 * use it, and the local report with a limit clears it. The federal report can lead on to the
 * reconciliation, which gets its liabilities from the same calculation.
 */
#include "quarterly/forms/quarter_form.h"

#include "platform/core/text.h"
#include "quarterly/forms/prompts.h"
#include "quarterly/forms/reconciliation_form.h"
#include "quarterly/hire_credit.h"
#include "quarterly/registers.h"
#include "shell/dates.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/quarterly.h"

namespace talvs::quarterly {

namespace {

constexpr auto mediaTip = "PA Local Mag Media";
constexpr auto limitTip = "Right Click For Report With Limit Of Taxable Wages";

// Asks the user only for a figure the database did not give; the prompt starts at 0. A stored zero
// counts as found and is not asked for.
Decimal askWhenMissing(Workstation& station, const std::optional<Decimal>& found, const char* message)
{
    if (found)
        return *found;
    return station.call(screens::get_var, {message, 0});
}

} // namespace

QuarterForm::QuarterForm(Workstation& station) : Screen(station, "Quarterly Processing")
{
    // Captures the screen rather than the month, so that the button passes on qmonth_ as it is at
    // the press and not as it was when the form was built.
    const auto media = [this](const char* caption, ScreenKey<int> key) {
        return Button{caption, [this, key] { open(key, qmonth_); }};
    };
    setContents(Column{
        Row{Group{"Registers",
                  Column{Button{"Print Quarterly Registers", [this] { printRegisters(); }},
                         Button{"Print Quarterly Deduction Registers", [this] { printDeductionRegisters(); }}}},
            Group{"Quarter Totals", Column{Button{"Re-Generate Quarter Totals", [this] { regenerate(); }}.primary(),
                                           Label{[this] {
                                               return qmonth_ == 0
                                                          ? std::string("Local reports run to the quarter's end.")
                                                          : "Local reports run to the end of month " +
                                                                std::to_string(qmonth_) + ".";
                                           }}.tone(Tone::Muted)}}}
            .shares({1, 1}),
        Row{Group{"Federal", Column{Button{"Print Federal Quarterly Report", [this] { printFederalReport(); }},
                                    Button{"Hire Act Discount", [this] { hireActDiscount(); }}}},
            Group{"State and Local",
                  Column{
                      Button{"Print State Quarterly Report", [this] { open(screens::choose_mag_media, qmonth_); }},
                      Button{"Print Local Quarterly Report", [this] { printLocalReport(); }}.tip(limitTip).onRightClick(
                          "Report With Limit Of Taxable Wages", [this] { printLocalReportWithLimit(); })}}}
            .shares({1, 1}),
        Group{"Local Mag Media",
              Tiles{3,
                    {media("PA Local Mag Media", screens::magqtr99pa_psd)
                         .tip(mediaTip)
                         .onRightClick("Report With Limit Of Taxable Wages", [this] { printLocalReportWithLimit(); }),
                     media("PA Local Mag Media - Lite", screens::magqtr99pa_lite).tip(mediaTip),
                     media("PA Local Mag Media - Cumberland", screens::magqtr99pa_cumberland).tip(mediaTip),
                     media("WA WAPL MAG MEDIA", screens::magqtr99wa_loc).tip("WA WAPL MAG MEDIA"),
                     media("MA MAPL MAG MEDIA", screens::magqtr99ma_loc).tip("MA MAPL MAG MEDIA")}}},
    });
    setOpeningSize(720, 0);
}

void QuarterForm::printRegisters()
{
    print(newQTR(db()));
}

void QuarterForm::printDeductionRegisters()
{
    // The target is asked for before the registers are built, and the report goes to printTo only
    // if it has rows; an empty one ends here without output.
    const PrintTarget target = askPrintTarget();
    Report registers = qded(db());
    if (registers.rows().size() > 0)
        printTo(target, std::move(registers));
}

void QuarterForm::printFederalReport()
{
    getnowks(db());
    const FederalRates rates = federalRates(db());
    const Decimal m_ficlmt =
        askWhenMissing(station(), rates.m_ficlmt, "FICA Limit not Found, Enter FICA limit! i.e. 60600.99");
    // The stored rate counts only together with a stored limit. If the limit is missing, the rate
    // is asked for as well, even where the rates hold one.
    const Decimal m_ficarate = askWhenMissing(station(), rates.m_ficlmt ? rates.m_ficarate : std::nullopt,
                                              "FICA Rate not Found, Enter FICA rate! i.e. 6.2");
    const Decimal mmedrate =
        askWhenMissing(station(), rates.mmedrate, "Medicare rate not Found, Enter Medicare rate ! i.e. 1.45");
    FederalQuarter federal = federalQuarter(db(), m_ficlmt, m_ficarate, mmedrate);
    print(federal.report);
    // The modal reconciliation opens after the report has gone to print, and only when the
    // calculation sets mmuseap. It is given the liabilities, quarter and year of this same
    // calculation, so paper and screen start from the same figures.
    if (federal.mmuseap)
        openModal<ReconciliationForm>(federal.liabilities, federal.mwhqtr, federal.myyear);
}

void QuarterForm::printLocalReport()
{
    const std::string mqtrnum = storedQuarter(db());
    // Four blanks are the starting value for a code of up to four characters.
    const std::string m_lname = call(screens::getlocal, std::string(4, ' '));
    // A month from the last rebuild ends the report there, so 5 runs it to month 5; with 0 it runs
    // to the last month of the stored quarter. The totals and the printed report must be given the
    // same month.
    const int mymonth1 = qmonth_ != 0 ? qmonth_ : lastMonthOf(mqtrnum);
    const StateTotals totals = getlcqtr(db(), m_lname, mqtrnum, mymonth1);
    print(locqtrly(db(), totals, m_lname, mqtrnum, mymonth1));
}

void QuarterForm::printLocalReportWithLimit()
{
    // This report covers the whole quarter whatever the last rebuild chose. The month is cleared
    // for the screen, not just for this call, so later local reports and media screens also get 0
    // until another rebuild picks a month.
    qmonth_ = 0;
    const std::string mqtrnum = storedQuarter(db());
    const screens::LocalLimit asked = call(screens::getlocalcdi, {std::string(4, ' '), 0});
    const StateTotals totals = getlcqtr(db(), asked.m_lname, mqtrnum, lastMonthOf(mqtrnum));
    print(locqtrlysdi(db(), totals, asked.m_lname, mqtrnum, asked.m_limit));
}

void QuarterForm::regenerate()
{
    open(screens::upptd, {}, [this](const screens::PayPeriod& chosen) {
        // The rebuild screen answers through this callback. A month of 0 leaves the month of an
        // earlier rebuild in place.
        if (chosen.month != 0)
            qmonth_ = chosen.month;
    });
}

void QuarterForm::hireActDiscount()
{
    // Asked before anything else because the step below posts to payables; declining leaves the
    // ledger untouched.
    if (!confirm("By running this procedure, you will be posting W11 credit transactions to your Federal AP Account?",
                 "Alert"))
        return;
    const std::int64_t batch = timeStampInvoiceNumber(station().clock.now());
    const DateRange asked = drange(*this);
    // The posting comes first and the report is made from what it returned, so the print lists
    // this run's credits. The batch number, taken from the clock, is one for the whole run.
    const HireCredits credits = postHireCredits(db(), asked, batch, today());
    print(hireDisc(credits));
}

} // namespace talvs::quarterly
