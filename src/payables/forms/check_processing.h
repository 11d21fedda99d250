#pragma once

#include "data/ap_checks.h"
#include "payables/check_queue.h"
#include "shell/screen.h"

namespace talvs::payables {

/// `pachecks`: the queue of AP checks under a bank choice; its automatic payment runs, its prints and its posting.
class CheckProcessing : public Screen {
public:
    explicit CheckProcessing(Workstation& station);

private:
    Item settings();
    Item grid();
    Item commands();
    void showBank(std::string bank);
    void keepBankChoice();
    void runPayments(Frequency frequency, const std::string& question);
    void printChecks();
    void printCurrentCheck();
    void printRegister();
    void printDeductionList();
    void post();
    /// The first number of a print, or none (the number box then has the cursor).
    std::optional<std::int64_t> firstNumber();

    Cursor<Acccheck> queue_{*this, acccheck, {&Acccheck::name}};
    std::string number_;
    Date checkDate_;
    std::string bank_ = allBanks;
    Handle numberBox_;
};

} // namespace talvs::payables
