#include "outside/names.h"

#include "platform/core/text.h"

namespace talvs::outside {

NameParts nameParts(const std::string& emp_name)
{
    constexpr int oneWord = 24;
    const std::size_t comma = emp_name.find(',');
    const std::string given = trimmed(comma == std::string::npos ? emp_name : emp_name.substr(comma + 1));
    const std::size_t blank = given.find(' ');
    return {.last = comma == std::string::npos ? std::string() : emp_name.substr(0, comma),
            .first = blank == std::string::npos ? left(given, oneWord) : given.substr(0, blank)};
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
