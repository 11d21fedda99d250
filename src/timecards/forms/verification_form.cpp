/*
 * Lets a clerk go through the unpaid lines and mend gaps in the employees' tax set-ups. The line
 * cursor leads: the tax panel and the deductions follow its employee number. The grid and the
 * filter read the set-ups from a copy in memory, which catchUpSetUps renews when `premploy` has
 * changed. The filter restricts the cursor and leaves the unpaid lines themselves untouched, so
 * clearing it brings everyone back.
 */
#include "timecards/forms/verification_form.h"

#include "shell/pay_set_up.h"
#include "shell/screens/directdeposit.h"
#include "shell/screens/paycalc.h"

namespace talvs::timecards {

VerificationForm::VerificationForm(Workstation& station) : Screen(station, "Pre-process Verification")
{
    require(Right::PreProcessVerification);
    lines_.assign(unpaid_);
    employee_.follow(lines_, &Premploy::emp_number, &UnpaidLine::employee);
    deductions_.follow(lines_, &Prdeduct::ded_empnum, &UnpaidLine::employee);
    // An employee whose gap has been mended leaves the list, but not from under the clerk's hands.
    lines_.onMove([this] { narrow(lines_->employee); });
    // Fills the copy before the grid is built; each refresh then renews it, so that edits made in
    // the tax panel reach the grid.
    catchUpSetUps();
    onRefresh([this] { catchUpSetUps(); });

    setContents(Column{
        Row{taxSetUp(), filter()}.shares({3, 1}),
        employeeGrid(),
        Group{"Deductions", Grid{deductions_, deductionColumns()}.rows(3).whenEmpty("No deductions")},
        commands(),
    });
}

Item VerificationForm::taxSetUp()
{
    const Field advice = field(employee_, &Premploy::emp_pay).readOnly().tip(adviceOnlyTip);
    return Group{
        "Tax Set-up",
        Fields{{"Name", field(employee_, &Premploy::emp_name).readOnly()},
               {"Pay Cycle", field(employee_, &Premploy::emp_freqny).radiosInRow(payFrequencies())},
               {"Withhold", tick("FICA", employee_, &Premploy::emp_fica), tick("MDCR", employee_, &Premploy::emp_sick)},
               {"Advice Only", advice}},
        Fields{taxLine("Federal", &Premploy::emp_fedtax, &Premploy::emp_fedded, screens::gefwith),
               taxLine("State", &Premploy::emp_sttax, &Premploy::emp_sttded, screens::geswith),
               taxLine("Local/Other", &Premploy::emp_lctax, &Premploy::emp_lctded, screens::gelwith),
               taxLine("Unemployment", &Premploy::emp_uetax, &Premploy::emp_ueded, screens::geuwith)}
            .across(2)};
}

// The code box is read-only, so a code changes only through the "?" button, whose picker starts on
// the present code and returns the new one. The exemptions are typed directly.
Labelled VerificationForm::taxLine(const char* caption, std::string Premploy::*code, std::string Premploy::*exemptions,
                                   ScreenKey<std::string, std::string> picker)
{
    const auto pick = [this, code, picker] { employee_.set(code, call(picker, (*employee_).*code)); };
    return {caption, field(employee_, code).readOnly().characters(6),
            Button{"?", pick}.compact().needsRow(employee_).named(std::string(caption) + " ?"),
            field(employee_, exemptions).named(std::string(caption) + " exemptions").tip("Exemptions")};
}

// "Set Filter" is the master switch; the six gap ticks count only while it is on. A change to any
// of the seven applies at once.
Item VerificationForm::filter()
{
    const auto box = [this](const char* caption, bool& chosen) -> Item {
        return tick(caption, chosen).onChange([this] { filterChanged(); });
    };
    return Group{
        "Filter", box("&Set Filter", dofilter_),
        Tiles{2,
              {box("No FICA", gaps_.nofica), box("No MDCR", gaps_.nomdcr), box("No Federal", gaps_.nofed),
               box("No State", gaps_.nostate), box("No Local", gaps_.noloc), box("No Unemployment", gaps_.nounp)}}};
}

Item VerificationForm::employeeGrid()
{
    const auto of = [this](const char* heading, auto Premploy::*member) {
        // The values come from the copied set-ups, since the unpaid line serves only to find its
        // employee.
        return column(heading, [this, member](const UnpaidLine& line) { return setUpOf(line).*member; });
    };
    return Grid{lines_,
                {of("Name", &Premploy::emp_name).characters(26), of("FICA", &Premploy::emp_fica),
                 of("MDCR", &Premploy::emp_sick), of("Federal", &Premploy::emp_fedtax),
                 of("State", &Premploy::emp_sttax), of("Local", &Premploy::emp_lctax),
                 of("Unemp", &Premploy::emp_uetax)}}
        .rows(5)
        .whenEmpty("No employee to verify");
}

Item VerificationForm::commands()
{
    return Row{
        Navigator{lines_},
        Button{"&Find", [this] { find(); }}.needsRow(lines_).tip("Locate an employee."),
        Stretch{},
        Button{"&Adj", [this] { openForEmployee(screens::prdeduct); }}
            .needsRow(lines_)
            .needs(Right::VerificationDeductions)
            .tip("Employee's payroll adjustments")
            .onRightClick("In A Grid", [this] { openForEmployee(screens::prdeductb); }),
        Button{"&Direct Deposit", [this] { openForEmployee(screens::dirdep); }}.needsRow(employee_).needs(
            Right::PayrollDirectDeposit),
        Button{"&Print", [this] { print(verificationList(db(), lines_.rows())); }}
            .needsRow(lines_)
            .tip("Left Click For Report")
            .onRightClick("Deduction List", [this] { print(deductionList(db(), lines_.rows())); }),
    };
}

void VerificationForm::catchUpSetUps()
{
    // The count is taken before the read. A change that lands in between leaves the stored count
    // behind, and the next call reads again.
    const std::int64_t changes = db().changeCount(premploy);
    if (setUpsReadAt_ == changes)
        return;
    setUps_ = taxSetUps(db(), unpaid_);
    setUpsReadAt_ = changes;
}

const Premploy& VerificationForm::setUpOf(const UnpaidLine& line) const
{
    // Stands in for an employee without a set-up, who then shows default values. It is static
    // because a reference is returned. A reference into `setUps_`, by contrast, lasts only until
    // catchUpSetUps replaces the copy.
    static const Premploy notOnFile;
    const auto found = setUps_.find(line.employee);
    return found == setUps_.end() ? notOnFile : found->second;
}

void VerificationForm::narrow(const std::optional<std::string>& besides)
{
    // No set means no filtering, so everyone is listed; an empty set means that the filter is on
    // and nobody passes.
    std::optional<std::set<std::string>> passing;
    if (dofilter_ && gaps_.anyChosen()) {
        catchUpSetUps();
        passing.emplace();
        for (const UnpaidLine& line : unpaid_) {
            // `besides` is the employee to keep even without a gap. Say 101 lacks FICA, 102 is
            // current and just mended, and 103 is complete: the set is 101 and 102. Once the clerk
            // moves to 101 it is 101 alone, and 102 drops out.
            if (line.employee == besides || gaps_.anyFoundIn(setUpOf(line)))
                passing->insert(line.employee);
        }
    }
    // Restricts only when the set differs from the last one. `listed_` is updated first, so if
    // restricting moves the cursor and leads back here, an equal set ends the matter.
    if (std::exchange(listed_, passing) != passing)
        lines_.restrict(passing ? col(&UnpaidLine::employee).in(*passing) : Term());
}

void VerificationForm::filterChanged()
{
    narrow();
    // The employee shown before may no longer be listed, so the clerk starts again at the top.
    lines_.first();
}

void VerificationForm::find()
{
    const GridColumns columns{column("Name", &UnpaidLine::emplname), column("Number", &UnpaidLine::employee)};
    const std::optional<std::string> number = Picker{"Form1", lines_.rows(), columns}
                                                  .orderBy({&UnpaidLine::emplname})
                                                  .startAt(&UnpaidLine::employee, lines_->employee)
                                                  .pick(&UnpaidLine::employee);
    // Leaving the picker without a choice keeps the present line.
    if (number)
        lines_.find(col(&UnpaidLine::employee) == *number);
}

void VerificationForm::openForEmployee(ScreenKey<screens::EmployeeRef> key)
{
    // The number comes from the current line but the name from the employee record that follows
    // it.
    open(key, {lines_->employee, employee_->emp_name});
}

} // namespace talvs::timecards
