/*
 * Starts the pay calculator and lists the errors it has recorded. The run gets an object that
 * answers its questions through dialogs on the user's screen, so the calculation itself needs no
 * knowledge of windows. The error list is a separate screen that reads its own cursor.
 */
#include "paycalc/forms/pay_calculator.h"

#include "paycalc/pay_run.h"

namespace talvs::paycalc {

namespace {

class AskTheUser : public PayQuestions {
public:
    // Shows the remaining and requested hours and waits for one of three buttons. The first is
    // enabled only when the line offers the remaining hours.
    OverLimit::Answer hoursToPay(const OverLimit& line) override
    {
        const bool isVacation = line.leave == OverLimit::Leave::Vacation;
        const std::string figures =
            (isVacation ? "Vacation hours remaining:" : "Sick pay hours remaining:") + line.remaining.text(2) + "--  " +
            (isVacation ? "Vacation hours requested to pay:" : "Sick pay hours requested to pay:") +
            line.requested.text(2);

        // Stays empty until a button is pressed, which keeps "no choice made" apart from the
        // choice of 0 hours.
        std::optional<OverLimit::Answer> answer;
        Form form(isVacation ? "Vacation Hours Over Limit" : "Sick Pay Hours Over Limit");
        const auto button = [&](const char* caption, OverLimit::Answer meaning) {
            // The answer must be set before accept(), because the form may close only once there
            // is one.
            return Button{caption, [&answer, &form, meaning] { answer = meaning, form.accept(); }};
        };
        using enum OverLimit::Answer;
        form.setContents(
            Column{Label{line.employeeName}.heading(), Label{figures},
                   Row{button("Use Remaing Hours", Remaining).enabledIf([&] { return line.offersRemaining(); }),
                       button("Use Requested Hours", Requested), button("Use 0 Hours", None)}});
        form.closeOnlyIf([&] { return answer.has_value(); });
        form.exec();
        // If the dialog still ends without an answer, a refusal is thrown rather than a number of
        // hours assumed.
        return answer ? *answer : throw Refusal("The pay calculator was stopped; nothing has been changed.");
    }

    bool payUnauthorizedHoliday(const std::string& employeeName, Decimal hours) override
    {
        return confirm(employeeName + " is not authorized holiday pay!  Do you want to pay " + hours.text(2) +
                           " anyway?",
                       "Error -- Holiday Pay Not Authorized");
    }

    void missingCalculator(const std::string& message) override { warn(message, "Click To Continue"); }
};

} // namespace

void calculatePay(Workstation& station, const screens::PayCalculatorArgs& args)
{
    // The right is checked first, so a user without it sees no progress window and starts no run.
    station.require(Right::PayCalculator);
    AskTheUser ask;
    ProgressWindow progress;
    runPayCalculator(station.db(), {args.dates, args.excludemisc, station.clock}, ask, progress);
}

PayErrorsForm::PayErrorsForm(Workstation& station) : Screen(station, "Pay Calculator Errors")
{
    setContents(Grid{errors_,
                     {column("Name", &Payerr::empname).characters(24),
                      column("Error", &Payerr::error).characters(80).lines(2), column("Number", &Payerr::empnumber)}}
                    .rows(10)
                    .whenEmpty("The pay calculator has reported no errors"));
}

} // namespace talvs::paycalc
