/*
 * Builds the window where the accrual rule is set, a calculation is run and the balances are
 * printed. Both public constructors delegate to the private one, which restores the saved settings
 * and then lays out boxes bound directly to settings_. The buttons work on that same settings_:
 * Calculate hands it to calculate() and sets calculated_, which enables Print for the batch and
 * one-employee calculators. Edited settings are stored only through Save Settings.
 */
#include "benefits/forms/accrual_form.h"

#include "benefits/saved_settings.h"
#include "data/employees.h"
#include "platform/forms/buttons.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "shell/dates.h"

namespace talvs::benefits {
namespace {

std::string captionOf(Kind kind)
{
    return kind == Kind::Vacation ? "Calculate Vacation Benefits" : "Calculate Sick Pay Benefits";
}

// Every box made here starts at 0; the caller gives the top, the spinner step and the decimals.
// The earned boxes, for example, run from 0 to 99999.99 in steps of 0.25.
Field hoursBox(Decimal& value, Decimal highest, Decimal step, int places)
{
    return field(value).range(0, highest).places(places).spinner(step).characters(8);
}

} // namespace

AccrualForm::AccrualForm(Workstation& station, Kind kind, Reach reach) : AccrualForm(station, {kind, reach, {}}) {}

AccrualForm::AccrualForm(Workstation& station, const std::string& employee, Kind kind)
    : AccrualForm(station, {kind, Reach::OneEmployee, employee})
{
}

AccrualForm::AccrualForm(Workstation& station, Calculator calculator)
    : Screen(station, captionOf(calculator.kind)), calculator_(std::move(calculator))
{
    // The result is ignored on purpose: when nothing was saved for this kind, settings_ keeps its
    // initial values and the window opens with those.
    restoreSettings(db(), calculator_.kind, settings_);

    // The label reads settings_.ui through a lambda instead of copying the text, so that it can
    // follow a change of the Accrue By choice.
    const auto unit = [this] { return Label{[this] { return settings_.ui; }}; };
    setContents(Column{
        Row{Group{"Accrue By",
                  field(settings_.ui, Unstored::QuerySetting).radiosInRow({"Hrs", "Mos", "Yrs"}).named("ui")},
            Stretch{}},
        Group{"Accrual",
              tierLine(settings_.hrs1stday, settings_.earned1, settings_.reached1, "1", tick("Then", settings_.then1)),
              tierLine(settings_.hrs2nd, settings_.earned2, settings_.reached2, "2", tick("Then", settings_.then2)),
              tierLine(settings_.hrs3rd, settings_.earned3, settings_.reached3, "3", Stretch{}),
              Row{Label{"Hours needed to requalify:"},
                  hoursBox(settings_.hrstorequal, 9999, 100, 0).named("hrstorequal"), unit(), Stretch{}}},
        Group{"Counting",
              Row{tick("Reset Counter If Break Of ", settings_.useskip),
                  field(settings_.skipdays).range(0, 365).spinner(10).characters(5).named("skipdays"), Label{"Days"},
                  Stretch{}},
              Row{tick("Only count", settings_.usestartdate), Label{"From"},
                  dateField(*this, field(settings_.astartdate).named("astartdate")),
                  tick("Until", settings_.useenddate), dateField(*this, field(settings_.aenddate).named("aenddate")),
                  Stretch{}},
              // No bound: only a cap above zero caps the hours.
              Row{Label{"Max Hours Allowed"},
                  field(settings_.maxhrs).places(2).withSign().characters(9).named("maxhrs"), Stretch{}}},
        Stretch{},
        Row{Button{"Save Settings", [this] { saveSettings(db(), calculator_.kind, settings_); }},
            Button{"Restore Settings", [this] { restoreSettings(db(), calculator_.kind, settings_); }},
            Button{"Print", [this] { printBalances(false); }}
                .onRightClick("Print Non-Zero Balances", [this] { printBalances(true); })
                .enabledIf([this] { return calculated_ || calculator_.reach == Reach::Everyone; })
                .tip("Right click to print only those with vacation or sick hours"),
            Stretch{}, Button{"Calculate", [this] { calculateNow(); }}.primary(), CloseButton{}},
    });
}

// The three amounts are references into settings_, and the boxes are bound to them, so a caller
// must not pass locals. The number only makes the field names unique: "2" gives step2, earned2 and
// reached2.
Item AccrualForm::tierLine(Decimal& step, Decimal& earned, Decimal& reached, const std::string& number, Item next)
{
    const auto unit = [this] { return Label{[this] { return settings_.ui; }}; };
    return Row{Label{"Each "},
               hoursBox(step, 9999, 100, 0).named("step" + number),
               unit(),
               Label{"Worked Earns"},
               hoursBox(earned, Decimal::parse("99999.99").value(), Decimal::parse("0.25").value(), 2)
                   .named("earned" + number),
               Label{"Hours Until"},
               hoursBox(reached, 99999, 100, 0).named("reached" + number),
               unit(),
               Label{"Is reached"},
               next,
               Stretch{}};
}

void AccrualForm::calculateNow()
{
    std::vector<std::string> refused;
    {
        // The inner block destroys the progress window before the messages below appear, and also
        // when calculate() throws.
        ProgressWindow progress{captionOf(calculator_.kind)};
        progress.phase("Calculating");
        refused = calculate(db(), calculator_, settings_, today());
    }
    // Set even when some employees were refused, because the other rows have been written and can
    // be printed.
    calculated_ = true;
    inform("Task Complete", "Attention");
    if (refused.empty())
        return;
    std::string names;
    for (const std::string& number : refused) {
        // An employee number without a premploy row is listed bare, so a missing name does not
        // hide a refused employee.
        const std::optional<Premploy> person = db().find(premploy, &Premploy::emp_number, number);
        names += "\n" + (person ? trimmedRight(person->emp_name) + " (" + number + ")" : number);
    }
    warn("These employees' benefit records were in use on another workstation and were left as they were:" + names +
             "\nCalculate again when they are free.",
         "Records in Use");
}

void AccrualForm::printBalances(bool nonZeroOnly)
{
    // The report gets the calculator but not settings_, so edits made since the last calculation
    // have no effect on it.
    print(balancesReport(db(), calculator_, nonZeroOnly));
}

} // namespace talvs::benefits
