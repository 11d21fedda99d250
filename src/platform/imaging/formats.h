#pragma once

#include "platform/imaging/image_page.h"

#include <string_view>

// The file formats that Qt does not read, or not whole; not for use outside this folder.
// A reader gives no pages for content that is not of its format, or of which any page is damaged.
namespace talvs {

bool isTiff(std::string_view content);
ImagePages readTiff(std::string_view content);
/// Without loss: black and white pages as Group 4 faxes, the others with LZW. Empty when it fails.
std::string tiffOf(const ImagePages& pages);

/// A PCX picture, or a DCX fax, which is a series of them.
ImagePages readPcx(std::string_view content);

} // namespace talvs
