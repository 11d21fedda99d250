/*
 * Passes a text to whatever program the desktop opens for its extension, by way of a file in the
 * Outbox folder. A call clears that folder of week-old files, writes its own under a new name and
 * opens it.
 */
#include "platform/desktop/handover.h"

#include "platform/core/files.h"
#include "platform/core/markup.h"
#include "platform/core/secrets.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/system.h"

#include <QString>

namespace talvs {
namespace {

namespace fs = std::filesystem;

/// The other program has long since taken its own copy of these, and they hold personal data.
void removeOldFiles(const fs::path& folder)
{
    const auto limit = fs::file_time_type::clock::now() - std::chrono::weeks(1);
    std::error_code ignored;
    // A folder that cannot be opened gives an empty loop, and a file that cannot be removed stays
    // for a later call.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.last_write_time(ignored) < limit)
            fs::remove(entry, ignored);
    }
}

} // namespace

bool handOver(std::string_view title, std::string_view extension, std::string_view content)
{
    constexpr int titleLength = 40;
    const fs::path folder = applicationFolder() / "Outbox";
    makeFolder(folder);
    removeOldFiles(folder);
    // The random part keeps drafts of the same title from overwriting each other.
    const std::string stem = joinedFilled({left(cleanLine(title), titleLength), randomHex(8)}, " ");
    const fs::path file = folder / safeFileName(stem + std::string(extension));
    writeFile(file, content);
    return openDocument(file);
}

std::string cleanLines(std::string_view text)
{
    // Qt replaces whatever is not UTF-8.
    std::string result = QString::fromStdString(withLineEnds(text, "\n")).toStdString();
    // Line ends are already LF here, so dropping carriage returns joins no lines. The bytes of
    // non-ASCII letters are 0x80 or more and stay.
    std::erase_if(result, [](unsigned char c) { return (c < ' ' && c != '\n' && c != '\t') || c == '\x7F'; });
    return result;
}

std::string cleanLine(std::string_view text)
{
    return trimmed(replaced(cleanLines(text), "\n", " "));
}

} // namespace talvs
