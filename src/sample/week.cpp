/*
 * Carries one payroll week from blank timecards to paid invoices. The steps hand their results to
 * each other through the database; a Week itself keeps only the dates, the load and a clock. Hours
 * must be keyed before the cards are posted, and pay calculated before checks are numbered and
 * appended, as in runWhole(). The made-up figures are drawn from generators seeded with a date of
 * the week, so they don't depend on when the program runs.
 */
#include "sample/week.h"

#include "checkrun/append.h"
#include "checkrun/check_print.h"
#include "checkrun/period_totals.h"
#include "data/timecards.h"
#include "invoicing/invoice_run.h"
#include "paycalc/pay_run.h"
#include "platform/core/text.h"
#include "receivables/payments.h"
#include "receivables/statement_update.h"
#include "receivables/tables.h"
#include "sample/inventor.h"
#include "timecards/cycle.h"
#include "timecards/generation.h"
#include "timecards/posting.h"
#include "timecards/rates.h"

namespace talvs::sample {
namespace {

constexpr int daysInAWeek = 7;
constexpr int fullWeek = 40; // hours

// Steps at least one day, so a Friday gives the Friday seven days later and never itself.
Date fridayAfter(Date day)
{
    do
        day += 1;
    while (day.weekday() != Weekday::Friday);
    return day;
}

// Answers the pay run's questions without a window: hours over the limit are paid as requested and
// unauthorized holidays are paid. A missing calculator ends the run with an exception.
class AgreeableClerk : public paycalc::PayQuestions {
public:
    using Answer = paycalc::OverLimit::Answer;

    Answer hoursToPay(const paycalc::OverLimit&) override { return Answer::Requested; }
    bool payUnauthorizedHoliday(const std::string&, Decimal) override { return true; }
    void missingCalculator(const std::string& message) override { throw Refusal(message); }
};

// The line is a copy, so a caller can use one line as the pattern for its overtime and expense
// lines. Rates that differ from the pattern must be set before the call, since docode() comes
// last.
Empltrns keyed(Empltrns line, const char* code, Decimal units)
{
    line.transcode = code;
    line.units = units;
    timecards::docode(line);
    return line;
}

/// Passed on to the client at cost.
Empltrns expenses(Empltrns line, Decimal amount)
{
    line.regrate = line.rbillrate = amount;
    line.reference = "MILEAGE";
    return keyed(std::move(line), paycode::nonTaxable, 1);
}

/// How long the client lets an invoice wait.
int daysToPay(const std::string& client)
{
    // Client 23 gives 23 % 7 = 2 and so waits 14 days. As the number decides, a client keeps its
    // habit from week to week.
    constexpr std::array habits{7, 14, 14, 21, 28, 28, 45};
    return habits[val(client).whole() % habits.size()];
}

} // namespace

PayDates thisWeek(Date today)
{
    const Date weekEnding = timecards::proposedWeekEnding(today);
    // A Friday that has already passed gives way to today, and one on 2 January to 31 December.
    // Today is never after the end of its own year, so the bounds that clamp gets are in order.
    return {weekEnding, std::clamp(fridayAfter(weekEnding), today, Date(today.year(), 12, 31))};
}

// There is no clamp here, so an earlier week may be paid in the year before.
PayDates earlierWeek(Date today, int weeksAgo)
{
    const Date weekEnding = thisWeek(today).weekEnding - daysInAWeek * weeksAgo;
    return {weekEnding, fridayAfter(weekEnding)};
}

Week::Week(Database db, const PayDates& dates, Load load, Date day) : db_(std::move(db)), dates_(dates), load_(load)
{
    // The later steps take their day from this clock, which is why it is set before any of them
    // can run.
    clock_.set(DateTime(day.empty() ? dates.checkDate : day, 9, 30));
}

void Week::runWhole()
{
    // Staff cards are generated, keyed and posted before the temporary ones exist, so the two
    // payrolls are posted separately.
    postStaffTime();
    generateTimecards();
    keyHours();
    postTimecards();
    calculatePay();
    printChecks();
    append();
    updateTotals();
    invoice();
    takePayments();
    // True when a week from now falls in another month: on 26 January it is, on 19 January it
    // isn't.
    if (const bool lastOfMonth = (clock_.today() + daysInAWeek).month() != clock_.today().month(); lastOfMonth)
        acceptStatements();
}

void Week::postStaffTime()
{
    timecards::getcards(db_, {timecards::Payroll::Staff, dates_, clock_.today()}, silent_);
    keyHours();
    postTimecards();
}

void Week::generateTimecards()
{
    timecards::getcards(db_, {timecards::Payroll::Temporary, dates_, clock_.today()}, silent_);
}

void Week::keyHours()
{
    Inventor invent(dates_.weekEnding.serial());
    const bool heavy = load_ == Load::Heavy;
    db_.transaction([&] {
        // Keying gives a line its pay code and so takes it out of this query; a second call leaves
        // finished lines alone.
        std::vector<Empltrns> lines = db_.from(empltrns).where(&Empltrns::transcode, "").all();
        // Kept apart from the lines being looped over, because growing that vector would
        // invalidate the loop's reference.
        std::vector<Empltrns> added;
        for (Empltrns& line : lines) {
            const bool salaried = line.timecard == staffTimecard;
            const bool wholeWeek = salaried || heavy || invent.chance(70);
            // The line is keyed in place first, and the overtime and expense lines below are
            // copies of it with another code and units. Under the usual load only someone with the
            // full 40 hours can get overtime.
            line = keyed(line, paycode::regular, wholeWeek ? fullWeek : invent.quarters(20, fullWeek - 1));
            if (salaried)
                continue;
            if (heavy || (wholeWeek && invent.chance(30)))
                added.push_back(keyed(line, paycode::overtime, invent.quarters(1, 8)));
            if (heavy || invent.chance(8))
                added.push_back(expenses(line, invent.quarters(6, 35)));
        }
        db_.updateAll(empltrns, lines);
        db_.insertAll(empltrns, added);
    });
}

void Week::postTimecards()
{
    timecards::doupcard(db_, timecards::SortBy::EmployeeName, silent_);
}

void Week::calculatePay()
{
    AgreeableClerk clerk;
    paycalc::runPayCalculator(db_, {.dates = dates_, .clock = clock_}, clerk, silent_);
}

void Week::printChecks()
{
    const std::int64_t next = val(db_.get(ckdate::cc_cknum)).whole();
    checkrun::CheckPrint::unprinted(db_, next, {&Check::snp_ename}).record(Printed::OnPaper);
}

void Week::append()
{
    checkrun::appendChecks(db_, dates_, clock_.now(), silent_);
}

void Week::updateTotals()
{
    checkrun::rebuildTotals(db_, dates_.checkDate.quarter(), dates_.checkDate.month(), silent_);
}

void Week::invoice()
{
    Random random(dates_.weekEnding.serial());
    invoicing::makeinv(db_, clock_.today(), clock_, random, silent_);
}

void Week::takePayments()
{
    const Date today = clock_.today();
    const auto billings = db_.from(artrans).where(&Artrans::transcode, arcode::invoice);
    const auto invoices = billings.only({&Artrans::invoicenbr, &Artrans::transdate}).byKey(&Artrans::invoicenbr);

    Inventor invent(today.serial());
    receivables::Entries entries;
    for (const Value& client : billings.distinct(&Artrans::number)) {
        // One check pays all of a client's due invoices. It is drawn even when none is due, so the
        // numbers of later clients don't shift.
        const std::string check = std::to_string(invent.between(1'000, 99'999));
        for (Arpayment& entry : receivables::openInvoices(db_, client.as<std::string>())) {
            const auto billing = invoices.find(entry.invoicenbr);
            // With a habit of 14 days, an invoice dated 13 days ago waits and one dated 14 days
            // ago is paid.
            if (billing == invoices.end() || today - billing->second.transdate < daysToPay(entry.number))
                continue;
            receivables::payBalance(entry);
            entry.payit = true;
            entry.checknum = check;
            entries.push_back(std::move(entry));
        }
    }
    // Posted together after the loop, so that no payment changes the open invoices while they are
    // still being read.
    receivables::postPayments(db_, entries, today);
}

void Week::acceptStatements()
{
    receivables::dostmup(db_, silent_);
}

} // namespace talvs::sample
