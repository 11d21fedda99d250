/*
 * Measures, cuts, pads, converts and joins UTF-8 text without decoding it, except where invisible
 * characters must be recognised. Characters are counted by skipping continuation bytes, and the
 * functions that cut or pad to a width rest on that one count. Changes of case cover ASCII and the
 * accented Latin-1 letters, and keep the number of bytes; other letters pass unchanged. Functions
 * take views and return new strings, so the caller's text is not modified.
 */
#include "platform/core/text.h"

#include "platform/core/characters.h"
#include "platform/core/error.h"

#include <algorithm>

namespace talvs {
namespace {

constexpr auto npos = std::string_view::npos;

/// In UTF-8 every Latin-1 letter is this byte and one more, in which the cases lie 32 apart as they do in ASCII.
constexpr char latinLead = '\xC3';
constexpr char caseBit = 0x20;

// Blank, tab, line feed, vertical tab, form feed and carriage return, whatever the locale.
bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool continuesCharacter(char byte)
{
    // In UTF-8 every byte of a character after its first has the form 10xxxxxx, so the other bytes
    // count characters.
    return (byte & 0xC0) == 0x80;
}

/// How many bytes the first `count` characters take.
std::size_t bytesOf(std::string_view text, int count)
{
    if (count <= 0)
        return 0;
    // A character takes at least one byte, so a count as large as the byte size covers the whole
    // text.
    if (static_cast<std::size_t>(count) >= text.size())
        return text.size();
    const char* const bytes = text.data();
    for (std::size_t i = 0, size = text.size(); i < size; ++i) {
        // The count falls at the first byte of each character, and the one that finds it at zero
        // is the first left out. For one character of "éa", byte 0 uses up the count, byte 1 is
        // skipped and byte 2 ends the search, giving 2.
        if (!continuesCharacter(bytes[i]) && count-- == 0)
            return i;
    }
    return text.size();
}

std::string_view withoutLeadingSpace(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view withoutTrailingSpace(std::string_view text)
{
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Whether `byte`, which follows `previous`, ends a letter that has both cases.
bool hasCase(char previous, char byte)
{
    // Clearing the bit maps both cases to the capital: é is C3 A9 and becomes 89, as in É. The
    // range stops at 9E because ß (9F) and ÿ (BF, which becomes 9F) have no partner 32 away in
    // Latin-1.
    const auto capital = static_cast<unsigned char>(byte & ~caseBit);
    if (previous == latinLead)
        return capital >= 0x80 && capital <= 0x9E && capital != 0x97; // not the multiplication and division signs
    return capital >= 'A' && capital <= 'Z';
}

std::string withCase(std::string_view text, bool capitals)
{
    std::string result(text);
    // Plain ASCII, the usual case, needs no look at the byte before: one pass that the compiler does many bytes at a
    // time, for long texts such as resumes.
    unsigned char highBits = 0;
    for (const char byte : text)
        highBits |= static_cast<unsigned char>(byte);
    if (highBits < 0x80) {
        // The case bit for a letter and 0 for anything else, so the loops below can apply it to
        // every byte without a branch.
        const auto letterBit = [](char byte) {
            const auto small = static_cast<unsigned char>(byte | caseBit);
            return static_cast<char>(small >= 'a' && small <= 'z' ? caseBit : 0);
        };
        if (capitals) {
            for (char& byte : result)
                byte = static_cast<char>(byte & ~letterBit(byte));
        } else {
            for (char& byte : result)
                byte = static_cast<char>(byte | letterBit(byte));
        }
        return result;
    }
    char previous = 0;
    // `previous` is taken after the change, which is harmless: hasCase() never accepts the lead
    // byte C3, so it stays as it was.
    for (char *byte = result.data(), *end = byte + result.size(); byte != end; previous = *byte++) {
        if (hasCase(previous, *byte))
            *byte = static_cast<char>(capitals ? *byte & ~caseBit : *byte | caseBit);
    }
    return result;
}

} // namespace

int length(std::string_view text)
{
    int count = 0;
    for (const char byte : text)
        count += continuesCharacter(byte) ? 0 : 1;
    return count;
}

bool isBlank(std::string_view text)
{
    return withoutLeadingSpace(text).empty();
}

bool showsNothing(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        // ASCII is settled here without decoding. A control character that is not a blank counts
        // as showing.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            if (!isSpace(text[at++]))
                return false;
            continue;
        }
        const CodePoint c = codePointAt(text, at);
        // Bytes that cannot be decoded have size 0 and count as showing; going on with them would
        // never advance `at`.
        if (c.size == 0 || !(isWhiteSpace(c.value) || isInvisible(c.value)))
            return false;
        at += c.size;
    }
    return true;
}

bool isDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

bool contains(std::string_view text, std::string_view sought)
{
    return text.find(sought) != npos;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // The two cases of a letter handled here take equally many bytes, so texts of different sizes
    // cannot match.
    if (a.size() != b.size())
        return false;
    char previous = 0;
    for (std::size_t i = 0; i < a.size(); previous = a[i++]) {
        // Bytes may differ in the case bit alone, and only within a letter: '@' and '`' are also
        // 32 apart but stay different. The bytes before have already matched, so `previous` can
        // come from either text.
        if (a[i] != b[i] && !((a[i] ^ b[i]) == caseBit && hasCase(previous, a[i])))
            return false;
    }
    return true;
}

std::string trimmed(std::string_view text)
{
    return std::string(withoutTrailingSpace(withoutLeadingSpace(text)));
}

std::string trimmedLeft(std::string_view text)
{
    return std::string(withoutLeadingSpace(text));
}

std::string trimmedRight(std::string_view text)
{
    return std::string(withoutTrailingSpace(text));
}

std::string upper(std::string_view text)
{
    return withCase(text, true);
}

std::string lower(std::string_view text)
{
    return withCase(text, false);
}

std::string proper(std::string_view text)
{
    std::string result = lower(text);
    for (std::size_t start = 0; start < result.size(); ++start) {
        // Only a blank starts a new word: "o'neil SMITH" becomes "O'neil Smith".
        if (start > 0 && !isSpace(result[start - 1]))
            continue;
        // An accented letter must go to upper() with its lead byte, without which the second byte
        // is not recognised as a letter.
        const std::size_t size = result[start] == latinLead ? 2 : 1;
        result.replace(start, size, upper(std::string_view(result).substr(start, size)));
    }
    return result;
}

std::string digitsOf(std::string_view text)
{
    std::string result;
    std::ranges::copy_if(text, std::back_inserter(result), isDigit);
    return result;
}

std::string replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at position 0 for ever, so it replaces nothing. What was put
    // in is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t found; !from.empty() && (found = text.find(from)) != npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string ascii(std::string_view text)
{
    static constexpr std::string_view unaccented = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo ouuuuyty";
    // Most text is plain already, and is taken as it is.
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; }))
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The low six bits of the second byte are the index: É is C3 89, which gives 9 and so E.
        // That second byte is passed over in the next round, as a continuation byte.
        if (text[i] == latinLead && i + 1 < text.size() && continuesCharacter(text[i + 1]))
            result += unaccented[text[i + 1] & 0x3F];
        else if (!continuesCharacter(text[i]))
            result += text[i] >= ' ' && text[i] <= '~' ? text[i] : ' ';
    }
    return result;
}

std::string left(std::string_view text, int count)
{
    return std::string(text.substr(0, bytesOf(text, count)));
}

std::string right(std::string_view text, int count)
{
    // When `count` exceeds the length, the start is negative and mid() returns the whole text.
    return count <= 0 ? "" : mid(text, length(text) - count);
}

std::string mid(std::string_view text, int from, int count)
{
    text.remove_prefix(bytesOf(text, from));
    return count < 0 ? std::string(text) : left(text, count);
}

std::string padded(std::string_view text, int width, char fill)
{
    const int size = length(text);
    return size >= width ? left(text, width) : std::string(text).append(width - size, fill);
}

std::string paddedLeft(std::string_view text, int width, char fill)
{
    const int size = length(text);
    return size >= width ? left(text, width) : std::string(width - size, fill).append(text);
}

Decimal val(std::string_view text)
{
    // Reads as far as a number goes: "12abc" gives 12 and "1.2.3" gives 1.2. A lone sign or point
    // has no digit and gives 0, whereas digits that Decimal cannot take throw Error.
    text = withoutLeadingSpace(text);
    std::size_t end = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    bool anyDigit = false;
    for (bool inFraction = false; end < text.size(); ++end) {
        if (isDigit(text[end]))
            anyDigit = true;
        else if (text[end] == '.' && !inFraction)
            inFraction = true;
        else
            break;
    }
    if (!anyDigit)
        return 0;
    if (const auto number = Decimal::parse(text.substr(0, end)))
        return *number;
    throw Error("A number is too large.");
}

std::string fixed(Decimal value, int width, int places)
{
    const std::string digits = value.text(places);
    // Widening to the length of the digits keeps paddedLeft() from cutting a long number.
    return paddedLeft(digits, std::max(width, length(digits)));
}

std::string zeroFilled(std::int64_t value, int width)
{
    std::string result = std::to_string(value);
    // The zeros go behind a minus sign: -7 in a width of 4 becomes "-007".
    if (const int size = static_cast<int>(result.size()); size < width)
        result.insert(value < 0 ? 1 : 0, width - size, '0');
    return result;
}

std::string masked(std::string_view text, std::string_view mask)
{
    // Places left over become blanks and characters left over are dropped: "12" in "999-99" gives
    // "12 -  ". A 9 does not check for a digit; `!` turns its character into a capital.
    std::string result;
    if (isBlank(text))
        return result;
    for (const char place : mask) {
        if (place != '9' && place != 'X' && place != '!') {
            result += place;
            // A text that was stored with its literals does not get them twice.
            if (text.starts_with(place))
                text.remove_prefix(1);
            continue;
        }
        const std::string character = left(text, 1);
        text.remove_prefix(character.size());
        result += character.empty() ? " " : place == '!' ? upper(character) : character;
    }
    return result;
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // An empty text has no pieces; any other has one more than it has separators, so "a,,b," gives
    // "a", "", "b" and "".
    if (text.empty())
        return pieces;
    for (std::size_t found; (found = text.find(separator)) != npos; text.remove_prefix(found + 1))
        pieces.emplace_back(text.substr(0, found));
    pieces.emplace_back(text);
    return pieces;
}

std::string joined(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string result;
    for (const auto& piece : pieces) {
        // Compares addresses, not texts, since a later piece may equal the first.
        if (&piece != &pieces.front())
            result += separator;
        result += piece;
    }
    return result;
}

std::string joinedFilled(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::vector<std::string> filled;
    for (const auto& piece : pieces) {
        // Blank pieces go before joining, so they leave no doubled separator: "Ann ", "" and "Lee"
        // joined by a blank give "Ann Lee".
        if (!isBlank(piece))
            filled.push_back(trimmed(piece));
    }
    return joined(filled, separator);
}

} // namespace talvs
