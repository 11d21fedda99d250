/*
 * Converts text for HTML, web addresses and line ends, one independent function for each. The byte
 * order mark function returns a view into its argument, which must outlive it; the others build
 * new strings.
 */
#include "platform/core/markup.h"

#include "platform/core/text.h"

namespace talvs {

std::string htmlEscaped(std::string_view text)
{
    constexpr std::string_view special = "&<>\"'";
    // In the same order as the characters of special, since the position found there is the index
    // here.
    constexpr const char* entities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
    std::string result;
    for (const char c : text) {
        if (const auto found = special.find(c); found != std::string_view::npos)
            result += entities[found];
        else
            result += c;
    }
    return result;
}

std::string percentEncoded(std::string_view text)
{
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        // Unsigned, because a negative char would give a negative index into hex. Byte 195 becomes
        // %C3: 195 / 16 is 12, the remainder 3.
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved.find(c) != std::string_view::npos)
            result += c;
        else
            result += {'%', hex[byte / 16], hex[byte % 16]};
    }
    return result;
}

std::string withLineEnds(std::string_view text, std::string_view lineEnd)
{
    // The pair goes first; otherwise CR LF would count as two breaks.
    return replaced(replaced(replaced(text, "\r\n", "\n"), "\r", "\n"), "\n", lineEnd);
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

} // namespace talvs
