/*
 * Walks a text one code point at a time and returns words for the first thing its use refuses. The
 * checks run from those for every use to those for names alone, so a name must pass them all.
 */
#include "platform/core/unfit_text.h"

#include "platform/core/characters.h"

namespace talvs {
namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool isLineOrParagraphSeparator(char32_t c)
{
    return c == 0x2028 || c == 0x2029;
}

} // namespace

std::optional<std::string> unfitCharacter(std::string_view text, TextUse use)
{
    // Whether the last character that is no combining mark shows, and so carries the marks after it.
    bool carried = false;
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        // This must come before `at` moves on, as a size of 0 would repeat the loop for ever.
        if (c.size == 0)
            return "bytes that are not UTF-8 text";
        at += c.size;
        const bool isBreak = c.value == '\t' || c.value == '\n' || c.value == '\r';
        if (isControl(c.value) && !(use == TextUse::Lines && isBreak))
            return use == TextUse::Lines ? "a control character other than a tab or a line break"
                                         : "a control character, such as a tab";
        if (use != TextUse::Lines && isLineOrParagraphSeparator(c.value))
            return "a line or paragraph separator";
        if (use != TextUse::Name)
            continue;
        if (isInvisible(c.value))
            return "an invisible character, such as a zero-width space or a direction mark";
        // A mark leaves `carried` alone, so several can follow one letter, but none can follow a
        // blank.
        if (!isCombiningMark(c.value))
            carried = !isWhiteSpace(c.value);
        else if (!carried)
            return "a combining mark, such as an accent, with no letter before it";
    }
    return std::nullopt;
}

} // namespace talvs
