#pragma once

#include "assignments/margin.h"
#include "shell/screen.h"

namespace talvs::assignments {

/// "Enter Markup %": asks for the GM/GP per cent to aim at; `current` when nothing was confirmed.
Decimal markupg(Decimal current);

/// The controls of a projected margin, which the calculator and the shift dialogs arrange in their own ways.
/// It is a member of its window. Every control works the figures out again when it is left.
class MarginPanel {
public:
    /// Whether the user can type over the three cost amounts, which then stand until the next computation.
    enum class Costs { Shown, Overtyped };

    /// Starts on the company's factors.
    explicit MarginPanel(Screen& screen);

    /// Whoever changes the terms calls recompute().
    MarginTerms terms;
    void recompute();
    const MarginFigures& figures() const { return figures_; }

    /// A box for one of the terms: entry(panel.terms.units).
    Field entry(Decimal& term);
    Field payRateBox();
    Field billRateBox();
    /// `then` runs after another skill has been picked.
    Button skillButton(Action then = {});
    /// From BILLING down to PROFIT, with the Markup % and GM/GP % buttons under it.
    Item statement(Costs costs);
    Button printButton();

private:
    Item costBox(Decimal& amount, const std::string& name, Costs costs);
    Field fractionBox(Decimal& fraction);
    void askMarkup();
    void searchTarget();

    Screen& screen_;
    MarginFigures figures_;
};

} // namespace talvs::assignments
