/*
 * Content is recognised by what it holds when read, while the extension of the name picks the
 * format when written. Reading tries TIFF, then Qt, then PCX, and an empty list stands for failure
 * until readImageFile turns it into a Refusal. Writing encodes the whole picture in memory first,
 * so a failed encoding never touches the file.
 */
#include "platform/imaging/image_file.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/imaging/formats.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace talvs {

namespace {

/// "jpg"
std::string formatOf(const std::filesystem::path& file)
{
    return lower(mid(file.extension().string(), 1));
}

/// Empty when it fails.
std::string encoded(const QImage& picture, const std::string& format)
{
    constexpr int jpegQuality = 95;
    QBuffer buffer;
    // For PNG, -1 leaves Qt's default, since quality there only trades size for speed.
    const bool written = picture.save(&buffer, format.c_str(), format == "png" ? -1 : jpegQuality);
    return written ? buffer.data().toStdString() : std::string();
}

} // namespace

ImagePages pagesIn(std::string_view content)
{
    // TIFF goes before Qt, which could read such a file without its annotations. A damaged TIFF
    // ends here with no pages.
    if (isTiff(content))
        return readTiff(content);

    QBuffer buffer;
    buffer.setData(content.data(), static_cast<int>(content.size()));
    QImageReader reader(&buffer);
    reader.setAutoTransform(true); // a photograph says which way up it was taken
    const QImage picture = reader.read();
    return picture.isNull() ? readPcx(content) : ImagePages{{picture}};
}

ImagePages readImageFile(const std::filesystem::path& file)
{
    ImagePages pages = pagesIn(readFile(file));
    if (pages.empty())
        throw Refusal(file.filename().string() + " is damaged, or is not a kind of picture that can be shown.");
    return pages;
}

bool hasTiffName(const std::filesystem::path& file)
{
    return formatOf(file) == "tif" || formatOf(file) == "tiff";
}

bool canHold(const std::filesystem::path& file, const ImagePages& pages)
{
    return hasTiffName(file) || (pages.size() == 1 && pages.front().annotations.empty() &&
                                 QImageWriter::supportedImageFormats().contains(formatOf(file).c_str()));
}

void writeImageFile(const std::filesystem::path& file, const ImagePages& pages)
{
    std::string content;
    // No pages, a name that cannot hold them and a failed encoder all leave the content empty and
    // share one refusal. No pages must be tested apart, as canHold accepts them for a TIFF name.
    if (!pages.empty() && canHold(file, pages))
        content = hasTiffName(file) ? tiffOf(pages) : encoded(pages.front().picture, formatOf(file));
    if (content.empty())
        throw Refusal("The picture could not be saved as " + file.filename().string() + ".");
    writeFile(file, content);
}

std::string pngOf(const ImagePage& page)
{
    // A plain page keeps its own pixel format, where rendered would make it 32-bit colour.
    const bool plain = page.annotations.empty() && page.trueSize() == page.picture.size();
    return encoded(plain ? page.picture : page.rendered(page.trueSize()), "png");
}

} // namespace talvs
