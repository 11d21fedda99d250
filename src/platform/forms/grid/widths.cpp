/*
 * Turns what the rows show into column widths in pixels. Measuring keeps the widest text met per
 * column, which claimOf combines with the column's format into a least, a needed and a wanted
 * width and a share of the spare room. Fitting raises the columns through these stages as far as
 * the viewport allows. Measure before fitting, or the claims rest on formats and headings alone. A
 * drag by the user ends the fitting for good.
 */
#include "platform/forms/grid/widths.h"

#include "platform/forms/grid/painting.h"
#include "platform/forms/theme.h"

#include <QScopedValueRollback>

#include <numeric>

namespace talvs::grid {
namespace {

// In characters
constexpr int shortText = 11;
constexpr int longestText = 36;
constexpr int usualNumber = 9;
constexpr int leastNumber = 7;

constexpr int checkWidth = 20;
constexpr int listMarkWidth = 16;
constexpr int screenful = 40;

int sum(const std::vector<int>& widths)
{
    return std::reduce(widths.begin(), widths.end());
}

/// Adds `room` to the widths in proportion to the shares, to the last pixel.
void share(std::vector<int>& widths, const std::vector<int>& shares, int room)
{
    // Dividing what is left by the shares left carries the rounding along: 10 pixels over shares
    // 1, 1, 1 go out as 3, 3 and 4. Shares that add up to zero give nothing out.
    int sharesLeft = sum(shares);
    for (std::size_t column = 0; column < widths.size() && sharesLeft > 0; ++column) {
        const int part = room * shares[column] / sharesLeft;
        widths[column] += part;
        room -= part;
        sharesLeft -= shares[column];
    }
}

} // namespace

void Widths::measureFrom(int firstRow)
{
    const QFontMetrics usual = view_.fontMetrics();
    const QFontMetrics fixed(fixedPitchFont());
    for (int row = firstRow; row < std::min(firstRow + screenful, model_.rowCount()); ++row) {
        for (int column = 0; column < model_.columnCount(); ++column) {
            const QFontMetrics& metrics = model_.column(column).fixedPitch ? fixed : usual;
            // Cutting at 72 characters bounds the work for a long memo. The widths array is sized
            // once, in the constructor, so the model must not gain columns later.
            const QString text = model_.index(row, column).data().toString().left(2 * longestText);
            seen_[column] = std::max(seen_[column], metrics.horizontalAdvance(text) + 1);
        }
    }
}

// Keeps least <= needed <= wanted, which fit relies on when it subtracts one stage from the next.
Widths::Claim Widths::claimOf(int position) const
{
    const ShownColumn& column = model_.column(position);
    const QFontMetrics metrics = column.fixedPitch ? QFontMetrics(fixedPitchFont()) : view_.fontMetrics();
    const int letter = metrics.horizontalAdvance('0');
    const int heading = QFontMetrics(boldFont()).horizontalAdvance(toQt(column.heading())) +
                        (model_.orderOf(position).empty() ? 0 : sortMarkWidth);
    int seen = seen_[position];
    int usual = column.format.characters() * letter;
    int least = usual;
    int greed = 0;
    if (column.isCheck()) {
        usual = least = checkWidth;
    } else if (column.isButton) {
        usual = least = seen + sidePadding;
    } else if (column.choices) {
        // Listed captions count even if no row shows them, so scrolling to a longer one does not
        // widen the column.
        for (const Choice& choice : column.listed)
            seen = std::max(seen, metrics.horizontalAdvance(toQt(choice.caption)));
        usual = least = seen = std::min(seen, longestText * letter) + listMarkWidth;
    } else if (column.format.isNumeric()) {
        usual = std::min(usual, usualNumber * letter);
        // The widest number seen is a floor here, so scarce room cannot cut it: with digits of 8
        // pixels, a 12-character format wants 72 and settles for 56, but a seen 81 makes it 81.
        least = std::max(seen, std::min(usual, leastNumber * letter));
    } else if (!column.isText()) {
        least = std::max(least, seen);
    } else {
        seen = std::min(seen, longestText * letter);
        if (column.format.kind == Kind::Memo || column.lines > 1)
            usual = longestText * letter;
        else if (column.format.width == 0 && column.format.mask.empty())
            usual = std::max(seen, (shortText + 1) * letter);
        // A short code may be all capitals, which are wider than digits.
        usual = std::min(usual + (usual <= shortText * letter / 2 ? letter : 0), longestText * letter);
        // With digits of 8 pixels, a 5-character code wants 48, keeps all of it and takes no spare
        // room; a 30-character text wants 240, gives way down to 88 and has a greed of 240.
        least = std::min(std::max(usual, seen), shortText * letter);
        greed = usual > shortText * letter ? usual : 0;
    }
    if (column.characters > 0) {
        usual = column.characters * letter;
        seen = column.isText() ? std::min(seen, usual) : seen;
        least = column.isText() ? std::min(usual, shortText * letter) : std::max(usual, seen);
        greed = column.isText() && column.characters > shortText ? usual : 0;
    }
    // Comes after the column's own character count, so even a column set narrow still shows its
    // heading.
    least = std::max(least, heading);
    const int needed = std::max(least, seen);
    return {least + 2 * sidePadding, needed + 2 * sidePadding, std::max(needed, usual) + 2 * sidePadding, greed};
}

std::vector<Widths::Claim> Widths::claims() const
{
    std::vector<Claim> all(model_.columnCount());
    // Hidden columns keep a claim of zeros, so indexes still match the model and sums leave them
    // out.
    for (int column = 0; column < model_.columnCount(); ++column)
        if (!view_.isColumnHidden(column) && model_.cursor())
            all[column] = claimOf(column);
    return all;
}

int Widths::total(int Claim::*width) const
{
    int pixels = 0;
    for (const Claim& claim : claims())
        pixels += claim.*width;
    return pixels;
}

void Widths::fit()
{
    if (setByUser_ || fitting_)
        return;
    const std::vector<Claim> all = claims();
    const auto each = [&all](int Claim::*member) {
        const auto values = all | std::views::transform(member);
        return std::vector<int>(values.begin(), values.end());
    };
    const int room = view_.viewport()->width();
    // A grid that must scroll anyway shows its cells whole.
    std::vector<int> widths = each(sum(each(&Claim::least)) > room ? &Claim::needed : &Claim::least);
    // With least widths 50 and 100, needed 80 and 160 and a room of 195, the 45 spare pixels are
    // split 15 and 30, giving 65 and 130. The clamp stops a stage at its goal and gives nothing
    // when the room is already overdrawn.
    for (int Claim::*goal : {&Claim::needed, &Claim::wanted}) {
        std::vector<int> lacking = each(goal);
        std::ranges::transform(lacking, widths, lacking.begin(), std::minus());
        share(widths, lacking, std::clamp(room - sum(widths), 0, sum(lacking)));
    }
    const std::vector<int> greed = each(&Claim::greed);
    share(widths, sum(greed) > 0 ? greed : each(&Claim::wanted), std::max(0, room - sum(widths)));

    // Marks the resizes made below as the grid's own, so that noteResize does not take them for a
    // drag.
    const QScopedValueRollback busy(fitting_, true);
    for (int column = 0; column < model_.columnCount(); ++column)
        if (!view_.isColumnHidden(column))
            view_.setColumnWidth(column, widths[column]);
}

void Widths::noteResize()
{
    if (!fitting_ && view_.horizontalHeader()->underMouse() && QApplication::mouseButtons() == Qt::LeftButton)
        setByUser_ = true;
}

} // namespace talvs::grid
