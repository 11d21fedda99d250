#pragma once

#include <string>
#include <string_view>

// What mail drafts and appointments share; not for use outside this folder.
namespace talvs {

/// Writes a file, named after `title`, into the application folder's "Outbox" and opens it.
bool handOver(std::string_view title, std::string_view extension, std::string_view content);

/// Valid UTF-8 with line breaks as LF and no other control character but the tab.
std::string cleanLines(std::string_view text);
/// The same on one line, for a header.
std::string cleanLine(std::string_view text);

} // namespace talvs
