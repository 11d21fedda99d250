// A .docx template of the word merge: its bookmarks filled into a copy, and its settings made those of a mail merge.
#include "platform/desktop/docx.h"

#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace talvs;
    const auto document = fuzz::scratchFile("template.docx", fuzz::text(data, size));
    fuzz::refusing([&] {
        docx::fillBookmarks(document, fuzz::scratch() / "letter.docx",
                            {{"name", "Ann Able"}, {"address", "1 Main St\nSpringfield"}, {"name", "\tand Bob"}});
    });
    fuzz::refusing(
        [&] { docx::linkMailMerge(document, {.connection = "DSN=talvs;", .statement = "SELECT * FROM letters"}); });
    return 0;
}
