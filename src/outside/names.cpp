#include "outside/names.h"

#include "data/employees.h"
#include "platform/core/text.h"

namespace talvs::outside {

NameParts nameParts(const std::string& emp_name)
{
    constexpr int oneWord = 24;
    const PersonName name = splitName(emp_name, {.withoutCommaGiven = true, .lastAsKept = true});
    return {.last = name.last, .first = name.firstName(oneWord)};
}

std::string areaCode(const std::string& phone)
{
    return mid(phone, 1, 3);
}

std::string localNumber(const std::string& phone)
{
    return mid(phone, 5, 3) + mid(phone, 9, 4);
}

} // namespace talvs::outside
