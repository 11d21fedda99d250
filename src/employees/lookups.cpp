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

    const auto collect = [&](const Premploy& employee) {
        std::set<std::string> numbers;
        for (const std::string* phone : {&employee.emp_phone, &employee.emp_aphone, &employee.phone2}) {
            if (std::string number = digitsOf(*phone); contains(number, digits))
                numbers.insert(std::move(number));
        }
        for (const std::string& number : numbers)
            matches.push_back({.contact = number, .name = employee.emp_name, .emp_number = employee.emp_number});
    };
    db.from(premploy)
        .where(visibleEmployees(seesStaff))
        .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_phone, &Premploy::emp_aphone,
               &Premploy::phone2})
        .each(collect);
    std::ranges::stable_sort(matches, {}, &PhoneMatch::name);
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
