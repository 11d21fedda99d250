/*
 * Writes one set of rows onto pages, a row for each call of writeNext, with the headings, totals
 * and repeats of nested groups. A call opens the groups that start at row_, writes the row unless
 * only a summary is wanted, and closes the groups that end there, innermost first. The grand total
 * follows the last row. open_ holds the groups in force, outermost first, and gives the rows that
 * headings, rows and totals refer to. The same code serves a report's own rows and child rows,
 * told apart by the set's parent.
 */
#include "platform/printing/render/body_writer.h"

#include "platform/core/text.h"
#include "platform/printing/render/bands.h"
#include "platform/printing/render/sections.h"

namespace talvs::printing {
namespace {

using Keep = Paginator::Keep;

constexpr double groupSpace = 6;
constexpr double blockSpace = 12;

Drawing drawHeading(const Lines& heading, std::size_t level, double size, double width)
{
    const Style outermost{.size = size + 0.5, .face = Face::Heading, .bold = true, .ink = Ink::Accent};
    const double inset = size * 0.45;
    Drawing drawing;
    drawing.writeWrapped(heading, inset, size * 0.5, width - 2 * inset,
                         level == 0 ? outermost : Style{.size = size, .bold = true});
    drawing.height += size * 0.25;
    return drawing;
}

} // namespace

// Keeps references to all three arguments, so they must outlive the writer. summaryOnly_ has to be
// declared before grid_, which is built with it, and set_ before both, as isOwn reads it. Child
// rows are never summarised.
BodyWriter::BodyWriter(ReportData& data, const Body& body, const RowSet& set)
    : data_(data),
      body_(body),
      set_(set),
      summaryOnly_(isOwn() && data.report().isSummaryOnly()),
      grid_(data, body.columns, set, data.layout().size, summaryOnly_)
{
}

bool BodyWriter::writeNext(Paginator& pages)
{
    if (set_.rows.empty()) {
        writeEmpty(pages);
        return false;
    }
    // The grid must be fitted to the page before a heading or row is drawn from it. The count
    // marks the repeats that came from outside, which are restored after the last row.
    if (row_ == 0) {
        grid_.fit(pages.width());
        repeatedOutside_ = pages.repeatedCount();
    }
    openGroups(pages);
    if (!summaryOnly_)
        writeRow(pages);
    ++row_;
    // row_ has moved on and now equals the exclusive end of a finished group: one of rows 0 to 2
    // closes when row_ is 3.
    while (!open_.empty() && open_.back().rows.end == row_)
        closeGroup(pages);
    if (row_ < set_.rows.size())
        return true;
    writeGrandTotal(pages);
    pages.repeatOnly(repeatedOutside_);
    return false;
}

// Reads ahead while the key stays the same, within the enclosing group. Equal keys must therefore
// be neighbours: A A B A gives three groups. Outer groups must be open already, since innermost()
// sets the bound.
Place BodyWriter::groupFromHere(const Group& group)
{
    const Place outer = innermost();
    const auto keyOf = [&](std::size_t row) {
        std::vector<Value> key;
        for (const FormulaPtr& by : group.by)
            key.push_back(data_.value(*by, outer.at(row)));
        return key;
    };
    const std::vector<Value> key = keyOf(row_);
    std::size_t end = row_ + 1;
    while (end < outer.end && keyOf(end) == key)
        ++end;
    return {&set_, row_, row_, end};
}

void BodyWriter::openGroups(Paginator& pages)
{
    const bool restarts = isOwn() && (data_.layout().isForm() || data_.layout().pageFooter);
    const std::size_t firstNew = open_.size();
    while (open_.size() < body_.groups.size())
        open_.push_back({groupFromHere(body_.groups[open_.size()])});

    // Page headings and footers total the innermost group that has pages of its own.
    Place ofPage = Place::whole(set_);
    bool startsPage = body_.pagePerRow && !summaryOnly_;
    // The walk stops at the first level without a new page: with the settings yes, no, yes, only
    // the outermost group counts.
    for (std::size_t level = 0; level < open_.size() && body_.groups[level].newPage; ++level) {
        ofPage = open_[level].rows;
        startsPage |= level >= firstNew;
    }
    // The first row never forces a page, so it can follow what was written before the body.
    if (startsPage && row_ > 0)
        pages.newPage(restarts);
    if (isOwn())
        pages.moveTo(ofPage.at(row_));

    for (std::size_t level = firstNew; level < open_.size(); ++level)
        writeHeading(pages, level);
}

void BodyWriter::writeHeading(Paginator& pages, std::size_t level)
{
    const Group& group = body_.groups[level];
    const Place& place = open_[level].rows;
    // In a summary the innermost group prints no heading, since closeGroup writes its totals as
    // the line that stands for its rows.
    const bool isSummaryLine = summaryOnly_ && level + 1 == open_.size();
    if (!group.newPage)
        showColumnHeadings(pages);
    // Counted after any column headings shown above, so closing the group drops its own repeats
    // and keeps those. Headings first shown inside a group with its own page count as the group's
    // and go with it.
    open_[level].repeatedOutside = pages.repeatedCount();
    grid_.forgetRepeats();

    if (group.header)
        pages.placeBand(drawBand(data_, *group.header, place), Keep::WithNext);
    Lines heading = data_.lines(group.heading, place);
    if (heading.empty() || isSummaryLine)
        return;
    const double size = grid_.style().size;
    pages.place(drawHeading(heading, level, size, pages.width()), Keep::WithNext, std::exchange(spaceAbove_, 0));
    // Later pages carry only the first line of the heading, as in "North (continued)".
    pages.repeat(drawHeading({heading.front() + " (continued)"}, level, size, pages.width()));
}

void BodyWriter::showColumnHeadings(Paginator& pages)
{
    // The flag lets every caller ask before its own line. Closing a group with a new page clears
    // it.
    if (std::exchange(columnHeadingsShown_, true))
        return;
    const bool followsSections = isOwn() && row_ == 0 && !data_.layout().before.empty();
    pages.place(grid_.headings(), Keep::WithNext, followsSections ? blockSpace : 0);
    pages.repeat(grid_.headings());
}

void BodyWriter::writeRow(Paginator& pages)
{
    const Place place = innermost().at(row_);
    if (!body_.columns.empty()) {
        showColumnHeadings(pages);
        pages.place(grid_.row(place, body_.lines), Keep::Whole, std::exchange(spaceAbove_, 0));
    }
    if (body_.detail)
        pages.placeBand(drawBand(data_, *body_.detail, place));
    writeSections(data_, pages, body_.sections, place);
}

void BodyWriter::closeGroup(Paginator& pages)
{
    const Group& group = body_.groups[open_.size() - 1];
    const Place place = open_.back().rows;
    const bool standsForRows = summaryOnly_ && open_.size() == body_.groups.size();

    if (standsForRows) {
        showColumnHeadings(pages);
        pages.place(grid_.totals(totalLabel(group, place, true), place, Grid::Weight::Plain));
    } else if (group.total.wanted && (grid_.hasTotals() || !group.total.label.empty())) {
        pages.place(grid_.totals(totalLabel(group, place, false), place, Grid::Weight::Subtotal));
    }
    // The footer is drawn for the group's last row, while the totals use the place at its first.
    if (group.footer)
        pages.placeBand(drawBand(data_, *group.footer, place.at(place.end - 1)));

    // Comes after the totals and the footer, so that a page begun by them still repeats the
    // group's heading.
    pages.repeatOnly(open_.back().repeatedOutside);
    columnHeadingsShown_ &= !group.newPage;
    spaceAbove_ = standsForRows || group.newPage ? 0 : groupSpace;
    open_.pop_back();
}

// Takes the group's own label if it has one, though a line standing for rows prefers the heading.
// A form's group with its own page gets a bare "Total". Otherwise the first heading line, or
// failing that the key values, gives the words: "North" becomes "Total for North", or stays
// "North" when it stands for the rows.
Lines BodyWriter::totalLabel(const Group& group, const Place& place, bool standsForRows)
{
    if (!group.total.label.empty() && !(standsForRows && !group.heading.empty()))
        return data_.lines(group.total.label, place);
    if (!standsForRows && group.newPage && data_.layout().isForm())
        return {"Total"};

    Lines name = data_.lines(group.heading, place);
    name.resize(std::min<std::size_t>(name.size(), 1));
    if (name.empty()) {
        for (const FormulaPtr& by : group.by)
            name.push_back(data_.value(*by, place).display());
    }
    const std::string words = joinedFilled(name, " ");
    if (standsForRows)
        return {words};
    return {words.empty() ? "Total" : "Total for " + words};
}

// A report without rows says so in the centre, 24 down; an empty child list says it at the left,
// without that gap.
void BodyWriter::writeEmpty(Paginator& pages)
{
    const Lines words =
        body_.whenEmpty.empty() ? Lines{"There is nothing to list."} : data_.lines(body_.whenEmpty, Place::whole(set_));
    Drawing drawing;
    drawing.writeWrapped(words, 0, isOwn() ? 2 * blockSpace : 0, pages.width(),
                         {.size = data_.layout().size,
                          .italic = true,
                          .ink = Ink::Muted,
                          .align = isOwn() ? Align::Center : Align::Left});
    pages.place(std::move(drawing));
}

void BodyWriter::writeGrandTotal(Paginator& pages)
{
    const TotalLine& total = body_.total;
    if (!total.wanted || (!grid_.hasTotals() && total.label.empty()))
        return;
    // In a summary without groups no row has been written, so the column headings have to come
    // with this line.
    if (body_.groups.empty())
        showColumnHeadings(pages);
    const Place whole = Place::whole(set_);
    const Lines label = total.label.empty() ? Lines{"Total"} : data_.lines(total.label, whole);
    pages.place(grid_.totals(label, whole, isOwn() ? Grid::Weight::GrandTotal : Grid::Weight::Subtotal));
}

} // namespace talvs::printing
