/*
 * Turns whatever the user types into a bare document name and finds or opens that file in the
 * documents folder. The box and the viewer use the same naming rule, so a stored name leads back
 * to the same file.
 */
#include "shell/documents.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "shell/workstation.h"

namespace talvs {

namespace {
constexpr int nameWidth = 40;
constexpr auto documentExtension = ".doc";
} // namespace

std::string withExtension(std::string_view typed, std::string_view extension)
{
    const std::string name = bareFileName(trimmed(typed));
    if (name.empty())
        return name;
    // Only the last extension is replaced: "Offer.2007.txt" becomes "Offer.2007.doc", and a name
    // without a dot is kept whole. With ".doc" the stem is cut to 36 characters, so the extension
    // survives the limit.
    return left(name.substr(0, name.rfind('.')), nameWidth - length(extension)) + std::string(extension);
}

std::filesystem::path documentPath(const Workstation& station, std::string_view name)
{
    const std::string bare = bareFileName(name);
    return findFile(station.documentsFolder, bare).value_or(station.documentsFolder / bare);
}

Field documentField(Field box)
{
    // A path may be typed: what the column holds bounds only its bare name, which is all that is kept.
    box.format().bareName = true;
    return box.acceptChange([](Value& name) {
        name = withExtension(name.text(), documentExtension);
        return true;
    });
}

void viewDocument(const Workstation& station, std::string_view name)
{
    // A name that already ends in ".doc" comes through unchanged.
    const std::string document = withExtension(name, documentExtension);
    if (document.empty())
        throw Refusal("Type a name for the document into the File box first.", "No Document");
    if (!openOrCreateDocument(documentPath(station, document)))
        throw Refusal("No word processor could be started to show " + document + ".", "Error");
}

} // namespace talvs
