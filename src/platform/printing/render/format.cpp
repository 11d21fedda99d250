/*
 * Turns a value into printed text. Numbers branch off first, because even an empty format leaves
 * their decimal places and sign to be settled. For other types an empty format means the value's
 * own display text; otherwise flags, dates and texts each read the format in their own way.
 */
#include "platform/printing/render/format.h"

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace talvs::printing {
namespace {

constexpr int centPlaces = 2;

std::string formattedNumber(Decimal number, std::string_view format, int places)
{
    const auto has = [&](char letter) { return format.find(letter) != format.npos; };
    const std::string digits = digitsOf(format);
    if (format.find_first_not_of("0123456789$%z() ") != format.npos || digits.size() > 1)
        throw Refusal("\"" + std::string(format) + "\" is not a format for a number");

    // A digit in the format wins over `places`. With no digit and `places` 0, 12.5 gets two
    // places, while 12 stays whole unless the format has a $.
    if (!digits.empty())
        places = digits.front() - '0';
    else if (places == 0 && (has('$') || number != number.truncated()))
        places = centPlaces;
    number = number.rounded(places);
    // Tested after rounding, so 0.004 at two places counts as zero here, and -0.004 gets no minus
    // sign below.
    if (has('z') && number == 0)
        return {};

    const bool isPlain = places == 0 && digits.empty();
    const std::string amount =
        (has('$') ? "$" : "") + (isPlain ? number.abs().text(0) : number.abs().grouped(places)) + (has('%') ? "%" : "");
    if (number >= 0)
        return amount;
    return has('(') ? "(" + amount + ")" : "-" + amount;
}

std::string formattedFlag(bool flag, std::string_view format)
{
    // "Yes/No" gives Yes for true and No for false. Without a slash the whole format stands for
    // true, and false gives an empty text.
    const std::size_t slash = std::min(format.find('/'), format.size());
    return std::string(flag ? format.substr(0, slash) : format.substr(std::min(slash + 1, format.size())));
}

/// A text that is not exactly the mask's letters, such as a number stored with its dashes, is left as it is.
std::string formattedText(const std::string& text, std::string_view mask)
{
    // The mask 999-9999 has seven places, so 5551234 is masked, while 555-1234 has eight letters
    // and is returned untouched.
    const auto places = std::ranges::count_if(mask, [](char letter) { return contains("9X!", {&letter, 1}); });
    const std::string letters = trimmed(text);
    return length(letters) == places ? masked(letters, mask) : text;
}

} // namespace

std::string formatted(const Value& value, std::string_view format, int places)
{
    if (value.type() == Value::Type::Number)
        return formattedNumber(value.number(), format, places);
    if (format.empty())
        return value.display();
    switch (value.type()) {
    case Value::Type::Flag:
        return formattedFlag(value.flag(), format);
    case Value::Type::Date:
        return value.date().text(format);
    case Value::Type::DateTime:
        return value.dateTime().text(format);
    default:
        return formattedText(value.text(), format);
    }
}

} // namespace talvs::printing
