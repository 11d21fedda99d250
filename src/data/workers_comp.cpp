/*
 * Works out the workers' compensation cost of a line; the overload for a timecard line only
 * unpacks it for the other.
 */
#include "data/workers_comp.h"

namespace talvs {

Decimal getbill(const TimecardLine& line, Decimal wcrate)
{
    return getbill(line.transcode, line.units, line.payrate, wcrate);
}

Decimal getbill(std::string_view transcode, Decimal units, Decimal payrate, Decimal wcrate)
{
    if (transcode == paycode::nonTaxable)
        return 0;
    // The pay rate already has the overtime factor in it, so it is divided out below: 10 overtime
    // hours at 15.00 and a `wcrate` of 0.05 give 7.50, then 5.00, the same as 10 regular hours at
    // 10.00.
    const Decimal cost = units * payrate * wcrate;
    if (transcode == paycode::overtime)
        return cost / 1.5_d;
    return transcode == paycode::doubleTime ? cost / 2 : cost;
}

} // namespace talvs
