#pragma once

#include "platform/store/database.h"

namespace talvs::directdeposit {

/// Staff and temporary employees are paid from bank accounts of their own, each by a file of its own.
enum class Payroll { Staff, Temps };

/// Money sent to one account of one employee.
struct Deposit {
    std::string emp_number;
    std::string emp_name;
    std::string accttype; // "22" checking or "32" savings
    std::string trnum;    // the bank's routing number without its check digit
    std::string trcheck;
    std::string bankacct;
    Decimal amount;
};

/// The deposits that pay the open checks of one payroll, in the order of the checks. A check with an active second
/// account gives two, the primary one first.
std::vector<Deposit> depositsOf(const Database& db, Payroll payroll);
/// Conditions on a check: it is paid by direct deposit; by that or by paycard.
Term paidByDirectDeposit(const Database& db);
Term isDeposited(const Database& db);
/// The condition that an employee is on the staff payroll; the Append and the bank files must agree on it.
Term onStaffPayroll();
/// The condition that an open check belongs to the payroll.
Term checksOf(const Database& db, Payroll payroll);

/// Net pay by the way it is paid.
struct NetPay {
    Decimal deposited;
    Decimal onPaper;

    Decimal total() const { return deposited + onPaper; }
    NetPay operator+(const NetPay& other) const { return {deposited + other.deposited, onPaper + other.onPaper}; }
};
NetPay netPayOf(const Database& db, Payroll payroll);

} // namespace talvs::directdeposit
