/*
 * Lays out the sections of a sheet one below another on the pages. For each section whose
 * condition holds, a SectionWriter goes through the possible parts in a fixed order, gets their
 * text and values from ReportData at one Place, and builds a Drawing for each piece. Drawings go
 * to the Paginator through place(), which drops those without height, so parts that the section
 * does not use leave no trace. Listings are the exception: a BodyWriter puts their rows on the
 * pages itself.
 */
#include "platform/printing/render/sections.h"

#include "platform/core/text.h"
#include "platform/printing/render/body_writer.h"

namespace talvs::printing {
namespace {

using Keep = Paginator::Keep;

constexpr int fieldsAcross = 2;
constexpr int checksAcross = 4;
constexpr double sectionSpace = 12;
constexpr double partSpace = 5;
constexpr double gutter = 14;
constexpr double rowPadding = 2;

// Writes one section and is then done with: space_ begins as the gap between sections, so each
// section needs a fresh object. It keeps references to the section and the place, which must
// outlive it.
class SectionWriter {
public:
    SectionWriter(ReportData& data, Paginator& pages, const Section& section, const Place& place)
        : data_(data), pages_(pages), section_(section), place_(place), style_{.size = data.layout().size}
    {
    }

    void write()
    {
        if (section_.newPage)
            pages_.newPage(false);
        writeTitle();
        writeFields();
        writeChecks();
        writeText();
        writePicture();
        writeListing();
        writeSignatures();
    }

private:
    // An empty drawing leaves the pending space untouched, so the gap goes to the next drawing
    // that has height. Once used, the space drops to 0 until endPart() asks for more.
    void place(Drawing drawing, Keep keep = Keep::Whole)
    {
        if (drawing.height > 0)
            pages_.place(std::move(drawing), keep, std::exchange(space_, 0));
    }

    // Takes the larger gap and does not add them up. If nothing has been placed yet, the 12
    // between sections stays 12; after a placed part, 0 becomes 5, however many empty parts
    // follow.
    void endPart() { space_ = std::max(space_, partSpace); }

    // Makes the cells and the gutters between them fill the page exactly. For a width of 500 and
    // two across, (500 + 14) / 2 - 14 is 243, and 243 + 14 + 243 is 500.
    double cellWidth(int across) const { return (pages_.width() + gutter) / across - gutter; }

    // Hidden cells are left out before anything is laid out, so the cells after them move up and
    // no gap remains. The pointers refer into the section's own vector.
    std::vector<const Cell*> shown(const std::vector<Cell>& cells) const
    {
        std::vector<const Cell*> shown;
        for (const Cell& cell : cells) {
            if (data_.holds(cell.options.condition, place_))
                shown.push_back(&cell);
        }
        return shown;
    }

    void writeTitle()
    {
        const Lines title = data_.lines(section_.title, place_);
        if (title.empty())
            return;
        Drawing drawing;
        drawing.writeWrapped(title, 0, 0, pages_.width(),
                             {.size = style_.size + 1, .face = Face::Heading, .bold = true, .ink = Ink::Accent});
        drawing.rule(0, drawing.height + 2, pages_.width());
        drawing.height += 2;
        place(std::move(drawing), Keep::WithNext);
        endPart();
    }

    /// Sets the cells side by side, row after row.
    void writeAcross(const std::vector<const Cell*>& cells, int across,
                     const std::function<Drawing(const Cell&, double width)>& draw)
    {
        Drawing row;
        int taken = 0;
        for (const Cell* cell : cells) {
            // A row ends when it is full or when a wide cell meets a row already begun. A wide
            // cell then counts as a full row: with two across, a normal, a wide and a normal cell
            // take three rows.
            if (taken == across || (taken > 0 && cell->options.wide)) {
                place(std::exchange(row, {}));
                taken = 0;
            }
            Drawing drawing = draw(*cell, cell->options.wide ? pages_.width() : cellWidth(across));
            // At least one line high, so a cell with nothing in it still takes up its place.
            drawing.height = std::max(drawing.height, style_.lineHeight()) + rowPadding;
            row.add(std::move(drawing), taken * (cellWidth(across) + gutter), rowPadding);
            taken = cell->options.wide ? across : taken + 1;
        }
        place(std::move(row));
        endPart();
    }

    void writeFields()
    {
        constexpr double usualLabelEms = 10.5;
        constexpr double afterLabel = 8;
        const int across = section_.across > 0 ? section_.across : fieldsAcross;
        const std::vector<const Cell*> fields = shown(section_.fields);
        const Style labelStyle{.size = style_.size, .ink = Ink::Muted};

        // Up to two across, labels get at least a usual width, so values line up from one section
        // to the next. Narrower cells go by their widest label alone.
        double labelWidth = across <= fieldsAcross ? style_.size * usualLabelEms : 0;
        for (const Cell* field : fields)
            labelWidth = std::max(labelWidth, widest(data_.lines(field->label, place_), labelStyle));
        // Leaves room for the value; a longer label is wrapped within this width.
        labelWidth = std::min(labelWidth, cellWidth(across) * 0.55);

        writeAcross(fields, across, [&](const Cell& field, double width) {
            const Style style = style_.with(field.options);
            const Text::Piece* lone = field.value.loneValue();
            // Only text is wrapped. A lone number or date is written as it stands and not broken
            // over lines.
            const bool isText = !lone || data_.value(*lone->value, place_).type() == Value::Type::Text;
            const double x = labelWidth + afterLabel;
            Lines lines = data_.lines(field.value, place_);
            // A single line loses the spaces that would push it out of line with the other values.
            // Several lines, or mono text, keep them, since there they may be indentation.
            if (lines.size() == 1 && !field.options.mono)
                lines.front() = trimmedLeft(lines.front());

            Drawing drawing;
            drawing.writeWrapped(data_.lines(field.label, place_), 0, 0, labelWidth, labelStyle);
            drawing.write(isText ? wrapped(lines, width - x, style) : lines, x, 0, width - x, style);
            return drawing;
        });
    }

    void writeChecks()
    {
        const int across = section_.across > 0 ? section_.across : checksAcross;
        writeAcross(shown(section_.checks), across, [&](const Cell& check, double width) {
            const Text::Piece* lone = check.value.loneValue();
            // A lone value is judged like a condition. A mixed text ticks the box as soon as one
            // of its values prints something.
            const bool ticked = lone ? data_.holds(lone->value, place_) : !data_.saysNothing(check.value, place_);
            // The box and the start of its label scale with the type: at size 10 the side is 9 and
            // the label starts at 15.3.
            const double side = style_.size * 0.9;
            const double x = side * 1.7;

            Drawing drawing;
            drawing.shapes.push_back(
                {ticked ? ShapeMark::Kind::TickedBox : ShapeMark::Kind::EmptyBox, {0, style_.size * 0.18, side, side}});
            drawing.writeWrapped(data_.lines(check.label, place_), x, 0, width - x, style_.with(check.options));
            return drawing;
        });
    }

    void writeText()
    {
        Drawing drawing;
        drawing.writeWrapped(data_.lines(section_.text, place_), 0, 0, pages_.width(), style_.with(section_.style));
        place(std::move(drawing), Keep::Loosely);
        endPart();
    }

    void writePicture()
    {
        if (section_.picture.empty())
            return;
        Drawing drawing;
        drawing.picture(data_.picture(section_.picture, place_), {0, 0, pages_.width(), section_.pictureHeight},
                        section_.style.align.value_or(Align::Left), data_.lines(section_.pictureInWords, place_));
        place(std::move(drawing));
        endPart();
    }

    void writeListing()
    {
        if (!section_.listing)
            return;
        // BodyWriter places its rows without going through place(), so this drawing without
        // content uses up the pending space above the listing.
        place({.height = 1}, Keep::WithNext);
        RowSet set = data_.childRows(section_.child, place_);
        // Must come before the writer is made, so that it starts from rows already filtered and
        // sorted.
        data_.arrange(set, *section_.listing);
        BodyWriter writer(data_, *section_.listing, set);
        // writeNext() does the work inside the condition, and the loop ends when it returns false.
        while (writer.writeNext(pages_)) {
        }
        endPart();
    }

    void writeSignatures()
    {
        constexpr double roomToSign = 32;
        const int count = static_cast<int>(section_.signatures.size());
        // Never wider than half the page, so a single signature does not get a line across all of
        // it.
        const double width = cellWidth(std::max(count, 2));
        Drawing drawing;
        for (int index = 0; index < count; ++index) {
            const double x = index * (width + gutter);
            drawing.rule(x, roomToSign, width, Ink::Muted);
            drawing.write(data_.lines(section_.signatures[index], place_), x, roomToSign + 2, width,
                          {.size = style_.size * 0.9, .ink = Ink::Muted});
        }
        // With no signatures the drawing has no height and is dropped. No endPart() is needed
        // after the last part.
        place(std::move(drawing));
    }

    ReportData& data_;
    Paginator& pages_;
    const Section& section_;
    const Place& place_;
    Style style_;
    double space_ = sectionSpace; // above whatever is placed next
};

} // namespace

void writeSections(ReportData& data, Paginator& pages, const std::vector<Section>& sections, const Place& place)
{
    for (const Section& section : sections) {
        if (data.holds(section.condition, place))
            SectionWriter(data, pages, section, place).write();
    }
}

} // namespace talvs::printing
