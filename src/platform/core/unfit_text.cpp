#include "platform/core/unfit_text.h"

#include <algorithm>
#include <span>

namespace talvs {
namespace {

struct CodePoint {
    char32_t value = 0;
    std::size_t size = 0; // 0 for bytes that are not UTF-8
};

/// The character that starts at `at`, as strict UTF-8 reads it: no overlong form, no surrogate, nothing past U+10FFFF.
CodePoint codePointAt(std::string_view text, std::size_t at)
{
    constexpr unsigned char firstOfTwo = 0xC2, firstOfThree = 0xE0, firstOfFour = 0xF0, lastLead = 0xF4;
    constexpr char32_t lastCharacter = 0x10FFFF, firstSurrogate = 0xD800, lastSurrogate = 0xDFFF;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    if (lead < firstOfTwo || lead > lastLead)
        return {};
    const std::size_t size = lead < firstOfThree ? 2 : lead < firstOfFour ? 3 : 4;
    const char32_t smallest = size == 2 ? 0x80 : size == 3 ? 0x800 : 0x10000;
    if (at + size > text.size())
        return {};
    char32_t value = lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return {};
        value = value << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    if (value < smallest || value > lastCharacter || (value >= firstSurrogate && value <= lastSurrogate))
        return {};
    return {value, size};
}

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

using Range = std::pair<char32_t, char32_t>;

bool within(std::span<const Range> ranges, char32_t c)
{
    return std::ranges::any_of(ranges, [c](const Range& range) { return c >= range.first && c <= range.second; });
}

/// Unicode's format characters (category Cf): invisible, they change how the text around them is shown, and a
/// direction override can make a name read as another.
bool isFormat(char32_t c)
{
    static constexpr Range ranges[] = {{0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},
                                       {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},
                                       {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
                                       {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
                                       {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
                                       {0xE0020, 0xE007F}};
    return within(ranges, c);
}

/// Unicode's default-ignorable code points (Default_Ignorable_Code_Point): what a text shows as nothing at all,
/// whether it knows the character or not. Beside the format characters they hold fillers that stand for a missing
/// letter, such as the Hangul filler, and selectors of variants, which a name can be made of alone or hide in.
bool isDefaultIgnorable(char32_t c)
{
    static constexpr Range ranges[] = {
        {0xAD, 0xAD},     {0x34F, 0x34F},   {0x61C, 0x61C},     {0x115F, 0x1160},   {0x17B4, 0x17B5},  {0x180B, 0x180F},
        {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},  {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
    return within(ranges, c);
}

/// What a name cannot hold although it is no control character: whatever shows as nothing, and the blank braille
/// pattern, which shows as a blank but is no space and so is not trimmed away.
bool isInvisible(char32_t c)
{
    constexpr char32_t blankBraillePattern = 0x2800;
    return isFormat(c) || isDefaultIgnorable(c) || c == blankBraillePattern;
}

bool isLineOrParagraphSeparator(char32_t c)
{
    return c == 0x2028 || c == 0x2029;
}

} // namespace

std::optional<std::string> unfitCharacter(std::string_view text, TextUse use)
{
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        if (c.size == 0)
            return "bytes that are not UTF-8 text";
        at += c.size;
        const bool isBreak = c.value == '\t' || c.value == '\n' || c.value == '\r';
        if (isControl(c.value) && !(use == TextUse::Lines && isBreak))
            return use == TextUse::Lines ? "a control character other than a tab or a line break"
                                         : "a control character, such as a tab";
        if (use != TextUse::Lines && isLineOrParagraphSeparator(c.value))
            return "a line or paragraph separator";
        if (use == TextUse::Name && isInvisible(c.value))
            return "an invisible character, such as a zero-width space or a direction mark";
    }
    return std::nullopt;
}

} // namespace talvs
