/*
 * The content is split into pictures, one for a PCX and one for each listed start in a DCX, and
 * each is decoded by itself. Decoding checks the header, unpacks the run-length coding into whole
 * lines, then gathers the bits of each pixel from its planes and looks them up in a palette or
 * takes them as colours. A null picture marks a failure, and a single one empties the whole
 * result.
 */
#include "platform/imaging/formats.h"

#include <QtEndian>

namespace talvs {

namespace {

constexpr std::size_t headerSize = 128;

/// The fields of a PCX header, which lie at fixed places.
struct Header {
    std::string_view bytes;

    int byte(std::size_t at) const { return static_cast<uchar>(bytes[at]); }
    int word(std::size_t at) const { return qFromLittleEndian<quint16>(bytes.data() + at); }

    // The length is tested first, and the other fields may be read only after this has succeeded,
    // as they do not check it themselves.
    bool isPcx() const { return bytes.size() >= headerSize && byte(0) == 0x0A && byte(2) == 1; }
    int bitsPerPlane() const { return byte(3); }
    // The header gives the first and last dots, both inside the picture: 0 to 1727 is 1728 wide.
    QSize size() const { return {word(8) - word(4) + 1, word(10) - word(6) + 1}; }
    QSizeF resolution() const { return QSize(word(12), word(14)); }
    std::string_view smallPalette() const { return bytes.substr(16, 16 * 3); }
    int planes() const { return byte(65); }
    int bytesPerPlane() const { return word(66); }
};

/// Undoes the run-length coding. Shorter than `size` when the data ends early.
std::string unpacked(std::string_view packed, std::size_t size)
{
    // A byte from 0xC0 up is a count for the next byte: 0xC5 0x41 gives five times 0x41. A pixel
    // byte that high must itself be written as a run, such as 0xC1 0xFF. The last run may go past
    // the size, so the result can be a little longer.
    constexpr int runMark = 0xC0;
    std::string bytes;
    for (std::size_t at = 0; at < packed.size() && bytes.size() < size; ++at) {
        const int code = static_cast<uchar>(packed[at]);
        if (code < runMark)
            bytes += packed[at];
        else if (++at < packed.size())
            bytes.append(static_cast<std::size_t>(code - runMark), packed[at]);
    }
    return bytes;
}

/// Red, green and blue for each value of a pixel; none when the pixels are colours themselves.
std::string_view paletteOf(const Header& header)
{
    constexpr std::size_t largePalette = 256 * 3; // ends the file
    const int bits = header.bitsPerPlane() * header.planes();
    if (bits == 1)
        return {"\0\0\0\xFF\xFF\xFF", 6};
    if (bits <= 4)
        return header.smallPalette();
    // Counted from the end, so the content must be cut to this one picture. When it is too short,
    // no palette is returned and readPicture refuses the picture.
    if (bits == 8 && header.bytes.size() > largePalette)
        return header.bytes.substr(header.bytes.size() - largePalette);
    return {};
}

/// Null when it is not one.
QImage readPicture(std::string_view content)
{
    const Header header{content};
    if (!header.isPcx())
        return {};
    const int bits = header.bitsPerPlane();
    const QSize size = header.size();
    const std::string_view palette = paletteOf(header);
    // Without a palette only three planes of 8 bits will do. With one, the bits must divide 8, so
    // that no pixel lies across two bytes.
    const bool known = palette.empty() ? bits == 8 && header.planes() == 3 : bits > 0 && 8 % bits == 0;
    // A line too short for its width is refused here, which keeps the index into the lines within
    // bounds below.
    if (!known || size.isEmpty() || header.planes() == 0 || header.bytesPerPlane() * 8 < size.width() * bits)
        return {};

    const auto lineSize = static_cast<std::size_t>(header.bytesPerPlane() * header.planes());
    const std::string lines = unpacked(content.substr(headerSize), lineSize * size.height());
    if (lines.size() < lineSize * size.height())
        return {};

    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            std::size_t value = 0; // each plane gives the next higher bits
            for (int plane = 0; plane < header.planes(); ++plane) {
                const auto byte =
                    static_cast<uchar>(lines[y * lineSize + plane * header.bytesPerPlane() + x * bits / 8]);
                // With 1 bit, pixel 10 lies in byte 1 and is shifted down by 8 - 1 - 2 = 5. With
                // four such planes, bits set in planes 0 and 2 make the value 1 + 4 = 5.
                value |= static_cast<std::size_t>(byte >> (8 - bits - x * bits % 8) & ((1 << bits) - 1))
                         << plane * bits;
            }
            const auto part = [&](std::size_t which) {
                // Value 5 takes its colours from palette bytes 15 to 17. Without a palette, red is
                // the lowest byte of the value, then green, then blue.
                return static_cast<uchar>(palette.empty() ? value >> 8 * which : palette[value * 3 + which]);
            };
            picture.setPixel(x, y, qRgb(part(0), part(1), part(2)));
        }
    }
    if (!header.resolution().isEmpty())
        setResolution(picture, header.resolution());
    return picture;
}

/// Where the pictures start. A DCX file lists the places after its mark, and ends the list with a zero.
std::vector<std::size_t> startsIn(std::string_view content)
{
    constexpr std::size_t entry = sizeof(quint32);
    if (!content.starts_with("\xB1\x68\xDE\x3A"))
        return {0};
    std::vector<std::size_t> starts;
    // The mark is as long as an entry, so the list starts one entry in.
    for (std::size_t at = entry; at + entry <= content.size(); at += entry) {
        const std::size_t start = qFromLittleEndian<quint32>(content.data() + at);
        if (start == 0)
            break;
        // A start beyond the end would make substr throw; held to the end, it gives an empty
        // picture, and the file is refused.
        starts.push_back(std::min(start, content.size()));
    }
    return starts;
}

} // namespace

ImagePages readPcx(std::string_view content)
{
    const std::vector<std::size_t> starts = startsIn(content);
    ImagePages pages;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // Each picture runs up to the next start, and the last to the end of the content.
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : content.size();
        pages.push_back({readPicture(content.substr(starts[i], end - starts[i]))});
        if (pages.back().picture.isNull())
            return {};
    }
    return pages;
}

} // namespace talvs
