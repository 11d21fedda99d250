/*
 * Builds the new hire rows and the report over them. newHires picks one assignment per employee,
 * matches it in memory with the employee, the client and the agency's own data, and reshapes
 * names, dates and zip codes through the small helpers. The pick happens before the lookups, and
 * the sort by name comes last. newHireList only adds the layout and the heading values.
 */
#include "reports/new_hires.h"

#include "data/assignments.h"
#include "data/clients.h"
#include "data/company.h"
#include "data/employees.h"
#include "data/statuses.h"
#include "platform/core/text.h"

#include <map>
#include <set>

namespace talvs::reports {
namespace {

std::string withoutDashes(std::string_view text)
{
    std::string kept;
    for (const char c : text) {
        if (c != '-')
            kept += c;
    }
    return trimmed(kept);
}

} // namespace

std::string digitsOf(Date date)
{
    return date.empty() ? std::string() : date.text("yyyyMMdd");
}

std::string zipDigits(std::string_view zip)
{
    const std::string five = left(zip, 5);
    // A nine-digit zip stored without its dash has the extension from the sixth character on.
    const int from = isDigits(mid(zip, 5, 1)) ? 5 : 6;
    // Both "12345-6789" and "123456789" give "6789": the first has a dash at offset 5 and is read
    // from 6, the second has a digit there and is read from 5.
    const std::string extension = mid(zip, from, 4);
    // Padding each part keeps the extension at offset 5 even when the first part is short;
    // newHires relies on that when it cuts the employer's zip in two.
    return padded(five, 5) + padded(extension, 4);
}

void splitNewHireName(NewHire& row)
{
    const PersonName name = splitName(row.emp_name);
    row.fname = left(name.firstName(), 16);
    row.mname = left(name.middle(), 1);
    row.lname = left(name.last, 30);
}

std::vector<NewHire> newHires(const Database& db, DateRange dates)
{
    const std::vector<Value> hired{Value(status::confirmed), Value(status::tempToHire), Value(status::finished),
                                   Value(status::notEligibleForRehire)};
    // Start-date order, the row id after it: the first row of an employee is the earliest, of a day the first stored.
    std::set<std::string, std::less<>> seen;
    std::vector<Prassign> chosen;
    db.from(prassign)
        .where(col(&Prassign::emp_status).in(hired) && col(&Prassign::startdate).within(dates))
        .orderBy({&Prassign::startdate})
        .each([&](const Prassign& assignment) {
            // insert reports true only for a number not met before, so later assignments of the
            // same employee are passed over.
            if (seen.insert(assignment.emp_number).second)
                chosen.push_back(assignment);
        });

    const auto employees = db.from(premploy).byKey(&Premploy::emp_number);
    const auto clients = db.from(arcustmr).byKey(&Arcustmr::number);
    const Prclient company = readCompany(db);
    std::vector<NewHire> rows;
    for (const Prassign& assignment : chosen) {
        const auto employee = employees.find(assignment.emp_number);
        const auto client = clients.find(assignment.number);
        // The pick is final by now: an employee whose picked assignment has no client on file gets
        // no row, even if a later assignment has one.
        if (employee == employees.end() || client == clients.end())
            continue;
        const Premploy& person = employee->second;
        NewHire row{.emp_number = person.emp_number,
                    .startdate = assignment.startdate,
                    .emp_status = assignment.emp_status,
                    .emp_name = person.emp_name,
                    .emp_addr = person.emp_addr,
                    .emp_city = person.emp_city,
                    .emp_state = person.emp_state,
                    .emp_fedtax = person.emp_fedtax,
                    .emp_fedded = person.emp_fedded,
                    .emp_sttax = person.emp_sttax,
                    .emp_sttded = person.emp_sttded,
                    .emp_zip = person.emp_zip,
                    .emp_phone = person.emp_phone,
                    .emp_birth = person.emp_birth,
                    .emp_socsec = person.emp_socsec};
        splitNewHireName(row);
        row.dob = digitsOf(person.emp_birth);
        row.doh = digitsOf(assignment.startdate);
        row.zip = zipDigits(person.emp_zip);
        row.wstate = client->second.state;
        row.rectype = "02";
        // The dashes go before the cut, so that they do not use up any of the nine places:
        // "12-3456789" becomes "123456789".
        row.fein = left(withoutDashes(company.clt_fid), 9);
        row.sein = left(withoutDashes(company.clt_sid), 11);
        row.ename = company.l_name;
        row.eaddr1 = company.l_addr;
        row.eaddr2 = company.l_addr2;
        row.ecity = company.l_city;
        row.estate = company.l_state;
        const std::string employerZip = zipDigits(company.l_zip);
        row.ezip1 = trimmed(left(employerZip, 5));
        row.ezip2 = trimmed(mid(employerZip, 5));
        rows.push_back(std::move(row));
    }
    // The rows arrive in start-date order, and the stable sort keeps that order among employees of
    // the same name.
    std::ranges::stable_sort(rows, {}, [](const NewHire& row) { return row.emp_name; });
    return rows;
}

Report newHireList(const Database& db, DateRange dates, Date today)
{
    return Report{"lastempl", newHires(db, dates)}
        .set("sdate", dates.first)
        .set("fdate", dates.last)
        .set("efin", today);
}

} // namespace talvs::reports
