/*
 * Picks the employees who started work in a date range, keeps that list as a tab-separated text
 * file, reads it back and writes the new-hire file from it. selectNewHires fills each row from the
 * assignment, employee, client and company records. keepList and keptList share one field order,
 * keptTexts, behind two leading dates, so the two must change together. newHireFile works only
 * from the rows it is given, plus the header and trailer tables.
 */
#include "quarterly/new_hires.h"

#include "data/assignments.h"
#include "data/clients.h"
#include "data/company.h"
#include "data/employees.h"
#include "data/statuses.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "quarterly/tables.h"

#include <map>
#include <set>
#include <sstream>

namespace talvs::quarterly {

namespace {

// Outer blanks go first, then each dash: "12-3456789" becomes "123456789".
std::string withoutDashes(const std::string& text)
{
    return replaced(trimmed(text), "-", "");
}

/// Characters 1-5 and 7-10: the ZIP and its extension without the dash.
std::string zipDigits(const std::string& zip)
{
    // "30301-1234" gives "303011234"; trimming leaves just the five digits when the extension is
    // blank.
    return trimmed(mid(zip, 0, 5) + mid(zip, 6, 4));
}

using NewHire = newhire::NewHire;

// The kept list: one line a new hire, its fields parted by tabs, in this order.
const std::vector<std::string NewHire::*> keptTexts{
    &NewHire::emp_number, &NewHire::emp_status, &NewHire::emp_name,  &NewHire::emp_addr,   &NewHire::emp_city,
    &NewHire::emp_state,  &NewHire::emp_zip,    &NewHire::emp_phone, &NewHire::emp_socsec, &NewHire::fname,
    &NewHire::mname,      &NewHire::lname,      &NewHire::zip,       &NewHire::wstate,     &NewHire::sein,
    &NewHire::fein,       &NewHire::ename,      &NewHire::eaddr1,    &NewHire::eaddr2,     &NewHire::ecity,
    &NewHire::estate,     &NewHire::ezip1,      &NewHire::ezip2};

constexpr auto keptName = "lastemp.txt";

// Reads yyyyMMdd, so "20240115" is January 15, 2024. Text of another length, a blank field
// included, gives an empty date; eight characters are taken to be digits, as stoi throws when it
// finds none.
Date fromDigits(const std::string& digits)
{
    if (digits.size() != 8)
        return {};
    return Date(std::stoi(digits.substr(0, 4)), std::stoi(digits.substr(4, 2)), std::stoi(digits.substr(6, 2)));
}

// A tab inside a value would add a field and a line break would split the row, and keptList skips
// rows with a wrong field count. Each such character becomes one space.
std::string clean(std::string text)
{
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

} // namespace

SplitName splitName(const std::string& emp_name)
{
    // The namespace is needed: a plain splitName here would name this function itself.
    const PersonName name = talvs::splitName(emp_name);
    return {.fname = left(name.firstName(), 16), .mname = left(name.middle(), 1), .lname = left(name.last, 30)};
}

std::vector<NewHire> selectNewHires(const Database& db, Date sdate, Date fdate)
{
    static const std::set<std::string> hired{status::confirmed, status::finished, status::tempToHire};
    std::vector<Prassign> assignments;
    // The order matters to the map below, which keeps the first row it meets for each employee.
    // Row id settles two assignments that start on the same day.
    db.from(prassign).orderBy({&Prassign::startdate, rowId()}).each([&](const Prassign& row) {
        if (hired.contains(row.emp_status) && !row.startdate.empty() && row.startdate >= sdate &&
            row.startdate <= fdate)
            assignments.push_back(row);
    });
    std::map<std::string, Prassign> first; // by employee number
    // try_emplace leaves an existing entry alone: with starts on May 6 and June 3 in the range,
    // May 6 stays.
    for (const Prassign& row : assignments)
        first.try_emplace(row.emp_number, row);

    const Prclient company = readCompany(db);
    std::vector<NewHire> hires;
    for (const auto& [number, assignment] : first) {
        const auto employee = db.find(premploy, &Premploy::emp_number, number);
        const auto client = db.find(arcustmr, &Arcustmr::number, assignment.number);
        // Without an employee record or a client the person is left out of the list without a
        // message.
        if (!employee || !client)
            continue;
        const SplitName name = splitName(employee->emp_name);
        hires.push_back({.emp_number = number,
                         .startdate = assignment.startdate,
                         .emp_status = assignment.emp_status,
                         .emp_name = employee->emp_name,
                         .emp_addr = employee->emp_addr,
                         .emp_city = employee->emp_city,
                         .emp_state = employee->emp_state,
                         .emp_zip = employee->emp_zip,
                         .emp_phone = employee->emp_phone,
                         .emp_birth = employee->emp_birth,
                         .emp_socsec = employee->emp_socsec,
                         .fname = name.fname,
                         .mname = name.mname,
                         .lname = name.lname,
                         .dob = reports::digitsOf(employee->emp_birth),
                         .doh = reports::digitsOf(assignment.startdate),
                         .zip = zipDigits(employee->emp_zip),
                         .wstate = client->state,
                         .rectype = "02",
                         .sein = withoutDashes(company.clt_sid),
                         .fein = withoutDashes(company.clt_fid),
                         .ename = company.l_name,
                         .eaddr1 = company.l_addr,
                         .eaddr2 = company.l_addr2,
                         .ecity = company.l_city,
                         .estate = company.l_state,
                         .ezip1 = mid(company.l_zip, 0, 5),
                         .ezip2 = trimmed(mid(company.l_zip, 6, 4))});
    }
    // The map delivered the rows by employee number, and a stable sort keeps that order among
    // equal names.
    std::stable_sort(hires.begin(), hires.end(),
                     [](const NewHire& a, const NewHire& b) { return a.emp_name < b.emp_name; });
    return hires;
}

// The record type and the digit forms of the two dates are not stored; keptList sets them again.
// An empty list still writes a file, which reads back as an empty list rather than as none.
void keepList(const std::filesystem::path& folder, const std::vector<NewHire>& hires)
{
    std::string content;
    for (const NewHire& hire : hires) {
        content += hire.startdate.text("yyyyMMdd") + '\t' + hire.emp_birth.text("yyyyMMdd");
        for (const auto text : keptTexts)
            content += '\t' + clean(hire.*text);
        content += '\n';
    }
    makeFolder(folder);
    writeFile(folder / keptName, content);
}

std::optional<std::vector<NewHire>> keptList(const std::filesystem::path& folder)
{
    std::error_code error;
    // With the error code given, a failed check does not throw but counts as no kept list.
    if (!std::filesystem::exists(folder / keptName, error))
        return std::nullopt;
    std::istringstream lines(readFile(folder / keptName));
    std::vector<NewHire> hires;
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::string::size_type from = 0;
        for (;;) {
            const auto tab = line.find('\t', from);
            // After the last tab, npos - from exceeds what is left, so substr takes the rest of
            // the line. A line ending in a tab yields a final empty field, which keeps the count
            // right when ezip2 is blank.
            fields.push_back(line.substr(from, tab - from));
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        // Two dates and 23 texts make 25 fields. Adding to keptTexts therefore drops lines kept
        // earlier, while reordering it would load them into the wrong members.
        if (fields.size() != keptTexts.size() + 2)
            continue;
        NewHire& hire = hires.emplace_back();
        hire.startdate = fromDigits(fields[0]);
        hire.emp_birth = fromDigits(fields[1]);
        hire.dob = reports::digitsOf(hire.emp_birth);
        hire.doh = reports::digitsOf(hire.startdate);
        hire.rectype = "02";
        for (std::size_t field = 0; field < keptTexts.size(); ++field)
            hire.*keptTexts[field] = fields[field + 2];
    }
    return hires;
}

std::string newHireFile(const Database& db, const std::vector<NewHire>& hires, Date today)
{
    // Read before anything is built, so that a missing trailer row stops the work at once.
    const auto footer = db.from(gafooter).orderBy({rowId()}).first();
    if (!footer)
        throw Refusal("The table gafooter holds no trailer row; nothing was written.");
    std::string file;
    db.from(gaheader).orderBy({rowId()}).each(
        [&](const GaHeader& header) { file += newhire::headerLine(header, today) + "\r\n"; });
    for (const NewHire& hire : hires)
        file += newhire::newHireLine(hire) + "\r\n";
    // The trailer carries the number of new-hire lines, without headers or itself.
    file += newhire::trailerLine(*footer, static_cast<std::int64_t>(hires.size())) + "\r\n";
    return file;
}

} // namespace talvs::quarterly
