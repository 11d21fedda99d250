#pragma once

#include "platform/store/database.h"
#include "timecards/card_table.h"

namespace talvs::timecards {

/// A job order as the timecard screens list it (`lajobno`).
struct Opening : Record {
    RECORD(Opening);
    COLUMN(jobno, Text<10>);
    COLUMN(custno, Text<10>);
    COLUMN(name, Text<40>);   // the client's
    COLUMN(jtitle, Text<40>); // the order's title, or its skill's text
    COLUMN(startdate, Date);
    COLUMN(skillcode, Text<4>);
    COLUMN(ponumber, Text<20>);
    COLUMN(payrate, Money);
    COLUMN(billrate, Money);
    COLUMN(lednum, Text<4>);
    COLUMN(ledname, Text<40>);
    COLUMN(tookit, Text<25>);
};

/// The job orders that meet the condition and whose client and skill are on file, by client name and job number.
std::vector<Opening> listOpenings(const Database& db, const Term& condition, bool seesRestricted);

/// Starts a line of `cards` afresh on the order, with its client, skill and rates but no code and no hours.
void fillFromOpening(const CardTable& cards, TimecardLine& line, const Opening& order);

} // namespace talvs::timecards
