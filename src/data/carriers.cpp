/*
 * Builds the e-mail address that carries a text message to a phone.
 */
#include "data/carriers.h"

#include "platform/core/text.h"

namespace talvs {

const Table<Cellphone> cellphone{"cellphone", {Index{&Cellphone::carrier}}};

std::optional<std::string> textMessageAddress(std::string_view phone, const Cellphone& carrier)
{
    constexpr std::size_t phoneDigits = 10;
    const std::string digits = digitsOf(phone);
    // The count must be exact: eleven digits are refused, not shortened.
    if (digits.size() != phoneDigits || isBlank(carrier.address))
        return std::nullopt;
    return digits + trimmed(carrier.address);
}

} // namespace talvs
