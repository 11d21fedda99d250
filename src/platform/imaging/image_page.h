#pragma once

#include <QImage>

#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace talvs {

/// A mark laid over a page. It never changes the picture beneath it. Its points are pixels of that picture.
struct Annotation {
    enum class Kind { Text, Line, Highlight };

    Kind kind = Kind::Line;
    QPoint from; // where a text's base line starts
    QPoint to;
    std::string text;
    int quarterTurns = 0; // of a text, clockwise

    bool operator==(const Annotation&) const = default;
};

/// One page of a scanned document, at its full resolution.
struct ImagePage {
    QImage picture;
    std::vector<Annotation> annotations;

    /// Turns the page and its annotations clockwise, or the other way for a negative number.
    void turn(int quarterTurns);
    /// The size that shows it undistorted: a fax has fewer dots to the inch down the page than across it.
    QSize trueSize() const;

    /// With a painter that works in the picture's pixels.
    void paint(QPainter& painter, const Annotation& annotation) const;
    QRect boundsOf(const Annotation& annotation) const;
    /// The position in `annotations` of the topmost one there.
    std::optional<std::size_t> annotationAt(QPoint point) const;

    /// The picture at that size with the annotations drawn in.
    QImage rendered(QSize size) const;
};
using ImagePages = std::vector<ImagePage>;

/// Sets and reads a picture's resolution, in dots to the inch across and down.
void setResolution(QImage& picture, QSizeF dotsPerInch);
QSizeF resolutionOf(const QImage& picture);

} // namespace talvs
