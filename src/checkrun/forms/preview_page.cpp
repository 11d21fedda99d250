/*
 * Builds a page for going through the open checks one by one, with their boxes, their deduction
 * lines and commands to recalculate or delete. The checks cursor belongs to the caller, so moves,
 * edits and deletions made here act on that cursor, and the deduction cursor follows it from check
 * to check. page() sets up that link, and show() loads the deduction texts when the page comes up.
 */
#include "checkrun/forms/preview_page.h"

#include "checkrun/check_print.h"
#include "checkrun/forms/check_dialogs.h"
#include "checkrun/void_check.h"
#include "data/employees.h"
#include "paycalc/delete_check.h"
#include "platform/forms/end_stops.h"
#include "shell/dates.h"

namespace talvs::checkrun {

Page PreviewPage::page()
{
    deductions_.follow(checks_, &Deduback::check_id, &Check::check_id);
    // position() counts from zero: the third of 12 checks has position 2 and reads "Check 3 of
    // 12".
    const auto place = [this] {
        return checks_.hasRow()
                   ? "Check " + std::to_string(checks_.position() + 1) + " of " + std::to_string(checks_.count())
                   : "";
    };
    // DELETE CHECK depends on a right and not on a row, so deleteCheck() has to cope with an empty
    // cursor itself.
    return {"Preview Checks",
            Column{heading(), boxes_.amounts([this] { screen_.open(screens::ckdedu, {deductionsOf(*checks_)}); }),
                   deductionDetail(),
                   Row{navigatorStoppingAtEnds(checks_), Label{place}.tone(Tone::Muted), Stretch{},
                       Button{"Non Cash", [this] { screen_.openModal<NonCashForm>(checks_.key()); }}.needsRow(checks_),
                       Button{"Net Pay", [this] { recalculate(); }}.needsRow(checks_).tip(
                           "Work out gross and net pay again"),
                       Button{"DELETE CHECK", [this] { deleteCheck(); }}.enabledWith(Right::DeleteCheck)}},
            [this] { show(); }, [this] { return screen_.can(Right::PreviewChecks); }};
}

Item PreviewPage::heading()
{
    const auto name = [this] {
        return checks_.hasRow() ? employeeName(screen_.db(), checks_->snp_number) : "No checks have been calculated";
    };
    // Puts the typed number into its stored form and then accepts it: the comma expression always
    // yields true.
    const auto rightAligned = [](Value& typed) { return typed = storedCheckNumber(typed.text()), true; };
    return Row{Label{name}.heading(), Stretch{},
               Fields{{"Wkend Date", dateBox(&Check::snp_wkend, &PayDates::weekEnding)},
                      {"Check Date", dateBox(&Check::snp_ckdate, &PayDates::checkDate)},
                      {"Check #", boxes_.box(&Check::snp_check).acceptChange(rightAligned).enabledIf([this] {
                           // Holding this right takes the ability away, hence the negation.
                           return !screen_.can(Right::CheckNumberEditingOff);
                       }),
                       tick("Printed", checks_, &Check::void_)}}
                   .across(3)};
}

/// A far-off date that the clerk does not confirm gives way to the run's.
Field PreviewPage::dateBox(const ColumnRef& column, Date PayDates::*ofRun)
{
    // The typed value itself is replaced before it is accepted, so this handler never refuses a
    // date.
    return postingDateField(screen_, boxes_.box(column).acceptChange([this, ofRun](Value& typed) {
        if (within90Days(screen_, typed.date()) != typed.date())
            typed = cycle_.dates().*ofRun;
        return true;
    }));
}

Item PreviewPage::deductionDetail()
{
    const auto text = [this](const Deduback& row) {
        // A code that has no text is shown as it stands.
        const auto found = texts_.find(row.ded_code);
        return found == texts_.end() ? row.ded_code : found->second.t_dedtext;
    };
    return Group{"Deduction Detail", Grid{deductions_,
                                          {column("Code", text).characters(24), column("Amount", &Deduback::ded_amount),
                                           column("AP Acct", &Deduback::apcode), column("Ap Text", &Deduback::ap_text)}}
                                         .rows(3)
                                         .whenEmpty("No deductions were taken")};
}

void PreviewPage::show()
{
    texts_ = paycalc::deductionTexts(screen_.db());
    if (!checks_.hasRow())
        checks_.first();
}

/// Moves on by one check whatever the answer, so that a clerk can go down the run deciding on each.
void PreviewPage::deleteCheck()
{
    if (!checks_.hasRow())
        return checks_.first();
    // A copy, so that the deletion does not depend on the cursor's current row.
    const Check check = *checks_;
    if (!confirm("Do you want to delete this check?", "Delete A Check"))
        return checks_.next();
    // Worked out before the deletion changes the count: with 5 checks, position 4 is the last, and
    // the cursor then goes to the first because no check follows.
    const bool wasLast = checks_.position() == checks_.count() - 1;
    paycalc::deleteCheck(screen_.db(), check, screen_.today(), screen_.station().initials);
    checks_.requery();
    if (wasLast)
        checks_.first();
}

void PreviewPage::recalculate()
{
    if (!confirmNetPay())
        return;
    // redostub is handed the check as tnet left it, so the two must stay in this order; both
    // happen within one edit of the row.
    checks_.edit([this](Check& check) {
        tnet(check);
        paycalc::redostub(screen_.db(), check);
    });
}

} // namespace talvs::checkrun
