/*
 * Stacks drawings on pages and finishes each page with its header and footer. `place` collects
 * drawings in a waiting block until one arrives that need not stay with the next, and `flush` then
 * puts the block on the open page, moves it to a new one or cuts it. Closed pages are held until
 * `release` adds the bands and passes them to the output queue. `finish` must come last, or the
 * waiting block and the last page are not delivered.
 */
#include "platform/printing/render/paginator.h"

#include "platform/printing/render/bands.h"

namespace talvs::printing {
namespace {

// A block this much too tall still fits, so that rounding in summed heights does not push it to
// another page.
constexpr double tolerance = 0.05;
/// A paragraph does not start in less room than this, below its heading.
constexpr double leastRoomToStart = 0.9 * inch;

} // namespace

Paginator::Paginator(ReportData& data, QSizeF paper, bool countsPages, std::deque<Page>& finished)
    : data_(data), paper_(paper), countsPages_(countsPages), finished_(finished), bottom_(paper.height())
{
    const Layout& layout = data.layout();
    // Bands that are cut to the stationery, such as checks, may reach the paper's edge.
    const std::optional<Band>& detail = layout.body.detail;
    // A header of 500 and a detail of 270 on 792-point paper with a margin of 36 pass 756, so no
    // bottom margin is kept.
    const bool reachesEdge =
        detail && (!layout.pageHeader || layout.pageHeader->height + detail->height > bottom_ - layout.margin);
    if (layout.pageFooter)
        bottom_ -= layout.pageFooter->height;
    else if (!hasOwnFurniture())
        bottom_ -= drawStandardFooter(data, {}, paper.width()).height;
    else if (!reachesEdge)
        bottom_ -= layout.margin;
}

/// A form gets the standard heading and footer only when it has a title and no page header.
bool Paginator::hasOwnFurniture() const
{
    const Layout& layout = data_.layout();
    return layout.pageHeader || (layout.isForm() && layout.title.empty());
}

void Paginator::place(Drawing drawing, Keep keep, double space)
{
    if (drawing.height <= 0)
        return;
    if (waiting_.height <= 0) {
        // Kept apart from the block because it is dropped at the top of a page. The exchange
        // leaves 0, so it is not added again below.
        spaceBeforeWaiting_ = std::exchange(space, 0);
        if (keep == Keep::WithNext)
            repeatedBeforeWaiting_ = repeated_;
        else
            repeatedBeforeWaiting_.reset();
    }
    waiting_.add(std::move(drawing), data_.layout().margin, waiting_.height + space);
    if (keep != Keep::WithNext)
        flush(keep);
}

void Paginator::placeBand(Drawing drawing, Keep keep)
{
    Drawing shifted;
    // Cancels the margin that `place` adds.
    shifted.add(std::move(drawing), -data_.layout().margin, 0);
    place(std::move(shifted), keep);
}

void Paginator::flush(Keep keep)
{
    Drawing block = std::exchange(waiting_, {});
    if (open_) {
        const double room = bottom_ - open_->drawing.height - spaceBeforeWaiting_;
        // A paragraph, or a block too tall for any page body, may start here if at least 0.9 inch
        // is left. A `Whole` block of 100 points with 80 left moves on instead.
        const bool breaksAnyway = keep == Keep::Loosely || block.height > bottom_ - bodyTop_ + tolerance;
        if (block.height <= room + tolerance || (breaksAnyway && room >= leastRoomToStart))
            open_->drawing.height += spaceBeforeWaiting_;
        else
            closePage();
    }
    if (!open_)
        openPage(repeatedBeforeWaiting_ ? *repeatedBeforeWaiting_ : repeated_);

    if (block.height > bottom_ - open_->drawing.height + tolerance) {
        DrawingCutter cutter(std::move(block));
        while (cutter.height() > bottom_ - open_->drawing.height + tolerance) {
            // `takeTop` returns at least one line, so the loop advances even where repeated
            // headings leave too little room.
            open_->drawing.append(cutter.takeTop(bottom_ - open_->drawing.height));
            open_->last = place_;
            // Returning here avoids opening a page with nothing left to put on it.
            if (cutter.height() <= 0)
                return;
            closePage();
            openPage(repeated_);
        }
        block = std::move(cutter).rest();
    }
    open_->drawing.append(std::move(block));
    open_->last = place_;
}

void Paginator::openPage(const std::vector<Drawing>& repeated)
{
    // Pages closed earlier can go out now, since another page follows and none of them is the
    // last.
    release(false);
    const Layout& layout = data_.layout();
    open_ = OpenPage{.first = place_, .last = place_, .number = ++pagesInRun_};
    Drawing& drawing = open_->drawing;
    if (layout.pageHeader)
        drawing.height = layout.pageHeader->height;
    else if (!hasOwnFurniture())
        drawing = drawStandardHeading(data_, place_, paper_.width());
    // Set before the repeated headings are added, so they do not count when `flush` asks whether a
    // block is too tall for a page.
    bodyTop_ = drawing.height;
    for (const Drawing& heading : repeated)
        drawing.add(heading, layout.margin, drawing.height);
}

void Paginator::closePage()
{
    if (open_)
        closed_.push_back(std::move(*open_));
    // Moving the page out leaves the optional engaged; only the reset makes `open_` test false.
    open_.reset();
}

void Paginator::newPage(bool restart)
{
    closePage();
    if (restart) {
        // Must come before the count is cleared, as `release` takes the page total and the last
        // page from it.
        release(true);
        pagesInRun_ = 0;
    }
}

void Paginator::finish()
{
    // A heading that nothing followed is still waiting and would be lost.
    if (waiting_.height > 0)
        flush(Keep::Whole);
    // If nothing was placed and no page exists, one page without a body is made.
    if (!open_ && closed_.empty() && finished_.empty())
        openPage({});
    newPage(true);
}

/// Hands over the closed pages, with the bands that had to wait for the page's number and its last row.
void Paginator::release(bool runEnded)
{
    // Each page shows the total, which is known only when the run ends.
    if (countsPages_ && !runEnded)
        return;
    const Layout& layout = data_.layout();
    for (OpenPage& page : std::exchange(closed_, {})) {
        // The header speaks of the page's first row and the footer of its last, so both get the
        // page numbers.
        page.first.page = page.last.page = {.number = page.number,
                                            .count = countsPages_ ? pagesInRun_ : 0,
                                            .isLast = runEnded && page.number == pagesInRun_};
        if (layout.pageHeader)
            page.drawing.add(drawBand(data_, *layout.pageHeader, page.first), 0, 0);
        if (layout.pageFooter)
            page.drawing.add(drawBand(data_, *layout.pageFooter, page.last), 0, bottom_);
        else if (!hasOwnFurniture())
            page.drawing.add(drawStandardFooter(data_, page.last.page, paper_.width()), 0, bottom_);
        finished_.push_back({paper_, std::move(page.drawing)});
    }
}

} // namespace talvs::printing
