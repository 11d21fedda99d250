/*
 * Shows and edits the deductions of one employee, either one record at a time or as a grid.
 * DeductionScreen holds what both layouts share: the cursor filtered to the employee, the
 * deduction text that follows it, and a navigator that checks a record before moving off it.
 * DeductionForm builds its groups from small functions whose captions and enabled states are
 * computed from the current record, so they change as the clerk moves or edits. Its handles are
 * filled while the contents are built and used later to place the focus. DeductionGridForm puts
 * the same cursor in an editable grid.
 */
#include "paycalc/forms/deduction_forms.h"

#include "paycalc/forms/code_pickers.h"
#include "paycalc/forms/formula_form.h"
#include "platform/forms/end_stops.h"
#include "shell/locators.h"
#include "shell/pay_set_up.h"
#include "shell/prompts.h"

namespace talvs::paycalc {

namespace {

constexpr auto addTip = "Add an employee deduction ";
constexpr auto caseTip = "Enter case or code number which applies to employee's deduction";
constexpr int amountCharacters = 12;

const Choices types = {
    "",
    {dedtype::limitedPercentage, "LP  limited percentage"},
    {dedtype::limited, "L  limited"},
    {dedtype::percentage, "P  percentage"},
    {dedtype::regular, "R  regular"},
    {dedtype::percentageStop, "PS  percentage stop"},
    {dedtype::childSupportFromNet, "CN  child support from net"},
};

// The earned income credit reuses the interval column for a filing status, so the same letter
// reads differently: monthly means "married" there and "monthly" on any other code. A blank or
// unknown interval has no meaning to show.
std::string intervalMeaning(const Prdeduct& deduction)
{
    const bool isFilingChoice = deduction.ded_code == dedcode::earnedIncomeCredit;
    if (deduction.ded_intrvl == dedinterval::once)
        return isFilingChoice ? "one spouse" : "one time only";
    if (deduction.ded_intrvl == dedinterval::eachCheck)
        return isFilingChoice ? "each spouse" : "each check";
    if (deduction.ded_intrvl == dedinterval::monthly)
        return isFilingChoice ? "married" : "monthly";
    return {};
}

} // namespace

// The title reads the parameter before it is moved from. The filter reads employee_, so that
// member has to be initialized before deduction_.
DeductionScreen::DeductionScreen(Workstation& station, screens::EmployeeRef employee)
    : Screen(station, "Payroll Adjustments  --  " + employee.emp_name),
      employee_(std::move(employee)),
      deduction_(*this, prdeduct, {}, col(&Prdeduct::ded_empnum) == employee_.emp_number)
{
    // Keeps the text row in step with the code of the current deduction, so the name shown changes
    // with the record.
    text_.follow(deduction_, &Prdedtxt::t_dedcode, &Prdeduct::ded_code);
}

Navigator DeductionScreen::navigator()
{
    // Answers false when valdedu finds something missing, after telling the clerk and moving to
    // the entry concerned. A record that is complete passes without a message.
    const auto isComplete = [this] {
        const std::optional<Omission> omission = valdedu(*deduction_);
        if (omission) {
            complain(omission->message, omissionTitle);
            goTo(omission->entry);
        }
        return !omission;
    };
    // While the employee has no deduction there is nothing to move to, and the navigator is not available.
    return navigatorStoppingAtEnds(deduction_)
        .tips({"Top record", "Previous record", "Next record", "Bottom record"})
        .before(isComplete)
        .needsRow(deduction_);
}

DeductionForm::DeductionForm(Workstation& station, screens::EmployeeRef employee)
    : DeductionScreen(station, std::move(employee))
{
    // The button's caption is the code itself, read afresh from the record. The code is changed
    // through the picker, not typed.
    const Button code = Button{[this] { return deduction_->ded_code; }, [this] { chooseCode(); }}
                            .characters(4)
                            .named("Code")
                            .tip("Click here to select deduction type")
                            .needsRow(deduction_)
                            .as(code_);
    setContents(Column{
        Group{[this] { return isCredit() ? "Adjustment Code" : "Deduction Code"; },
              Fields{{"Code:", code, field(text_, &Prdedtxt::t_dedtext).readOnly().named("Deduction Name")}}},
        Row{schedule(), amounts()},
        Row{payee(), flags()}.shares({1, 0}),
        commands(),
    });
}

// The label is computed while the box keeps its fixed name, so a control is still called "Counter"
// when its label reads "Not Used".
Labelled DeductionForm::unusedByCredit(const char* caption, Field box)
{
    return {Label{[this, caption] { return isCredit() ? "Not Used" : caption; }}.tone(Tone::Muted), box.named(caption)};
}

Item DeductionForm::schedule()
{
    // For the credit this caption explains the letters as filing choices, matching what
    // intervalMeaning shows beside the box.
    const auto intervalCaption = [this] {
        return isCredit() ? R"("O"ne or "E"ach Spouse "M" Married)" : "Interval of Deduction";
    };
    return Group{"When",
                 Fields{
                     {Label{intervalCaption}.tone(Tone::Muted),
                      field(deduction_, &Prdeduct::ded_intrvl)
                          .choices({"", dedinterval::once, dedinterval::eachCheck, dedinterval::monthly})
                          .named("Interval of Deduction")
                          .tip("Select E - each, M - monthly, or O - one time only")
                          .as(interval_),
                      Label{[this] { return intervalMeaning(*deduction_); }}.tone(Tone::Muted)},
                     unusedByCredit("Frequency Limit",
                                    field(deduction_, &Prdeduct::ded_freq)
                                        .characters(4)
                                        .tip("Maximum number of times in a month for an adjustment to be deducted")
                                        .enabledIf([this] { return !isCredit(); })
                                        .as(frequency_)),
                     unusedByCredit("Counter", field(deduction_, &Prdeduct::ded_ppwmc)
                                                   .tip("Records number of times adjustment has been deducted")),
                     unusedByCredit("Last Month Used", shown([this] {
                                                           // Without a row there is no deduction to describe,
                                                           // so the text stays empty.
                                                           return deduction_.hasRow() ? lastMonthText(*deduction_) : "";
                                                       }).characters(24)),
                 }};
}

Item DeductionForm::amounts()
{
    // `isUsed` is asked about the current record each time, so changing the type opens or closes
    // the limit, percentage and amount boxes. Each box brings its own test: usesLimit, usesPercent
    // or usesAmount.
    const auto figure = [this](Decimal Prdeduct::*column, bool (*isUsed)(const Prdeduct&), const char* tip) {
        return field(deduction_, column).characters(amountCharacters).tip(tip).enabledIf([this, isUsed] {
            return isUsed(*deduction_);
        });
    };
    return Group{
        "How Much",
        Fields{
            unusedByCredit("Type of Deduction",
                           field(deduction_, &Prdeduct::ded_type)
                               .choices(types)
                               .tip("Select L - limited, LP - limited percentage, R - regular, P - percentage, PS - "
                                    "percentage stop, CN - child support from net")
                               .enabledIf([this] { return !isCredit(); })
                               .as(type_)),
            unusedByCredit("Limit Amount", figure(&Prdeduct::ded_limit, usesLimit,
                                                  "Maximun amount to be deducted from employee's pay")),
            // The percentage has no bound, and the amount is below zero where a limit's excess was given back.
            unusedByCredit("Decimal/Percent", figure(&Prdeduct::ded_percnt, usesPercent,
                                                     "Percentage amount to be deducted in decimal format")
                                                  .withSign()),
            unusedByCredit(
                "Deduction Amount",
                figure(&Prdeduct::ded_amount, usesAmount, "Amount to be deducted from employee's pay").withSign()),
            {"Amount so far", field(deduction_, &Prdeduct::ded_accurl)
                                  .characters(amountCharacters)
                                  .tip("Tracks the amount deducted thus far")},
        }};
}

Item DeductionForm::payee()
{
    // Number and name are read-only, so this button is the way to set a payee here, and it is
    // closed for codes that refuse one. The case number can be typed.
    const Button choose = Button{"?", [this] { choosePayee(); }}
                              .compact()
                              .tip("Click here to select AP account where deduction will be credited")
                              .needsRow(deduction_)
                              .enabledIf([this] { return !dedcode::refusesPayee(deduction_->ded_code); })
                              .as(payee_);
    return Group{"Payee", Fields{{"Pay To:", field(deduction_, &Prdeduct::apcode).readOnly(), choose},
                                 {"Name", field(deduction_, &Prdeduct::apname).readOnly()},
                                 {"Case Number", field(deduction_, &Prdeduct::ap_text).tip(caseTip)}}};
}

Item DeductionForm::flags()
{
    // The advanced calculation flag is only shown here; the other three can be ticked by hand.
    return Group{"Deduction Flags", tick("Do not use this Deduction", deduction_, &Prdeduct::ded_ntpp),
                 tick("Purged", deduction_, &Prdeduct::ded_purge), tick("Used", deduction_, &Prdeduct::ded_used),
                 tick("Use Advanced Calculation", deduction_, &Prdeduct::addtogross).readOnly()};
}

Item DeductionForm::commands()
{
    // Positions count from 0, so the first of three deductions reads "1 of 3".
    const auto place = [this] {
        if (!deduction_.hasRow())
            return std::string("No deductions");
        return std::to_string(deduction_.position() + 1) + " of " + std::to_string(deduction_.count());
    };
    return Row{navigator().as(navigator_),
               Label{place}.tone(Tone::Muted),
               Stretch{},
               Button{"Adv", [this] { openModal<FormulaForm>(deduction_.key()); }}.tip(addTip),
               Button{"Add", [this] { add(); }}.tip(addTip),
               Button{"Del", [this] { erase(); }}.tip("Delete employee's deduction").needsRow(deduction_),
               CloseButton{"Exit"}};
}

void DeductionForm::goTo(Omission::Entry entry)
{
    using enum Omission::Entry;
    // Ties each kind of omission to the control that mends it. An entry left out of this map makes
    // at() throw, so a new kind of omission needs its control added here.
    const std::map<Omission::Entry, const Handle*> controls = {
        {Code, &code_}, {Interval, &interval_}, {Frequency, &frequency_}, {Type, &type_}, {Payee, &payee_}};
    controls.at(entry)->focus();
}

void DeductionForm::chooseCode()
{
    // Leaving the picker without a choice returns the present code, and setCode then runs with
    // that same code. The focus goes on to the interval in both cases.
    const std::string code = get_dedcode(*this, deduction_->ded_code);
    deduction_.edit([&](Prdeduct& deduction) { setCode(deduction, code); });
    interval_.focus();
}

void DeductionForm::choosePayee()
{
    const Pick chosen = locap(*this, deduction_->apcode);
    // Leaving the locator without a choice keeps the payee and its case number.
    if (!chosen)
        return;
    deduction_.edit([&](Prdeduct& deduction) {
        deduction.apcode = chosen->number;
        deduction.apname = chosen->name;
        // The case number belongs to the payee it was entered for, so it is cleared with the
        // change. Choosing the same payee again clears it too, and it must then be typed anew.
        deduction.ap_text.clear();
    });
}

void DeductionForm::add()
{
    if (confirmAdd("Add a new record?")) {
        // The new record gets the employee's number at once, as the cursor's filter shows only
        // records that carry it. The focus goes to the code, which is still blank.
        deduction_.append({.ded_empnum = employee_.emp_number, .emp_name = employee_.emp_name});
        code_.focus();
    }
    // Reached whether the clerk agreed or not.
    deduction_.unlock();
}

// The lock is taken before the question, so a record in use elsewhere is refused without asking.
// Declining leaves the record in place and still releases the lock. After an erasure the cursor
// goes to the first deduction that is left.
void DeductionForm::erase()
{
    try {
        deduction_.lock();
    } catch (const InUse&) {
        throw Refusal("This deduction record could not be locked!!!?", "Record Not Erased?");
    }
    if (confirmErase("Erase a record?")) {
        deduction_.remove();
        deduction_.first();
        navigator_.focus();
    }
    deduction_.unlock();
}

// Edits happen in the grid. The boxes below repeat the current row read-only and add the
// deduction's name from the text table. Moving with the navigator applies the same completeness
// check as on the other form.
DeductionGridForm::DeductionGridForm(Workstation& station, screens::EmployeeRef employee)
    : DeductionScreen(station, std::move(employee))
{
    // Takes a pointer to the column, so each box below needs only its column to show the current
    // row.
    const auto shownOnly = [this](std::string Prdeduct::*stored) { return field(deduction_, stored).readOnly(); };
    setContents(Column{
        Grid{deduction_, deductionColumns()}.editable().unsorted().rows(8).whenEmpty("This employee has no deductions"),
        Group{"",
              Fields{{"Deduction Code", shownOnly(&Prdeduct::ded_code)},
                     {"Pay This Account", shownOnly(&Prdeduct::apcode), shownOnly(&Prdeduct::apname).characters(28)},
                     {"Deduction Name", field(text_, &Prdedtxt::t_dedtext).readOnly()},
                     {"Case Number", shownOnly(&Prdeduct::ap_text).tip(caseTip)}}
                  .across(2)},
        Row{navigator(), Stretch{}},
    });
}

} // namespace talvs::paycalc
