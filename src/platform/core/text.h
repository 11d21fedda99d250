#pragma once

#include "platform/core/decimal.h"

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 in std::string. Widths and positions count characters, so nothing here cuts a letter in half.
namespace talvs {

int length(std::string_view text);
/// Empty, or nothing but the blanks of ASCII, as the store drops them: what a key, a code or a query's `empty` sees.
bool isBlank(std::string_view text);
/// Empty, or nothing that shows: Unicode's white space, such as a no-break space or an ideographic space, and the
/// characters that show as nothing, such as a zero-width space. A combining mark shows. A name that must be seen to be
/// typed back is blank when this holds.
bool showsNothing(std::string_view text);
/// Not empty, and nothing but the digits 0 to 9.
bool isDigits(std::string_view text);
bool contains(std::string_view text, std::string_view sought);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

std::string trimmed(std::string_view text);
std::string trimmedLeft(std::string_view text);
std::string trimmedRight(std::string_view text);
std::string upper(std::string_view text);
std::string lower(std::string_view text);
/// Each word's first letter in upper case and the rest in lower case.
std::string proper(std::string_view text);
std::string digitsOf(std::string_view text);
std::string replaced(std::string_view text, std::string_view from, std::string_view to);
/// One byte a character, for files that machines read: accents dropped, anything else unprintable a blank.
std::string ascii(std::string_view text);

/// The first `count` characters: the way to cut a text to a width, which counts characters, not bytes.
std::string left(std::string_view text, int count);
std::string right(std::string_view text, int count);
/// `count` characters (by default the rest) from the zero-based position `from`.
std::string mid(std::string_view text, int from, int count = -1);

/// Exactly `width` characters: filled on the right, or cut.
std::string padded(std::string_view text, int width, char fill = ' ');
/// Exactly `width` characters: filled on the left, or cut.
std::string paddedLeft(std::string_view text, int width, char fill = ' ');

/// The number that the leading digits spell, after any blanks and sign; 0 when there are none.
Decimal val(std::string_view text);
/// Rounded to `places` and right-aligned in `width`. A number that needs more room takes it.
std::string fixed(Decimal value, int width, int places = 0);
/// With leading zeros to `width`. A number that needs more room takes it.
std::string zeroFilled(std::int64_t value, int width);
/// Lays the characters into the 9, X and ! places of a mask: masked("123456789", "999-99-9999"). Blank stays blank.
std::string masked(std::string_view text, std::string_view mask);

std::vector<std::string> split(std::string_view text, char separator);
std::string joined(const std::vector<std::string>& pieces, std::string_view separator);
/// The pieces that are not blank, trimmed and joined.
std::string joinedFilled(const std::vector<std::string>& pieces, std::string_view separator);

} // namespace talvs
