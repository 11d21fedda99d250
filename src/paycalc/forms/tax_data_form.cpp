/*
 * Shows and edits an employee's tax set-up on one screen of six groups. Three cursors, each fixed
 * to a single row found by the employee number, feed the first five groups: the employee record,
 * the extra facts and the hiring credit. The sixth group, the hours calculator, works on plain
 * members of the form and stores nothing in those records. Tax codes are chosen through picker
 * screens, and direct deposit is set up on a screen of its own.
 */
#include "paycalc/forms/tax_data_form.h"

#include "data/benefits.h"
#include "data/timecards.h"
#include "paycalc/tax_data.h"
#include "shell/dates.h"
#include "shell/locators.h"
#include "shell/pay_set_up.h"
#include "shell/screens/directdeposit.h"
#include "shell/screens/paycalc.h"

namespace talvs::paycalc {

namespace {

// Ties a cursor to exactly one row by its row id, so the form has no other employee to move to.
Term isRow(const Record& row)
{
    return rowId() == row.rowId;
}

// Runs while the form's members are being initialised, so for an unknown number the refusal is
// thrown before the screen exists.
Premploy existingEmployee(const Database& db, const std::string& number)
{
    const std::optional<Premploy> employee = findEmployee(db, number);
    return employee ? *employee : throw Refusal("There is no employee with the number \"" + number + "\".", "Tax Data");
}

} // namespace

// The order matters. The title reads the name before the reference is moved into who_, and the
// three cursors read the number from who_ after that, so employee must not be used past the move.
TaxDataForm::TaxDataForm(Workstation& station, screens::EmployeeRef employee)
    : Screen(station, "Tax Data  --  " + employee.emp_name),
      who_(std::move(employee)),
      employee_(*this, premploy, {}, isRow(existingEmployee(db(), who_.emp_number))),
      facts_(*this, add_emp_info, {}, isRow(extraFacts(db(), who_.emp_number))),
      hiring_(*this, hire_emp_info, {}, isRow(hiringCredit(db(), who_.emp_number)))
{
    benefitOf(db(), who_.emp_number);
    setContents(Tiles{3, {personal(), withholding(), w4Steps(), payment(), hiringCreditForm(), hoursCalculator()}});
}

Item TaxDataForm::personal()
{
    return Group{"Employee", Fields{{"Compute", tick("FICA", employee_, &Premploy::emp_fica),
                                     tick("Medicare", employee_, &Premploy::emp_sick)},
                                    {"Pay Cycle", field(employee_, &Premploy::emp_freqny).radios(payFrequencies())},
                                    {"Sex Code", field(employee_, &Premploy::emp_sex).choices({"", "M", "F"})},
                                    {"Marital Status", field(employee_, &Premploy::emp_mrtlst).choices({"", "M", "S"})},
                                    {"Date Of Birth", dateField(*this, field(employee_, &Premploy::emp_birth))}}};
}

Item TaxDataForm::withholding()
{
    // Some columns hold something other than their names suggest. A tick in resident means the
    // employee is not a state resident, and parttime carries the non-resident-alien mark.
    return Group{"Withholding",
                 Fields{taxCode("FED Code/DEP", screens::gefwith, &Premploy::emp_fedtax, &Premploy::emp_fedded),
                        taxCode("ST Code/DEP", screens::geswith, &Premploy::emp_sttax, &Premploy::emp_sttded),
                        taxCode("LC Code/DEP", screens::gelwith, &Premploy::emp_lctax, &Premploy::emp_lctded),
                        taxCode("Unemployment", screens::geuwith, &Premploy::emp_uetax, &Premploy::emp_ueded)},
                 Label{"99 exemptions switch a tax off."}.tone(Tone::Muted),
                 tick("Not State Resident", employee_, &Premploy::resident),
                 tick("Non Resident Alien", employee_, &Premploy::parttime)};
}

// Builds one line of code and exemptions for a tax. The code box is read-only, so on this line the
// code changes through the picker, which is given the current code and whose result is stored. The
// exemptions can be typed and are put into their standard text on leaving the box, if the record
// is locked. The actions copy their arguments because they run long after this call has returned.
Labelled TaxDataForm::taxCode(const std::string& caption, ScreenKey<std::string, std::string> picker,
                              std::string Premploy::*code, std::string Premploy::*exemptions)
{
    const Action choose = [=, this] { employee_.set(code, call(picker, (*employee_).*code)); };
    // Merely tabbing through the boxes changes nothing.
    const Action tidy = [=, this] {
        if (employee_.isLocked())
            employee_.set(exemptions, exemptionText((*employee_).*exemptions));
    };
    return {caption, field(employee_, code).readOnly().characters(5),
            Button{"?", choose}.compact().tip("Choose the code"),
            field(employee_, exemptions).named(caption + " Exemptions").tip("Exemptions").onLeave(tidy)};
}

Item TaxDataForm::w4Steps()
{
    // The four amounts share a mask that stops at 999999.99, but not a unit: steps 3, 4 a and 4 b
    // are for the year, while 4 c is for each pay period.
    const auto step = [this](Decimal Premploy::*column, const char* tip) {
        return field(employee_, column).mask("999999.99").characters(10).tip(tip);
    };
    return Group{"W4 2020 +  Steps", tick("Step 2 c", employee_, &Premploy::step_2c).skipped(),
                 Fields{{"Step 3", step(&Premploy::step_3, "Credits for the year")},
                        {"Step 4 a", step(&Premploy::step_4a, "Other income for the year")},
                        {"Step 4 b", step(&Premploy::step_4b, "Deductions for the year")},
                        {"Step 4 c", step(&Premploy::step_4c, "Extra withholding for each pay period")}}};
}

Item TaxDataForm::payment()
{
    // Direct Deposit and Paycard are only shown here. The button opens the direct deposit screen
    // for the same employee and needs a right of its own.
    return Group{
        "Payment",
        Fields{{R"(Employee Type (Space or "S"))", field(employee_, &Premploy::pcycle).choices({"", staffCycle})}},
        Row{tick("Direct Deposit", employee_, &Premploy::emp_pay).readOnly().tip(adviceOnlyTip),
            tick("Paycard", facts_, &AddEmpInfo::log1).readOnly()},
        tick("Online W2", facts_, &AddEmpInfo::log5),
        Row{Button{"Direct Deposit", [this] { open(screens::dirdep, who_); }}.needs(Right::EmployeeDirectDeposit),
            Stretch{}}};
}

Item TaxDataForm::hiringCreditForm()
{
    // The parameter is typed on EmployeeFacts because the two dates are declared there, although
    // the cursor is on HireEmpInfo.
    const auto date = [this](Date EmployeeFacts::*column) {
        return dateField(*this, field(hiring_, column).tip("Date available for discount"));
    };
    return Group{"W11", Fields{{"Eligibility: ", tick("Signed", hiring_, &HireEmpInfo::eligible)
                                                     .tip("Check this box if the Employee has signed form W11")},
                               {"Start", date(&HireEmpInfo::eli_date)},
                               {"End", date(&HireEmpInfo::end_date)}}};
}

// The fields are bound to members of the form, so what is typed here is lost when the form closes.
Item TaxDataForm::hoursCalculator()
{
    // One search serves both mouse buttons, by name or by number. An abandoned search leaves the
    // company as it was.
    const auto findClient = [this](By by) {
        if (const Pick client = locclient(*this, client_, by))
            client_ = client->number;
    };
    // With the box emptied, the date picker starts a year back instead of at an empty date.
    const Action pickFrom = [this] { from_ = datepick(*this, from_.empty() ? yearAgo() : from_); };
    return Group{"Hours Worked",
                 Fields{{"Company #", field(client_, Unstored::Search).limit(10),
                         searchButton("?", findClient).tip("Left Click by Name -- Right Click By Number")},
                        {"From", field(from_).onRightClick(chooseADate, pickFrom)},
                        {"Include", tick("R", regular_), tick("OT", overtime_), tick("DT", doubleTime_)},
                        {"H", field(hours_).readOnly().characters(9),
                         Button{"Calculate Hours Worked", [this] { calculateHours(); }}}}};
}

// Turns the ticks into a set of pay codes; with R and OT ticked it holds the regular and overtime
// codes. With no tick the set is empty and is passed on as such.
void TaxDataForm::calculateHours()
{
    std::set<std::string> codes;
    if (regular_)
        codes.insert(paycode::regular);
    if (overtime_)
        codes.insert(paycode::overtime);
    if (doubleTime_)
        codes.insert(paycode::doubleTime);
    // This is the one place that sets hours_, so after a change of company, date or ticks the box
    // shows the old figure until the button is pressed again.
    hours_ = hoursWorked(db(), who_.emp_number, client_, from_, codes);
}

} // namespace talvs::paycalc
