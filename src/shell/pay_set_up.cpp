/*
 * Builds the frequency choices and deduction columns that the pay set-up screens share, afresh on
 * each call and with no state kept.
 */
#include "shell/pay_set_up.h"

#include "data/deductions.h"
#include "data/pay_frequency.h"

namespace talvs {

Choices payFrequencies()
{
    using namespace pay_frequency;
    // Each pair joins the value from pay_frequency to its caption, so a caption can change without
    // touching stored data.
    return {{daily, "Daily"}, {weekly, "Weekly"}, {biweekly, "Bi Weekly"}, {monthly, "Monthly"}};
}

GridColumns deductionColumns()
{
    // Takes a pointer to a Decimal member, so a field of another type does not compile. It returns
    // the column, which lets Amount add withSign() while Limit and Accrl do without.
    const auto money = [](const char* heading, Decimal Prdeduct::*stored) {
        return column(heading, stored).characters(10);
    };
    // The percentage has no bound, and the amount is below zero where a limit's excess went back to the employee.
    return {column("Code", &Prdeduct::ded_code),
            column("Inter", &Prdeduct::ded_intrvl),
            column("Cnt", &Prdeduct::ded_ppwmc),
            column("Freq", &Prdeduct::ded_freq),
            column("MO", &Prdeduct::ded_lmu),
            column("Type", &Prdeduct::ded_type),
            money("Limit", &Prdeduct::ded_limit),
            column("% (Dec)", &Prdeduct::ded_percnt).withSign(),
            money("Amount", &Prdeduct::ded_amount).withSign(),
            money("Accrl", &Prdeduct::ded_accurl),
            column("Skip", &Prdeduct::ded_ntpp),
            column("Used", &Prdeduct::ded_used),
            column("Purged", &Prdeduct::ded_purge)};
}

} // namespace talvs
