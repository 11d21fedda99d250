/*
 * One page, owned by the caller, is shown through a single mapping from its pixels to the
 * viewport, which serves painting and, inverted, the mouse. The picture is cached at its painted
 * size, while annotations are drawn afresh over it each time. A press with a drawing tool starts a
 * mark, moves stretch it, and the release hands it to finish, which adds it to the page and runs
 * the callback. With the select tool a press changes the selection instead.
 */
#include "platform/imaging/image_view.h"

#include "platform/forms/form.h"
#include "platform/forms/prompt.h"
#include "platform/forms/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace talvs {

namespace {
constexpr int margin = 8;
constexpr int scrollStep = 30;
const QColor desk(222, 226, 232);
} // namespace

ImageView::ImageView(std::function<void()> onAnnotated) : onAnnotated_(std::move(onAnnotated))
{
    setAccessibleName("Image");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ImageView::showPage(ImagePage* page, const std::string& instead)
{
    page_ = page;
    instead_ = toQt(instead);
    // The cache is renewed only when the size differs, so it must be dropped by hand here. The
    // same goes for a picture changed in place at the same size: call showPage again. The
    // selection holds positions in the old page's list and would point at the wrong marks.
    scaled_ = {};
    drawing_.reset();
    selected_.clear();
    verticalScrollBar()->setValue(0);
    adjustScrollBars();
}

void ImageView::setZoom(Zoom zoom)
{
    zoom_ = zoom;
    // A bar that came and went would change the width to fit, and with it the need for the bar.
    setVerticalScrollBarPolicy(zoom == Zoom::PageWidth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    adjustScrollBars();
}

void ImageView::setTool(Tool tool)
{
    tool_ = tool;
    viewport()->setCursor(tool == Tool::Select ? Qt::ArrowCursor : Qt::CrossCursor);
}

bool ImageView::deleteSelected()
{
    if (selected_.empty())
        return false;
    // The set runs from the highest position down, so each erasure leaves the positions still to
    // come valid: with 5 and 2 selected, 5 goes first.
    for (const std::size_t index : std::exchange(selected_, {}))
        page_->annotations.erase(page_->annotations.begin() + static_cast<std::ptrdiff_t>(index));
    viewport()->update();
    onAnnotated_();
    return true;
}

QSize ImageView::shownSize() const
{
    if (!page_)
        return {0, 0};
    QSize room = viewport()->size() - QSize(2 * margin, 2 * margin);
    // With the height as good as unlimited, the width alone decides the scale.
    if (zoom_ == Zoom::PageWidth)
        room.setHeight(QWIDGETSIZE_MAX);
    const QSize size = page_->trueSize();
    // A tiny window can leave no room at all; at least one pixel each way keeps the mapping to the
    // view invertible.
    return zoom_ == Zoom::Actual ? size : size.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QRect ImageView::pageRect() const
{
    const QSize size = shownSize();
    const QSize spare = (viewport()->size() - size) / 2;
    // A page smaller than the viewport is centred: 400 in 600 starts at 100. A larger one has
    // negative spare room, so it starts at the margin, less the scrolled distance.
    return {QPoint(std::max(spare.width(), margin) - horizontalScrollBar()->value(),
                   std::max(spare.height(), margin) - verticalScrollBar()->value()),
            size};
}

QTransform ImageView::pageToView() const
{
    // Needs a page. Across and down are scaled apart, because the true size of a fax stretches its
    // height only.
    const QRectF shown = pageRect();
    return QTransform()
        .translate(shown.x(), shown.y())
        .scale(shown.width() / page_->picture.width(), shown.height() / page_->picture.height());
}

QPoint ImageView::pagePoint(const QMouseEvent* event) const
{
    const QPoint point = pageToView().inverted().map(event->position()).toPoint();
    // A drag that leaves the page stops at its edge. The full width and height are allowed, so a
    // mark can reach the far border.
    return {std::clamp(point.x(), 0, page_->picture.width()), std::clamp(point.y(), 0, page_->picture.height())};
}

void ImageView::adjustScrollBars()
{
    const auto adjust = [](QScrollBar* bar, int shown, int room) {
        // The margins scroll along: 1000 shown in a room of 600 gives a range up to 416, where the
        // page ends at 592 and 8 remain free.
        bar->setRange(0, std::max(0, shown + 2 * margin - room));
        bar->setPageStep(room);
        bar->setSingleStep(scrollStep);
    };
    adjust(horizontalScrollBar(), shownSize().width(), viewport()->width());
    adjust(verticalScrollBar(), shownSize().height(), viewport()->height());
    viewport()->update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), desk);
    if (!page_) {
        painter.setPen(inkOf(Tone::Muted));
        painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, instead_);
        return;
    }

    // Scaled to the dots of the screen, so that it stays sharp where one unit is several dots: 400
    // units at a ratio of 2 take 800 dots. The temporary page has no annotations, which keeps them
    // out of the cache.
    const QSize dots = shownSize() * devicePixelRatioF();
    if (scaled_.size() != dots)
        scaled_ = ImagePage{page_->picture}.rendered(dots);
    painter.drawImage(pageRect(), scaled_);

    painter.setTransform(pageToView());
    for (const Annotation& annotation : page_->annotations)
        page_->paint(painter, annotation);
    if (drawing_)
        page_->paint(painter, *drawing_);

    // The frames are drawn in view coordinates, so their line and gap keep the same width at every
    // zoom.
    painter.resetTransform();
    painter.setPen(QPen(inkOf(Tone::Accent), 1, Qt::DashLine));
    for (const std::size_t index : selected_)
        painter.drawRect(pageToView().mapRect(page_->boundsOf(page_->annotations[index])).adjusted(-3, -3, 3, 3));
}

void ImageView::resizeEvent(QResizeEvent*)
{
    adjustScrollBars();
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    if (!page_ || event->button() != Qt::LeftButton)
        return;
    const QPoint point = pagePoint(event);
    if (tool_ == Tool::Select)
        return select(point, event->modifiers().testFlag(Qt::ControlModifier));

    using enum Annotation::Kind;
    // Both ends start at the same point, so a click without a drag leaves a line or highlight of
    // no length, which finish drops.
    drawing_ = Annotation{tool_ == Tool::Text ? Text : tool_ == Tool::Line ? Line : Highlight, point, point};
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    if (drawing_) {
        drawing_->to = pagePoint(event);
        viewport()->update();
    }
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!drawing_ || event->button() != Qt::LeftButton)
        return;
    drawing_->to = pagePoint(event);
    // The exchange empties drawing_ before finish begins, so that painting or mouse moves during
    // its prompt find no unfinished mark.
    Form::of(this)->act("Annotate", [this] { finish(*std::exchange(drawing_, std::nullopt)); });
    viewport()->update();
}

void ImageView::select(QPoint point, bool besides)
{
    if (!besides)
        selected_.clear();
    // Ctrl+click on a selected annotation leaves it selected; a plain click on an empty spot
    // clears the selection.
    if (const auto index = page_->annotationAt(point))
        selected_.insert(*index);
    viewport()->update();
}

void ImageView::finish(Annotation annotation)
{
    // A text needs a confirmed prompt and at least one character; the other kinds need two
    // different ends.
    const bool isMark =
        annotation.kind == Annotation::Kind::Text
            ? prompt("Annotation", "Text", field(annotation.text, Unstored::Export).trimmed().characters(40)) &&
                  !annotation.text.empty()
            : annotation.from != annotation.to;
    if (isMark) {
        page_->annotations.push_back(std::move(annotation));
        onAnnotated_();
    }
}

} // namespace talvs
