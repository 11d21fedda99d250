/*
 * Steps through the check history, corrects the current check and voids it. The boxes that come
 * from `boxes_` ask `editing_` whether they are read-only, so the "Edit" button changes them
 * together by setting that one flag. `visible_` limits the cursor, the searches and the void
 * alike, and must stay declared before `checks_`, which is built from it.
 */
#include "checkrun/forms/pay_edit_form.h"

#include "checkrun/void_check.h"
#include "data/company.h"
#include "platform/forms/end_stops.h"
#include "platform/printing/report.h"
#include "shell/screens/benefits.h"
#include "shell/screens/checkrun.h"
#include "shell/screens/maintenance.h"

namespace talvs::checkrun {

// An empty term hides nothing; without the right to see staff, the term keeps staff checks out.
PayEditForm::PayEditForm(Workstation& station)
    : Screen(station, "Pay Check Edit/Void"), visible_(can(Right::ViewStaff) ? Term() : !col(&Check::staff))
{
    // The right click looks up the deductions of whichever check is current at that time, and
    // `appended` makes their window read the history and refuse changes.
    setContents(Column{
        heading(),
        boxes_.amounts([this] { open(screens::ckdedu, {.rows = deductionsOf(*checks_), .appended = true}); }),
        stubs(),
        commands(),
    });
}

Item PayEditForm::heading()
{
    return Row{boxes_.box(&Check::snp_ename).limit(31).named("Employee name"),
               boxes_.box(&Check::snp_number).named("Employee number"), Stretch{},
               Fields{{"Wkend Date", boxes_.box(&Check::snp_wkend)},
                      {"Check Date", boxes_.box(&Check::snp_ckdate)},
                      {"Check #", boxes_.box(&Check::snp_check), tick("Printed", checks_, &Check::void_),
                       tick("Cleared", checks_, &Check::cleared)}}
                   .across(3)};
}

Item PayEditForm::stubs()
{
    return Group{"Stub", Row{field(checks_, &Check::stub).named("Stub").fixedPitch().lines(5),
                             field(checks_, &Check::stub2).named("Stub, continued").fixedPitch().lines(5)}};
}

Item PayEditForm::commands()
{
    const auto recalculate = [this] {
        if (confirmNetPay())
            checks_.edit(tnet);
    };
    return Column{
        Row{navigatorStoppingAtEnds(checks_), SortBar{checks_}, Stretch{}, Label{"Find by"},
            searchButton("Name", "Search And Set Order To Name", &Check::snp_ename),
            searchButton("SSN", "Search And Set Order To SSN", &Check::snp_number),
            searchButton("CK #", "Search And Set Order To Check Number", &Check::snp_check)},
        Row{Button{"Edit", [this] { editing_ = true; }}
                .tip("Left Click To Edit -- Right Click For Read Only")
                .onRightClick("Read Only", [this] { editing_ = false; })
                .tone([this] { return editing_ ? Tone::Accent : Tone::Normal; }),
            Button{"Net Pay", recalculate}.needsRow(checks_),
            Button{"Cards", [this] { open(screens::timelist, {.history = true, .emp_number = checks_->snp_number}); }}
                .needsRow(checks_),
            calculatorButton("Vac Calc", screens::epayfigvac), calculatorButton("Sick Calc", screens::epayfigsick),
            Stretch{},
            Button{"VOID CHECK", [this] { voidCurrentCheck(); }}
                .tip("Create A Negative Copy Of This Check and  Reduce Liabilities")
                .tone(Tone::Alert)
                .needsRow(checks_),
            CloseButton{}},
    };
}

/// Opens `locchecks` in that order; the screen keeps its own.
Button PayEditForm::searchButton(const char* caption, const char* tip, const ColumnRef& order)
{
    // The order is copied into the action, as the button outlives this call. The picker reads the
    // table afresh under `visible_` and starts at the check now on the screen, so a search cannot
    // offer a check that the user may not see.
    const auto search = [this, order] {
        const GridColumns columns{column("Name", &Check::snp_ename).characters(26),
                                  column("SSN", &Check::snp_number),
                                  column("Check #", &Check::snp_check),
                                  column("Check Date", &Check::snp_ckdate),
                                  column("Week End", &Check::snp_wkend),
                                  column("Gross", &Check::snp_gross),
                                  column("Net", &Check::snp_net)};
        const std::optional<Check> chosen = Picker{"Locate An Item", db(), prsnpsht, columns}
                                                .where(visible_)
                                                .orderBy({col(order)})
                                                .startAt(rowId() == checks_.key())
                                                .pick();
        // Leaving the picker without a choice moves nothing. A chosen row that the cursor cannot
        // reach is reported, and no other row is looked for.
        if (chosen && !checks_.goTo(chosen->rowId))
            notify("The filter hides that check.");
    };
    return Button{caption, search}.tip(tip);
}

Button PayEditForm::calculatorButton(const char* caption, ScreenKey<std::string> calculator)
{
    // The module and the right are asked for at the click and not in the constructor, so the form
    // can be opened without them. Both requests come before the calculator is opened for the
    // employee of the current check.
    const auto calculate = [this, calculator] {
        requireModule(db(), Module::VacationAndSickPay);
        require(Right::PayCalculator);
        open(calculator, checks_->snp_number);
    };
    return Button{caption, calculate}.needsRow(checks_);
}

// The order matters here. Whether the check may be voided is settled before the user is asked, so
// that nobody confirms a void that is then refused, and nothing is written before the answer.
void PayEditForm::voidCurrentCheck()
{
    const RowId check = checks_.key();
    requireVoidable(db(), *checks_, visible_);
    if (!confirm("Are you sure you want to void this check?", "Void This Check"))
        return;
    const VoidedCheck voided = voidCheck(db(), check, today(), visible_);
    // The negative copy is a row that `voidCheck` has added to the table, so the cursor has to
    // read again before it can go to it.
    checks_.requery();
    checks_.goTo(voided.negated.rowId);
    // By now the void is done. The warnings report on it and cannot stop it, and the log is
    // printed after them.
    for (const auto& [text, title] : voided.warnings)
        complain(text, title);
    print(Report{"translog", voided.log});
}

} // namespace talvs::checkrun
