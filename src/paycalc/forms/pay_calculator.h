#pragma once

#include "shell/screen.h"
#include "shell/screens/paycalc.h"

namespace talvs::paycalc {

/// Runs the pay calculator behind a progress window, putting its questions to the user.
void calculatePay(Workstation& station, const screens::PayCalculatorArgs& args);

/// `vpayerr`: the problems that the pay calculator met.
class PayErrorsForm : public Screen {
public:
    explicit PayErrorsForm(Workstation& station);

private:
    Cursor<Payerr> errors_{*this, payerr};
};

} // namespace talvs::paycalc
