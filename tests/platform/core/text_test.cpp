#include "platform/core/csv.h"
#include "platform/core/error.h"
#include "platform/core/markup.h"
#include "platform/core/text.h"
#include "platform/core/unfit_text.h"

#include <gmock/gmock.h>

namespace talvs {
namespace {

using testing::ElementsAre;

TEST(Text, CountsCharactersNotBytes)
{
    EXPECT_EQ(length("Muñoz €"), 7);
    EXPECT_EQ(left("Muñoz", 3), "Muñ");
    EXPECT_EQ(right("Muñoz", 3), "ñoz");
    EXPECT_EQ(right("ab", 5), "ab");
    EXPECT_EQ(mid("Muñoz", 2, 2), "ño");
    EXPECT_EQ(mid("ab", 5), "");
    EXPECT_EQ(padded("ñ", 3), "ñ  ");
    EXPECT_EQ(padded("ñññ", 2), "ññ");
    EXPECT_EQ(paddedLeft("ñ", 3, '0'), "00ñ");
    EXPECT_EQ(padded("a", -1), "");
}

TEST(Text, ChangesTheCaseOfAccentedLettersOnly)
{
    EXPECT_EQ(upper("muñoz é ß÷ÿ €{@"), "MUÑOZ É ß÷ÿ €{@");
    EXPECT_EQ(lower("MUÑOZ É× [@"), "muñoz é× [@");
    EXPECT_EQ(proper("éLODIE  de MUÑOZ 3RD"), "Élodie  De Muñoz 3rd");
    EXPECT_TRUE(equalsIgnoringCase("Muñoz", "MUÑOZ"));
    EXPECT_FALSE(equalsIgnoringCase("a[", "a{"));
    EXPECT_EQ(ascii("Muñoz\tÉ€ü\r\n"), "Munoz E u  ");

    // Every ASCII byte, on its own and beside an accented letter.
    std::string bytes;
    for (int byte = 1; byte < 0x80; ++byte)
        bytes += static_cast<char>(byte);
    std::string capitals = bytes;
    std::string smalls = bytes;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        capitals[letter - 1] = static_cast<char>(letter - 'a' + 'A');
        smalls[letter - 'a' + 'A' - 1] = letter;
    }
    EXPECT_EQ(upper(bytes), capitals);
    EXPECT_EQ(lower(bytes), smalls);
    EXPECT_EQ(upper(bytes + "é"), capitals + "É");
    EXPECT_EQ(lower("É" + bytes), "é" + smalls);
}

TEST(Text, ReadsAndWritesNumbers)
{
    const std::pair<const char*, Decimal> cases[] = {{"  007", 7}, {"12AB3", 12}, {"-1.5.2", -1.5_d},
                                                     {"A1", 0},    {"-", 0},      {"", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(val(text), expected) << text;
    EXPECT_EQ(fixed(1.005_d, 6, 2), "  1.01");
    EXPECT_EQ(fixed(12345, 3), "12345");
    EXPECT_EQ(zeroFilled(-42, 5), "-0042");
    EXPECT_EQ(zeroFilled(12345, 3), "12345");
}

TEST(Text, LaysCharactersIntoAMask)
{
    EXPECT_EQ(masked("123456789", "999-99-9999"), "123-45-6789");
    EXPECT_EQ(masked("(555)123-4567", "(999)999-9999"), "(555)123-4567");
    EXPECT_EQ(masked("ab", "!X-9"), "Ab- ");
    EXPECT_EQ(masked("  ", "999-99"), "");
}

TEST(Text, SplitsJoinsAndReplaces)
{
    EXPECT_THAT(split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ','), ElementsAre());
    EXPECT_EQ(joined({"", "a"}, ","), ",a");
    EXPECT_EQ(joinedFilled({" Troy ", " ", "NY"}, ", "), "Troy, NY");
    EXPECT_EQ(replaced("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(replaced("a", "", "b"), "a");
}

TEST(Text, FindsWhatANameALineOrLinesCannotHold)
{
    using namespace std::string_literals;
    using enum TextUse;
    const std::string utf8 = "bytes that are not UTF-8 text", control = "a control character, such as a tab",
                      format = "an invisible character, such as a zero-width space or a direction mark",
                      separator = "a line or paragraph separator",
                      lineControl = "a control character other than a tab or a line break";
    struct Case {
        std::string text;
        std::optional<std::string> name, line, lines;
    };
    const Case cases[] = {
        {"Jos\xC3\xA9 \xE6\x9D\xB1 \xF0\x9F\x98\x80 O'Neil-Smith", {}, {}, {}},
        {"a\0b"s, control, control, lineControl},
        {"a\x1B[31m", control, control, lineControl},
        {"a\x7F", control, control, lineControl},
        {"a\xC2\x85", control, control, lineControl},
        {"a\tb\r\nc", control, control, {}},
        {"\xFF", utf8, utf8, utf8},
        {"a\xC3", utf8, utf8, utf8},            // cut short
        {"\xC0\xAF", utf8, utf8, utf8},         // an overlong slash
        {"\xE0\x80\xAF", utf8, utf8, utf8},     // the same in three bytes
        {"\xED\xA0\x80", utf8, utf8, utf8},     // a surrogate
        {"\xF4\x90\x80\x80", utf8, utf8, utf8}, // past U+10FFFF
        {"\xC3\xA9\x80", utf8, utf8, utf8},     // a stray continuation
        {"Ann\xE2\x80\x8B", format, {}, {}},    // U+200B zero-width space
        {"\xE2\x80\xAEnhoJ", format, {}, {}},   // U+202E right-to-left override
        {"\xEF\xBB\xBF"
         "Ann",
         format,
         {},
         {}},                                   // U+FEFF byte order mark
        {"soft\xC2\xADhyphen", format, {}, {}}, // U+00AD
        {"\xF3\xA0\x80\x81", format, {}, {}},   // U+E0001 language tag
        {"a\xE2\x80\xA8"
         "b",
         separator,
         separator,
         {}}, // U+2028
        {"a\xE2\x80\xA9"
         "b",
         separator,
         separator,
         {}},                                     // U+2029
        {"\xE2\x80\x90\xE2\x81\xB0", {}, {}, {}}, // U+2010 hyphen and U+2070 superscript zero lie beside them
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unfitCharacter(c.text, Name), c.name) << c.text;
        EXPECT_EQ(unfitCharacter(c.text, Line), c.line) << c.text;
        EXPECT_EQ(unfitCharacter(c.text, Lines), c.lines) << c.text;
    }
}

/// The character in UTF-8.
std::string utf8(char32_t c)
{
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    const int following = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes(1, static_cast<char>(leads[following] | c >> 6 * following));
    for (int i = following - 1; i >= 0; --i)
        bytes += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    return bytes;
}

TEST(Text, ANameHoldsNoCharacterThatShowsAsNothing)
{
    const std::string invisible = "an invisible character, such as a zero-width space or a direction mark";
    // What shows as nothing yet passed before as a letter or a mark, and the format characters seen in downloads.
    const char32_t refused[] = {0x034F, 0x115F, 0x1160,  0x17B4, 0x180B, 0x3164, 0xFFA0,
                                0x2800, 0xFE0F, 0xE0100, 0x202E, 0x200B, 0x2066, 0x200D};
    // Unicode's Default_Ignorable_Code_Point, both ends of each range.
    const std::pair<char32_t, char32_t> ignorable[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},  {0x180B, 0x180F},
        {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},  {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
    std::vector<char32_t> all(std::begin(refused), std::end(refused));
    for (const auto& [first, last] : ignorable)
        all.insert(all.end(), {first, last});
    for (const char32_t c : all) {
        for (const std::string& name : {utf8(c), "Ann" + utf8(c), utf8(c) + "Ann", "An" + utf8(c) + "n"}) {
            EXPECT_EQ(unfitCharacter(name, TextUse::Name), invisible) << std::hex << static_cast<std::uint32_t>(c);
            EXPECT_EQ(unfitCharacter(name, TextUse::Line), std::nullopt) << std::hex << static_cast<std::uint32_t>(c);
        }
    }

    // Letters of every script, marks that combine with one, and the neighbours of the ranges are names.
    for (const char* name : {"Jos\u00E9 M\u00FCller", "e\u0301", "\u6771\u4EAC", "\uAC00\uD7A3", "\u1100\u1161",
                             "\u0645\u062D\u0645\u062F", "\u05D3\u05D5\u05D3", "\u0928\u092E\u0938\u094D\u0924\u0947",
                             "a\u034E\u0350", "\u115E\u1161", "\u17B3\u17B6", "\u180A\u1810", "\u2801\u3165\uFFA1",
                             "\uFDFF\uFE10", "a\U0001D172\U0001D17B", "\U000E1000"})
        EXPECT_EQ(unfitCharacter(name, TextUse::Name), std::nullopt) << name;
}

TEST(Text, ANameIsBlankWhenNothingInItShows)
{
    // Unicode's White_Space, each of its 25 characters.
    const char32_t whiteSpace[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,   0x1680,
                                   0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
                                   0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    for (const char32_t c : whiteSpace) {
        EXPECT_TRUE(showsNothing(utf8(c))) << std::hex << static_cast<std::uint32_t>(c);
        EXPECT_TRUE(showsNothing(" " + utf8(c) + utf8(c))) << std::hex << static_cast<std::uint32_t>(c);
        EXPECT_FALSE(showsNothing(utf8(c) + "a")) << std::hex << static_cast<std::uint32_t>(c);
    }
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {" \t\r\n", true},
        {"\u00A0\u200B\u3000", true},       // a zero-width space among them
        {"\u2800\u180E\uFEFF\u00AD", true}, // blank braille, and format characters that show as nothing
        {"\u3000\u4E00", false},
        {"\u0301\u0301\u0301", false}, // accents show, on a dotted circle or on nothing
        {"\u00A0\u0301", false},
        {"\x1C\x1F", false},           // separators of ASCII, but no White_Space
        {"\u180F\u2010\u2801", false}, // beside the ranges
        {"\xC2", false},               // not UTF-8
        {" \xFF ", false},
    };
    for (const auto& [text, blank] : cases)
        EXPECT_EQ(showsNothing(text), blank) << text;
    // A key, a code or a query's `empty` counts the blanks of ASCII only: a no-break space is a character there.
    EXPECT_TRUE(isBlank(" \t"));
    EXPECT_FALSE(isBlank("\u00A0"));
    EXPECT_FALSE(isBlank(" \u3000"));
}

TEST(Text, ANameHoldsNoCombiningMarkWithoutALetterBeforeIt)
{
    const std::string unborne = "a combining mark, such as an accent, with no letter before it";
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"\u0301\u0301\u0301", unborne},                        // three accents alone
        {"\u0301Ann", unborne},                                 // one before the name
        {"Ann \u0308", unborne},                                // after a blank
        {"\u00A0\u0308", unborne},                              // after a no-break space
        {"\u0903", unborne},                                    // a spacing mark (Mc)
        {"\u20DD", unborne},                                    // an enclosing mark (Me)
        {"\U0001E94A", unborne},                                // the last but the variation selectors
        {"Jose\u0301", std::nullopt},                           // an accent on its letter
        {"Nguye\u0302\u0303n", std::nullopt},                   // two stacked on one letter
        {"\u0928\u092E\u0938\u094D\u0924\u0947", std::nullopt}, // the vowel signs of a Hindi name
        {"1\u20E3", std::nullopt},                              // a keycap on a digit
        {"\u02FF\u0370\U0001E94B", std::nullopt},               // beside the first and the last range
    };
    for (const auto& [text, refused] : cases) {
        EXPECT_EQ(unfitCharacter(text, TextUse::Name), refused) << text;
        EXPECT_EQ(unfitCharacter(text, TextUse::Line), std::nullopt) << text;
    }
}

TEST(Markup, KeepsTextFromChangingItsSurroundings)
{
    EXPECT_EQ(htmlEscaped("<a b=\"c\">&'"), "&lt;a b=&quot;c&quot;&gt;&amp;&#39;");
    EXPECT_EQ(percentEncoded("a&b=ñ /~"), "a%26b%3D%C3%B1%20%2F~");
    EXPECT_EQ(withLineEnds("a\rb\r\nc\n", "\r\n"), "a\r\nb\r\nc\r\n");
}

TEST(Csv, ReadsBackWhatItWrites)
{
    const std::vector<CsvRow> rows = {{"Smith, Ann", "5\" \"pipe\"", "two\r\nlines", ""}, {""}, {"", " a "}, {"\""}};
    std::string text;
    for (const auto& row : rows)
        text += csvLine(row);
    EXPECT_EQ(parseCsv(text), rows);
    EXPECT_EQ(csvLine({"a", "b,\"c"}), "a,\"b,\"\"c\"\r\n");
}

TEST(Csv, ReadsFilesFromOtherPrograms)
{
    EXPECT_THAT(parseCsv("\xEF\xBB\xBFx;5\" pipe\n\ny;", ';'), ElementsAre(CsvRow{"x", "5\" pipe"}, CsvRow{"y", ""}));
    EXPECT_THROW(parseCsv("a\n\"b,c\n"), Refusal);
}

} // namespace
} // namespace talvs
