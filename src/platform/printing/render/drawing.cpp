/*
 * Measures text, collects it with shapes and pictures as marks at fixed positions, and cuts
 * finished drawings into pieces. Widths come from cached fonts of one fixed size and are scaled to
 * the type size; wrapping, shrinking and alignment all rest on them. Writing text or a picture
 * raises a Drawing's height where needed, and add and append merge one Drawing into another. A
 * DrawingCutter takes a Drawing over: each takeTop removes the next piece from above, and rest
 * gives what remains.
 */
#include "platform/printing/render/drawing.h"

#include "platform/core/text.h"

#include <QFontMetricsF>

#include <numeric>

namespace talvs::printing {
namespace {

constexpr double smallestType = 3;
/// What a text may exceed its width by, so that one measured to fit exactly does.
constexpr double slack = 0.01;

/// A font without hinting or kerning, so that a text is as wide as its letters together on every device.
class Typeface {
public:
    Typeface(Face face, bool bold, bool italic)
    {
        QStringList families{"Liberation Sans", "Arial"};
        if (face == Face::Heading)
            families.prepend("Inter");
        if (face == Face::Mono)
            families = {"Liberation Mono", "Courier New"};
        font_.setFamilies(families);
        font_.setStyleHint(face == Face::Mono ? QFont::Monospace : QFont::SansSerif);
        font_.setPixelSize(Style::fontUnits);
        font_.setBold(bold);
        font_.setItalic(italic);
        font_.setKerning(false);
        font_.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(font_);
        for (std::size_t code = 0; code < ascii_.size(); ++code)
            ascii_[code] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(code)));
    }

    const QFont& font() const { return font_; }

    // Adds up table entries while the text is ASCII, which works because kerning is off. The first
    // other byte drops the sum and has the whole text measured by Qt.
    double width(std::string_view text) const
    {
        double width = 0;
        for (const unsigned char code : text) {
            if (code >= ascii_.size())
                return QFontMetricsF(font_).horizontalAdvance(QString::fromUtf8(text));
            width += ascii_[code];
        }
        return width;
    }

private:
    QFont font_;
    std::array<double, 128> ascii_;
};

const Typeface& typefaceOf(const Style& style)
{
    // Never destroyed: a font must not be released after the application object.
    static auto& typefaces = *new std::array<std::optional<Typeface>, 12>;
    // Four slots for each of three faces: a face of value 2 in bold italic lands in 2 * 4 + 2 + 1
    // = 11, the last.
    std::optional<Typeface>& typeface = typefaces[static_cast<int>(style.face) * 4 + style.bold * 2 + style.italic];
    if (!typeface)
        typeface.emplace(style.face, style.bold, style.italic);
    return *typeface;
}

/// How many bytes of the text fit the width: at least one letter.
std::size_t fittingBytes(std::string_view text, double width, const Style& style)
{
    std::size_t end = 0;
    for (double used = 0; end < text.size();) {
        // Bytes of the form 10xxxxxx continue a UTF-8 letter, so a two-byte "é" is taken or left
        // as a whole.
        std::size_t next = end + 1;
        while (next < text.size() && (text[next] & 0xC0) == 0x80)
            ++next;
        used += style.width(text.substr(end, next - end));
        // The first letter is taken even when it is too wide; otherwise wrapLine would never get
        // further.
        if (used > width + slack && end > 0)
            break;
        end = next;
    }
    return end;
}

void wrapLine(std::string_view line, double width, const Style& style, Lines& into)
{
    do {
        std::size_t end = fittingBytes(line, width, style);
        // The search back includes `end` itself, so a blank right after the last fitting letter
        // counts. In "red green" with 5 bytes fitting, the break falls at 3 and "green" goes to
        // the next line. Without a blank past the start, the word is split at `end`.
        if (const std::size_t blank = line.rfind(' ', end); end < line.size() && blank != line.npos && blank > 0)
            end = blank;
        into.push_back(trimmedRight(line.substr(0, end)));
        // Skips the blanks at the break. When nothing else follows, the search gives npos, and the
        // smaller value empties the line.
        line.remove_prefix(std::min(line.size(), line.find_first_not_of(' ', end)));
    } while (!line.empty());
}

} // namespace

// Options can add bold and italic but not take them away. A size of 0 or less keeps the current
// one, and white wins over muted.
Style Style::with(const Options& options) const
{
    Style style = *this;
    style.size = options.size > 0 ? options.size : size;
    style.face = options.mono ? Face::Mono : face;
    style.bold |= options.bold;
    style.italic |= options.italic;
    style.align = options.align.value_or(align);
    if (options.white || options.muted)
        style.ink = options.white ? Ink::White : Ink::Muted;
    return style;
}

double Style::width(std::string_view text) const
{
    return typefaceOf(*this).width(text) * size / fontUnits;
}

// The font has the fixed measuring size, not the style's own, so whatever draws with it must scale
// by size / fontUnits.
const QFont& Style::font() const
{
    return typefaceOf(*this).font();
}

// Centred text moves by half of the free width, right-aligned text by all of it: a text 80 wide in
// a width of 200 from x 100 starts at 160 or at 220.
double TextMark::left() const
{
    if (style.align == Align::Left)
        return x;
    return x + (width - style.width(text)) / (style.align == Align::Center ? 2 : 1);
}

// Lines that fit pass unchanged, empty ones included, so blank lines survive.
Lines wrapped(const Lines& lines, double width, const Style& style)
{
    Lines result;
    for (const std::string& line : lines) {
        if (style.width(line) <= width + slack)
            result.push_back(line);
        else
            wrapLine(line, width, style, result);
    }
    return result;
}

double widest(const Lines& lines, const Style& style)
{
    double width = 0;
    for (const std::string& line : lines)
        width = std::max(width, style.width(line));
    return width;
}

// Shrinks each line that is too wide and returns the y below the last one. A line needing 200 in a
// width of 150 gets three quarters of its size.
double Drawing::write(const Lines& lines, double x, double y, double width, const Style& style)
{
    // Preformatted lines shrink together, which keeps their columns in line.
    const double blockWidth = style.face == Face::Mono ? widest(lines, style) : 0;
    for (const std::string& line : lines) {
        Style fitting = style;
        // Counting the width as at least 1 keeps the type from reaching a zero or negative size.
        if (const double needed = std::max(blockWidth, style.width(line)); needed > width + slack)
            fitting.size *= std::max(width, 1.0) / needed;
        // Shrunk type stays on the baseline of the full size. An empty line leaves no mark but
        // still takes up its height.
        if (!line.empty())
            texts.push_back({x, y + style.baseline() - fitting.baseline(), width, line, fitting});
        y += style.lineHeight();
    }
    height = std::max(height, y);
    return y;
}

double Drawing::writeWrapped(const Lines& lines, double x, double y, double width, const Style& style)
{
    return write(wrapped(lines, width, style), x, y, width, style);
}

// The lambda sees the shrinking style, so the text is wrapped anew at each size. This ends once
// the lines fit or the size is down to 3, so a very long text can still run past the box.
void Drawing::writeWithin(const Lines& lines, const QRectF& box, Style style)
{
    const auto broken = [&] { return style.face == Face::Mono ? lines : wrapped(lines, box.width(), style); };
    while (style.size > smallestType &&
           static_cast<double>(broken().size()) * style.lineHeight() > box.height() + slack)
        style.size *= 0.95;
    write(broken(), box.x(), box.y(), box.width(), style);
}

// Leaves the height alone, so callers that want room below a rule add it themselves.
void Drawing::rule(double x, double y, double width, Ink ink, double thickness)
{
    shapes.push_back({ShapeMark::Kind::Line, {x, y, width, 0}, ink, thickness});
}

void Drawing::fill(const QRectF& box, Ink ink)
{
    shapes.push_back({ShapeMark::Kind::Fill, box, ink});
}

void Drawing::picture(const QImage& image, const QRectF& box, Align align, Lines inWords)
{
    if (image.isNull())
        return;
    // Keeps the proportions and the top edge: an image of 100 by 200 in a box of 60 by 60 is shown
    // 30 by 60, moved right by 15 when centred and by 30 when right-aligned.
    QRectF shown(box.topLeft(), QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio));
    if (align != Align::Left)
        shown.translate((box.width() - shown.width()) / (align == Align::Center ? 2 : 1), 0);
    pictures.push_back({shown, image, std::move(inWords)});
    height = std::max(height, shown.bottom());
}

void Drawing::add(Drawing other, double x, double y)
{
    for (TextMark& text : other.texts) {
        text.x += x;
        text.y += y;
        texts.push_back(std::move(text));
    }
    for (ShapeMark& shape : other.shapes) {
        shape.box.translate(x, y);
        shapes.push_back(shape);
    }
    for (PictureMark& picture : other.pictures) {
        picture.box.translate(x, y);
        pictures.push_back(std::move(picture));
    }
    height = std::max(height, y + other.height);
}

void Drawing::append(Drawing other)
{
    add(std::move(other), 0, height);
}

namespace {

/// The places of the marks, ordered by their tops; marks of one top keep their order.
template <class Mark, class Top>
std::vector<std::size_t> byTop(const std::vector<Mark>& marks, Top top)
{
    // Sorts positions instead of the marks themselves, so that takeAbove can still tell in which
    // order they were drawn.
    std::vector<std::size_t> order(marks.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t at) { return top(marks[at]); });
    return order;
}

/// Moves the marks from `next` on whose tops lie above `cut` (all of them with `all`), in their drawn order, raised by
/// `raise`.
template <class Mark, class Top, class Move>
std::vector<Mark> takeAbove(std::vector<Mark>& marks, const std::vector<std::size_t>& order, std::size_t& next,
                            double cut, bool all, Top top, Move move)
{
    // `next` only moves forward, so no mark is taken twice. Taken marks leave their slots behind,
    // which keeps the positions in `order` valid.
    std::vector<std::size_t> taken;
    for (; next < order.size() && (all || top(marks[order[next]]) < cut); ++next)
        taken.push_back(order[next]);
    // Goes back from the order of tops to the order of drawing, so that a fill drawn before
    // another mark still comes before it.
    std::ranges::sort(taken);
    std::vector<Mark> moved;
    moved.reserve(taken.size());
    for (const std::size_t at : taken) {
        moved.push_back(std::move(marks[at]));
        move(moved.back());
    }
    return moved;
}

double topOf(const TextMark& text)
{
    return text.y;
}

double topOfBox(const auto& mark)
{
    return mark.box.top();
}

} // namespace

// The marks keep their original coordinates, and taken_ tells how far down the current top is.
// drawing_ has to be initialised first, since the other members are read from it.
DrawingCutter::DrawingCutter(Drawing drawing)
    : drawing_(std::move(drawing)),
      height_(drawing_.height),
      texts_(byTop(drawing_.texts, topOf)),
      shapes_(byTop(drawing_.shapes, topOfBox<ShapeMark>)),
      pictures_(byTop(drawing_.pictures, topOfBox<PictureMark>))
{
    // Only texts and pictures count as solid and can move a cut. A shape goes with the piece in
    // which its top lies.
    solids_.reserve(texts_.size() + pictures_.size());
    for (const TextMark& text : drawing_.texts)
        solids_.push_back({text.y, text.y + text.style.lineHeight()});
    for (const PictureMark& picture : drawing_.pictures)
        solids_.push_back({picture.box.top(), picture.box.bottom()});
    std::ranges::stable_sort(solids_, {}, &Solid::top);
}

Drawing DrawingCutter::takeTop(double room)
{
    // The cut goes above the first line or picture that does not fit, and below the very first. A mark that starts
    // below the cut cannot move it, so the search ends there.
    double cut = std::max(room, 1.0);
    const double first = nextSolid_ < solids_.size() ? solids_[nextSolid_].top - taken_ : height_;
    std::size_t at = nextSolid_;
    for (; at < solids_.size() && solids_[at].top - taken_ < cut; ++at) {
        if (solids_[at].bottom - taken_ > room + slack)
            cut = solids_[at].top - taken_;
    }
    marksLookedAtByCutters += static_cast<std::int64_t>(at - nextSolid_);
    // When even the first does not fit, the cut goes 1 below its top. That sends it along with
    // this piece, so each call gets further.
    cut = std::max(cut, first + 1);

    // Must run before taken_ grows, since take raises the marks by it.
    Drawing top = take(cut, false);
    top.height = cut;
    taken_ += cut;
    while (nextSolid_ < solids_.size() && solids_[nextSolid_].top < taken_)
        ++nextSolid_;
    // With no line or picture left, what is left is nothing.
    height_ = nextSolid_ < solids_.size() ? std::max(0.0, height_ - cut) : 0;
    // Shapes that remain without a line or picture are passed over; otherwise rest would still
    // return them.
    if (height_ <= 0)
        nextShape_ = shapes_.size();
    return top;
}

// With `all` set, the cut of 0 has no effect. The marks are moved out, so the cutter is used up
// afterwards.
Drawing DrawingCutter::rest() &&
{
    Drawing rest = take(0, true);
    rest.height = height_;
    return rest;
}

Drawing DrawingCutter::take(double cut, bool all)
{
    const double raise = taken_;
    // The cut counts from the current top, the marks from the original one: after 24 has been
    // taken, a mark at 36 comes out at 12.
    const double below = raise + cut;
    Drawing taken;
    taken.texts =
        takeAbove(drawing_.texts, texts_, nextText_, below, all, topOf, [&](TextMark& text) { text.y -= raise; });
    taken.shapes = takeAbove(drawing_.shapes, shapes_, nextShape_, below, all, topOfBox<ShapeMark>,
                             [&](ShapeMark& shape) { shape.box.translate(0, -raise); });
    taken.pictures = takeAbove(drawing_.pictures, pictures_, nextPicture_, below, all, topOfBox<PictureMark>,
                               [&](PictureMark& picture) { picture.box.translate(0, -raise); });
    marksLookedAtByCutters +=
        static_cast<std::int64_t>(taken.texts.size() + taken.shapes.size() + taken.pictures.size());
    return taken;
}

} // namespace talvs::printing
