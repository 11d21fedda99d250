#pragma once

#include "platform/printing/layout/layout.h"

#include <QFont>
#include <QImage>

#include <atomic>

// What is on a page, whatever it is then shown on. Lengths are in points from the top left.
namespace talvs::printing {

enum class Ink { Normal, Muted, Accent, White, Rule, Faint, Tint };

/// Body text has figures of equal width, so that amounts line up.
enum class Face { Body, Heading, Mono };

struct Style {
    double size = 9;
    Face face = Face::Body;
    bool bold = false;
    bool italic = false;
    Ink ink = Ink::Normal;
    Align align = Align::Left;

    /// This style, changed by a layout's options.
    Style with(const Options& options) const;
    double lineHeight() const { return size * 1.25; }
    /// From the top of a line.
    double baseline() const { return size * 0.97; }
    double width(std::string_view text) const;
    /// The font at `fontUnits` to the em, which the painter scales to size.
    const QFont& font() const;

    static constexpr int fontUnits = 100;
};

/// One line of text, known to fit its width.
struct TextMark {
    double x = 0;
    double y = 0;
    double width = 0;
    std::string text;
    Style style;

    double left() const;
};

struct ShapeMark {
    enum class Kind { Line, Outline, Fill, EmptyBox, TickedBox };

    Kind kind = Kind::Line;
    QRectF box;
    Ink ink = Ink::Rule;
    double thickness = 0.5;
};

using Lines = std::vector<std::string>;

struct PictureMark {
    QRectF box;
    QImage image;
    Lines inWords; // what a text file gets instead
};

/// The lines broken at blanks, or inside a word that is too long, so that each fits the width.
Lines wrapped(const Lines& lines, double width, const Style& style);
double widest(const Lines& lines, const Style& style);

struct Drawing {
    /// Writes each line, in smaller type if it would not fit, and returns the y below the last.
    double write(const Lines& lines, double x, double y, double width, const Style& style);
    double writeWrapped(const Lines& lines, double x, double y, double width, const Style& style);
    /// Wrapped, in type small enough for all of it to stay inside the box.
    void writeWithin(const Lines& lines, const QRectF& box, Style style);
    void rule(double x, double y, double width, Ink ink = Ink::Rule, double thickness = 0.5);
    void fill(const QRectF& box, Ink ink);
    /// As large as fits the box, keeping its proportions.
    void picture(const QImage& image, const QRectF& box, Align align, Lines inWords = {});

    void add(Drawing other, double x, double y);
    /// Adds below what is there.
    void append(Drawing other);

    double height = 0;
    std::vector<TextMark> texts;
    std::vector<ShapeMark> shapes;
    std::vector<PictureMark> pictures;
};

/// How many marks the cutters below have looked at since the program started, in search of a cut or to move them to
/// a page. A drawing is cut looking at each of its marks a few times, however many pages it fills; tests read this to
/// see so.
inline std::atomic<std::int64_t> marksLookedAtByCutters{0};

/// Cuts a drawing taller than a page into pages from the top. Its marks are sorted once, so that each cut takes time
/// that grows with what it takes rather than with what is left.
class DrawingCutter {
public:
    explicit DrawingCutter(Drawing drawing);

    /// Of what is left.
    double height() const { return height_; }
    /// Takes away and returns the whole lines that fit in `room`: at least one.
    Drawing takeTop(double room);
    /// What is left, as a drawing of its own.
    Drawing rest() &&;

private:
    /// A line or a picture, which a cut must not go through.
    struct Solid {
        double top;
        double bottom;
    };

    Drawing take(double cut, bool all);

    Drawing drawing_;
    double height_;
    double taken_ = 0;                  // how far the marks that are left lie below the top of what is left
    std::vector<std::size_t> texts_;    // by their tops
    std::vector<std::size_t> shapes_;   // by their tops
    std::vector<std::size_t> pictures_; // by their tops
    std::vector<Solid> solids_;         // the texts and pictures, by their tops
    std::size_t nextText_ = 0;
    std::size_t nextShape_ = 0;
    std::size_t nextPicture_ = 0;
    std::size_t nextSolid_ = 0;
};

struct Page {
    QSizeF size;
    Drawing drawing;
};

} // namespace talvs::printing
