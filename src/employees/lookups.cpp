#include "employees/lookups.h"

#include "data/carriers.h"
#include "platform/core/text.h"
#include "platform/store/member.h"

#include <algorithm>
#include <set>

namespace talvs::employees {

Term nameContains(std::string_view fragment)
{
    return upper(col(&Pradmin::emp_name)).contains(upper(trimmed(fragment)));
}

std::vector<PhoneMatch> findByPhone(const Database& db, std::string_view digits, bool seesStaff)
{
    struct Found {
        std::string name, number;
        RowId id = 0;
        std::vector<std::string> phones; // their digits, those that hold the ones sought, each once and in order
    };
    // One look-up for each phone and each place where the digits could start, which an index answers; an employee
    // found by several is kept once. Each statement on its own, since in one the engine would rather read every name.
    const std::vector<Output> outputs{{"name", col(&Premploy::emp_name)},
                                      {"number", col(&Premploy::emp_number)},
                                      {"id", rowId()},
                                      {"phone", col(&Premploy::emp_phone)},
                                      {"aphone", col(&Premploy::emp_aphone)},
                                      {"phone2", col(&Premploy::phone2)}};
    std::vector<Found> found;
    std::set<RowId> seen;
    const auto collect = [&](const AnyRecord& employee) {
        const std::vector<ColumnInfo>& columns = employee.type().columns(); // the outputs, in turn
        const auto id = columns[2].get(employee.record()).as<RowId>();
        if (!seen.insert(id).second)
            return;
        const auto text = [&](int output) -> const std::string& {
            return store::member<std::string>(columns[output], employee.record());
        };
        Found& person = found.emplace_back(Found{.name = text(0), .number = text(1), .id = id});
        for (const int phone : {3, 4, 5}) {
            const std::string phoneDigits = digitsOf(text(phone));
            if (contains(phoneDigits, digits) && std::ranges::find(person.phones, phoneDigits) == person.phones.end())
                person.phones.push_back(phoneDigits);
        }
        std::ranges::sort(person.phones);
    };
    for (const Term& lookup : phoneDigitLookups(digits))
        db.from(premploy).where(lookup && visibleEmployees(seesStaff)).eachSelected(outputs, collect);

    // In name order, and alike names in the order of the name index.
    std::ranges::sort(found, {}, [](const Found& person) { return std::tie(person.name, person.id); });
    std::vector<PhoneMatch> matches;
    for (const Found& person : found) {
        for (const std::string& phone : person.phones)
            matches.push_back({.contact = phone, .name = person.name, .emp_number = person.number});
    }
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
