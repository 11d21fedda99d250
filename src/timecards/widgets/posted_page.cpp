/*
 * Lays out the page of posted lines and starts the pay calculator and the qualifying report from
 * it. The report and the screens opened from here first make sure that the cycle has its dates,
 * while the calculator asks for them at each run.
 */
#include "timecards/widgets/posted_page.h"

#include "shell/screens/paycalc.h"
#include "shell/screens/timecards.h"
#include "timecards/rates.h"
#include "timecards/reports.h"

namespace talvs::timecards {

Page PostedPage::page()
{
    // Makes a button action that settles the dates and then opens a screen. The key is captured by
    // value, since the action outlives this call.
    const auto opening = [this](ScreenKey<> key) {
        return [this, key] {
            cycle_.ensureDates();
            screen_.open(key);
        };
    };
    return assemble(
        "Posted Timecards", Right::PostedTimecards,
        {tick("Billed", cards_, &Postempt::arprocess), tick("Paid", cards_, &Postempt::prprocess)},
        {
            Button{"Pre-process &Verification", opening(screens::prepayck)}.enabledWith(Right::PreProcessVerification),
            Button{"&Qualifying Transactions", [this] { printQualifying(); }},
            validityButton(),
            Button{"Pay Calc&ulator", [this] { calculate(false); }}
                .enabledWith(Right::PayCalculator)
                .onRightClick("Government Deductions Only", [this] { calculateTaxesOnly(); }),
            Button{"Vie&w Pay Calculator Errors", opening(screens::vpayerr)},
        });
}

void PostedPage::applyRateRule()
{
    edit(docode2);
    if (paycode::isAmount(line().transcode) && billsBelowPay(line())) {
        warnOfLowBillRate();
        notify("BILLRATE IS LESS PAYRATE - PAY NO BILL IS NOT ACTIVE");
    }
}

void PostedPage::calculateTaxesOnly()
{
    if (confirm("You right clicked on the Pay Calculator\nthis option will only calculate government\n"
                "decutions and NOT miscellaneous deductions.\n\nARE YOU SURE YOU WANT TO CONTINUE?",
                "Warning - Important Information"))
        calculate(true);
}

void PostedPage::calculate(bool excludemisc)
{
    // The click and the right click both end here, so this one test covers both.
    screen_.require(Right::PayCalculator);
    // The saved dates are only offered, and the answers go to the calculator as arguments. If it
    // throws, neither the message nor checksMade_ follows.
    screen_.call(screens::pay_calculator, {cycle_.askDates(cycle_.dates()), excludemisc});

    notify("Finished");
    if (checksMade_)
        checksMade_();
    cards_.first();
    showCard();
}

void PostedPage::printQualifying()
{
    cycle_.ensureDates();
    if (cards_.count() > 0)
        screen_.print(qualifyingTransactions(screen_.db(), sortBy_));
}

} // namespace talvs::timecards
