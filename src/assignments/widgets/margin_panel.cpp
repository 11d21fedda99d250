/*
 * Builds the controls of a projected margin and keeps its figures in step with the terms. A box
 * edits `terms` in place, and leaving it runs recompute(), which fills `figures_`; the statement's
 * texts read from there. The two buttons under the statement go the other way: they find a bill
 * rate for a markup or a GM/GP per cent, store it in the terms and recompute. The controls capture
 * `this` and references to the panel's members, so the panel must stay where it is for as long as
 * they are in use.
 */
#include "assignments/widgets/margin_panel.h"

#include "shell/locators.h"
#include "shell/prompts.h"

namespace talvs::assignments {
namespace {

constexpr int amountCharacters = 13;
constexpr int rateDigits = 9;

std::string inParentheses(Decimal amount)
{
    return "(" + amount.grouped() + ")";
}

/// A read-only amount that is worded by its owner. With `isLoss` it is bold, on white, or on red for a loss.
Field amountBox(std::function<std::string()> text, const std::string& name, Condition isLoss = {})
{
    Field box = shown(std::move(text)).characters(amountCharacters).rightAligned().named(name);
    // An empty condition marks an amount that has no loss to show, and the box keeps its plain
    // look.
    if (!isLoss)
        return box;
    // The condition moves into the lambda because the box outlives this function's parameters.
    return box.bold().wash([isLoss = std::move(isLoss)] { return isLoss() ? Tone::Stop : Tone::Normal; });
}

} // namespace

Decimal markupg(Decimal current)
{
    // The target is a GM/GP per cent, which is below zero where the figures show a loss.
    Decimal typed = current;
    // It has no Cancel: however it closes, the target is what the box holds once left, and closed as it opened it
    // gives back the current per cent.
    prompt("Enter Markup %", "Enter the % to markup the payrate:  ", field(typed).limit(rateDigits).withSign(),
           PromptCancel::None);
    return typed;
}

// `terms` is declared before `screen_` and so is initialized first, which is why it reads the
// parameter and not the member. The figures keep their defaults until the first recompute().
MarginPanel::MarginPanel(Screen& screen) : terms(companyTerms(screen.db())), screen_(screen) {}

void MarginPanel::recompute()
{
    // The skill comes first, so that formamt() works from terms that already match the current
    // skill code.
    lookUpSkill(screen_.db(), terms);
    figures_ = formamt(terms);
}

Field MarginPanel::entry(Decimal& term)
{
    return field(term).limit(rateDigits).characters(rateDigits).onLeave([this] { recompute(); });
}

Field MarginPanel::payRateBox()
{
    return entry(terms.payrate)
        .atLeast(0)
        .named("Pay Rate")
        .tip("Payrate for the job - If Greater then 99 will generate a Perm Placement Timecard");
}

Field MarginPanel::billRateBox()
{
    return entry(terms.billrate).atLeast(0).named("Bill Rate").tip("Bill rate for the job");
}

Field MarginPanel::fractionBox(Decimal& fraction)
{
    return entry(fraction).mask("9.99999").tip("A fraction: 0.10000 is ten per cent");
}

Button MarginPanel::skillButton(Action then)
{
    const auto pick = [this, then] {
        // Leaving the locator without a pick keeps the old skill and skips `then`, but the figures
        // are still worked out again.
        if (const Pick skill = locskill(screen_, terms.skillcode)) {
            terms.skillcode = skill->number;
            // This runs before recompute(), so terms that it changes are already in the new
            // figures.
            if (then)
                then();
        }
        recompute();
    };
    return Button{[this] { return terms.skilltext; }, pick}.characters(26).named("Skillcode Text");
}

Item MarginPanel::costBox(Decimal& amount, const std::string& name, Costs costs)
{
    // Unlike entry(), this box is bound to a figure and has no recompute() on leaving, which would
    // replace the typed amount at once.
    if (costs == Costs::Overtyped)
        return field(amount).characters(amountCharacters).skipped().named(name);
    return amountBox([&amount] { return inParentheses(amount); }, name);
}

Item MarginPanel::statement(Costs costs)
{
    const auto pay = [this, costs] {
        return costs == Costs::Shown ? inParentheses(figures_.tpay) : figures_.tpay.grouped();
    };
    const auto isLoss = [this] { return figures_.myprofit < 0; };
    const auto profit = [this, isLoss] {
        // The sign is turned before the parentheses go on: a profit of -250 is passed on as 250,
        // so it does not get a minus as well. Zero is no loss.
        return isLoss() ? inParentheses(-figures_.myprofit) : figures_.myprofit.grouped();
    };
    const Button markupButton =
        Button{[this] { return markupText(terms.payrate, terms.billrate); }, [this] { askMarkup(); }}
            .characters(rateDigits)
            .named("Markup %")
            .tip("Set the bill rate by a markup on the pay rate");
    const Button targetButton = Button{[this] { return figures_.gmgpper.text(2); }, [this] { searchTarget(); }}
                                    .characters(rateDigits)
                                    .named("GM/GP %")
                                    .tip("Find the bill rate that reaches a GM/GP per cent");
    return Group{
        "Projected Margin",
        Fields{{"BILLING", Stretch{}, amountBox([this] { return figures_.tbill.grouped(); }, "BILLING")},
               {"PAY", Stretch{}, amountBox(pay, "PAY")},
               {"WORKER COMP", Stretch{}, costBox(figures_.tworkcom, "WORKER COMP", costs)},
               {"OVR %", fractionBox(terms.addbperc), Stretch{}, costBox(figures_.ovramt, "Overhead amount", costs)},
               {"TAX %", fractionBox(terms.addperc), Stretch{}, costBox(figures_.taxamp, "Tax amount", costs)},
               {"ADDITIONAL $", Stretch{}, entry(terms.adddoll).mask("99,999,999.99").characters(amountCharacters)},
               {Label{"PROFIT"}.bold().named("Profit line"), Stretch{}, amountBox(profit, "PROFIT", isLoss)}},
        Row{Stretch{}, Fields{{"Markup %", markupButton}, {"GM/GP %", targetButton}}.across(2)}};
}

Button MarginPanel::printButton()
{
    // The report is given the figures as they stand, including costs that were typed over.
    return Button{"Print", [this] { screen_.print(marginReport(terms, figures_)); }};
}

void MarginPanel::askMarkup()
{
    // Only a rate that a new markup gives is rounded to cents: the markup as it opened leaves the rate as it is.
    if (const Decimal rate = markedUpRate(terms.payrate, terms.billrate); rate != terms.billrate)
        terms.billrate = rate.cents();
    recompute();
}

void MarginPanel::searchTarget()
{
    // The prompt opens on the current per cent, so the figures must first match the terms.
    recompute();
    const Decimal target = markupg(figures_.gmgpper);
    const std::optional<Decimal> billrate = billRateForTarget(terms, target);
    if (!billrate) {
        // The refusal comes before the terms are touched, so the old rate and its figures stay in
        // place.
        throw Refusal("No whole markup from 2% to 999% gives a GM/GP of " + target.text(2) +
                          "%. The bill rate has not been changed.",
                      "GM/GP %");
    }
    terms.billrate = *billrate;
    // The GM/GP button then shows the per cent that the new rate gives, which need not be exactly
    // the one typed.
    recompute();
}

} // namespace talvs::assignments
