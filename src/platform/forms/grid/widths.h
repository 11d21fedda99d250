#pragma once

#include "platform/forms/grid/model.h"

#include <QTableView>

namespace talvs::grid {

/// Shares a grid's width among its columns. Amounts and dates are never cut; text gives way before the grid scrolls
/// sideways, and takes whatever is to spare.
class Widths {
public:
    Widths(const Model& model, QTableView& view) : model_(model), view_(view), seen_(model.columnCount()) {}

    /// Notes how wide the cells of a screenful of rows are. Columns never shrink on that account, so none jitters.
    void measureFrom(int firstRow);
    /// Does nothing once the user has dragged a column's edge.
    void fit();
    /// To be told whenever a column has been resized.
    void noteResize();

    int least() const { return total(&Claim::least); }
    int wanted() const { return total(&Claim::wanted); }

private:
    struct Claim {
        int least = 0;  // below this the grid scrolls
        int needed = 0; // for the cells seen so far
        int wanted = 0; // for the longest usual value
        int greed = 0;  // its share of the spare room
    };

    Claim claimOf(int column) const;
    std::vector<Claim> claims() const;
    int total(int Claim::*width) const;

    const Model& model_;
    QTableView& view_;
    std::vector<int> seen_;
    bool fitting_ = false;
    bool setByUser_ = false;
};

} // namespace talvs::grid
