/*
 * Renders pages as lines of characters. Texts, check boxes, level rules and the words of pictures
 * become scraps, each with a baseline and a column; sorted by baseline, they are gathered into
 * lines and padded with blanks. The width of a column follows the page's commonest type size,
 * which also decides when scraps share a line and when a gap earns a blank line.
 */
#include "platform/core/text.h"
#include "platform/printing/output/page_output.h"

#include <cmath>

namespace talvs::printing {
namespace {

/// A character stands for this much of the body type's size: a little less than an average letter, so that what
/// fits a column on paper fits it here.
constexpr double characterEms = 0.45;
constexpr double sameLine = 3.5;
constexpr double blankLineEms = 2.3;

/// Something to set on a line of characters.
struct Scrap {
    double baseline;
    int column;
    std::string text;
};

double bodySize(const Drawing& drawing)
{
    std::map<double, int> counts;
    for (const TextMark& text : drawing.texts)
        ++counts[text.style.size];
    // The map is in order of size and the first maximum wins, so a tie goes to the smaller type.
    // The clamp keeps a page of mostly large type from getting coarser columns than the default
    // size gives.
    const auto commonest = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return commonest == counts.end() ? Style().size : std::clamp(commonest->first, 4.0, Style().size);
}

std::vector<Scrap> scrapsOf(const Drawing& drawing, double size)
{
    // At size 10 a column is 4.5 wide, so x = 90 falls in column 20.
    const auto columnAt = [&](double x) { return static_cast<int>(std::lround(x / (size * characterEms))); };
    std::vector<Scrap> scraps;
    for (const TextMark& text : drawing.texts) {
        // A box 90 wide at size 10 has 20 columns; a text of 4 characters leaves 16 spare and is
        // moved by 8 when centered, by 16 when on the right. Too long a text makes this negative,
        // and on the right it then sticks out to the left.
        const int spare = columnAt(text.x + text.width) - columnAt(text.x) - length(text.text);
        const Align align = text.style.align;
        const int indent = align == Align::Left ? 0 : spare / (align == Align::Center ? 2 : 1);
        scraps.push_back({text.y + text.style.baseline(), columnAt(text.x) + indent, text.text});
    }
    for (const ShapeMark& shape : drawing.shapes) {
        const QRectF& box = shape.box;
        if (shape.kind == ShapeMark::Kind::TickedBox || shape.kind == ShapeMark::Kind::EmptyBox)
            scraps.push_back(
                {box.bottom(), columnAt(box.x()), shape.kind == ShapeMark::Kind::TickedBox ? "[x]" : "[ ]"});
        else if (shape.kind == ShapeMark::Kind::Line && box.height() == 0 && shape.ink != Ink::Faint)
            scraps.push_back({box.y() + 1, columnAt(box.x()), std::string(columnAt(box.width()), '-')});
    }
    return scraps;
}

std::string lineOf(std::span<Scrap> scraps, int margin)
{
    std::ranges::stable_sort(scraps, {}, &Scrap::column);
    std::string line;
    for (const Scrap& scrap : scraps) {
        // With a margin of 2 and 7 characters set, a scrap for column 12 gets 3 blanks. One for
        // column 8 is late already and still gets 1, so that neighbours do not run together.
        line.append(std::max(scrap.column - margin - length(line), line.empty() ? 0 : 1), ' ');
        line += scrap.text;
    }
    return line + '\n';
}

std::string textOf(const Page& page)
{
    const double size = bodySize(page.drawing);
    std::vector<Scrap> scraps = scrapsOf(page.drawing, size);
    // The margin is taken before the words of pictures are added, because they are placed at it.
    const int margin = scraps.empty() ? 0 : std::ranges::min(scraps, {}, &Scrap::column).column;
    for (const PictureMark& picture : page.drawing.pictures) {
        if (!picture.inWords.empty())
            scraps.push_back({picture.box.center().y(), margin, joined(picture.inWords, "\n")});
    }
    if (scraps.empty())
        return {};
    std::ranges::stable_sort(scraps, {}, &Scrap::baseline);

    std::string text;
    double previous = scraps.front().baseline;
    for (auto first = scraps.begin(); first != scraps.end();) {
        const double baseline = first->baseline;
        // The distance is measured from the line's first scrap, not from the one before, so small
        // steps cannot add up and draw in the next line. At size 10 the limit is 3.5, at size 6 it
        // is 3.
        const auto end = std::find_if(first, scraps.end(), [&](const Scrap& scrap) {
            return scrap.baseline > baseline + std::min(sameLine, size / 2);
        });
        if (baseline - std::exchange(previous, baseline) > size * blankLineEms)
            text += '\n';
        text += lineOf({first, end}, margin);
        first = end;
    }
    return text;
}

} // namespace

std::string plainTextOf(const Pages& pages)
{
    std::vector<std::string> texts;
    // A page with nothing on it still adds an empty text, so the form feeds keep count of the
    // pages.
    for (const Page* page : pages)
        texts.push_back(textOf(*page));
    return joined(texts, "\f");
}

} // namespace talvs::printing
