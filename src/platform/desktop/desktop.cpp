#include "platform/desktop/desktop.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/desktop/system.h"

#include <QUrl>

#include <utility>

namespace talvs {
namespace {

namespace fs = std::filesystem;

/// Every word processor opens RTF, whatever the file's extension.
constexpr std::string_view blankDocument = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs22\\par}\r\n";

Opener& currentOpener()
{
    static Opener opener = openWithSystem;
    return opener;
}

} // namespace

Opener setOpener(Opener opener)
{
    return std::exchange(currentOpener(), std::move(opener));
}

bool openDocument(const fs::path& file)
{
    std::error_code ignored;
    return fs::is_regular_file(file, ignored) && currentOpener()(fs::absolute(file).string());
}

bool openOrCreateDocument(const fs::path& file)
{
    // Documents were often named on Windows, where case does not matter.
    const fs::path folder = fs::absolute(file).parent_path();
    if (const auto existing = findFile(folder, file.filename().string()))
        return openDocument(*existing);
    std::error_code failure;
    if (!fs::exists(file, failure)) {
        if (failure)
            throw FileError("read", file, failure);
        makeFolder(folder);
        writeFile(file, blankDocument);
    }
    return openDocument(file);
}

bool openAddress(std::string_view address)
{
    const std::string typed = trimmed(address);
    const QUrl url(QString::fromStdString(contains(typed, "://") ? typed : "http://" + typed));
    // "mailto:ann@example.com" would otherwise pass for a user and a password at a web site.
    const bool isWeb = (url.scheme() == "http" || url.scheme() == "https") && url.userInfo().isEmpty();
    return url.isValid() && isWeb && !url.host().isEmpty() && currentOpener()(url.toEncoded().toStdString());
}

} // namespace talvs
