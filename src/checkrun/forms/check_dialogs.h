#pragma once

#include "data/checks.h"
#include "data/deductions.h"
#include "shell/screen.h"
#include "shell/screens/checkrun.h"

// The small windows over one check.
namespace talvs::checkrun {

/// `noncash`: the non-cash benefits of an open check. Nothing is recomputed.
class NonCashForm : public Screen {
public:
    NonCashForm(Workstation& station, RowId check);

private:
    Cursor<Check> check_;
};

/// `paymessage`: the memo of an open check, which can be copied to the others.
class PayMemoForm : public Screen {
public:
    PayMemoForm(Workstation& station, RowId check);

private:
    Button transferButton(const char* caption, const Term& checks);

    Cursor<Check> check_;
};

/// `ckdedu`: a check's deduction rows. Those of the history cannot be changed.
class CheckDeductionsForm : public Screen {
public:
    CheckDeductionsForm(Workstation& station, const screens::CheckDeductionsArgs& args);

private:
    Cursor<Deduback> rows_;
};

} // namespace talvs::checkrun
