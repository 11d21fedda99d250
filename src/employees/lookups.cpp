#include "employees/lookups.h"

#include "data/carriers.h"
#include "platform/core/text.h"

namespace talvs::employees {

Term nameContains(std::string_view fragment)
{
    return upper(col(&Pradmin::emp_name)).contains(upper(trimmed(fragment)));
}

std::vector<PhoneMatch> findByPhone(const Database& db, std::string_view digits, bool seesStaff)
{
    std::vector<PhoneMatch> matches;
    if (digits.empty())
        return matches;

    // By name, from the name index, which holds the phones too.
    const std::vector<Output> outputs{{"name", col(&Premploy::emp_name)},
                                      {"number", col(&Premploy::emp_number)},
                                      {"phone", col(&Premploy::emp_phone)},
                                      {"aphone", col(&Premploy::emp_aphone)},
                                      {"phone2", col(&Premploy::phone2)}};
    const auto collect = [&](const AnyRecord& employee) {
        const std::vector<ColumnInfo>& columns = employee.type().columns(); // the outputs, in turn
        const auto value = [&](int output) { return columns[output].get(employee.record()); };
        std::set<std::string> numbers;
        for (const int phone : {2, 3, 4}) {
            if (std::string number = digitsOf(value(phone).text()); contains(number, digits))
                numbers.insert(std::move(number));
        }
        for (const std::string& number : numbers)
            matches.push_back({.contact = number, .name = value(0).text(), .emp_number = value(1).text()});
    };
    db.from(premploy).where(visibleEmployees(seesStaff)).orderBy({&Premploy::emp_name}).eachSelected(outputs, collect);
    return matches;
}

std::string textAddressOf(const Database& db, const Premploy& employee)
{
    const std::string carrierName = extraFacts(db, employee.emp_number).text2;
    const auto carrier = carrierName.empty() ? std::nullopt : db.find(cellphone, &Cellphone::carrier, carrierName);
    const auto address = carrier ? textMessageAddress(employee.phone2, *carrier) : std::nullopt;
    if (!address)
        throw Refusal("Text Message number appears to be invalid", "Error!");
    return *address;
}

} // namespace talvs::employees
