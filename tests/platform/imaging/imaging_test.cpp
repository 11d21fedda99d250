#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/imaging/image_file.h"
#include "platform/imaging/scanner.h"
#include "support/temp_folder.h"
#include "support/test_scanner.h"

#include <QImageReader>
#include <QImageWriter>

#include <gmock/gmock.h>

namespace talvs {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// White, with one dot in the top left corner.
ImagePage dottedPage(QSize size, QColor dot, QSizeF resolution = {200, 200})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixelColor(0, 0, dot);
    setResolution(picture, resolution);
    return {picture};
}

// Pictures of different formats do not compare equal even with the same pixels, so both sides are
// brought to the format that dottedPage uses.
QImage rgb(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

TEST(ImageFiles, ATiffKeepsEveryPageWithItsResolutionAndAnnotations)
{
    const TempFolder folder;
    ImagePages pages{dottedPage({21, 30}, Qt::black, {204, 98}), dottedPage({33, 7}, Qt::gray),
                     dottedPage({5, 9}, Qt::red)};
    pages[1].annotations = {{Annotation::Kind::Text, {3, 4}, {3, 4}, "Vérifié \"OK\"", 1},
                            {Annotation::Kind::Highlight, {1, 1}, {9, 5}}};
    writeImageFile(folder / "a.TIF", pages);
    // The file is read in full before it is written over, and this second round must lose nothing
    // either.
    writeImageFile(folder / "a.TIF", readImageFile(folder / "a.TIF"));

    const ImagePages read = readImageFile(folder / "a.TIF");
    QImageReader otherProgram(QString::fromStdString((folder / "a.TIF").string()));
    ASSERT_EQ(read.size(), 3U);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rgb(read[i].picture) == pages[i].picture);
        EXPECT_TRUE(read[i].annotations == pages[i].annotations);
        EXPECT_EQ(resolutionOf(read[i].picture).toSize(), resolutionOf(pages[i].picture).toSize());
        otherProgram.jumpToImage(i);
        EXPECT_TRUE(rgb(otherProgram.read()) == pages[i].picture);
    }
    EXPECT_EQ(read[0].picture.depth(), 1);
    // The page has 204 dots to the inch across but 98 down, so its height is stretched to 30 * 204
    // / 98, about 62.4, given as 62.
    EXPECT_EQ(read[0].trueSize(), QSize(21, 62));
}

TEST(ImageFiles, ATiffIsShownUprightHoweverItWasStored)
{
    const TempFolder folder;
    const QString file = QString::fromStdString((folder / "a.tif").string());
    for (int stored = 0; stored <= QImageIOHandler::TransformationRotate270; ++stored) {
        SCOPED_TRACE(stored);
        {
            // The writer goes out of scope, and lets go of the file, before the readers open it.
            QImageWriter otherProgram(file);
            otherProgram.setTransformation(static_cast<QImageIOHandler::Transformation>(stored));
            ASSERT_TRUE(otherProgram.write(dottedPage({5, 9}, Qt::red).picture));
        }
        QImageReader otherProgram(file);
        otherProgram.setAutoTransform(true);
        EXPECT_TRUE(rgb(readImageFile(folder / "a.tif").front().picture) == rgb(otherProgram.read()));
    }
}

TEST(ImageFiles, ATiffThatHasLostAPageIsRefusedWhole)
{
    const TempFolder folder;
    writeImageFile(folder / "a.tif", {dottedPage({9, 9}, Qt::red), dottedPage({9, 9}, Qt::red)});
    const std::string content = readFile(folder / "a.tif");
    // Three quarters of the file may still hold the first page whole, yet no page is returned: a
    // part must not pass for the document.
    EXPECT_TRUE(pagesIn(content.substr(0, content.size() * 3 / 4)).empty());
    EXPECT_TRUE(pagesIn("no picture").empty());
}

TEST(ImageFiles, PcxAndDcxAreRead)
{
    const auto pcx = [](char bits, char planes, char bytesPerPlane, const std::string& data) {
        std::string header(128, '\0');
        header.replace(0, 4, {'\x0A', 5, 1, bits});
        header[8] = 2; // three pixels across, one down
        header[65] = planes;
        header[66] = bytesPerPlane;
        return header + data;
    };
    const auto pixels = [](const ImagePage& page) {
        return std::vector<QColor>{page.picture.pixelColor(0, 0), page.picture.pixelColor(1, 0),
                                   page.picture.pixelColor(2, 0)};
    };
    const std::string fax = pcx(1, 1, 1, "\x40");
    // One row in three planes: 255 three times, then 1, 2, 3, then 9 three times. Read pixel by
    // pixel, that gives (255, 1, 9), (255, 2, 9) and (255, 3, 9).
    const std::string colour = pcx(8, 3, 3, "\xC3\xFF\x01\x02\x03\xC3\x09");
    EXPECT_EQ(pixels(pagesIn(colour).at(0)), (std::vector<QColor>{{255, 1, 9}, {255, 2, 9}, {255, 3, 9}}));
    EXPECT_TRUE(pagesIn(colour.substr(0, colour.size() - 1)).empty());

    // The length is given because the zero bytes would end a plain C string. The pages start at
    // 16, right after this header, and at 145, after the 128 + 1 bytes of fax, so a longer fax
    // needs another header.
    const ImagePages both = pagesIn(std::string("\xB1\x68\xDE\x3A\x10\0\0\0\x91\0\0\0\0\0\0\0", 16) + fax + colour);
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(pixels(both[0]), (std::vector<QColor>{Qt::black, Qt::white, Qt::black}));
}

TEST(ImagePages, AnnotationsTurnWithThePage)
{
    ImagePage page = dottedPage({200, 100}, Qt::black, {200, 100});
    page.annotations = {{Annotation::Kind::Highlight, {10, 10}, {50, 20}}};
    const ImagePage before = page;

    // A clockwise quarter turn takes (x, y) to (99 - y, x): the dot goes from (0, 0) to (99, 0),
    // and (30, 15), inside the highlight before, goes to (84, 30).
    page.turn(1);
    EXPECT_EQ(page.picture.pixelColor(99, 0), Qt::black);
    EXPECT_EQ(resolutionOf(page.picture).toSize(), QSize(100, 200));
    EXPECT_EQ(page.annotationAt({85, 30}), 0U);
    EXPECT_EQ(page.annotationAt({30, 15}), std::nullopt);
    EXPECT_NE(page.rendered(page.picture.size()).pixelColor(85, 30), Qt::white);

    page.turn(-1);
    EXPECT_TRUE(page.picture == before.picture && page.annotations == before.annotations);
}

TEST(Scanning, EveryKindOfScannerGivesTheSamePicture)
{
    Progress quiet;
    const int stopped = test_scanner::readersStopped();
    const auto scanWith = [&](const std::string& options) {
        test_scanner::plugIn("test-picture \"Color pattern\"\n" + options);
        return scanPages({.colours = ScanSettings::Colours::Full, .dotsPerInch = 100}, quiet).at(0).picture;
    };
    const QImage plain = scanWith("");
    EXPECT_EQ(plain.size(), QSize(100, 200));
    EXPECT_EQ(resolutionOf(plain).toSize(), QSize(100, 100));
    // In a grey picture, colours put together in the wrong order would go unnoticed below.
    EXPECT_FALSE(plain.allGray());
    EXPECT_TRUE(scanWith("three-pass true\nthree-pass-order BGR\n") == plain);
    // 77 is no multiple of the three bytes of a pixel, so a read can end in the middle of one.
    EXPECT_TRUE(scanWith("three-pass false\nread-limit true\nread-limit-size 77\n") == plain);
    // Through the test programs' own stand-in, which lets the backend's reader thread end rather than cancel it.
    EXPECT_GT(test_scanner::readersStopped(), stopped);
}

TEST(Scanning, AFeederIsEmptiedAndAFailureIsTold)
{
    Progress quiet;
    test_scanner::plugIn();
    // Goes on until the feeder has no sheet left, ten here. As no colours are asked for, a sheet
    // comes with one bit for each pixel.
    const ImagePages sheets = scanPages({.fromFeeder = true}, quiet);
    EXPECT_EQ(sheets.size(), 10U);
    EXPECT_EQ(sheets.at(0).picture.depth(), 1);

    test_scanner::jam();
    EXPECT_THAT([&] { scanPages({}, quiet); }, ThrowsMessage<Refusal>(HasSubstr("jammed")));
    test_scanner::unplug();
    EXPECT_THAT([&] { scanPages({}, quiet); }, ThrowsMessage<Refusal>(HasSubstr("No scanner")));
}

} // namespace
} // namespace talvs
