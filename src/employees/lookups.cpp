#include "employees/lookups.h"

#include "data/carriers.h"
#include "platform/core/text.h"
#include "platform/store/member.h"

#include <algorithm>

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

    // Those whose phones hold the digits, each found through the indexes of the phones' digits; in name order.
    const std::vector<Output> outputs{{"name", col(&Premploy::emp_name)},
                                      {"number", col(&Premploy::emp_number)},
                                      {"phone", col(&Premploy::emp_phone)},
                                      {"aphone", col(&Premploy::emp_aphone)},
                                      {"phone2", col(&Premploy::phone2)}};
    std::string phoneDigits;
    std::vector<std::string> numbers; // of one employee, each once and in order
    const auto collect = [&](const AnyRecord& employee) {
        const std::vector<ColumnInfo>& columns = employee.type().columns(); // the outputs, in turn
        const auto text = [&](int output) -> const std::string& {
            return store::member<std::string>(columns[output], employee.record());
        };
        numbers.clear();
        for (const int phone : {2, 3, 4}) {
            phoneDigits.clear();
            std::ranges::copy_if(text(phone), std::back_inserter(phoneDigits),
                                 [](char c) { return c >= '0' && c <= '9'; });
            if (contains(phoneDigits, digits) && std::ranges::find(numbers, phoneDigits) == numbers.end())
                numbers.push_back(phoneDigits);
        }
        std::ranges::sort(numbers);
        for (const std::string& number : numbers)
            matches.push_back({.contact = number, .name = text(0), .emp_number = text(1)});
    };
    db.from(premploy)
        .where(phoneHasDigits(digits) && visibleEmployees(seesStaff))
        .orderBy({&Premploy::emp_name, rowId()})
        .eachSelected(outputs, collect);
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
