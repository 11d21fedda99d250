/*
 * Describes the worksheet and the posted lines in the same terms, so that one piece of code can
 * work on both tables. Each description pairs a role, such as the keyed pay rate, with the column
 * that holds it: `regrate` on the worksheet, `payrate` on the posted lines. Callers get a
 * reference to a shared constant.
 */
#include "timecards/card_table.h"

namespace talvs::timecards {

// Sorting by client puts the employee name second, so one client's lines run by employee. The
// employee name column is reached through TimecardLine, since both tables share it; only the
// client column has to be looked up.
Order CardTable::order(SortBy sort) const
{
    if (sort == SortBy::ClientName)
        return {col(clientName), &TimecardLine::emplname};
    return {&TimecardLine::emplname};
}

const CardTable& worksheetCards()
{
    // Made on the first call and kept for the program's life, so callers may hold on to the
    // reference.
    static const CardTable cards{.table = empltrns,
                                 .clientName = &Empltrns::cname,
                                 .keyedPay = &Empltrns::regrate,
                                 .keyedBill = &Empltrns::rbillrate,
                                 .validEmployee = &Empltrns::validemply,
                                 .validClient = &Empltrns::validnbr,
                                 .validSkill = &Empltrns::validskcde,
                                 .validCode = &Empltrns::validcode,
                                 .validRecord = &Empltrns::validrec};
    return cards;
}

const CardTable& postedCards()
{
    static const CardTable cards{.table = postempt,
                                 .clientName = &Postempt::c_name,
                                 .keyedPay = &Postempt::payrate,
                                 .keyedBill = &Postempt::billrate,
                                 .validEmployee = &Postempt::vemp,
                                 .validClient = &Postempt::vcust,
                                 .validSkill = &Postempt::vscode,
                                 .validCode = &Postempt::vtcode,
                                 .validRecord = &Postempt::vrec};
    return cards;
}

} // namespace talvs::timecards
