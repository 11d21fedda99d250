#include "platform/core/files.h"
#include "platform/desktop/docx.h"
#include "support/all_or_nothing.h"
#include "support/docx_reader.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace talvs::docx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

TEST(Docx, FillsBookmarksKeepingTheRestOfTheText)
{
    const TempFolder folder;
    writeTemplate(folder / "in.docx", {"To [a:old text] [b]!", "Tab[c]end"});
    fillBookmarks(folder / "in.docx", folder / "out.docx",
                  {{"b", "two"}, {"a", "one & <more>"}, {"c", "line\nnext\tcol"}, {"a", " again"}});
    // The blank between the two bookmarks stays; a bookmark's second value follows its first.
    EXPECT_THAT(readDocument(folder / "out.docx"),
                ElementsAre("To [a]one & <more> again [b]two!", "Tab[c]line\\nnext\\tcolend"));
    EXPECT_FALSE(fs::exists(folder / "out.docx.new"));
}

TEST(Docx, RefusesWhatItCannotFillAndWritesNothing)
{
    const TempFolder folder;
    writeTemplate(folder / "in.docx", {"[a]"});
    writeFile(folder / "letter.rtf", "{\\rtf1 hello}");
    writeFile(folder / "out.docx", "kept");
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
    fillBookmarks(folder / "in.docx", folder / "out.docx", {{"name", "Ann"}});
    EXPECT_EQ(failAtEveryFileStep(folder.path(),
                                  [&] {
                                      fillBookmarks(folder / "in.docx", folder / "out.docx", {{"name", "Bob"}});
                                  }),
              2)
        << "the zip's write and its rename";
    EXPECT_THAT(readDocument(folder / "out.docx"), ElementsAre("Dear [name]Bob,"));

    EXPECT_EQ(failAtEveryFileStep(folder.path(),
                                  [&] {
                                      linkMailMerge(folder / "out.docx", {"DSN=x;", "Select 1"});
                                  }),
              2);
    EXPECT_THAT(docxTool({"merge", QString::fromStdString((folder / "out.docx").string())}),
                testing::Contains("query=Select 1"));
}

} // namespace
} // namespace talvs::docx
