#pragma once

#include <cstddef>
#include <string_view>

// What Unicode says of single characters, for the rules on text in text.h and unfit_text.h.
namespace talvs {

struct CodePoint {
    char32_t value = 0;
    std::size_t size = 0; // 0 for bytes that are not UTF-8
};

/// The character that starts at `at`, as strict UTF-8 reads it: no overlong form, no surrogate, nothing past U+10FFFF.
CodePoint codePointAt(std::string_view text, std::size_t at);

/// Unicode's White_Space: the blanks, breaks and spaces of every width, such as the no-break space.
bool isWhiteSpace(char32_t c);
/// What shows as nothing although it is no white space: Unicode's format characters (category Cf) and
/// default-ignorable code points, and the blank braille pattern.
bool isInvisible(char32_t c);
/// Unicode's combining marks (categories Mn, Mc and Me): accents and vowel signs, which sit on the character before.
bool isCombiningMark(char32_t c);

} // namespace talvs
