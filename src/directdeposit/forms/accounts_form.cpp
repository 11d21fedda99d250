/*
 * Edits one employee's primary account, second account and paycard mark, and keeps the three ticks
 * consistent. A tick is tested by a mayChange method before it changes, and leaving a required box
 * too short switches off the deposit that depends on it. Direct deposit and paycard exclude each
 * other, and the second deposit needs the first, so switching off the first takes the second with
 * it. Amount and percent also exclude each other. finish() tests the result once more, because
 * accounts can be edited after a tick was accepted.
 */
#include "directdeposit/forms/accounts_form.h"

#include "shell/pay_set_up.h"

namespace talvs::directdeposit {
namespace {

constexpr auto notBoth = "You may not have both Direct Deposit and a Paycard, Please uncheck Direct Deposit!";
constexpr auto needsFirstDeposit = "You must use Direct Deposit 1 in order to use Direct Deposit 2!";
constexpr auto shortTransmitter = "Transmitter Number must be 8 characters in length!";
constexpr auto notFilledOut = "Warning, form is not filled out completely!";
constexpr auto secondIncomplete = "Warning, Direct Deposit 2 is not complete!";

const Choices accountTypes{{accounttype::checking, "Checking (22)"}, {accounttype::savings, "Savings (32)"}};

// Spaces around the number do not count, and the length must be exactly 8: the check digit is kept
// in a column of its own, so a nine-digit routing number fails. Digits are not asked for here.
bool hasWholeTransmitter(const auto& account)
{
    return length(trimmed(account.trnum)) == 8;
}

/// Of the primary account or the second one, the type aside.
bool isFilledOut(const auto& account)
{
    return !isBlank(account.bankname) && !isBlank(account.bankacct) && !isBlank(account.trcheck) &&
           hasWholeTransmitter(account);
}

bool isComplete(const Dirdep2& account)
{
    return isFilledOut(account) && !isBlank(account.accttype);
}

// Only the figure that useper selects counts: with useper set, a percent of 0 is no share even if
// an amount is still stored.
bool hasShare(const Dirdep2& account)
{
    return account.useper ? account.peramt > 0 : account.amount > 0;
}

/// Throws Refusal when the employee is not on file, before any row is made for them.
const std::string& numberOnFile(const Database& db, const screens::EmployeeRef& employee)
{
    if (!findEmployee(db, employee.emp_number))
        throw Refusal("Choose an employee first.", "Direct Deposit");
    return employee.emp_number;
}

} // namespace

// The members are initialized in the order of their declaration, so numberOnFile() refuses an
// unknown employee before extraFacts() and secondAccountOf() are called for that number. Moving
// employee_ below the other two would lose that protection.
AccountsForm::AccountsForm(Workstation& station, const screens::EmployeeRef& employee)
    : Screen(station, "Direct Deposit"),
      employee_(*this, premploy, {}, col(&Premploy::emp_number) == numberOnFile(db(), employee)),
      extras_(*this, add_emp_info, {}, rowId() == extraFacts(db(), employee.emp_number).rowId),
      second_(*this, dirdep_2, {}, rowId() == secondAccountOf(db(), employee.emp_number).rowId)
{
    setContents(Column{
        Label{employee_->emp_name}.heading(),
        Row{primaryAccount(), secondAccount()}.shares({1, 1}),
        Row{Stretch{}, Button{"Ok", [this] { finish(); }}.primary()},
    });
}

Item AccountsForm::primaryAccount()
{
    const auto required = [this](std::string Premploy::*column) {
        // The column is captured by value because the callback runs long after this function has
        // returned. A box left blank switches off both deposits, since the second cannot stand
        // without the first.
        return field(employee_, column).upperCase().onLeave([this, column] {
            if (isBlank((*employee_).*column))
                turnDepositOff();
        });
    };
    return Group{
        "Primary Account",
        Fields{{"Transmitter Number", required(&Premploy::trnum)},
               {"Check Digit", required(&Premploy::trcheck)},
               {"Bank Acct Number", required(&Premploy::bankacct)},
               {"Bank Acct Name", required(&Premploy::bankname)},
               {"Account Type", field(employee_, &Premploy::accttype).radiosInRow(accountTypes)}},
        Row{tick("Direct Deposit", employee_, &Premploy::emp_pay)
                .tip(adviceOnlyTip)
                .accept([this](const Value& on) { return mayChangeDeposit(on.flag()); })
                .onChange([this] { depositChanged(); }),
            tick("Paycard", extras_, &AddEmpInfo::log1).tip(adviceOnlyTip).accept([this](const Value& on) {
                return mayChangePaycard(on.flag());
            })},
    };
}

Item AccountsForm::secondAccount()
{
    const auto required = [this](std::string Dirdep2::*column, int least, const char* complaint = nullptr) {
        // The minimum is 8 for the transmitter and 1 elsewhere, where it simply means not blank.
        // The deposit goes off before the warning, and the two boxes without a complaint switch it
        // off silently.
        return field(second_, column).upperCase().onLeave([=, this] {
            if (length(trimmed((*second_).*column)) >= least)
                return;
            turnSecondOff();
            if (complaint)
                warn(complaint, notFilledOut);
        });
    };
    return Group{
        "Second Account",
        Fields{{"2nd Transmitter No", required(&Dirdep2::trnum, 8, shortTransmitter)},
               {"Check Digit", required(&Dirdep2::trcheck, 1, "This item must be 1 character in length!")},
               {"2nd Bank Acct Number", required(&Dirdep2::bankacct, 1)},
               {"2nd Bank Acct Name", required(&Dirdep2::bankname, 1)},
               {"2nd Account Type", field(second_, &Dirdep2::accttype).radiosInRow(accountTypes)},
               {"Amount",
                field(second_, &Dirdep2::amount)
                    .range(0, 99'999.99_d)
                    .enabledIf([this] { return amountEnabled_; })
                    .onLeave([this] { amountLeft(); }),
                Label{"or"},
                field(second_, &Dirdep2::peramt)
                    .named("Percent")
                    .range(0, 99)
                    .enabledIf([this] { return percentEnabled_; })
                    .onLeave([this] { percentLeft(); }),
                Label{"%"}, tick("Use %", second_, &Dirdep2::useper).readOnly()}},
        tick("2nd Direct Deposit", second_, &Dirdep2::log3).tip(adviceOnlyTip).accept([this](const Value& on) {
            return mayChangeSecondDeposit(on.flag());
        }),
    };
}

// A paycard conflict is refused with a message, while a blank item of the account just returns
// false. The items are copied into an array so that one isBlank test covers the five of them.
bool AccountsForm::mayChangeDeposit(bool on)
{
    if (on && extras_->log1)
        throw Refusal(notBoth, "Error");
    const Premploy& account = *employee_;
    return std::ranges::none_of(
        std::array{account.trnum, account.trcheck, account.bankacct, account.bankname, account.accttype}, isBlank);
}

void AccountsForm::depositChanged()
{
    // Acts only when the first deposit has just gone off while the second is still on; otherwise
    // there is nothing to bring into line.
    if (employee_->emp_pay || !second_->log3)
        return;
    turnSecondOff();
    warn(needsFirstDeposit, "Warning, Direct Deposit 2 is now Deactivated!");
}

// The order matters. A transmitter of the wrong length switches the deposits off and refuses the
// paycard, even if direct deposit is ticked as well; with a whole number, a ticked direct deposit
// is left on and the user must clear it first. Clearing the paycard is always allowed.
bool AccountsForm::mayChangePaycard(bool on)
{
    if (on && !hasWholeTransmitter(*employee_)) {
        turnDepositOff();
        throw Refusal(shortTransmitter, "Alert");
    }
    if (on && employee_->emp_pay)
        throw Refusal(notBoth, "Error");
    return true;
}

// The second deposit is switched off here directly and without the warning that depositChanged()
// gives.
void AccountsForm::turnDepositOff()
{
    employee_.set(&Premploy::emp_pay, false);
    turnSecondOff();
}

// The first two failures throw, so they stop at one message. A missing share and an incomplete
// account only warn, so both warnings can appear before the final line returns false.
bool AccountsForm::mayChangeSecondDeposit(bool on)
{
    if (!on)
        return true;
    if (!hasWholeTransmitter(*second_))
        throw Refusal(shortTransmitter, "Alert");
    if (!employee_->emp_pay)
        throw Refusal(needsFirstDeposit, "Warning, Direct Deposit 1 is not Activated!");
    if (!hasShare(*second_))
        warn("This amount in this section is not complete, Please check the inofrmation!", secondIncomplete);
    if (!isComplete(*second_))
        warn("This section is not complete, Please check the information!", secondIncomplete);
    return hasShare(*second_) && isComplete(*second_);
}

void AccountsForm::turnSecondOff()
{
    second_.set(&Dirdep2::log3, false);
}

// A nonzero amount wins over the percent: entering 50.00 closes the percent box, clears useper and
// sets the percent to 0. An amount of 0 only reopens the percent box, so a percent already stored
// survives passing through this one.
void AccountsForm::amountLeft()
{
    percentEnabled_ = second_->amount == 0;
    if (percentEnabled_)
        return;
    second_.edit([](Dirdep2& account) {
        account.useper = false;
        account.peramt = 0;
    });
}

// The "Use %" tick is read-only, so it follows the percent from here. Entering 25 sets useper,
// clears the amount and closes its box; entering 0 clears useper and leaves the amount as it was.
void AccountsForm::percentLeft()
{
    amountEnabled_ = second_->peramt == 0;
    second_.edit([](Dirdep2& account) {
        account.useper = account.peramt != 0;
        if (account.useper)
            account.amount = 0;
    });
}

void AccountsForm::finish()
{
    // The second deposit goes off before the refusal is thrown, so the form stays open with the
    // tick cleared and the next Ok gets past this test. Switching it off leaves the share
    // untouched, which is why hasShare() can still choose the message.
    if (second_->log3 && !(hasShare(*second_) && isComplete(*second_))) {
        turnSecondOff();
        throw Refusal(hasShare(*second_)
                          ? "This section is not complete, , Direct Deposit 2 cannot be used!"
                          : "This amount in this section is not complete, Direct Deposit 2 cannot be used!",
                      secondIncomplete);
    }
    // Answering yes means staying in the form. isFilledOut() leaves out the account type, so a
    // missing type does not raise this question.
    if (employee_->emp_pay && !isFilledOut(*employee_) &&
        confirm("Do you want to cancel exiting the form?", notFilledOut))
        return;
    showStatus();
    accept();
}

/// `dirdep_info`
void AccountsForm::showStatus()
{
    const auto line = [](bool on, const char* whenOn, const char* whenOff) {
        return on ? Label{whenOn}.bold() : Label{whenOff}.tone(Tone::Muted);
    };
    Form status("Direct Deposit Status");
    status.setContents(Column{
        Group{"", line(employee_->emp_pay, "Direct Deposit is Activated", "Direct Deposit NOT Enabled"),
              line(extras_->log1, "Paycard is Activated", "Paycard NOT Enabled"),
              line(second_->log3, "2nd Direct Deposit is Activated", "2nd Direct Deposit NOT Enabled")},
        Row{Stretch{}, OkButton{}},
    });
    status.setOpeningSize(340, 0);
    status.exec();
}

} // namespace talvs::directdeposit
