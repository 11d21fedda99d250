#pragma once

#include "data/job_orders.h"

// The four sets of a pay rate and a markup that a client or a job order keeps, one of which is the active one.
namespace talvs::joborders {

struct DefaultSet {
    const char* letter; // as `defaone` holds it
    const char* payCaption;
    const char* markupCaption;
    Decimal DefaultRates::*pay;
    Decimal DefaultRates::*markup;
};

inline constexpr std::array<DefaultSet, 4> defaultSets{{
    {"D", "Default Pay Rate", "Default Markup %", &DefaultRates::defapay0, &DefaultRates::defamark0},
    {"1", "1st Shift Pay Rate", "1st Shift Markup %", &DefaultRates::defapay1, &DefaultRates::defamark1},
    {"2", "2nd Shift Pay Rate", "2nd Shift Markup %", &DefaultRates::defapay2, &DefaultRates::defamark2},
    {"3", "3rd Shift Pay Rate", "3rd Shift Markup %", &DefaultRates::defapay3, &DefaultRates::defamark3},
}};

/// Fills what is zero in the standard set with the pay rate in use and the active markup.
void seedStandardSet(DefaultRates& rates, Decimal payInUse);
void activate(DefaultRates& rates, const DefaultSet& set);
/// Takes the active markup from the active set again, where it may have been typed over.
void refreshActiveMarkup(DefaultRates& rates);
/// Makes it the active markup and that of the active set. Throws Refusal when it has more than three whole digits.
void storeMarkup(DefaultRates& rates, Decimal percent);

/// Gives the order the rates of its active pair, unless that has no pay rate.
void takeActiveRates(Joborder& order);
/// Works out a bill rate that is still zero from the active markup.
void fillBillRate(Joborder& order);

} // namespace talvs::joborders
