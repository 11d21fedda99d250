/*
 * Draws the grid's cells and headings straight with QPainter. CellPainter takes texts, colours and
 * flags from the model by role, and the current cell, focus and enabled state from the view.
 * paint() lays the ground first, then a check box, a button or text, and last the chevron and the
 * frame, which must lie on top. Since a cell compares its row with the current one, the highlight
 * spans the row without any selection. Header reads the same model, so that headings and cells
 * line up.
 */
#include "platform/forms/grid/painting.h"

#include "platform/forms/theme.h"

#include <QContextMenuEvent>
#include <QToolTip>

namespace talvs::grid {
namespace {

// Mixes channel by channel: a share of 0 gives the ground, 1 the tint, and white with a quarter of
// black gives 0.75. Alpha is dropped.
QColor blend(const QColor& ground, const QColor& tint, float share)
{
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(mix(ground.redF(), tint.redF()), mix(ground.greenF(), tint.greenF()),
                            mix(ground.blueF(), tint.blueF()));
}

QRect inner(const QRect& cell)
{
    return cell.adjusted(sidePadding, 0, -sidePadding, -1);
}

QRect bottomEdge(const QRect& rect)
{
    // QRect::bottom() is the last row of pixels inside, so the line stays within the rectangle.
    return {rect.left(), rect.bottom(), rect.width(), 1};
}

void paintChevron(QPainter& painter, QPointF centre, bool pointsUp, const QColor& colour)
{
    // y grows downwards, so a negative rise lifts the middle point above the two ends.
    const qreal rise = pointsUp ? -1.75 : 1.75;
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(
        QPolygonF({centre + QPointF(-3.5, -rise), centre + QPointF(0, rise), centre + QPointF(3.5, -rise)}));
}

void paintCheck(QPainter& painter, const QRect& cell, bool isOn, bool responds)
{
    QRectF box(0, 0, 14, 14);
    // The half pixel puts the edges where a pen of one pixel fills whole pixels: a centre of 50
    // becomes 50.5 and the left edge 43.5, drawn from 43 to 44.
    box.moveCenter(QPointF(cell.center()) + QPointF(0.5, 0.5));
    const QColor colour = isOn && responds   ? inkOf(Tone::Accent)
                          : isOn || responds ? blend(inkOf(Tone::Muted), Qt::white, 0.3F)
                                             : ruleColour();
    painter.setPen(colour);
    painter.setBrush(isOn ? colour : QColor(Qt::white));
    painter.drawRoundedRect(box, 3, 3);
    if (isOn) {
        const QPointF corner = box.topLeft();
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(
            QPolygonF({corner + QPointF(3.5, 7.5), corner + QPointF(6, 10), corner + QPointF(10.5, 4.5)}));
    }
}

// Relies on the white brush that paintButton() sets: the lower sheet, drawn last, covers the part
// of the body's edge behind it.
void paintPrinter(QPainter& painter, QPointF centre)
{
    painter.drawRect(QRectF(-3.5, -5.5, 7, 3).translated(centre));
    painter.drawRoundedRect(QRectF(-6.5, -2.5, 13, 6).translated(centre), 1, 1);
    painter.drawRect(QRectF(-3.5, 0.5, 7, 5).translated(centre));
}

/// A row's Print button shows a printer.
void paintButton(QPainter& painter, const QRect& cell, const QString& caption, bool responds)
{
    QRectF face(0, 0, cell.width() - 9, painter.fontMetrics().height() + 3);
    // With the sizes above, the face begins 4.5 pixels from the cell's left and 3.5 from its top,
    // again on half pixels for a sharp outline.
    face.moveCenter(QRectF(cell).center() - QPointF(0, 0.5));
    painter.setPen(ruleColour());
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(face, 4, 4);
    painter.setPen(responds ? inkOf(Tone::Accent) : blend(inkOf(Tone::Muted), Qt::white, 0.4F));
    if (caption == "Print")
        paintPrinter(painter, face.center().toPoint());
    else
        painter.drawText(face, Qt::AlignCenter, caption);
}

} // namespace

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const ShownColumn& column = model_.column(index.column());
    const Qt::ItemFlags flags = index.flags();
    const bool isEditable = flags.testFlag(Qt::ItemIsEditable);
    // The flag alone is not enough: the cell must also be editable or have a click action, in an
    // enabled view.
    const bool responds = view_->isEnabled() && flags.testFlag(Model::responds) && (isEditable || column.onClick);
    const bool isCurrent = index == view_->currentIndex();
    QRect firstLine = option.rect;
    // In a row of several lines, check box, button and chevron stay level with the first line. A
    // font 16 high gives 16 + 10 + 1 = 27.
    firstLine.setHeight(option.fontMetrics.height() + 2 * topPadding + 1);

    painter->save();
    // paintText() draws single lines with TextDontClip, so this clip is what holds them to the
    // cell.
    painter->setClipRect(option.rect);
    paintGround(*painter, option.rect, index);
    painter->setRenderHint(QPainter::Antialiasing);
    if (const QVariant tick = index.data(Qt::CheckStateRole); tick.isValid())
        paintCheck(*painter, firstLine, tick.toInt() == Qt::Checked, responds);
    else if (column.isButton)
        paintButton(*painter, firstLine, index.data().toString(), responds);
    else
        paintText(*painter, option.rect, index);

    // Shown in the whole current row, not just in the current cell, so that its lists can be told
    // before one is entered.
    if (column.choices && isEditable && index.row() == view_->currentIndex().row())
        paintChevron(*painter, QPointF(option.rect.right() - sidePadding - 2, firstLine.center().y()), false,
                     inkOf(Tone::Muted));
    const bool hasOwnKeys = isEditable || column.onClick || column.onDoubleClick || column.onRightClick;
    if (isCurrent && view_->hasFocus() && (hasOwnKeys || model_.options().editableIf)) {
        painter->setPen(QPen(inkOf(isEditable ? Tone::Accent : Tone::Muted), isEditable ? 2 : 1));
        painter->setBrush(Qt::NoBrush);
        // A pen straddles its path, so half its width is taken off to keep the frame inside the
        // clip: 1 for a pen of 2, 0.5 for a pen of 1.
        const qreal inset = painter->pen().widthF() / 2;
        painter->drawRoundedRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset), 2, 2);
    }
    painter->restore();
}

void CellPainter::paintGround(QPainter& painter, const QRect& cell, const QModelIndex& index) const
{
    const QVariant wash = index.data(Qt::BackgroundRole);
    const QColor base = view_->palette().color(QPalette::Active, QPalette::Base);
    const bool isHighlighted = index.row() == view_->currentIndex().row();
    QColor ground = wash.isValid() ? wash.value<QColor>() : base;
    // A row with a colour of its own is darkened and keeps its hue; a plain one takes the accent,
    // more strongly while the view has the focus.
    if (isHighlighted && wash.isValid())
        ground = ground.darker(106);
    else if (isHighlighted)
        ground = blend(base, inkOf(Tone::Accent), view_->hasFocus() ? 0.18F : 0.12F);
    painter.fillRect(cell, ground);
    painter.fillRect(bottomEdge(cell), blend(ground, ruleColour(), 0.55F));
    // The bar sticks to the viewport's edge when scrolled sideways: a cell from -40 to 59 still
    // gets it at 0.
    if (isHighlighted && cell.left() <= 0)
        painter.fillRect(QRect(0, cell.top(), 3, cell.height()), inkOf(Tone::Accent));
}

void CellPainter::paintText(QPainter& painter, const QRect& cell, const QModelIndex& index) const
{
    constexpr int longestDrawn = 1'000;
    const ShownColumn& column = model_.column(index.column());
    const QVariant ink = index.data(Qt::ForegroundRole);
    painter.setPen(!view_->isEnabled() ? inkOf(Tone::Muted)
                   : ink.isValid()     ? ink.value<QColor>()
                                       : inkOf(Tone::Normal));
    if (const QVariant font = index.data(Qt::FontRole); font.isValid())
        painter.setFont(font.value<QFont>());
    // The pair has to be replaced first, or it would turn into two line breaks.
    QString text = index.data().toString().left(longestDrawn).replace("\r\n", "\n").replace('\r', '\n');
    const QFontMetrics metrics = painter.fontMetrics();
    // Counts whole lines, so that none is cut through: a cell 59 high with a font of 16 gives 49 /
    // 16 = 3.
    const int lines = (cell.height() - 2 * topPadding) / metrics.height();
    QRect area(inner(cell).left(), cell.top() + topPadding, inner(cell).width(), lines * metrics.height());
    if (column.lines > 1) {
        painter.drawText(area, static_cast<int>(column.alignment()) | Qt::TextWordWrap, text);
    } else {
        area.adjust(-1, 0, 1, 0);
        // Text may exceed the padded width by two pixels before it is shortened: a cell of 100 has
        // 84 inside and allows 86.
        text = metrics.elidedText(text.replace('\n', ' '), Qt::ElideRight, area.width());
        painter.drawText(area.adjusted(1, 0, -1, 0), static_cast<int>(column.alignment()) | Qt::TextDontClip, text);
    }
}

bool CellPainter::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                            const QModelIndex& index)
{
    const QString text = index.data().toString();
    // Compares the text's length on one line with the room on all lines: two lines in a cell of
    // 100 hold 168 pixels.
    const bool isCut = index.isValid() && option.fontMetrics.horizontalAdvance(text) >
                                              inner(option.rect).width() * model_.column(index.column()).lines;
    if (event->type() != QEvent::ToolTip || !isCut || index.data(Qt::ToolTipRole).isValid())
        return QAbstractItemDelegate::helpEvent(event, view, option, index);
    // The conversion escapes the text, so that a "<" in a cell is not read as markup, and lets
    // long text wrap.
    QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), view, option.rect);
    return true;
}

Header::Header(const Model& model, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), model_(model)
{
    setSectionsClickable(true);
    // Below this width, inner() would leave a negative width for the text.
    setMinimumSectionSize(2 * sidePadding);
}

void Header::contextMenuEvent(QContextMenuEvent* event)
{
    const int section = logicalIndexAt(event->pos());
    // logicalIndexAt() gives -1 beyond the last heading.
    if (section >= 0 && onRightClick)
        onRightClick(section);
}

QSize Header::sizeHint() const
{
    return {0, fontMetrics().height() + 2 * topPadding + 3};
}

void Header::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    painter->fillRect(rect, blend(palette().color(QPalette::Active, QPalette::Base), ruleColour(), 0.25F));
    painter->fillRect(bottomEdge(rect), ruleColour());
    if (rect.right() < viewport()->width() - 1)
        painter->fillRect(QRect(rect.right(), rect.top() + 7, 1, rect.height() - 14), ruleColour());

    const bool isSorted = section == model_.sortedColumn();
    const Qt::Alignment alignment = model_.column(section).alignment();
    // In a column aligned right the mark stands before the heading, so that the text keeps its
    // edge with the cells below.
    const bool markLeads = alignment == Qt::AlignRight;
    const int mark = isSorted ? sortMarkWidth : 0;
    const QRect area = inner(rect).adjusted(markLeads ? mark : 0, 0, markLeads ? 0 : -mark, 0);
    painter->setFont(boldFont());
    painter->setPen(inkOf(isSorted ? Tone::Normal : Tone::Muted));
    const QString heading = model_.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    QRect drawn;
    // `drawn` receives the place that the text really takes, which puts the mark beside the words
    // rather than at the column's edge.
    painter->drawText(area, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextDontClip,
                      painter->fontMetrics().elidedText(heading, Qt::ElideRight, area.width() + sidePadding), &drawn);
    if (isSorted) {
        painter->setRenderHint(QPainter::Antialiasing);
        const QPointF centre(markLeads ? drawn.left() - 8 : drawn.right() + 9, rect.center().y() + 0.5);
        paintChevron(*painter, centre, !model_.cursor()->order().front().descending, inkOf(Tone::Accent));
    }
}

} // namespace talvs::grid
