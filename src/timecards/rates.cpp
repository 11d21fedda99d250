/*
 * Applies a pay code to a line's rates and units. docode handles worksheet lines, deriving rates
 * from the regular ones, and ends by calling docode2, which holds the rules shared with posted
 * lines.
 */
#include "timecards/rates.h"

namespace talvs::timecards {
namespace {

// A regular rate of 10 with a factor of 1.5 gives a pay rate of 15. The bill rate follows the same
// way unless cbillrate is set, in which case it keeps its present value.
void applyPremium(Empltrns& line, Decimal factor)
{
    line.payrate = (line.regrate * factor).cents();
    if (!line.cbillrate)
        line.billrate = (line.rbillrate * factor).cents();
}

} // namespace

bool hasFixedUnits(std::string_view code)
{
    return paycode::isAmount(code) || paycode::isDeduction(code);
}

void docode(Empltrns& line)
{
    const std::string& code = line.transcode;
    if (code == paycode::overtime) {
        applyPremium(line, paycode::overtimeFactor);
    } else if (code == paycode::doubleTime) {
        applyPremium(line, paycode::doubleTimeFactor);
    } else if (paycode::isHourly(code) || hasFixedUnits(code) || code == paycode::placement) {
        line.payrate = line.regrate;
        line.billrate = line.rbillrate;
    }
    // Must come last, because it sets a deduction's bill rate to 0 after the branch above has
    // copied the regular bill rate into it.
    docode2(line);
}

void docode2(TimecardLine& line)
{
    if (hasFixedUnits(line.transcode))
        line.units = 1;
    if (paycode::isDeduction(line.transcode))
        line.billrate = 0;
}

bool billsBelowPay(const TimecardLine& line)
{
    const bool isWork = paycode::isHourly(line.transcode) || paycode::isAmount(line.transcode);
    // Paying 12 and billing 10 is reported, but billing 0 is not, nor is a line with pay_bill set.
    return isWork && line.billrate > 0 && line.billrate < line.payrate && !line.pay_bill;
}

} // namespace talvs::timecards
