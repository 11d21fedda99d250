#pragma once

#include "platform/printing/render/grid.h"
#include "platform/printing/render/paginator.h"

namespace talvs::printing {

/// Walks a set of rows, one for each call, and writes them with their groups' headings and totals.
class BodyWriter {
public:
    BodyWriter(ReportData& data, const Body& body, const RowSet& set);

    /// The width that its columns would like.
    double comfortableWidth() const { return grid_.comfortableWidth(); }
    /// Returns whether more is to come.
    bool writeNext(Paginator& pages);

private:
    struct OpenGroup {
        Place rows;
        std::size_t repeatedOutside = 0;
    };

    bool isOwn() const { return !set_.parent; }
    Place innermost() const { return open_.empty() ? Place::whole(set_) : open_.back().rows; }
    Place groupFromHere(const Group& group);
    void openGroups(Paginator& pages);
    void writeHeading(Paginator& pages, std::size_t level);
    void showColumnHeadings(Paginator& pages);
    void writeRow(Paginator& pages);
    void closeGroup(Paginator& pages);
    Lines totalLabel(const Group& group, const Place& place, bool standsForRows);
    void writeEmpty(Paginator& pages);
    void writeGrandTotal(Paginator& pages);

    ReportData& data_;
    const Body& body_;
    const RowSet& set_;
    bool summaryOnly_;
    Grid grid_;
    std::size_t row_ = 0;
    std::vector<OpenGroup> open_;
    std::size_t repeatedOutside_ = 0;
    bool columnHeadingsShown_ = false;
    double spaceAbove_ = 0;
};

} // namespace talvs::printing
