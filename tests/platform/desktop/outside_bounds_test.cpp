/*
 * Feeds XML texts to xmlExcess() and checks both its verdict and how far it read. The texts come
 * in pairs around each bound: one that just keeps it, which must be read to the end, and one that
 * breaks it, where reading must stop at the excess. Reading is measured by the growth of
 * intake.xmlCharacters around the call.
 */
#include "platform/desktop/outside_bounds.h"

#include <QString>

#include <gmock/gmock.h>

namespace talvs::outside {
namespace {

/// A start tag with `count` attributes, named `prefix` and a number, whose values are empty.
std::string startTag(const std::string& name, int count, const std::string& prefix = "a", bool empty = false)
{
    // With r and 2 this gives <r a0="" a1="">. The numbers keep the names distinct, as XML demands
    // within one tag.
    std::string tag = "<" + name;
    for (int k = 0; k < count; ++k)
        tag += " " + prefix + std::to_string(k) + "=\"\"";
    return tag + (empty ? "/>" : ">");
}

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int k = 0; k < times; ++k)
        all += text;
    return all;
}

struct Read {
    std::optional<std::string> excess;
    std::int64_t characters;
};

Read boundsOf(const std::string& xml)
{
    const std::int64_t before = intake.xmlCharacters;
    // The test texts are plain ASCII, so their length in bytes equals the number of characters
    // counted. The comparisons below depend on that.
    const QString text = QString::fromStdString(xml);
    std::optional<std::string> excess = xmlExcess(std::ssize(xml), text);
    return {std::move(excess), intake.xmlCharacters - before};
}

TEST(OutsideBounds, ReadsAnXmlTextUpToItsFirstExcessOnly)
{
    // The first element of a word processor's document declares some forty namespaces.
    const std::string root = startTag("w:document", 40, "xmlns:ns");
    // 256 attributes are still allowed and 257 are not. The tag with 200,000 starts with the same
    // 257, so the same ceiling on reading serves both.
    const std::string atBound = startTag("r", xmlAttributes, "a", true);
    const std::string overBound = startTag("r", xmlAttributes + 1, "a", true);
    const std::string hostile = startTag("r", 200'000, "a", true);
    // Three hundred would break the bound if they were counted, yet they stand in quoted values, a
    // comment, a processing instruction and character data, where they are no attributes.
    const std::string names = repeated(" a=\"\" b", 300);
    // Neither tag breaks the bound by itself, but the second lies within the first, and 200 + 57 =
    // 257 are then in force. On siblings they do not add up, as the case before shows.
    const std::string declarations = startTag("a", 200, "xmlns:p") + startTag("b", 57, "xmlns:q");
    struct Case {
        std::string name;
        std::string xml;
        std::string excess; // empty for none
        std::size_t readAtMost;
    };
    // The ceilings are counted out by hand. The document type is known at its opening bracket, the
    // 13th character, and the depth at the 769th: 256 tags of three characters and the next one's
    // first. A bracket inside a quoted file name opens no definition.
    const std::vector<Case> cases{
        {"attributes at the bound", root + atBound + "</w:document>", "", 0},
        {"one attribute more", root + overBound + "</w:document>", "has an element with more than 256 attributes",
         root.size() + overBound.size()},
        {"200,000 attributes", root + hostile + "</w:document>", "has an element with more than 256 attributes",
         root.size() + overBound.size()},
        {"what only looks like attributes",
         "<r v='" + names + "' w=\"'>\"><!--<r" + names + ">--><?r" + names + "?><![CDATA[<r" + names +
             ">]]>a=b > c=d</r>",
         "", 0},
        {"namespaces on siblings",
         "<r>" + repeated(startTag("a", 200, "xmlns:p") + "</a>" + startTag("b", 200, "xmlns:p", true), 3) + "</r>", "",
         0},
        {"namespaces around an element", "<r>" + declarations + "</b></a></r>",
         "declares more than 256 namespaces around one element", 3 + declarations.size() - 1},
        {"a document type of its own", "<!DOCTYPE r [<!ATTLIST r a CDATA 'x'>]><r/>",
         "holds a definition of its own document type", 13},
        {"a document type defined elsewhere", "<!DOCTYPE r SYSTEM 'r[1].dtd'><r/>", "", 0},
        {"256 deep", repeated("<a>", xmlDepth) + repeated("</a>", xmlDepth), "", 0},
        {"257 deep", repeated("<a>", 100'000), "nests elements more than 256 deep", 3 * xmlDepth + 1},
    };
    for (const Case& each : cases) {
        const Read read = boundsOf(each.xml);
        if (each.excess.empty()) {
            EXPECT_EQ(read.excess, std::nullopt) << each.name;
            // The count must match exactly: a smaller one would mean that a part went unchecked, a
            // larger one that characters were read twice.
            EXPECT_EQ(read.characters, std::ssize(each.xml)) << each.name;
        } else {
            EXPECT_EQ(read.excess, each.excess) << each.name;
            EXPECT_LE(read.characters, each.readAtMost) << each.name << ": it reads on past the excess";
        }
    }
}

} // namespace
} // namespace talvs::outside
