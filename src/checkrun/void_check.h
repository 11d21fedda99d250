#pragma once

#include "checkrun/tables.h"
#include "data/checks.h"
#include "platform/core/error.h"
#include "platform/store/database.h"

namespace talvs::checkrun {

struct VoidedCheck {
    /// Something that the void could not reverse, which the clerk must adjust by hand.
    struct Warning {
        std::string text;
        std::string title;
    };

    Check negated; // as it was added to the history
    std::vector<Translog> log;
    std::vector<Warning> warnings;
};

/// Throws Refusal when another of the `visible` history checks has this one's number, as its negated copy would.
void requireVoidable(const Database& db, const Check& check, const Term& visible = {});

/// Undoes an appended check, in one transaction: reverses its payables, journal lines and net pay, takes the pay rate
/// off its timecard lines, and adds a negated copy, dated today, to the history. The AP checks of the Append stay.
VoidedCheck voidCheck(const Database& db, RowId check, Date today, const Term& visible = {});

/// The condition that a deduction row belongs to the check.
Term deductionsOf(const Check& check);

} // namespace talvs::checkrun
