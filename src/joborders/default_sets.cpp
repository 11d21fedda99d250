/*
 * Keeps a record's active pay rate and markup in step with the set chosen by its letter. The
 * active pair is a copy, so activate and refreshActiveMarkup copy from the set, while storeMarkup
 * writes to both sides.
 */
#include "joborders/default_sets.h"

#include "assignments/margin.h"

namespace talvs::joborders {
namespace {

constexpr Decimal highestMarkup = 999.99_d;

/// Null while no set has been chosen.
const DefaultSet* activeSet(const DefaultRates& rates)
{
    const auto found = std::ranges::find(defaultSets, rates.defaone, &DefaultSet::letter);
    return found == defaultSets.end() ? nullptr : &*found;
}

} // namespace

void seedStandardSet(DefaultRates& rates, Decimal payInUse)
{
    if (rates.defapay0 == 0)
        rates.defapay0 = payInUse;
    if (rates.defamark0 == 0)
        rates.defamark0 = rates.defamark;
}

void activate(DefaultRates& rates, const DefaultSet& set)
{
    rates.defaone = set.letter;
    rates.defapay = rates.*set.pay;
    rates.defamark = rates.*set.markup;
}

void refreshActiveMarkup(DefaultRates& rates)
{
    if (const DefaultSet* set = activeSet(rates))
        rates.defamark = rates.*set->markup;
}

void storeMarkup(DefaultRates& rates, Decimal percent)
{
    // Checked before anything is written, so that a refusal leaves both copies as they were.
    if (percent > highestMarkup) {
        throw Refusal("A markup of " + percent.text(2) + "% is more than " + highestMarkup.text(2) +
                          "%. The stored markup has not been changed.",
                      "Markup %");
    }
    // With set "2" active, 45 goes into defamark and defamark2; with no set chosen, into defamark
    // alone.
    rates.defamark = percent;
    if (const DefaultSet* set = activeSet(rates))
        rates.*set->markup = percent;
}

void takeActiveRates(Joborder& order)
{
    if (order.defapay == 0)
        return;
    // The pay rate goes first, as the bill rate is worked out from it.
    order.payrate = order.defapay;
    order.billrate = assignments::markedUp(order.payrate, order.defamark);
}

void fillBillRate(Joborder& order)
{
    if (order.billrate == 0)
        order.billrate = assignments::markedUp(order.payrate, order.defamark);
}

} // namespace talvs::joborders
