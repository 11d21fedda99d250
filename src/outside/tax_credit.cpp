#include "outside/tax_credit.h"

#include "data/assignments.h"
#include "data/checks.h"
#include "data/employees.h"
#include "outside/names.h"
#include "outside/taxcredit/pay_data.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <algorithm>
#include <map>

namespace talvs::outside {
namespace {

/// The columns of a check that a line adds up.
const ColumnRefs checkColumns{&Check::snp_number, &Check::snp_ckdate, &Check::snp_reghrs,
                              &Check::snp_othrs,  &Check::snp_dthrs,  &Check::snp_regpay,
                              &Check::snp_otpay,  &Check::snp_dtpay,  &Check::snp_dede};

void add(TaxCredit& line, const Check& check)
{
    line.ytdhours += check.snp_reghrs + check.snp_othrs + check.snp_dthrs;
    line.ytdwages += check.snp_regpay + check.snp_otpay + check.snp_dtpay;
    line.ytdeic += check.snp_dede;
}

/// The employees of those numbers, by number.
std::map<std::string, Premploy, std::less<>> employeesOf(const Database& db)
{
    return db.from(premploy)
        .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_birth, &Premploy::emp_addr,
               &Premploy::emp_city, &Premploy::emp_state, &Premploy::emp_zip, &Premploy::emp_phone})
        .byKey(&Premploy::emp_number);
}

/// Lines of checks whose employee is on file (the join drops the others), in name order, then number and date.
std::vector<TaxCredit> withEmployees(const Database& db, std::map<std::pair<std::string, Date>, TaxCredit> sums)
{
    const auto employees = employeesOf(db);
    std::vector<TaxCredit> lines;
    for (auto& [key, line] : sums) {
        const auto employee = employees.find(key.first);
        if (employee == employees.end())
            continue;
        const Premploy& person = employee->second;
        line.emp_name = person.emp_name;
        line.emp_birth = person.emp_birth;
        line.emp_addr = person.emp_addr;
        line.emp_city = person.emp_city;
        line.emp_state = person.emp_state;
        line.emp_zip = person.emp_zip;
        line.emp_phone = person.emp_phone;
        lines.push_back(std::move(line));
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const TaxCredit& a, const TaxCredit& b) { return a.emp_name < b.emp_name; });
    return lines;
}

/// `procnet`: the earliest start among all of the employee's assignments and the latest of all the employee's checks.
void addHireAndLastCheck(const Database& db, std::vector<TaxCredit>& lines)
{
    std::map<std::string, Date, std::less<>> hired;
    db.from(prassign).only({&Prassign::emp_number, &Prassign::startdate}).each([&](const Prassign& row) {
        if (row.startdate.empty())
            return;
        const auto [place, added] = hired.try_emplace(row.emp_number, row.startdate);
        if (!added && row.startdate < place->second)
            place->second = row.startdate;
    });
    std::map<std::string, Date, std::less<>> paid;
    db.from(prsnpsht).only({&Check::snp_number, &Check::snp_ckdate}).each([&](const Check& check) {
        Date& latest = paid[check.snp_number];
        if (check.snp_ckdate > latest)
            latest = check.snp_ckdate;
    });
    for (TaxCredit& line : lines) {
        if (const auto start = hired.find(line.snp_number); start != hired.end())
            line.hiredate = start->second;
        if (const auto last = paid.find(line.snp_number); last != paid.end())
            line.lastcheck = last->second;
    }
}

/// MM/dd/yyyy; the empty date keeps its slashes, as the service's layout shows it.
std::string slashed(Date date)
{
    return date.empty() ? "  /  /    " : date.text("MM/dd/yyyy");
}

} // namespace

std::vector<TaxCredit> taxCreditLines(const Database& db, DateRange checkDates)
{
    std::map<std::pair<std::string, Date>, TaxCredit> sums;
    db.from(prsnpsht)
        .where(col(&Check::snp_ckdate) >= Term(checkDates.first) && col(&Check::snp_ckdate) <= Term(checkDates.last))
        .only(checkColumns)
        .each([&](const Check& check) {
            TaxCredit& line = sums[{check.snp_number, check.snp_ckdate}];
            line.snp_number = check.snp_number;
            line.snp_ckdate = check.snp_ckdate;
            add(line, check);
        });
    std::vector<TaxCredit> lines = withEmployees(db, std::move(sums));
    addHireAndLastCheck(db, lines);
    return lines;
}

std::vector<TaxCredit> yearToDateTaxCreditLines(const Database& db)
{
    std::map<std::pair<std::string, Date>, TaxCredit> sums;
    db.from(sy).only(checkColumns).each([&](const Check& total) {
        TaxCredit& line = sums[{total.snp_number, Date()}];
        line.snp_number = total.snp_number;
        add(line, total);
    });
    std::vector<TaxCredit> lines = withEmployees(db, std::move(sums));
    addHireAndLastCheck(db, lines);
    return lines;
}

TaxCreditValues lineValues(const TaxCredit& line, const std::string& branch)
{
    const NameParts name = nameParts(line.emp_name);
    return {.branch = branch,
            .lastName = name.last,
            .firstName = name.first,
            .ssn = line.snp_number,
            .hireDate = slashed(line.hiredate),
            .lastCheck = slashed(line.lastcheck),
            .birthDate = slashed(line.emp_birth),
            .street = line.emp_addr,
            .city = line.emp_city,
            .state = line.emp_state,
            .zip = left(line.emp_zip, 5),
            .telephone = areaCode(line.emp_phone) + localNumber(line.emp_phone),
            .hours = line.ytdhours.rounded(0),
            .wages = line.ytdwages,
            .tips = line.ytdtips,
            .eic = line.ytdeic};
}

std::string taxCreditFile(const std::vector<TaxCredit>& lines, const std::string& branch)
{
    std::string file;
    file.reserve(lines.size() * taxcredit::recordLength);
    for (const TaxCredit& line : lines)
        file +=
            taxcredit::payDataRecord(lineValues(line, branch), trimmed(line.emp_name) + " (" + line.snp_number + ")");
    return file;
}

} // namespace talvs::outside
