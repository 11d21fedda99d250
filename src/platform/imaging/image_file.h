#pragma once

#include "platform/imaging/image_page.h"

#include <filesystem>
#include <string_view>

// Picture files: TIFF with all its pages and our annotations, PCX and DCX, and whatever else Qt reads.
namespace talvs {

/// The pages of a file's content, whatever the file was called. None when it is no picture, or a damaged one.
ImagePages pagesIn(std::string_view content);
/// Throws Refusal when the file cannot be read or holds no picture.
ImagePages readImageFile(const std::filesystem::path& file);

bool hasTiffName(const std::filesystem::path& file);
/// Whether a file of that name can hold the pages with nothing left out. Only TIFF holds several, or annotations.
bool canHold(const std::filesystem::path& file, const ImagePages& pages);
/// In the format that the name gives, at full resolution. Throws Refusal, leaving the old file whole.
void writeImageFile(const std::filesystem::path& file, const ImagePages& pages);

/// The page with its annotations drawn in, as the content of a PNG file.
std::string pngOf(const ImagePage& page);

} // namespace talvs
