#include "data/workers_comp.h"

namespace talvs {

Decimal getbill(const TimecardLine& line, Decimal wcrate)
{
    if (line.transcode == paycode::nonTaxable)
        return 0;
    const Decimal cost = line.units * line.payrate * wcrate;
    if (line.transcode == paycode::overtime)
        return cost / 1.5_d;
    return line.transcode == paycode::doubleTime ? cost / 2 : cost;
}

} // namespace talvs
