/*
 * Defines the worksheet and the two tables of posted lines, sorts pay codes into kinds, and makes
 * the stamp of a run. Both posted tables share one row type, but `postback` is indexed by invoice
 * and week instead of by name.
 */
#include "data/timecards.h"

namespace talvs {

const Table<Empltrns> empltrns{
    "empltrns", {Index{&Empltrns::cname, &Empltrns::emplname}, Index{&Empltrns::emplname}, Index{&Empltrns::employee}}};
const Table<Postempt> postempt{
    "postempt",
    {Index{&Postempt::c_name, &Postempt::emplname}, Index{&Postempt::emplname}, Index{&Postempt::employee}}};
const Table<Postempt> postback{"postback",
                               {Index{&Postempt::employee}, Index{&Postempt::invoicenbr}, Index{&Postempt::wkenddate}}};

// The placement code "P" is in none of the three groups, so a caller has to handle it apart.
bool paycode::isHourly(std::string_view code)
{
    return code == regular || code == overtime || code == doubleTime || code == vacation || code == sick ||
           code == holiday;
}

bool paycode::isAmount(std::string_view code)
{
    return code == otherPay || code == nonTaxable;
}

bool paycode::isDeduction(std::string_view code)
{
    return code == deductionA || code == deductionB || code == deductionC;
}

// Ten characters of date and eight of time, with nothing between them, exactly fill the 18 of
// `dedser`. Runs within the same second get equal stamps.
std::string runStamp(DateTime moment)
{
    return moment.date().text() + moment.text("HH:mm:ss");
}

} // namespace talvs
