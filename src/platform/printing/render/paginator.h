#pragma once

#include "platform/printing/render/report_data.h"

#include <deque>

namespace talvs::printing {

/// Stacks drawings down the pages and gives each page its heading and footer.
class Paginator {
public:
    enum class Keep {
        Whole,    // on one page, unless it is taller than a page
        WithNext, // a heading
        Loosely,  // a paragraph, which may break between its lines
    };

    /// With `countsPages`, pages are held back until the last of their run is known.
    Paginator(ReportData& data, QSizeF paper, bool countsPages, std::deque<Page>& finished);

    /// Between the margins.
    double width() const { return paper_.width() - 2 * data_.layout().margin; }

    /// The row that page headings and footers speak of from now on.
    void moveTo(const Place& place) { place_ = place; }
    /// `space` is left above it, except at the top of a page.
    void place(Drawing drawing, Keep keep = Keep::Whole, double space = 0);
    /// For a drawing whose x counts from the paper's edge.
    void placeBand(Drawing drawing, Keep keep = Keep::Whole);
    /// What comes next starts a page; with `restart`, it is page 1 again.
    void newPage(bool restart);
    void finish();

    /// Headings that are drawn again at the top of each further page.
    void repeat(Drawing heading) { repeated_.push_back(std::move(heading)); }
    std::size_t repeatedCount() const { return repeated_.size(); }
    void repeatOnly(std::size_t count) { repeated_.resize(std::min(count, repeated_.size())); }

private:
    struct OpenPage {
        Drawing drawing;
        Place first;
        Place last;
        int number = 1;
    };

    bool hasOwnFurniture() const;
    void openPage(const std::vector<Drawing>& repeated);
    void closePage();
    void flush(Keep keep);
    void release(bool runEnded);

    ReportData& data_;
    QSizeF paper_;
    bool countsPages_;
    std::deque<Page>& finished_;
    double bottom_;
    Place place_;
    std::vector<Drawing> repeated_;

    Drawing waiting_; // kept until what follows it is known
    double spaceBeforeWaiting_ = 0;
    std::optional<std::vector<Drawing>> repeatedBeforeWaiting_;

    std::optional<OpenPage> open_;
    double bodyTop_ = 0;
    std::vector<OpenPage> closed_;
    int pagesInRun_ = 0;
};

} // namespace talvs::printing
