/*
 * Lets a user edit the pay rates and markups kept on a client or a job order, and try them out in
 * a profit calculator. Both public constructors end in one cursor, owner_, over either table, and
 * edits go through editRates, which sees the row as DefaultRates whichever table it is from. The
 * calculator receives its figures from worksheetTerms and stores nothing itself: its answer comes
 * back to the callback in openWorksheet, which writes it to the row.
 */
#include "joborders/forms/pricing_forms.h"

#include "data/clients.h"
#include "shell/screens/documents.h"

namespace talvs::joborders {
namespace {

constexpr auto payTip = "Standard Pay Rate For New Joborders";
constexpr auto markupTip = "Standard Markup % For New Joborders";
constexpr Decimal usualHours = 40;

// The cast is unchecked, so owner must stand on a table whose record derives from DefaultRates, as
// Arcustmr and Joborder do.
void editRates(AnyCursor& owner, const std::function<void(DefaultRates&)>& change)
{
    owner.editRecord([&](Record& row) { change(static_cast<DefaultRates&>(row)); });
}

} // namespace

DefaultRatesForm::DefaultRatesForm(Workstation& station, const screens::ClientDefaultsArgs& client)
    : DefaultRatesForm(station, arcustmr, col(&Arcustmr::number) == client.number)
{
    // With a cursor from the caller the form moves along with it from client to client; without
    // one it stays on the client it was opened for.
    if (client.clients)
        owner_.follow(*client.clients, &Arcustmr::number, &Arcustmr::number);
}

DefaultRatesForm::DefaultRatesForm(Workstation& station, RowId order)
    : DefaultRatesForm(station, joborder, rowId() == order)
{
}

DefaultRatesForm::DefaultRatesForm(Workstation& station, const TableInfo& table, const Term& row)
    : Screen(station, "Default Pay and Markup%"), owner_(*this, db(), table, {}, row)
{
    // The highlight tells which button was pressed for the row on show, so it must not survive a
    // move to another row.
    owner_.onMove([this] { pressed_ = nullptr; });
    onOpen([this] {
        // An order has a pay rate of its own in use, payrate, while a client has only the active
        // default, defapay.
        const Decimal payInUse =
            owner_.get(isOfOrder() ? ColumnRef(&Joborder::payrate) : &DefaultRates::defapay).as<Decimal>();
        editRates(owner_, [&](DefaultRates& rates) { seedStandardSet(rates, payInUse); });
    });
    setContents(Column{
        Label{[this] { return ownerName(); }}.bold().named("Rates of"),
        setsCard(),
        activeCard(),
        Row{worksheetButton(), Stretch{}, CloseButton{}},
    });
}

std::string DefaultRatesForm::ownerName() const
{
    return isOfOrder() ? "Job order " + owner_.get(&Joborder::jobno).text() : owner_.get(&Arcustmr::name).text();
}

Item DefaultRatesForm::setsCard()
{
    std::vector<Labelled> boxes;
    for (const DefaultSet& set : defaultSets) {
        // Captures the element of defaultSets itself, not a copy made by the loop. The tone below
        // compares addresses, and both lambdas run long after the loop has ended.
        const auto choose = [this, &set] {
            editRates(owner_, [&](DefaultRates& rates) { activate(rates, set); });
            pressed_ = &set;
        };
        boxes.emplace_back(set.payCaption, field(owner_, set.pay).atLeast(0).tip(payTip));
        boxes.emplace_back(set.markupCaption, field(owner_, set.markup).mask("999.99").tip(markupTip),
                           Button{set.letter, choose}
                               .tip("Make this the active set")
                               .tone([this, &set] { return pressed_ == &set ? Tone::Accent : Tone::Normal; })
                               .compact()
                               .needsRow(owner_));
    }
    return Group{"", Fields(boxes).across(2)};
}

Item DefaultRatesForm::activeCard()
{
    const auto shownBox = [this](const ColumnRef& column) { return field(owner_, column).readOnly().skipped(); };
    return Group{"", Fields{{"Active Pay Rate", shownBox(&DefaultRates::defapay).tip(payTip)},
                            {"Active Markup %", shownBox(&DefaultRates::defamark).tip(markupTip),
                             shownBox(&DefaultRates::defaone).named("Active set")}}
                         .across(2)};
}

Button DefaultRatesForm::worksheetButton()
{
    Button worksheet{"GM/GP &WORKSHEET", [this] { openWorksheet(); }};
    // Only a client row has the number that the document screen is opened with, so an order gets
    // no right click.
    if (!isOfOrder()) {
        worksheet.onRightClick("merge documents", [this] {
            require(Right::ClientMailMerge);
            open(screens::clidocs, {owner_.get(&Arcustmr::number).text(), ownerName()});
        });
    }
    return worksheet.tip("Profit Calculator").primary().needsRow(owner_);
}

// The bill rate is not read but worked out from the active pay and markup. Hours are 40 unless an
// order estimates more than zero: esthrs of 120 gives 120, esthrs of 0 gives 40.
screens::MarginArgs DefaultRatesForm::worksheetTerms() const
{
    const auto& rates = static_cast<const DefaultRates&>(owner_.record());
    screens::MarginArgs terms{rates.defapay, assignments::markedUp(rates.defapay, rates.defamark), usualHours};
    if (isOfOrder()) {
        // This downcast is valid only because isOfOrder has just checked the cursor's table.
        const auto& order = static_cast<const Joborder&>(rates);
        terms.hours = order.esthrs > 0 ? order.esthrs : usualHours;
        terms.skillcode = order.skillcode;
    }
    return terms;
}

void DefaultRatesForm::openWorksheet()
{
    // Has to come before worksheetTerms, which reads the active markup back from the same row.
    editRates(owner_, refreshActiveMarkup);
    // The row's key is taken now, by value, because owner_ may stand elsewhere when the answer
    // arrives. The test below is for an absent answer, so a markup of 0 is still stored.
    open(screens::gmcalc, worksheetTerms(), [this, row = owner_.key()](const std::optional<Decimal>& markup) {
        if (!markup)
            return;
        // The client form may have taken this window on to another client meanwhile.
        AnyCursor priced(*this, db(), *owner_.table(), {}, rowId() == row);
        editRates(priced, [&](DefaultRates& rates) { storeMarkup(rates, *markup); });
    });
}

MarginForm::MarginForm(Workstation& station, const screens::MarginArgs& args)
    : Screen(station, "Calculate Projected Margin"), opened_(args)
{
    // The panel works on copies of the arguments, while opened_ keeps the originals for result to
    // compare with. The terms must be filled before recompute is called.
    assignments::MarginTerms& terms = margin_.terms;
    terms.payrate = args.payrate;
    terms.billrate = args.billrate;
    terms.units = args.hours;
    terms.skillcode = args.skillcode;
    margin_.recompute();

    setContents(Column{
        Group{"", Fields{{"Rate (Bill/Pay)", margin_.billRateBox(), Label{"/"}, margin_.payRateBox()},
                         {"X", margin_.entry(terms.units).named("Hours"), Label{"Hours"}.named("Unit")},
                         {"Skillcode Text", margin_.skillButton()}}},
        margin_.statement(assignments::MarginPanel::Costs::Shown),
        Row{margin_.printButton(), Stretch{}, CloseButton{}},
    });
}

std::optional<Decimal> MarginForm::result() const
{
    // Rates as they came answer nothing, so that the caller's markup stands as it is stored: worked out again from a
    // bill rate in cents, it could come back otherwise. Rates typed over answer the markup shown, or 0 where a rate not
    // above zero leaves none.
    const assignments::MarginTerms& terms = margin_.terms;
    // Values are compared, not keystrokes: a pay rate changed from 10.00 to 10.50 and back again
    // counts as untouched, and so does a change of the hours alone.
    if (terms.payrate == opened_.payrate && terms.billrate == opened_.billrate)
        return std::nullopt;
    return assignments::markupOf(terms.payrate, terms.billrate).value_or(Decimal());
}

} // namespace talvs::joborders
