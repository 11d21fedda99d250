#include "outside/names.h"

#include "data/employees.h"

namespace talvs::outside {

NameParts nameParts(const std::string& emp_name)
{
    constexpr int oneWord = 24;
    const PersonName name = splitName(emp_name, {.withoutCommaGiven = true, .lastAsKept = true});
    return {.last = name.last, .first = name.firstName(oneWord)};
}

namespace {

/// Characters of a telephone, which is kept in plain digits and punctuation; nothing past its end.
std::string_view part(std::string_view phone, std::size_t from, std::size_t count)
{
    return from < phone.size() ? phone.substr(from, count) : std::string_view();
}

} // namespace

std::string areaCode(const std::string& phone)
{
    return std::string(part(phone, 1, 3));
}

std::string localNumber(const std::string& phone)
{
    return std::string(part(phone, 5, 3)).append(part(phone, 9, 4));
}

} // namespace talvs::outside
