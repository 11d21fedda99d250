/*
 * Annotations are kept beside the picture, in its own pixel coordinates, and are drawn over it
 * only when painting. The same font and text transform serve painting, bounds and hit testing, so
 * a click finds a text where it is seen. Turning a page replaces the picture and moves the
 * annotations with it, while rendering makes a new sheet and leaves the page as it was.
 */
#include "platform/imaging/image_page.h"

#include <QPainter>

namespace talvs {

namespace {

constexpr double inchesPerMetre = 1 / 0.0254;
constexpr int degreesPerTurn = 90;
const QColor ink(200, 20, 30);
const QColor highlighter(255, 240, 80);

/// Marks are sized to the page, so that they look alike at any resolution.
int textHeightOn(const QImage& picture)
{
    constexpr int linesToThePage = 60;
    constexpr int smallest = 12;
    // The longer side counts, so a turned page keeps its text height: 2480 by 3508 pixels give
    // 3508 / 60 = 58.
    return std::max(smallest, std::max(picture.width(), picture.height()) / linesToThePage);
}

QFont fontOn(const QImage& picture)
{
    QFont font;
    font.setPixelSize(textHeightOn(picture));
    return font;
}

QTransform placeOfText(const Annotation& text)
{
    // The rotation acts on the letters first and the shift second, so a text drawn at 0,0 turns
    // about the start of its base line.
    return QTransform().translate(text.from.x(), text.from.y()).rotate(degreesPerTurn * text.quarterTurns);
}

} // namespace

void ImagePage::turn(int quarterTurns)
{
    const QTransform rotation = QTransform().rotate(degreesPerTurn * quarterTurns);
    // A bare rotation would send points to negative places; trueMatrix adds the shift that
    // transformed makes too. In a picture 100 wide and 200 high, a clockwise turn takes (10, 20)
    // to (180, 10). It needs the old width and height, so it comes before the picture is replaced.
    const QTransform moved = QImage::trueMatrix(rotation, picture.width(), picture.height());
    for (Annotation& annotation : annotations) {
        annotation.from = moved.map(annotation.from);
        annotation.to = moved.map(annotation.to);
        // Adding 4 keeps the remainder from going negative: 0 turned by -1 gives 3.
        annotation.quarterTurns = (annotation.quarterTurns + quarterTurns + 4) % 4;
    }
    const QSizeF resolution = resolutionOf(picture);
    picture = picture.transformed(rotation);
    // After an odd number of turns the dots across are those that ran down before.
    setResolution(picture, quarterTurns % 2 == 0 ? resolution : resolution.transposed());
}

QSize ImagePage::trueSize() const
{
    const QSizeF resolution = resolutionOf(picture);
    // The width stays and the height is stretched: a fax of 1728 by 1100 dots at 204 by 98 dpi is
    // shown 2290 high. A missing resolution counts as square dots, and the limits keep odd values
    // from distorting the page beyond four times.
    const double stretch = resolution.isEmpty() ? 1 : std::clamp(resolution.width() / resolution.height(), 0.25, 4.0);
    return {picture.width(), qRound(picture.height() * stretch)};
}

void ImagePage::paint(QPainter& painter, const Annotation& annotation) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, textHeightOn(picture) / 8.0, Qt::SolidLine, Qt::RoundCap));
    switch (annotation.kind) {
    case Annotation::Kind::Text:
        painter.setFont(fontOn(picture));
        // Combined with the painter's present transform, not put in its place, or the text would
        // lose the zoom of the view.
        painter.setTransform(placeOfText(annotation), true);
        painter.drawText(0, 0, QString::fromStdString(annotation.text));
        break;
    case Annotation::Kind::Line:
        painter.drawLine(annotation.from, annotation.to);
        break;
    case Annotation::Kind::Highlight:
        // Multiplying leaves dark print readable under the colour.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(boundsOf(annotation), highlighter);
        break;
    }
    painter.restore();
}

QRect ImagePage::boundsOf(const Annotation& annotation) const
{
    // The span takes its corners in any order, so a mark dragged up or to the left works too.
    if (annotation.kind != Annotation::Kind::Text)
        return QRect::span(annotation.from, annotation.to);
    const QRect letters = QFontMetrics(fontOn(picture)).boundingRect(QString::fromStdString(annotation.text));
    return placeOfText(annotation).mapRect(letters);
}

std::optional<std::size_t> ImagePage::annotationAt(QPoint point) const
{
    const int reach = textHeightOn(picture) / 2;
    // Later annotations are painted over earlier ones, so the search runs from the end. The reach
    // of half a text height makes thin lines easy to hit.
    for (std::size_t i = annotations.size(); i-- > 0;) {
        if (boundsOf(annotations[i]).adjusted(-reach, -reach, reach, reach).contains(point))
            return i;
    }
    return std::nullopt;
}

QImage ImagePage::rendered(QSize size) const
{
    QImage sheet(size, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    // The picture is already at the size of the sheet, so the painter is scaled only afterwards,
    // for the annotations, which are in picture pixels.
    painter.drawImage(0, 0, picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.scale(1.0 * size.width() / picture.width(), 1.0 * size.height() / picture.height());
    for (const Annotation& annotation : annotations)
        paint(painter, annotation);
    painter.end();
    return sheet;
}

void setResolution(QImage& picture, QSizeF dotsPerInch)
{
    picture.setDotsPerMeterX(qRound(dotsPerInch.width() * inchesPerMetre));
    picture.setDotsPerMeterY(qRound(dotsPerInch.height() * inchesPerMetre));
}

QSizeF resolutionOf(const QImage& picture)
{
    return QSizeF(picture.dotsPerMeterX(), picture.dotsPerMeterY()) / inchesPerMetre;
}

} // namespace talvs
