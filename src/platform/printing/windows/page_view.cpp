/*
 * Shows one page at a time and keeps the scroll bars, readouts and buttons in step with it. A
 * change of page, zoom or window size ends in refresh, which works out the scroll ranges and asks
 * for a repaint, and paintEvent draws with the same scale. The page shown belongs to the document,
 * so the view must be given another document, or null, before that one is freed.
 */
#include "platform/printing/windows/page_view.h"

#include "platform/printing/output/page_output.h"

#include <QScrollBar>
#include <QToolBar>

namespace talvs::printing {
namespace {

constexpr int deskMargin = 18;
constexpr int scrollStep = 40;
constexpr double zoomStep = 1.2;
constexpr double leastZoom = 0.25;
constexpr double mostZoom = 4;
constexpr double mostZoomToFit = 1.35;
/// Laid out beyond the page shown, so that a short report's length is known at once.
constexpr std::size_t pagesAhead = 20;
// goTo adds pagesAhead to its index, so this is the largest one that does not overflow. goTo then
// cuts it to the last page there is.
constexpr std::size_t lastPage = std::numeric_limits<std::size_t>::max() - pagesAhead;

QLabel* addReadout(QToolBar& bar, const QString& longest)
{
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    // Room for the longest text keeps the buttons beside it from shifting as the numbers change.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(longest));
    bar.addWidget(label);
    return label;
}

} // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(scrollStep);
    horizontalScrollBar()->setSingleStep(scrollStep);
}

void PageView::setDocument(Document* document)
{
    document_ = document;
    // It points into the former document. goTo sets it again only when the new one has pages.
    page_ = nullptr;
    goTo(index_);
}

void PageView::addCommands(QToolBar& bar, QWidget& keyScope)
{
    const auto add = [&](const QString& caption, const QList<QKeySequence>& keys, std::function<void()> run) {
        QAction* action = bar.addAction(caption, this, std::move(run));
        action->setToolTip(caption + " (" + keys.front().toString(QKeySequence::NativeText) + ")");
        action->setShortcuts(keys);
        // The keys work while keyScope or a child of it has the focus, which is why the action is
        // added there as well as to the bar.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        keyScope.addAction(action);
        return action;
    };
    backward_ = {add("First", {Qt::Key_Home}, [this] { goTo(0); }),
                 add("Previous", {Qt::Key_PageUp}, [this] { goTo(index_ - 1); })};
    position_ = addReadout(bar, "Page 8888 of 8888");
    forward_ = {add("Next", {Qt::Key_PageDown}, [this] { goTo(index_ + 1); }),
                add("Last", {Qt::Key_End}, [this] { goTo(lastPage); })};
    bar.addSeparator();
    add("Zoom Out", {Qt::Key_Minus, QKeySequence::ZoomOut}, [this] { zoomBy(1 / zoomStep); });
    magnification_ = addReadout(bar, "88888%");
    add("Zoom In", {Qt::Key_Plus, Qt::Key_Equal, QKeySequence::ZoomIn}, [this] { zoomBy(zoomStep); });
    add("Fit Width", {Qt::Key_W}, [this] { fit(Fit::Width); });
    add("Whole Page", {Qt::Key_F}, [this] { fit(Fit::Page); });
    refresh();
}

void PageView::goTo(std::size_t index)
{
    try {
        // An error on a page further ahead is reported, but the pages finished before it can still
        // be shown.
        if (document_)
            document_->page(index + pagesAhead);
    } catch (const Error& error) {
        if (onError)
            onError(error);
    }
    if (document_ && document_->pagesSoFar() > 0) {
        // With 5 pages so far, index 7 becomes 4.
        index = std::min(index, document_->pagesSoFar() - 1);
        page_ = document_->page(index);
        // The scroll bar goes back to the top only when the page number changes, so a preview
        // rebuilt on the same page keeps its place.
        if (std::exchange(index_, index) != index)
            verticalScrollBar()->setValue(0);
    }
    refresh();
}

double PageView::pixelsPerPoint() const
{
    // Without a page there is no size to fit.
    if (fit_ == Fit::None || !page_)
        return zoom_ * actualSize();
    // A viewport 636 pixels wide leaves 600 between the margins; a page 600 points wide then gets
    // 1 pixel per point, within the limits below.
    const QSizeF room = viewport()->size() - QSize(2 * deskMargin, 2 * deskMargin);
    const double ofWidth = std::min(room.width() / page_->size.width(), mostZoomToFit * actualSize());
    const double fitting = fit_ == Fit::Width ? ofWidth : std::min(ofWidth, room.height() / page_->size.height());
    // In a tiny window the room can be zero or negative; the lower limit keeps the scale positive.
    return std::max(fitting, leastZoom * actualSize());
}

void PageView::fit(Fit how)
{
    fit_ = how;
    refresh();
}

void PageView::zoomBy(double factor)
{
    // Starts from the scale on the screen and not from zoom_, so a page fitted at 100% goes to
    // 120%.
    zoom_ = std::clamp(pixelsPerPoint() / actualSize() * factor, leastZoom, mostZoom);
    fit(Fit::None);
}

void PageView::refresh()
{
    const QSize shown = page_ ? (page_->size * pixelsPerPoint()).toSize() : QSize();
    // A page 700 pixels high in a viewport of 500 hides 700 + 36 - 500 = 236, which becomes the
    // scroll range.
    const QSize hidden = shown + QSize(2 * deskMargin, 2 * deskMargin) - viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, hidden.width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, hidden.height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
    // The readouts exist only after addCommands.
    if (!position_)
        return;

    const QString count = page_ && document_->isComplete() ? QString(" of %1").arg(document_->pagesSoFar()) : "";
    position_->setText(page_ ? QString("Page %1").arg(index_ + 1) + count : "");
    magnification_->setText(QString("%1%").arg(qRound(pixelsPerPoint() / actualSize() * 100)));
    // A disabled action ignores its key too. That matters for Previous: index_ is unsigned, and
    // index_ - 1 would wrap on the first page.
    for (QAction* action : backward_)
        action->setEnabled(page_ && index_ > 0);
    for (QAction* action : forward_)
        action->setEnabled(page_ && index_ + 1 < document_->pagesSoFar());
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0xd9dee5));
    if (!page_)
        return;
    const double scale = pixelsPerPoint();
    const QSize size = (page_->size * scale).toSize();
    // Centred when there is room, else one margin from the left: in 800 pixels a page of 600
    // starts at 100, one of 900 at 18.
    const QRect paper({std::max(deskMargin, (viewport()->width() - size.width()) / 2) - horizontalScrollBar()->value(),
                       deskMargin - verticalScrollBar()->value()},
                      size);
    painter.fillRect(paper.adjusted(-1, -1, 1, 2), QColor(0xb4bcc7));
    painter.fillRect(paper, Qt::white);
    painter.setClipRect(paper);
    painter.translate(paper.topLeft());
    painter.scale(scale, scale);
    paintPage(painter, *page_);
}

void PageView::resizeEvent(QResizeEvent*)
{
    // A fitted scale depends on the window's size.
    refresh();
}

/// Ctrl zooms. Scrolling on past an edge of the page turns it.
void PageView::wheelEvent(QWheelEvent* event)
{
    const int turn = event->angleDelta().y();
    QScrollBar& bar = *verticalScrollBar();
    if (turn != 0 && event->modifiers().testFlag(Qt::ControlModifier)) {
        zoomBy(turn > 0 ? zoomStep : 1 / zoomStep);
    } else if (turn < 0 && bar.value() == bar.maximum()) {
        goTo(index_ + 1);
    } else if (turn > 0 && bar.value() == 0 && index_ > 0) {
        goTo(index_ - 1);
        // Turning back lands at the foot of the page before. It must follow goTo, which resets the
        // bar and sets its new range.
        bar.setValue(bar.maximum());
    } else {
        QAbstractScrollArea::wheelEvent(event);
    }
}

} // namespace talvs::printing
