/*
 * Converts between image pages and the bytes of a TIFF, wholly in memory: libtiff works through
 * callbacks over a QBuffer in place of a file. Reading walks the directories in order, one to a
 * page, reduces each raster to black and white, grey or colour, and then applies its resolution
 * and orientation. Writing reduces each picture the same way and picks the tags and compression
 * from the outcome. Both are all or nothing: one page that fails leaves the caller with an empty
 * result. Annotations travel beside the pixels and are not drawn into them.
 */
#include "platform/imaging/formats.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <tiffio.h>

namespace talvs {

namespace {

using Tiff = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

QBuffer& bufferOf(thandle_t handle)
{
    return *static_cast<QBuffer*>(handle);
}

/// Over bytes in memory. The library's own complaints are silenced: its callers word the failure.
Tiff openTiff(QBuffer& buffer, const char* mode)
{
    // These handlers belong to the whole library, not to one file, so the silence outlasts this
    // call and reaches other users of libtiff in the process.
    TIFFSetErrorHandler(nullptr);
    TIFFSetWarningHandler(nullptr);
    const auto read = [](thandle_t file, void* data, tmsize_t size) -> tmsize_t {
        return bufferOf(file).read(static_cast<char*>(data), size);
    };
    const auto write = [](thandle_t file, void* data, tmsize_t size) -> tmsize_t {
        return bufferOf(file).write(static_cast<const char*>(data), size);
    };
    // The offset is unsigned, so a step back arrives as a huge number and the sum has to wrap: in
    // 100 bytes, 8 back from the end is 100 + (2^64 - 8), which comes to 92.
    const auto seek = [](thandle_t file, toff_t offset, int whence) -> toff_t {
        QBuffer& bytes = bufferOf(file);
        const qint64 base = whence == SEEK_CUR ? bytes.pos() : whence == SEEK_END ? bytes.size() : 0;
        const auto place = static_cast<qint64>(static_cast<toff_t>(base) + offset);
        // Going past the end is refused when reading. When writing it is allowed, and QBuffer
        // fills the gap with zeros.
        const bool inside = place >= 0 && (place <= bytes.size() || bytes.isWritable());
        return static_cast<toff_t>(inside && bytes.seek(place) ? place : -1);
    };
    // The buffer belongs to the caller, and tiffOf still reads it after the TIFF is closed.
    const auto close = [](thandle_t) { return 0; };
    const auto size = [](thandle_t file) { return static_cast<toff_t>(bufferOf(file).size()); };
    // The handle is the buffer's own address, so the buffer must outlive the Tiff. On failure the
    // pointer is null, and TIFFClose is not called for it.
    return {TIFFClientOpen("picture", mode, &buffer, read, write, seek, close, size, nullptr, nullptr), TIFFClose};
}

// A page's annotations are kept as JSON in its description, so that they can still be deleted once it is saved.

constexpr auto annotationsKey = "talvs_annotations";
// The order must follow Annotation::Kind, as the position is cast to and from it. The names are
// stored in saved files, so renaming one loses the marks already saved under it.
const QStringList kindNames{"text", "line", "highlight"};

QByteArray descriptionOf(const std::vector<Annotation>& annotations)
{
    QJsonArray list;
    for (const Annotation& mark : annotations) {
        list.append(QJsonObject{{"kind", kindNames[static_cast<int>(mark.kind)]},
                                {"points", QJsonArray{mark.from.x(), mark.from.y(), mark.to.x(), mark.to.y()}},
                                {"text", QString::fromStdString(mark.text)},
                                {"turns", mark.quarterTurns}});
    }
    return QJsonDocument(QJsonObject{{annotationsKey, list}}).toJson(QJsonDocument::Compact);
}

// A description that is not our JSON, such as a plain caption, yields an empty list at some step
// and so no annotations. A mark of unknown kind is skipped, a missing coordinate reads as 0, and
// turns are brought into 0 to 3: 5 becomes 1 and -1 becomes 3.
std::vector<Annotation> annotationsIn(const char* description)
{
    std::vector<Annotation> annotations;
    for (const QJsonValue mark : QJsonDocument::fromJson(description).object().value(annotationsKey).toArray()) {
        const qsizetype kind = kindNames.indexOf(mark["kind"].toString());
        const auto at = [&](int index) { return mark["points"][index].toInt(); };
        if (kind >= 0)
            annotations.push_back({static_cast<Annotation::Kind>(kind),
                                   {at(0), at(1)},
                                   {at(2), at(3)},
                                   mark["text"].toString().toStdString(),
                                   mark["turns"].toInt() & 3});
    }
    return annotations;
}

// libtiff leaves the value alone when the tag is absent. It writes through an untyped pointer, so
// T must be exactly the type it stores for that tag.
template <class T>
T tagOf(TIFF* tiff, ttag_t tag, T whenMissing = {})
{
    TIFFGetField(tiff, tag, &whenMissing);
    return whenMissing;
}

/// The plainest of the three kinds of page that holds every colour of the picture.
QImage compacted(const QImage& picture)
{
    if (picture.depth() == 1 && picture.isGrayscale())
        return picture;
    const QImage colour = ImagePage{picture}.rendered(picture.size());
    if (!colour.allGray())
        return colour.convertToFormat(QImage::Format_RGB888);
    const QImage grey = colour.convertToFormat(QImage::Format_Grayscale8);
    // One shade between black and white keeps the page grey. Otherwise one bit a pixel loses
    // nothing, since 0 and 255 fall on either side of the threshold. The span is as long as the
    // width because rows may end in padding.
    for (int y = 0; y < grey.height(); ++y) {
        const std::span line(grey.constScanLine(y), static_cast<std::size_t>(grey.width()));
        if (std::ranges::any_of(line, [](uchar shade) { return shade != 0 && shade != 255; }))
            return grey;
    }
    return colour.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

/// libtiff undoes an orientation's flips but never exchanges rows and columns, which leaves a page that was stored on
/// its side mirrored as well.
void standUpright(ImagePage& page, std::uint16_t orientation)
{
    // Orientations 1 to 4 keep rows as rows, and so does the 0 read for a missing tag. Pages from
    // writePage carry no orientation and stop here.
    if (orientation < ORIENTATION_LEFTTOP)
        return;
    page.picture.mirror(true, false);
    // Once mirrored, 6 and 8 need a quarter turn one way, and 5 and 7 the other.
    page.turn(orientation == ORIENTATION_RIGHTTOP || orientation == ORIENTATION_LEFTBOT ? 1 : -1);
}

/// Its picture is null when it cannot be read.
ImagePage readPage(TIFF* tiff)
{
    constexpr std::uint64_t mostPixels = 200'000'000;
    const auto width = tagOf<std::uint32_t>(tiff, TIFFTAG_IMAGEWIDTH);
    const auto height = tagOf<std::uint32_t>(tiff, TIFFTAG_IMAGELENGTH);
    // Multiplied in 64 bits, as 70,000 by 70,000 would wrap in 32, and checked before the raster
    // takes four bytes for each pixel.
    if (std::uint64_t{width} * height > mostPixels)
        return {};
    QImage raster(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGBA8888_Premultiplied);
    auto* pixels = reinterpret_cast<std::uint32_t*>(raster.bits());
    // The final 1 stops at the first decoding error, so a half-read page counts as unreadable. A
    // width or height of zero gives a null raster and ends here too.
    if (raster.isNull() || !TIFFReadRGBAImageOriented(tiff, width, height, pixels, ORIENTATION_TOPLEFT, 1))
        return {};

    ImagePage page{compacted(raster), annotationsIn(tagOf<const char*>(tiff, TIFFTAG_IMAGEDESCRIPTION, ""))};
    constexpr double centimetresPerInch = 2.54;
    const bool metric = tagOf<std::uint16_t>(tiff, TIFFTAG_RESOLUTIONUNIT) == RESUNIT_CENTIMETER;
    const QSizeF resolution(tagOf<float>(tiff, TIFFTAG_XRESOLUTION), tagOf<float>(tiff, TIFFTAG_YRESOLUTION));
    // Either value missing or zero leaves the picture's resolution as it is. For metric files, 100
    // dots per centimetre become 254 per inch.
    if (!resolution.isEmpty())
        setResolution(page.picture, resolution * (metric ? centimetresPerInch : 1));
    standUpright(page, tagOf<std::uint16_t>(tiff, TIFFTAG_ORIENTATION));
    return page;
}

bool writePage(TIFF* tiff, const ImagePage& page, int number, int count)
{
    QImage picture = compacted(page.picture);
    const bool bilevel = picture.depth() == 1;
    const bool colour = picture.format() == QImage::Format_RGB888;
    // Fax coding takes the highest bit of a byte first, which is Format_Mono, and the tag below
    // says that 0 is white. A picture whose colour 0 is black therefore has its bits flipped.
    if (bilevel) {
        picture.convertTo(QImage::Format_Mono);
        if (qGray(picture.color(0)) == 0)
            picture.invertPixels();
    }

    const QSizeF resolution = resolutionOf(page.picture);
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tiff, TIFFTAG_PAGENUMBER, number, count);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, picture.width());
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, picture.height());
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bilevel ? 1 : 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, colour ? 3 : 1);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC,
                 colour    ? PHOTOMETRIC_RGB
                 : bilevel ? PHOTOMETRIC_MINISWHITE
                           : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, bilevel ? COMPRESSION_CCITTFAX4 : COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, picture.height());
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    // QImage holds whole dots per metre, so 200 per inch is kept as 7874 and comes back as
    // 199.9996. Rounding restores it.
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, std::round(resolution.width()));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, std::round(resolution.height()));
    if (!page.annotations.empty())
        TIFFSetField(tiff, TIFFTAG_IMAGEDESCRIPTION, descriptionOf(page.annotations).constData());

    for (int y = 0; y < picture.height(); ++y) {
        if (TIFFWriteScanline(tiff, picture.scanLine(y), static_cast<std::uint32_t>(y)) < 0)
            return false;
    }
    // Ends this page and starts an empty directory, so each page has to set all its tags afresh.
    return TIFFWriteDirectory(tiff);
}

} // namespace

bool isTiff(std::string_view content)
{
    using namespace std::string_view_literals;
    // Little-endian and big-endian headers. The sv suffix keeps the zero byte in the comparison.
    return content.starts_with("II*\0"sv) || content.starts_with("MM\0*"sv);
}

ImagePages readTiff(std::string_view content)
{
    QBuffer buffer;
    // The bytes are not copied, so content must stay alive until the function returns.
    buffer.setData(QByteArray::fromRawData(content.data(), static_cast<qsizetype>(content.size())));
    buffer.open(QIODevice::ReadOnly);
    const Tiff tiff = openTiff(buffer, "rm");

    ImagePages pages;
    while (tiff) {
        pages.push_back(readPage(tiff.get()));
        if (pages.back().picture.isNull())
            break;
        // Asked before moving on, so that a failure to read the next directory means damage and
        // not the end of the file.
        if (TIFFLastDirectory(tiff.get()))
            return pages;
        if (!TIFFReadDirectory(tiff.get()))
            break;
    }
    return {};
}

std::string tiffOf(const ImagePages& pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    Tiff tiff = openTiff(buffer, "w");
    const int count = static_cast<int>(pages.size());
    for (int number = 0; number < count; ++number) {
        if (!tiff || !writePage(tiff.get(), pages[static_cast<std::size_t>(number)], number, count))
            return {};
    }
    // Closing writes out whatever libtiff still holds, so it must come before the buffer is read.
    tiff.reset();
    return buffer.data().toStdString();
}

} // namespace talvs
