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
                      format = "an invisible formatting character, such as a zero-width space or a direction mark",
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
