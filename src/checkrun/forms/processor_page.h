#pragma once

#include "checkrun/check_print.h"
#include "platform/forms/kit.h"
#include "shell/screen.h"
#include "timecards/widgets/pay_cycle.h"

namespace talvs::checkrun {

/// "Pay Processor": numbers and prints the open checks and their registers, and hands the run to the Append.
class ProcessorPage {
public:
    ProcessorPage(Screen& screen, timecards::PayCycle& cycle, Cursor<Check>& checks)
        : screen_(screen), cycle_(cycle), checks_(checks)
    {
    }

    Page page();

private:
    Item runSettings();
    Field dateBox(Date PayDates::*date, void (timecards::PayCycle::*save)(Date));
    Item grid();
    Item orderBar();
    Button orderButton(const char* caption, const ColumnRef& column);
    Item commands();
    std::string summary() const;
    bool mayEditNumbers() const { return !screen_.can(Right::CheckNumberEditingOff); }

    /// Nothing, and the cursor goes to its box, when no number above zero has been entered.
    std::optional<std::int64_t> firstNumber();
    void printChecks(CheckPrint::Who who);
    void printCurrentCheck();
    void send(CheckPrint& print, const PrintTarget& target);
    /// The run's dates. Throws Refusal when it has no checks.
    PayDates datesOfRegister();
    void printPayRegister();
    void printStateRegisters(bool withDetail);

    void resetPrinted();
    void addMessage();
    void append();
    void finish(Date checkDate);

    Screen& screen_;
    timecards::PayCycle& cycle_;
    Cursor<Check>& checks_;
    Handle numberBox_;
    bool editingNumbers_ = false;
};

/// `ckreg`, for another screen: the register of the open checks that meet the condition, in their stored order.
void printCheckRegister(Workstation& station, const Term& checks);

} // namespace talvs::checkrun
