/*
 * Three small windows that fix their rows in the constructor. The benefits and the memo each open
 * `prsnapc` narrowed to a single row id, while the deductions take a list of rows and read them
 * from `deduhist` or `deduback`, depending on `appended`.
 */
#include "checkrun/forms/check_dialogs.h"

namespace talvs::checkrun {

NonCashForm::NonCashForm(Workstation& station, RowId check)
    : Screen(station, "Non Cash Benefits"), check_(*this, prsnapc, {}, rowId() == check)
{
    const auto listOf = [this](std::string_view codes) {
        std::vector<Labelled> lines;
        for (const char& letter : codes) {
            const DeductionCode& code = *findDeductionCode({&letter, 1});
            // An amount of the check takes a sign, as it does on the check itself; a benefit does not.
            Field box = code.benefit ? field(check_, code.benefit) : field(check_, code.amount).withSign();
            lines.emplace_back(code.caption, box.characters(10));
        }
        return Fields{lines};
    };
    setContents(Group{check_->snp_ename, Row{listOf("123456"), listOf("789XZWM")}});
}

PayMemoForm::PayMemoForm(Workstation& station, RowId check)
    : Screen(station, "Paycheck Memo"), check_(*this, prsnapc, {}, rowId() == check)
{
    setContents(Column{
        Group{check_->snp_ename, field(check_, &Check::paymemo).named("Memo").lines(6).takesTabs()},
        Row{transferButton("Transfer This Message To All Checks", {}),
            transferButton("Transfer This Message Non-Printed Checks", !col(&Check::void_)), Stretch{}, CloseButton{}},
    });
}

Button PayMemoForm::transferButton(const char* caption, const Term& checks)
{
    // Holds `checks` by value, because the button is pressed long after this method has returned.
    // The update goes to the table by that term and not through `check_`; an empty term sets no
    // limit, so it reaches all open checks.
    const auto write = [this, checks](const std::string& memo) {
        const std::int64_t count = db().from(prsnapc).where(checks).update({{&Check::paymemo, memo}});
        notify("Checks changed: " + std::to_string(count));
    };
    // The left click copies the memo as it stands at that moment, hence the need for a row. The
    // right click writes an empty memo to the same set of checks.
    return Button{caption, [this, write] { write(check_->paymemo); }}.needsRow(check_).onRightClick(
        "Clear their messages", [write] { write(""); });
}

CheckDeductionsForm::CheckDeductionsForm(Workstation& station, const screens::CheckDeductionsArgs& args)
    : Screen(station, "Check Deductions"), rows_(*this, args.appended ? deduhist : deduback, {}, args.rows)
{
    // `appended` is copied into the condition, since `args` is a reference that need not last as
    // long as the window.
    setContents(Grid{rows_,
                     {column("Code", &Deduback::ded_code).upperCase(),
                      column("Amount", &Deduback::ded_amount).withSign(), column("AP Code", &Deduback::apcode),
                      column("AP Text", &Deduback::ap_text), column("Serial #", &Deduback::ckdate)}}
                    .editableIf([appended = args.appended] { return !appended; })
                    .rows(8)
                    .whenEmpty("No deductions were taken"));
}

} // namespace talvs::checkrun
