/*
 * Fills bookmarks in Word documents and links them to a mail merge, then reads the results back to
 * see that the text is right and that a refused or failed call leaves the target whole. For
 * hostile input it builds zip files by hand, with headers that may lie about their contents. Those
 * are measured with the running counters in outside::intake, so the tests check how little was
 * read before the refusal and do not depend on timing.
 */
#include "platform/core/files.h"
#include "platform/desktop/docx.h"
#include "platform/desktop/outside_bounds.h"
#include "support/all_or_nothing.h"
#include "support/docx_reader.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <zlib.h>

namespace talvs::docx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

TEST(Docx, FillsBookmarksKeepingTheRestOfTheText)
{
    const TempFolder folder;
    // In this notation [a:old text] is a bookmark around existing text and [b] an empty one.
    // Filling replaces the old text, and the values may come in another order than the bookmarks
    // stand in.
    writeTemplate(folder / "in.docx", {"To [a:old text] [b]!", "Tab[c]end"});
    fillBookmarks(folder / "in.docx", folder / "out.docx",
                  {{"b", "two"}, {"a", "one & <more>"}, {"c", "line\nnext\tcol"}, {"a", " again"}});
    // The blank between the two bookmarks stays; a bookmark's second value follows its first.
    EXPECT_THAT(readDocument(folder / "out.docx"),
                ElementsAre("To [a]one & <more> again [b]two!", "Tab[c]line\\nnext\\tcolend"));
    // The name with .new added is where a half-finished result could be left behind.
    EXPECT_FALSE(fs::exists(folder / "out.docx.new"));
}

TEST(Docx, RefusesWhatItCannotFillAndWritesNothing)
{
    const TempFolder folder;
    writeTemplate(folder / "in.docx", {"[a]"});
    writeFile(folder / "letter.rtf", "{\\rtf1 hello}");
    writeFile(folder / "out.docx", "kept");
    // Each attempt aims at the same out.docx, which already holds text, so one look at the end
    // shows whether any of them touched it. Exceptions other than Refusal are not caught and fail
    // the test.
    const auto refusal = [&](const fs::path& from, const std::string& bookmark) {
        try {
            fillBookmarks(from, folder / "out.docx", {{bookmark, "x"}});
        } catch (const Refusal& refused) {
            return std::string(refused.what());
        }
        return std::string("nothing refused");
    };
    EXPECT_THAT(refusal(folder / "in.docx", "b"), HasSubstr("has no bookmark b"));
    EXPECT_THAT(refusal(folder / "letter.rtf", "a"), HasSubstr("letter.rtf is not a Word document (.docx)"));
    EXPECT_THAT(refusal(folder / "none.docx", "a"), HasSubstr("none.docx is not found"));
    EXPECT_EQ(readFile(folder / "out.docx"), "kept");
    EXPECT_FALSE(isWordDocument(folder / "letter.rtf"));
    EXPECT_TRUE(isWordDocument(folder / "in.docx"));
}

TEST(Docx, LinksAMainDocumentToItsDataSource)
{
    const TempFolder folder;
    const OdbcMailMerge merge{"DSN={x};Database={/a/b.db};", "Select \"ok\" from \"b\""};
    // A document without settings gains them; one that is missing is made.
    writeTemplate(folder / "letter.docx", {"Dear [name],"});
    linkMailMerge(folder / "letter.docx", merge);
    // Linking a second time must replace the first link. The exact list below would show any
    // setting for b.db that was left over or doubled.
    linkMailMerge(folder / "letter.docx", {"DSN={x};Database={/a/c.db};", "Select \"ok\" from \"c\""});
    EXPECT_THAT(readDocument(folder / "letter.docx"), ElementsAre("Dear [name],"));
    EXPECT_THAT(docxTool({"merge", QString::fromStdString((folder / "letter.docx").string())}),
                ElementsAre("mainDocumentType=formLetters", "linkToQuery", "dataType=odbc",
                            "connectString=DSN={x};Database={/a/c.db};", "query=Select \"ok\" from \"c\""));
    linkMailMerge(folder / "new.docx", merge);
    EXPECT_THAT(readDocument(folder / "new.docx"), ElementsAre(""));
    EXPECT_THAT(docxTool({"merge", QString::fromStdString((folder / "new.docx").string())}),
                testing::Contains("query=Select \"ok\" from \"b\""));
}

TEST(Docx, AFillOrALinkThatFailsAtAnyStepLeavesTheDocumentAsItWasOrWhole)
{
    const TempFolder folder;
    writeTemplate(folder / "in.docx", {"Dear [name],"});
    // This first fill runs undisturbed, so that a complete document with Ann in it exists for the
    // failing runs to spare.
    fillBookmarks(folder / "in.docx", folder / "out.docx", {{"name", "Ann"}});
    // The count returned is the number of file steps at which a failure was tried. Should the
    // writing gain or lose a step, the 2 has to change with it.
    EXPECT_EQ(failAtEveryFileStep(folder.path(),
                                  [&] {
                                      fillBookmarks(folder / "in.docx", folder / "out.docx", {{"name", "Bob"}});
                                  }),
              2)
        << "the zip's write and its rename";
    // The fill starts from in.docx and not from the earlier result, so Bob stands alone and does
    // not follow Ann.
    EXPECT_THAT(readDocument(folder / "out.docx"), ElementsAre("Dear [name]Bob,"));

    // Here the document is both source and target, so a failure halfway could cost the user the
    // only copy.
    EXPECT_EQ(failAtEveryFileStep(folder.path(),
                                  [&] {
                                      linkMailMerge(folder / "out.docx", {"DSN=x;", "Select 1"});
                                  }),
              2);
    EXPECT_THAT(docxTool({"merge", QString::fromStdString((folder / "out.docx").string())}),
                testing::Contains("query=Select 1"));
}

/// A zip written byte by byte, so that its headers can say what the test wants them to say.
class HandMadeZip {
public:
    // The checksum and claimed size go into the headers as they are given and are not checked
    // against the stream, which is what lets a test lie.
    struct Entry {
        std::string name;
        std::string deflated; // a raw deflate stream
        std::uint32_t crc = 0;
        std::uint32_t claimedSize = 0; // the size the headers give once inflated
    };

    void add(const Entry& entry)
    {
        // The central header must be made before local_ grows: it records local_.size() as the
        // offset of this entry's local header. In the other order it would point past the entry.
        central_ += header(0x02014b50, entry, true) + entry.name;
        local_ += header(0x04034b50, entry, false) + entry.name + entry.deflated;
        ++count_;
    }

    /// A part deflated whole, its headers telling the truth unless `claimedSize` is given.
    void add(const std::string& name, const std::string& bytes, std::optional<std::uint32_t> claimedSize = {})
    {
        // Negative window bits make zlib write a bare deflate stream, without its own header and
        // checksum, which is the form a zip entry holds.
        z_stream stream{};
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        // The bound is large enough for the whole result, so one deflate() call with Z_FINISH
        // completes the stream. The string is then cut to the length really written.
        std::string out(deflateBound(&stream, bytes.size()), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FINISH);
        out.resize(stream.total_out);
        deflateEnd(&stream);
        add({name, out,
             static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size())),
             claimedSize.value_or(static_cast<std::uint32_t>(bytes.size()))});
    }

    /// A part of `times` copies of `chunk`, deflated once and repeated: a few kilobytes that inflate to gigabytes.
    void addRepeated(const std::string& name, const std::string& chunk, int times,
                     std::optional<std::uint32_t> claimedSize = {})
    {
        z_stream stream{};
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        // The bound is meant for a stream that is finished. This one is flushed instead, and the
        // spare bytes leave room for what the flush adds.
        std::string once(deflateBound(&stream, chunk.size()) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk.data()));
        stream.avail_in = static_cast<uInt>(chunk.size());
        stream.next_out = reinterpret_cast<Bytef*>(once.data());
        stream.avail_out = static_cast<uInt>(once.size());
        deflate(&stream, Z_FULL_FLUSH); // no history carries over, so the same bytes follow themselves
        once.resize(stream.total_out);
        deflateEnd(&stream);
        // The true size is worked out in 64 bits and then cut to the 32 of the header field. A
        // chunk of about 1 MB taken 2000 times comes to some 2.1 billion, which still fits.
        Entry entry{name,
                    {},
                    0,
                    claimedSize.value_or(static_cast<std::uint32_t>(chunk.size() * static_cast<std::size_t>(times)))};
        const uLong chunkCrc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
        // The checksum of the whole is combined from that of one chunk, turn by turn, starting
        // from 0 for no bytes at all. This way the gigabytes are never laid out in memory.
        for (int k = 0; k < times; ++k) {
            entry.deflated += once;
            entry.crc =
                static_cast<std::uint32_t>(crc32_combine(entry.crc, chunkCrc, static_cast<z_off_t>(chunk.size())));
        }
        // A flush ends on a byte boundary but marks no block as the last, so without these bytes
        // the stream would have no end. The length is given because the second byte is zero.
        entry.deflated += std::string("\x03\x00", 2); // an empty last block
        add(entry);
    }

    void write(const fs::path& file) const
    {
        // The number of entries stands twice, for this disk and for the whole archive. The offset
        // of the central directory is local_.size(), which holds because the next statement writes
        // local_ directly before central_.
        std::string end = number(0x06054b50, 4) + number(0, 2) + number(0, 2) + number(count_, 2) + number(count_, 2) +
                          number(central_.size(), 4) + number(local_.size(), 4) + number(0, 2);
        writeFile(file, local_ + central_ + end);
    }

private:
    // Zip numbers have their lowest byte first: 0x04034b50 in four bytes becomes 50 4b 03 04. Bits
    // beyond the given width are dropped.
    static std::string number(std::uint64_t value, int bytes)
    {
        std::string out;
        for (int k = 0; k < bytes; ++k)
            out += static_cast<char>((value >> (8 * k)) & 0xff);
        return out;
    }

    // Both kinds of header share the fields in the middle. The central one has an additional
    // version in front and, at its end, further fields closing with the offset of the local
    // header.
    std::string header(std::uint32_t signature, const Entry& entry, bool central) const
    {
        std::string out = number(signature, 4);
        if (central)
            out += number(20, 2);
        out += number(20, 2) + number(0, 2) + number(8, 2) + number(0, 2) + number(0x21, 2) + number(entry.crc, 4) +
               number(entry.deflated.size(), 4) + number(entry.claimedSize, 4) + number(entry.name.size(), 2) +
               number(0, 2);
        if (central)
            out += number(0, 2) + number(0, 2) + number(0, 2) + number(0, 4) + number(local_.size(), 4);
        return out;
    }

    // Local entries and the central directory grow side by side and are joined in write().
    std::string local_, central_;
    std::uint64_t count_ = 0;
};

// The root element is left open here, and each document below closes it or, for the nested one,
// deliberately does not.
constexpr auto documentStart = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                               R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)";

/// The parts besides the main one that a word processor looks for.
void addPackageParts(HandMadeZip& zip)
{
    zip.add("[Content_Types].xml",
            R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/)"
            R"(content-types"><Default Extension="xml" ContentType="application/xml"/></Types>)");
    zip.add("_rels/.rels",
            R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats)"
            R"(.org/package/2006/relationships"/>)");
}

/// What filling the document answers, and how much of it was read to say so.
struct Filling {
    std::string answer = "filled";
    std::int64_t inflated = 0; // bytes of its parts
    std::int64_t read = 0;     // characters of its XML
};

Filling fillingOf(const fs::path& document)
{
    // The counters run on through the whole process, so the difference is taken by starting at
    // minus the old value. If 500 bytes were counted before and 1700 after, the result is -500 +
    // 1700 = 1200.
    Filling filling{.inflated = -outside::intake.inflatedBytes, .read = -outside::intake.xmlCharacters};
    try {
        // The bookmark is named a because the sound documents below hold one of that name. The
        // output lands beside the template, where the test looks for it.
        fillBookmarks(document, document.parent_path() / "out.docx", {{"a", "x"}});
    } catch (const Refusal& refused) {
        filling.answer = refused.what();
    }
    filling.inflated += outside::intake.inflatedBytes;
    filling.read += outside::intake.xmlCharacters;
    return filling;
}

TEST(Docx, RefusesAHostileTemplateAtOnceWithTheFileNamed)
{
    const TempFolder folder;
    struct Case {
        std::string file;
        // Adds the main part, and any others, to a zip that already holds the package parts.
        std::function<void(HandMadeZip&)> make;
        std::string answer;
        std::int64_t inflatedAtMost; // bytes of the parts, those beside the main one included
        std::int64_t readAtMost;     // characters of XML
    };
    const std::string paragraph = "<w:p><w:bookmarkStart w:id=\"0\" w:name=\"a\"/><w:bookmarkEnd w:id=\"0\"/></w:p>";
    const std::string body = std::string(documentStart) + "<w:body>" + paragraph + "</w:body></w:document>";
    std::string nested = documentStart;
    for (int k = 0; k < 200'000; ++k)
        nested += "<w:r>";
    // Two megabytes of what looks like the start of a text run, with no end to it: well-formed, and filled.
    std::string unending = body;
    // The character data section keeps these starts from being tags. A search that ran from each
    // of them to the end of the text for its close would take 400,000 long passes.
    std::string starts = "<w:p><w:r><w:t><![CDATA[";
    for (int k = 0; k < 400'000; ++k)
        starts += "<w:t ";
    unending.insert(unending.find("<w:p>"), starts + "]]></w:t></w:r></w:p>");
    std::string paragraphs;
    // Whole elements are added until the text passes 1 MB, so that copies of it in a row are still
    // well-formed.
    while (paragraphs.size() < (1u << 20))
        paragraphs += "<w:p/>";
    // 2.4 MB of one element's attributes, which the XML parser takes minutes to check against each other.
    const std::string attributesStart = std::string(documentStart) + "<w:body><w:p";
    std::string attributes = attributesStart;
    for (int k = 0; k < 200'000; ++k)
        attributes += " w:a" + std::to_string(k) + "=\"1\"";
    // The first five characters of the paragraph, its opening tag, are cut off because
    // attributesStart has already opened that element.
    attributes += ">" + paragraph.substr(5) + "</w:body></w:document>";
    // Its declarations would give each paragraph a thousand attributes.
    std::string declared = "<!DOCTYPE w:document [<!ATTLIST w:p";
    for (int k = 0; k < 1000; ++k)
        declared += " w:a" + std::to_string(k) + " CDATA 'x'";
    // The XML declaration is dropped from the body, since it may stand only at the very start of a
    // text and the document type now comes first.
    const std::string declaredDocument = declared + ">]>" + body.substr(body.find("<w:document"));
    const std::int64_t packageParts = 1000; // what addPackageParts() adds
    const std::int64_t chunk = 64 << 10;    // what is inflated at a time
    // The last two numbers of a case are ceilings. For nested elements that is five characters for
    // each tag up to the first one too deep. An attribute such as w:a256 takes eleven characters
    // with its blank and value, so twelve for each leaves a little room.
    const std::vector<Case> cases{
        // The headers claim 4 GB for a part of a few hundred bytes.
        {"claims.docx", [&](HandMadeZip& zip) { zip.add("word/document.xml", body, 0xFFFFFF00u); },
         "claims.docx cannot be read: a part of it is said to be larger than 32 MB", packageParts, 0},
        {"bomb.docx",
         [&](HandMadeZip& zip) { // 2 GB that the headers say is 4 kB.
             // The claimed 4 kB passes any check of the headers, so the part must be caught by
             // counting while it inflates. The ceiling is therefore the limit for a part plus the
             // one chunk that crosses it.
             zip.addRepeated("word/document.xml", paragraphs, 2000, 4096);
         },
         "bomb.docx cannot be read: a part of it is larger than 32 MB", packageParts + outside::zipPartBytes + chunk,
         0},
        {"bombs.docx",
         [&](HandMadeZip& zip) {
             zip.add("word/document.xml", body);
             // Each image inflates to about 20 MB, under the limit for one part, and the headers
             // are truthful. Forty of them make some 800 MB, so it has to be the limit on the sum
             // that refuses.
             for (int k = 0; k < 40; ++k)
                 zip.addRepeated("word/media/image" + std::to_string(k) + ".png", paragraphs, 20);
         },
         "bombs.docx cannot be read: its parts together are larger than 64 MB", outside::zipPackageBytes + chunk, 0},
        {"nested.docx", [&](HandMadeZip& zip) { zip.add("word/document.xml", nested); },
         "nested.docx cannot be read: a part of it nests elements more than 256 deep",
         packageParts + std::ssize(nested), std::ssize(std::string_view(documentStart)) + 5 * (outside::xmlDepth + 1)},
        {"attributes.docx", [&](HandMadeZip& zip) { zip.add("word/document.xml", attributes); },
         "attributes.docx cannot be read: a part of it has an element with more than 256 attributes",
         packageParts + std::ssize(attributes), std::ssize(attributesStart) + 12 * (outside::xmlAttributes + 1)},
        {"declared.docx", [&](HandMadeZip& zip) { zip.add("word/document.xml", declaredDocument); },
         "declared.docx cannot be read: a part of it holds a definition of its own document type",
         packageParts + std::ssize(declaredDocument), std::ssize(std::string_view("<!DOCTYPE w:document ["))},
        {"unending.docx", [&](HandMadeZip& zip) { zip.add("word/document.xml", unending); }, "filled",
         packageParts + std::ssize(unending), std::ssize(unending)},
    };
    for (const Case& hostile : cases) {
        HandMadeZip zip;
        addPackageParts(zip);
        hostile.make(zip);
        zip.write(folder / hostile.file);
        const Filling filling = fillingOf(folder / hostile.file);
        EXPECT_THAT(filling.answer, HasSubstr(hostile.answer));
        EXPECT_LE(filling.inflated, hostile.inflatedAtMost) << hostile.file << ": inflated on past a bound";
        EXPECT_LE(filling.read, hostile.readAtMost) << hostile.file << ": read on past a bound";
        // No output may exist after a refusal. The case that is filled has to stay last, because
        // the file it leaves behind would fail a refused case coming after it.
        EXPECT_EQ(fs::exists(folder / "out.docx"), hostile.answer == "filled") << hostile.file;
    }
    // The files themselves are small, so a check of the size on disk could not have refused them.
    EXPECT_LT(fs::file_size(folder / "claims.docx"), 1000u);
    EXPECT_LT(fs::file_size(folder / "bomb.docx"), 4u << 20);
}

} // namespace
} // namespace talvs::docx
