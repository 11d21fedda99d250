/*
 * Builds a state's wage file as one string, taking the text of each record from the StateFormat
 * passed in. stateMediaFile checks the amounts, sums the employees with mediaTotals, and then
 * calls the writers whose switches are on in a fixed order. It writes nothing to disk, so an
 * exception leaves no partial file.
 */
#include "quarterly/state_media.h"

#include "platform/core/error.h"

namespace talvs::quarterly {

namespace {

void refuseNegative(const MediaEmployee& employee, const Decimal& amount, std::string_view field)
{
    if (amount < 0)
        throw Refusal("The " + std::string(field) + " of " + employee.fname + " " + employee.lname + " (" +
                      employee.empssn + ") is " + amount.grouped() +
                      ", and negative amounts are not allowed; nothing was written.");
}

} // namespace

std::string mediaPeriod(const std::string& theqtr, int payyear)
{
    // Quarter "2" of 2026 gives "062026", and year 987 gives "060987". The range test keeps the
    // year to four digits at most, so the count of padding zeros cannot fall below zero.
    static const char* const months[] = {"03", "06", "09", "12"};
    if (theqtr.size() != 1 || theqtr[0] < '1' || theqtr[0] > '4' || payyear < 0 || payyear > 9999)
        return "000000";
    std::string year = std::to_string(payyear);
    return months[theqtr[0] - '1'] + std::string(4 - year.size(), '0') + year;
}

MediaTotals mediaTotals(const std::vector<MediaEmployee>& employees)
{
    MediaTotals totals;
    for (const MediaEmployee& employee : employees) {
        ++totals.numemploy;
        totals.fqstugrs += employee.eqstugrs;
        totals.fqelunp += employee.unp;
        // The comparison adds 1 or 0, so an employee counts once a month whatever positive value
        // the flag holds.
        totals.qm1 += employee.m1 > 0;
        totals.qm2 += employee.m2 > 0;
        totals.qm3 += employee.m3 > 0;
    }
    return totals;
}

std::string stateMediaFile(const StateFormat& format, const MediaSwitches& switches, const MediaEmployer& employer,
                           const std::vector<MediaEmployee>& employees)
{
    // The whole list is checked before the first record is made; zero passes, and the first
    // negative amount ends the run.
    if (!switches.negnum) {
        for (const MediaEmployee& employee : employees) {
            refuseNegative(employee, employee.eqstugrs, "wages subject to unemployment");
            refuseNegative(employee, employee.unp, "taxable wages");
        }
    }
    const std::string end = switches.usechr13 ? "\r\n" : "";
    std::string file;
    const auto put = [&](const std::string& record) {
        // An empty record is dropped together with its line end, so a record that the format lacks
        // leaves no blank line.
        if (!record.empty())
            file += record + end;
    };
    const MediaTotals totals = mediaTotals(employees);
    if (switches.doa)
        put(format.rec_a(employer));
    if (switches.dob)
        put(format.rec_b(employer));
    if (switches.doe)
        put(format.rec_e(employer));
    for (const MediaEmployee& employee : employees) {
        if (switches.dow)
            put(format.rec_w(employer, employee));
        if (switches.dos)
            put(format.rec_s(employer, employee));
    }
    if (switches.doi)
        put(format.rec_i(employer, totals));
    if (switches.dot)
        put(format.rec_t(employer, totals));
    if (switches.dof)
        put(format.rec_f(employer, totals));
    return file;
}

} // namespace talvs::quarterly
