/*
 * Turns the measured parts of a page into Drawings: layout bands, sheets of labels, and the
 * heading and footer of a page. Texts and conditions come from ReportData, mostly for the row that
 * a Place names. drawBand tests its conditions and passes the items on by kind, where a list
 * becomes a Grid of child rows. The height of the returned Drawing tells the caller how much space
 * it takes; shapes do not raise it.
 */
#include "platform/printing/render/bands.h"

#include "platform/core/text.h"
#include "platform/printing/render/grid.h"

namespace talvs::printing {
namespace {

constexpr double headlineSize = 12; // from here up, a form's text is set in the heading face
constexpr double smallestListType = 4;

// A box with a height wins over wrapping: its text is shrunk until it fits. Without one, wrapped
// text runs down as far as it needs, while unwrapped lines stay single and shrink to the width.
void drawText(ReportData& data, const Item& item, const Place& place, Drawing& drawing)
{
    Style style = Style{.size = data.layout().size}.with(item.options);
    if (style.size >= headlineSize && style.face == Face::Body)
        style.face = Face::Heading;
    const Lines lines = data.lines(item.text, place);
    if (item.box.height() > 0)
        drawing.writeWithin(lines, item.box, style);
    else if (item.options.wrap)
        drawing.writeWrapped(lines, item.box.x(), item.box.y(), item.box.width(), style);
    else
        drawing.write(lines, item.box.x(), item.box.y(), item.box.width(), style);
}

void drawShape(const Item& item, Drawing& drawing)
{
    const Options& options = item.options;
    // Only a box can be filled, and a filled one gets no outline. `dark` alone is enough to fill
    // it.
    if (item.kind == Item::Kind::Box && (options.fill || options.dark)) {
        drawing.fill(item.box, options.dark ? Ink::Accent : Ink::Tint);
        return;
    }
    drawing.shapes.push_back({item.kind == Item::Kind::Box ? ShapeMark::Kind::Outline : ShapeMark::Kind::Line, item.box,
                              options.dark || options.bold ? Ink::Accent : Ink::Rule, options.bold ? 1.2 : 0.6});
}

// Redraws the whole list in ever smaller type until it fits the height of its box. From 10 the
// sizes run 10, 9.4, 8.84 and so on; the sixteenth, about 3.95, is returned even when the list is
// still too tall.
Drawing drawList(ReportData& data, const Item& item, const Place& place)
{
    const RowSet set = data.childRows(item.child, place);
    for (double size = Style{.size = data.layout().size}.with(item.options).size;; size *= 0.94) {
        Grid grid(data, item.columns, set, size);
        grid.fit(item.box.width());
        grid.tighten();
        Drawing drawing = grid.headings();
        for (Place row = Place::whole(set); row.row < row.end; ++row.row)
            drawing.append(grid.row(row));
        // An empty list shows its headings alone, without a total.
        if (grid.hasTotals() && !set.rows.empty())
            drawing.append(grid.totals({"Total"}, Place::whole(set), Grid::Weight::Subtotal));
        if (drawing.height <= item.box.height() || size <= smallestListType)
            return drawing;
    }
}

} // namespace

Drawing drawBand(ReportData& data, const Band& band, const Place& place)
{
    if (!data.holds(band.condition, place))
        return {};
    Drawing drawing;
    bool grows = false;
    for (const Item& item : band.items) {
        if (!data.holds(item.options.condition, place))
            continue;
        grows |= item.options.wrap;
        if (item.kind == Item::Kind::Text)
            drawText(data, item, place, drawing);
        else if (item.kind == Item::Kind::Picture)
            drawing.picture(data.picture(item.text, place), item.box, item.options.align.value_or(Align::Left));
        else if (item.kind == Item::Kind::List)
            drawing.add(drawList(data, item, place), item.box.x(), item.box.y());
        else
            drawShape(item, drawing);
    }
    // Without a wrapping item the band keeps its stated height, however far its items reach. With
    // 40 stated and 55 drawn, it takes 55 if a wrapping item was shown and 40 if not.
    drawing.height = std::max(band.height, grows ? drawing.height : 0);
    return drawing;
}

Drawing drawLabels(ReportData& data, const Labels& labels, const Place& place)
{
    constexpr double side = 0.14 * inch;
    constexpr double edge = 0.06 * inch;
    Drawing sheet;
    // Fills across first, then down, and stops at the place's end, so the last sheet may stay
    // partly empty.
    for (int index = 0; index < labels.across * labels.down && place.row + index < place.end; ++index) {
        const Lines lines = data.lines(labels.text, place.at(place.row + index));
        Style style{.size = data.layout().size};
        const double needed = static_cast<double>(lines.size()) * style.lineHeight();
        // Too many lines shrink in proportion: 80 needed where 60 is free gives three quarters of
        // the size. Fewer lines are centred in the label's height.
        const double height = std::min(needed, labels.height - 2 * edge);
        if (height < needed)
            style.size *= height / needed;
        // The division must stay between whole numbers and come before the product: with 3 across,
        // index 4 sits in column 1 of row 1, both counted from 0.
        sheet.write(lines, labels.left + index % labels.across * (labels.width + labels.gap) + side,
                    labels.top + index / labels.across * labels.height + (labels.height - height) / 2,
                    labels.width - 2 * side, style);
    }
    return sheet;
}

Drawing drawStandardHeading(ReportData& data, const Place& place, double paperWidth)
{
    constexpr double between = 24;
    const Style nameStyle{.size = 11.5, .face = Face::Heading, .bold = true};
    const Style addressStyle{.size = 8, .ink = Ink::Muted};
    const Style titleStyle{.size = 15, .face = Face::Heading, .bold = true, .ink = Ink::Accent, .align = Align::Right};
    const Style subtitleStyle{.size = 9, .align = Align::Right};

    const Layout& layout = data.layout();
    const double margin = layout.margin;
    const double width = paperWidth - 2 * margin;
    const Lines name{data.variable(letterhead::companyName).display()};
    const Lines address = split(data.variable(letterhead::companyAddress).display(), '\n');
    // The company gets what its longest line needs, up to 45 percent. Of a width of 540 that is at
    // most 243, which leaves 273 for the title after the gap of 24. Longer lines are shrunk by
    // write.
    const double companyWidth =
        std::min(std::max(widest(name, nameStyle), widest(address, addressStyle)), width * 0.45);

    Drawing drawing;
    // Lowers the smaller company name so that it stands on the title's baseline.
    const double nameTop = margin + titleStyle.baseline() - nameStyle.baseline();
    double y = drawing.write(name, margin, nameTop, companyWidth, nameStyle);
    drawing.write(address, margin, y + 2, companyWidth, addressStyle);

    const double x = margin + companyWidth + between;
    const double titleWidth = width - companyWidth - between;
    y = drawing.write(data.lines(layout.title, place), x, margin, titleWidth, titleStyle);
    drawing.writeWrapped(data.lines(layout.subtitle, place), x, y + 1, titleWidth, subtitleStyle);

    // The height is by now that of the deeper side, so the rule clears both. The rule adds no
    // height itself, which leaves 10 below it.
    drawing.rule(margin, drawing.height + 6, width, Ink::Accent, 1.2);
    drawing.height += 16;
    return drawing;
}

Drawing drawStandardFooter(ReportData& data, const PageFacts& page, double paperWidth)
{
    constexpr double textTop = 12;
    const double margin = data.layout().margin;
    const double width = paperWidth - 2 * margin;
    const DateTime printed = data.variable(letterhead::printedAt).dateTime();
    // Without a positive count the text is just "Page 3" instead of "Page 3 of 12".
    const std::string count = page.count > 0 ? " of " + std::to_string(page.count) : "";

    Drawing drawing;
    Style style{.size = 7.5, .ink = Ink::Muted};
    drawing.rule(margin, textTop - 4, width, Ink::Faint);
    drawing.write({"Printed " + printed.text("MM/dd/yyyy h:mm AP")}, margin, textTop, width / 2, style);
    style.align = Align::Right;
    drawing.write({"Page " + std::to_string(page.number) + count}, margin + width / 2, textTop, width / 2, style);
    // The paper's bottom margin is part of the footer. A margin smaller than the line of text
    // still leaves room for that line.
    drawing.height = textTop + std::max(margin, style.lineHeight());
    return drawing;
}

} // namespace talvs::printing
