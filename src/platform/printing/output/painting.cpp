/*
 * Paints laid-out pages on any painter, and takes whole sets of them through a paged device. For
 * each page, paintPages sets the paper, begins the painting or a new sheet, scales the painter to
 * points and calls paintPage, which draws fills, pictures, outlines and texts, in that order.
 * pdfOf takes the same path with a PDF writer that fills a buffer in memory.
 */
#include "platform/printing/output/page_output.h"

#include <QBuffer>
#include <QPdfWriter>

namespace talvs::printing {
namespace {

QColor colourOf(Ink ink)
{
    switch (ink) {
    case Ink::Normal:
        return 0x14181f;
    case Ink::Muted:
        return 0x586271;
    case Ink::Accent:
        return 0x1d3a5f;
    case Ink::Rule:
        return 0xa3adba;
    case Ink::Faint:
        return 0xdde2e8;
    case Ink::Tint:
        return 0xedf1f6;
    case Ink::White:
        break;
    }
    return Qt::white;
}

void paintTick(QPainter& painter, const QRectF& box)
{
    // Places are fractions of the box, so the tick grows with it: in a box 12 wide and high, the
    // middle point lies 5.04 across and 9 down, and the pen is 2 wide.
    const auto at = [&](double x, double y) { return box.topLeft() + QPointF(x * box.width(), y * box.height()); };
    painter.setPen(QPen(colourOf(Ink::Accent), box.width() / 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({at(0.22, 0.54), at(0.42, 0.75), at(0.8, 0.26)}));
}

void paintShape(QPainter& painter, const ShapeMark& shape)
{
    painter.setPen(QPen(colourOf(shape.ink), shape.thickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // A line runs from corner to corner of its box, so a box without height gives a level rule.
    if (shape.kind == ShapeMark::Kind::Line)
        painter.drawLine(shape.box.topLeft(), shape.box.bottomRight());
    else
        painter.drawRect(shape.box);
    if (shape.kind == ShapeMark::Kind::TickedBox)
        paintTick(painter, shape.box);
}

void paintText(QPainter& painter, const TextMark& text, const QTransform& ofPage)
{
    const double scale = text.style.size / Style::fontUnits;
    // Each text starts from the page's transform, not from the one that the text before left
    // behind, or the scales would multiply. The move comes before the scale, so the position stays
    // in page units and only the glyphs shrink or grow.
    painter.setTransform(QTransform(ofPage).translate(text.left(), text.y + text.style.baseline()).scale(scale, scale));
    painter.setFont(text.style.font());
    painter.setPen(colourOf(text.style.ink));
    painter.drawText(QPointF(), QString::fromStdString(text.text));
}

void setPaper(QPagedPaintDevice& device, const Page& page)
{
    // Paper is described upright and then turned: a page 792 wide and 612 high becomes 612 by 792
    // in landscape.
    const bool turned = page.size.width() > page.size.height();
    const QPageSize paper(turned ? page.size.transposed() : page.size, QPageSize::Point);
    if (!paper.isEquivalentTo(device.pageLayout().pageSize()))
        device.setPageSize(paper);
    device.setPageOrientation(turned ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace

void paintPage(QPainter& painter, const Page& page)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    // Fills are painted in a pass of their own, so that they cannot cover pictures, lines or
    // texts.
    for (const ShapeMark& shape : page.drawing.shapes) {
        if (shape.kind == ShapeMark::Kind::Fill)
            painter.fillRect(shape.box, colourOf(shape.ink));
    }
    for (const PictureMark& picture : page.drawing.pictures)
        painter.drawImage(picture.box, picture.image);
    for (const ShapeMark& shape : page.drawing.shapes) {
        if (shape.kind != ShapeMark::Kind::Fill)
            paintShape(painter, shape);
    }
    // Holds the caller's scaling, which paintText replaces for each text; restore brings it back
    // at the end.
    const QTransform ofPage = painter.transform();
    for (const TextMark& text : page.drawing.texts)
        paintText(painter, text, ofPage);
    painter.restore();
}

bool paintPages(QPagedPaintDevice& device, const Pages& pages)
{
    QPainter painter;
    for (const Page* page : pages) {
        // The paper must be set before the sheet begins, since a change applies from the next page
        // on.
        setPaper(device, *page);
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return false;
        // At 600 dots to the inch, an inch on the page becomes 600 dots.
        painter.setTransform(QTransform::fromScale(device.logicalDpiX() / inch, device.logicalDpiY() / inch));
        paintPage(painter, *page);
    }
    // Without pages the painter never begins and the result is false, so pdfOf throws for an empty
    // set.
    return painter.isActive() && painter.end();
}

std::string pdfOf(const Pages& pages, const std::string& title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QString::fromStdString(title));
    writer.setCreator("TALVS");
    // Without margins the origin is the paper's corner, as paintPages requires.
    writer.setPageMargins({});
    if (!paintPages(writer, pages))
        throw Error("The PDF could not be made.");
    return buffer.data().toStdString();
}

} // namespace talvs::printing
