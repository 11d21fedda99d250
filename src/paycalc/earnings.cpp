/*
 * Turns timecard lines into the pay, hours, billing total and printed texts of one check. The
 * caller passes each line to add and then calls finish, which rounds the sums and derives the
 * gross from them. The check, the leave balances and the lines are changed in place, so one line's
 * vacation hours lower what the next line may take. Questions to the clerk go through PayQuestions
 * while a line is being added.
 */
#include "paycalc/earnings.h"

#include "data/pay_frequency.h"
#include "platform/core/text.h"

namespace talvs::paycalc {

namespace {

/// Where a pay code's amount and hours go on the check.
struct PayKind {
    std::string_view code;
    Decimal Check::*amount;
    Decimal Check::*hours = nullptr;
    bool roundsEachLine = true;
};

// Codes without an hours column add money only and get no entry in the timecard text. Vacation and
// sick lines are summed unrounded: three lines of 1 hour at 10.333 make 30.999 and finish rounds
// that to 31.00, where rounding each line would give 30.99.
constexpr PayKind payKinds[] = {
    {paycode::regular, &Check::snp_regpay, &Check::snp_reghrs},
    {paycode::overtime, &Check::snp_otpay, &Check::snp_othrs},
    {paycode::doubleTime, &Check::snp_dtpay, &Check::snp_dthrs},
    {paycode::vacation, &Check::snp_vcpay, &Check::snp_vchrs, false},
    {paycode::sick, &Check::snp_skpay, &Check::snp_skhrs, false},
    {paycode::holiday, &Check::holpay, &Check::holhrs},
    {paycode::otherPay, &Check::snp_othpay},
    {paycode::nonTaxable, &Check::snp_nontax},
    {paycode::deductionA, &Check::snp_deda},
    {paycode::deductionB, &Check::snp_dedb},
    {paycode::deductionC, &Check::snp_dedc},
};

// The columns of the work-site text
constexpr auto gap = "     ";
constexpr int clientWidth = 40;
constexpr int codeWidth = 3;
constexpr int figureWidth = 5;
constexpr int amountWidth = 10;
// 79 spaces and the 13 characters of "Total Gross  " make 92, the column where a line's amount
// starts when its dates take ten characters each: 24 + 5 + 40 + 3 + 5 + 5 + 5 + 5.
constexpr int totalIndent = 79;

} // namespace

Earnings::Earnings(Check& check, Benefit& balances, bool clientNumbersOnChecks, PayQuestions& ask)
    : check_(check), balances_(balances), clientNumbersOnChecks_(clientNumbersOnChecks), ask_(ask)
{
}

bool Earnings::add(Postempt& line)
{
    // Billing comes before the pay code is looked up and before hours are limited, so it counts
    // the units as entered, even for a code that is not paid. Client number and mail are those of
    // the last line added.
    check_.billed += line.units * line.billrate;
    check_.snp_cust = line.number;
    check_.mail = line.mail;

    const auto kind = std::ranges::find(payKinds, line.transcode, &PayKind::code);
    if (kind == std::end(payKinds))
        return false;

    // Must precede limitHours: this text shows the hours requested, while the work-site text below
    // shows the hours paid.
    if (kind->hours)
        addCompanyEntry(line);
    limitHours(line);
    const Decimal amount = kind->roundsEachLine ? line.payAmount() : line.units * line.payrate;
    check_.*kind->amount += amount;
    // A line at rate 0 adds no hours to the check, though limitHours has already taken its leave
    // off the balance.
    if (kind->hours && amount != 0)
        check_.*kind->hours += line.units;
    addWorkSite(line);
    line.prprocess = true;
    return true;
}

void Earnings::finish()
{
    // The parts are rounded before grossPay reads them, so the gross agrees with the amounts on
    // the check.
    for (const PayKind& kind : payKinds)
        check_.*kind.amount = (check_.*kind.amount).cents();
    check_.billed = check_.billed.cents();
    check_.snp_gross = grossPay(check_);
    check_.worksites +=
        std::string(totalIndent, ' ') + "Total Gross  " + fixed(check_.snp_gross, amountWidth, 2) + '\n';
}

void Earnings::limitHours(Postempt& line)
{
    if (line.transcode == paycode::vacation) {
        line.units = allowedHours(OverLimit::Leave::Vacation, balances_.emp_eligvc, line.units);
    } else if (line.transcode == paycode::sick) {
        line.units = allowedHours(OverLimit::Leave::Sick, balances_.emp_eligsk, line.units);
    } else if (line.transcode == paycode::holiday && !balances_.holiday &&
               !ask_.payUnauthorizedHoliday(check_.snp_ename, line.units)) {
        line.units = 0;
        line.arprocess = true; // a holiday that is not paid is not billed either
    }
}

// With a balance of 6 and 8 hours requested, Requested pays 8 and leaves -2, Remaining pays 6 and
// leaves 0, and any other answer pays nothing and leaves 6.
Decimal Earnings::allowedHours(OverLimit::Leave leave, Decimal& balance, Decimal requested)
{
    Decimal allowed = requested;
    if (requested > balance) {
        const OverLimit::Answer answer = ask_.hoursToPay({leave, check_.snp_ename, balance, requested});
        if (answer != OverLimit::Answer::Requested)
            allowed = answer == OverLimit::Answer::Remaining ? balance : 0;
    }
    // Balances without an employee number are left as they are, so each line is then compared with
    // the same figure.
    const bool keepsBalances = !balances_.emp_number.empty();
    if (keepsBalances)
        balance -= allowed;
    return allowed;
}

void Earnings::addCompanyEntry(const Postempt& line)
{
    if (!check_.snp_timcrd.empty())
        check_.snp_timcrd += ", ";
    check_.snp_timcrd += trimmed(clientNumbersOnChecks_ ? line.number : line.c_name) + ' ' + line.transcode + ' ' +
                         line.units.text(2) + " @ " + line.payrate.text(2);
}

void Earnings::addWorkSite(const Postempt& line)
{
    check_.worksites += (line.wkenddate - pay_frequency::daysBack(check_.emp_freqny)).text() + " To " +
                        line.wkenddate.text() + gap + padded(line.c_name, clientWidth) +
                        padded(line.transcode, codeWidth) + gap + fixed(line.units, figureWidth, 2) + gap +
                        fixed(line.payrate, figureWidth, 2) + gap + fixed(line.payAmount(), amountWidth, 2) + '\n';
}

} // namespace talvs::paycalc
