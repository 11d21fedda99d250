#include "outside/tax_credit.h"

#include "data/assignments.h"
#include "data/checks.h"
#include "data/employees.h"
#include "outside/names.h"
#include "outside/taxcredit/pay_data.h"
#include "platform/core/text.h"
#include "platform/store/query.h"
#include "reports/frame.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace talvs::outside {
namespace {

using reports::out;

/// The earliest start of each employee's assignments, or the latest date of each employee's checks.
struct EmployeeDate : Record {
    RECORD(EmployeeDate);
    COLUMN(emp_number, Text<9>);
    COLUMN(day, Date);
};

/// The rows of a query with totals, grouped by its other outputs, as records of R, column by column name.
template <class R>
std::vector<R> grouped(const AnyQuery& query, const std::vector<Output>& outputs)
{
    std::vector<R> rows;
    for (const AnyRecord& found : query.select(outputs))
        copyByName(found.type(), found.record(), recordType<R>(), rows.emplace_back());
    return rows;
}

/// The employees on file in name order, then number order, with their hire and last-check dates (`procnet`): the
/// earliest start among all of each one's assignments, and the latest of all of each one's checks.
struct Employees {
    std::vector<TaxCredit> people;                       // a line's employee columns, already filled
    std::unordered_map<std::string, std::size_t> places; // by employee number

    /// `lastChecks` reads the latest check of each from the history; without it the caller fills them in.
    Employees(const Database& db, bool lastChecks)
    {
        db.from(premploy)
            .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_birth, &Premploy::emp_addr,
                   &Premploy::emp_city, &Premploy::emp_state, &Premploy::emp_zip, &Premploy::emp_phone})
            .each([&](const Premploy& person) {
                people.push_back({.snp_number = person.emp_number,
                                  .emp_name = person.emp_name,
                                  .emp_birth = person.emp_birth,
                                  .emp_addr = person.emp_addr,
                                  .emp_city = person.emp_city,
                                  .emp_state = person.emp_state,
                                  .emp_zip = person.emp_zip,
                                  .emp_phone = person.emp_phone});
            });
        // The first row of a number stands for it, as a join by number finds it first.
        std::stable_sort(people.begin(), people.end(), [](const TaxCredit& a, const TaxCredit& b) {
            return std::tie(a.emp_name, a.snp_number) < std::tie(b.emp_name, b.snp_number);
        });
        for (std::size_t i = 0; i < people.size(); ++i)
            places.try_emplace(people[i].snp_number, i);
        for (const EmployeeDate& row : grouped<EmployeeDate>(
                 db.from(prassign).where(!col(&Prassign::startdate).empty()),
                 {out(&Prassign::emp_number), {"day", col(&Prassign::startdate), Output::Total::Min}}))
            if (const auto place = places.find(row.emp_number); place != places.end())
                people[place->second].hiredate = row.day;
        if (!lastChecks)
            return;
        for (const EmployeeDate& row :
             grouped<EmployeeDate>(db.from(prsnpsht), {{"emp_number", col(&Check::snp_number)},
                                                       {"day", col(&Check::snp_ckdate), Output::Total::Max}}))
            if (const auto place = places.find(row.emp_number); place != places.end())
                people[place->second].lastcheck = row.day;
    }
};

/// One line an employee, or with `checkDates` an employee and check date, of the sums of the checks (or totals) of
/// `table`, in name order; checks of nobody on file are left out, as a join would. The history is read whole once,
/// for its sums within the range and for each employee's latest check whatever its date.
std::vector<TaxCredit> summed(const Database& db, const Table<Check>& table, std::optional<DateRange> checkDates)
{
    const bool history = &table == &prsnpsht;
    Employees employees(db, !history);
    const bool byCheckDate = checkDates.has_value();
    const std::vector<Output> outputs{
        {"snp_number", col(&Check::snp_number)},
        {"snp_ckdate", col(&Check::snp_ckdate)},
        {"ytdhours", col(&Check::snp_reghrs) + col(&Check::snp_othrs) + col(&Check::snp_dthrs)},
        {"ytdwages", col(&Check::snp_regpay) + col(&Check::snp_otpay) + col(&Check::snp_dtpay)},
        {"ytdeic", col(&Check::snp_dede)},
    };
    // A line's key is its employee's place in name order and its check date, so that the keys sort as the lines do.
    struct Sums {
        std::uint64_t key;
        Decimal hours, wages, eic;
    };
    std::vector<Sums> sums;
    std::unordered_map<std::uint64_t, std::size_t> places;
    db.from(table).eachSelected(outputs, [&](const AnyRecord& check) {
        const std::vector<ColumnInfo>& columns = check.type().columns();
        const auto value = [&](std::size_t column) { return columns[column].get(check.record()); };
        const auto employee = employees.places.find(value(0).text());
        if (employee == employees.places.end())
            return;
        const Date checkDate = value(1).date();
        if (history) {
            Date& latest = employees.people[employee->second].lastcheck;
            latest = std::max(latest, checkDate);
        }
        if (checkDates && !checkDates->contains(checkDate))
            return;
        const Date day = byCheckDate ? checkDate : Date();
        const std::uint64_t key =
            (static_cast<std::uint64_t>(employee->second) << 32) | static_cast<std::uint32_t>(day.serial());
        const auto [place, added] = places.try_emplace(key, sums.size());
        if (added)
            sums.push_back({key});
        Sums& line = sums[place->second];
        line.hours += value(2).number();
        line.wages += value(3).number();
        line.eic += value(4).number();
    });
    std::ranges::sort(sums, {}, &Sums::key);
    std::vector<TaxCredit> lines;
    lines.reserve(sums.size());
    for (const Sums& line : sums) {
        TaxCredit& made = lines.emplace_back(employees.people[line.key >> 32]);
        made.snp_ckdate = Date::fromSerial(static_cast<std::int32_t>(line.key & 0xFFFFFFFF));
        made.ytdhours = line.hours;
        made.ytdwages = line.wages;
        made.ytdeic = line.eic;
    }
    return lines;
}

/// MM/dd/yyyy; the empty date keeps its slashes, as the service's layout shows it.
std::string slashed(Date date)
{
    std::string text = "  /  /    ";
    if (date.empty())
        return text;
    const auto digits = [&text](std::size_t at, int value, int count) {
        for (int i = count - 1; i >= 0; --i, value /= 10)
            text[at + static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    };
    digits(0, date.month(), 2);
    digits(3, date.day(), 2);
    digits(6, date.year(), 4);
    return text;
}

} // namespace

std::vector<TaxCredit> taxCreditLines(const Database& db, DateRange checkDates)
{
    return summed(db, prsnpsht, checkDates);
}

std::vector<TaxCredit> yearToDateTaxCreditLines(const Database& db)
{
    return summed(db, sy, std::nullopt);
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
