#pragma once

#include "platform/printing/render/report_data.h"

namespace talvs::printing {

/// The columns of a listing: measures the rows, shares out the width and draws each kind of line.
class Grid {
public:
    enum class Weight { Plain, Subtotal, GrandTotal };

    /// With `totalsOnly`, no row will be drawn and only the columns with totals are kept.
    Grid(ReportData& data, const std::vector<Cell>& columns, const RowSet& set, double size, bool totalsOnly = false);

    /// The width in which little would have to wrap.
    double comfortableWidth() const;
    /// Sets the columns' places, and makes the type smaller when they need it.
    void fit(double width);
    /// Sets the rows closer together.
    void tighten() { padding_ = 0.08; }

    const Style& style() const { return style_; }
    bool hasTotals() const;

    Drawing headings() const;
    Drawing row(const Place& place, const std::vector<Cell>& extraLines = {});
    Drawing totals(const Lines& label, const Place& place, Weight weight);
    /// The next row shows the values that are printed only once.
    void forgetRepeats();

private:
    struct Column {
        const Cell* cell = nullptr; // null for the room that the labels of totals take
        Lines heading;
        Style style;
        bool wraps = true;
        double least = 0;
        double wanted = 0;
        double x = 0;
        double width = 0;
        Lines previous;

        bool hasTotal() const { return cell && !cell->options.total.empty(); }
    };

    Column measure(const Cell& cell, const RowSet& set, bool totalsOnly);
    Lines content(const Column& column, const Text& text, const Place& place);
    /// With no column that wraps wider than `limit`.
    double widthWithin(double limit) const;
    void scale(double factor);
    void share(double width);
    double gap() const { return style_.size * 1.1; }
    double inset() const { return style_.size * 0.45; }
    double padding() const { return style_.size * padding_; }

    ReportData& data_;
    Style style_;
    std::vector<Column> columns_;
    double width_ = 0;
    double padding_ = 0.26;
};

} // namespace talvs::printing
