#include "data/employees.h"

#include "data/find_or_add.h"
#include "platform/core/text.h"

#include <array>

namespace talvs {

namespace {

const std::array<ColumnRef, 3> phones{&Premploy::emp_phone, &Premploy::emp_aphone, &Premploy::phone2};
constexpr int phoneDigitPlaces = 13; // as many as a phone's box holds

// The name index holds what the lists of employees by name show and test, so that they read it alone. A phone is
// found by any part of its digits: each phone's digits from each place on are indexed, and the digits typed are the
// start of one of them.
std::vector<Index> employeeIndexes()
{
    std::vector<Index> indexes{Index{&Premploy::emp_number},
                               Index{&Premploy::emp_name, rowId(), &Premploy::emp_number, &Premploy::pcycle,
                                     &Premploy::emp_phone, &Premploy::emp_aphone, &Premploy::phone2},
                               Index{&Premploy::pcycle}, Index{&Premploy::emp_status}};
    for (const ColumnRef& phone : phones) {
        for (int first = 1; first <= phoneDigitPlaces; ++first)
            indexes.push_back(Index{digitsFrom(col(phone), first)});
    }
    return indexes;
}

} // namespace

const Table<Premploy> premploy{"premploy", employeeIndexes()};
const Table<Premplo2> premplo2{"premplo2", {Index{&Premplo2::emp_number}}};
// The name index holds the number too, so that a picker leaves out staff without reading the rows. The row id before
// it keeps names that are alike in the order of a list by name, which is thus read from the index without sorting.
const Table<Pradmin> pradmin{"pradmin",
                             {Index{&Pradmin::emp_number}, Index{&Pradmin::emp_name, rowId(), &Pradmin::emp_number}}};
const Table<AddEmpInfo> add_emp_info{"add_emp_info", {Index{&AddEmpInfo::emp_number}}};
const Table<HireEmpInfo> hire_emp_info{"hire_emp_info", {Index{&HireEmpInfo::emp_number}}};
const Table<Resumes> resumes{"resumes", {Index{&Resumes::emp_number}}};

namespace {

template <class Facts>
Facts factsOnDemand(const Database& db, const Table<Facts>& table, const std::string& number)
{
    return findOrAdd(db, table, &Facts::emp_number, number, [&] {
        Facts added;
        added.record_id = db.draw(table.name() + ".record_id");
        return added;
    });
}

} // namespace

bool isStaff(const Premploy& employee)
{
    return employee.pcycle == staffCycle;
}

Term visibleEmployees(bool seesStaff)
{
    return seesStaff ? Term() : col(&Premploy::pcycle) != staffCycle;
}

std::vector<Term> phoneDigitLookups(std::string_view digits)
{
    std::vector<Term> lookups;
    const int length = static_cast<int>(digits.size());
    for (const ColumnRef& phone : phones) {
        for (int first = 1; length > 0 && first + length - 1 <= phoneDigitPlaces; ++first)
            lookups.push_back(digitsFrom(col(phone), first).startsWith(digits));
    }
    return lookups;
}

Term ofVisibleEmployee(const Database& db, const Term& number, bool seesStaff)
{
    if (seesStaff)
        return {};
    return !db.from(premploy).where(&Premploy::pcycle, staffCycle).holds(&Premploy::emp_number, number);
}

std::optional<Premploy> findEmployee(const Database& db, const std::string& number)
{
    return db.find(premploy, &Premploy::emp_number, number);
}

std::string employeeName(const Database& db, const std::string& number)
{
    const auto found = db.from(premploy).where(&Premploy::emp_number, number).only({&Premploy::emp_name}).first();
    return found ? found->emp_name : "";
}

AddEmpInfo extraFacts(const Database& db, const std::string& number)
{
    return factsOnDemand(db, add_emp_info, number);
}

HireEmpInfo hiringCredit(const Database& db, const std::string& number)
{
    return factsOnDemand(db, hire_emp_info, number);
}

std::string ssnText(std::string_view number)
{
    return masked(number, "XXX-XX-XXXX");
}

std::string PersonName::natural() const
{
    return joinedFilled({first, last}, " ");
}

std::string PersonName::firstName(int oneWord) const
{
    const std::size_t blank = first.find(' ');
    return blank == std::string::npos ? left(first, oneWord) : first.substr(0, blank);
}

std::string PersonName::middle() const
{
    const std::size_t blank = first.find(' ');
    return blank == std::string::npos ? std::string() : trimmed(std::string_view(first).substr(blank));
}

PersonName splitName(std::string_view name, NameSplit how)
{
    const std::size_t comma = name.find(',');
    if (comma == std::string_view::npos)
        return how.withoutCommaGiven ? PersonName{"", trimmed(name)} : PersonName{trimmed(name), ""};
    const std::string_view last = name.substr(0, comma);
    return {how.lastAsKept ? std::string(last) : trimmed(last), trimmed(name.substr(comma + 1))};
}

} // namespace talvs
