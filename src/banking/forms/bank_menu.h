#pragma once

#include "banking/entries.h"
#include "data/ledger.h"
#include "shell/screen.h"
#include "shell/screens/banking.h"

#include <functional>

namespace talvs::banking {

/// `bkmisc`: the bank entries of one checking account that come neither from AP checks nor from payroll, and the
/// deposit of received checks.
class BankMenu : public Screen {
public:
    /// The account of that number, as it stood when the menu opened.
    BankMenu(Workstation& station, const std::string& account);
    /// Whichever account `current` gives at each entry: the one the Checking Accounts screen shows.
    BankMenu(Workstation& station, std::function<Cacct()> current);

private:
    enum class Dialog { Amount, Transfer, Check };
    struct Kind {
        const char* caption;
        const char* title;
        Dialog dialog;
        CodeRange codes;
        const AccountType* accounts; // none for a transfer
    };
    Button entryButton(const Kind& kind);
    void enter(const Kind& kind);
    void depositFromChecks();
    /// The account that an entry goes to; refuses when there is none.
    Cacct account() const;

    std::function<Cacct()> current_;
    Date date_; // each entry starts on the date that the one before left
};

/// A received check on the deposit lists, with its client's name.
struct DepositLine : Cashrecp {
    DERIVED_RECORD(DepositLine, Cashrecp);
    COLUMN(company, Text<40>);
};

/// `pickchecks`: the undeposited checks, to tick for a deposit to the account. The ticks are the picker's own.
class ChecksPicker : public Screen {
public:
    ChecksPicker(Workstation& station, const Cacct& account);
    /// The ticked rows of `cashrecp`.
    std::vector<RowId> ticked() const;

private:
    void tickAll(bool ticked);
    void print();
    Decimal total() const;

    Cacct account_;
    Cursor<DepositLine> checks_{*this};
};

/// `deparcks`: the checks deposited to an account on a day, every one marked; an edit is written to the deposited
/// check, and one of the company name to the client.
class DepositedChecks : public Screen {
public:
    DepositedChecks(Workstation& station, const screens::DepositDay& deposit);

private:
    void print();
    Decimal total() const;

    Cacct account_;
    Cursor<DepositLine> checks_{*this};
};

/// `ckdeposit`: the deposit report of the checks given.
Report ckdeposit(const Cacct& account, const std::vector<DepositLine>& checks);

} // namespace talvs::banking
