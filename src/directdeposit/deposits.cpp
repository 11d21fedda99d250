/*
 * Decides which open checks belong to a payroll, which of them go to a bank, and into which
 * accounts the money is divided. The conditions are built as query terms on a check, so
 * depositsOf(), which lists the deposits, and netPayOf(), which adds up the same checks, select
 * alike. A change to checksOf() or isDeposited() therefore moves both the bank file and the
 * amounts shown beside it.
 */
#include "directdeposit/deposits.h"

#include "data/checks.h"
#include "data/direct_deposit.h"
#include "data/employees.h"
#include "platform/store/query.h"

namespace talvs::directdeposit {
namespace {

// The account may be the employee's own row or the second-account row, since both name these
// columns alike; the name and number come from the employee either way.
template <class Account>
Deposit depositTo(const Account& account, const Premploy& employee, Decimal amount)
{
    return {employee.emp_number,
            employee.emp_name,
            account.accttype,
            account.trnum,
            account.trcheck,
            account.bankacct,
            amount};
}

void addDeposits(std::vector<Deposit>& deposits, Decimal net, const Premploy& employee, const Dirdep2* second)
{
    // Without that row the net goes whole, even a negative one, which the file then refuses by name.
    if (!second) {
        deposits.push_back(depositTo(employee, employee, net));
        return;
    }
    // A paycard holder, deposited without emp_pay, gets the whole net in the primary account even
    // if a second row exists. A part of zero or less makes no deposit.
    const DepositSplit split = employee.emp_pay ? splitDeposit(net, *second) : DepositSplit{.primary = net};
    if (split.primary > 0)
        deposits.push_back(depositTo(employee, employee, split.primary));
    if (split.second > 0)
        deposits.push_back(depositTo(*second, employee, split.second));
}

} // namespace

Term onStaffPayroll()
{
    return upper(col(&Premploy::pcycle)) == staffCycle;
}

Term checksOf(const Database& db, Payroll payroll)
{
    // Temps is the plain negation of Staff, so a check whose number has no employee row counts as
    // Temps.
    const Term ofStaff = db.from(premploy).where(onStaffPayroll()).holds(&Premploy::emp_number, &Check::snp_number);
    return payroll == Payroll::Staff ? ofStaff : !ofStaff;
}

std::vector<Deposit> depositsOf(const Database& db, Payroll payroll)
{
    std::vector<Deposit> deposits;
    db.reading([&] {
        const auto checks = db.from(prsnapc).where(checksOf(db, payroll) && isDeposited(db));
        const auto employees = db.from(premploy)
                                   .where(db.from(prsnapc).holds(&Check::snp_number, &Premploy::emp_number))
                                   .byKey(&Premploy::emp_number);
        const auto secondAccounts = db.from(dirdep_2).byKey(&Dirdep2::emp_number);

        checks.only({&Check::snp_number, &Check::snp_ename, &Check::snp_net}).each([&](const Check& check) {
            const auto employee = employees.find(check.snp_number);
            const auto second = secondAccounts.find(check.snp_number);
            // A paycard row can select a check whose employee row is gone. Its deposit carries no
            // account, so achFile() refuses the file and names the employee instead of leaving the
            // pay out unnoticed.
            if (employee == employees.end())
                deposits.push_back(
                    {.emp_number = check.snp_number, .emp_name = check.snp_ename, .amount = check.snp_net});
            else
                addDeposits(deposits, check.snp_net, employee->second,
                            second == secondAccounts.end() ? nullptr : &second->second);
        });
    });
    return deposits;
}

Term paidByDirectDeposit(const Database& db)
{
    return db.from(premploy).where(col(&Premploy::emp_pay)).holds(&Premploy::emp_number, &Check::snp_number);
}

Term isDeposited(const Database& db)
{
    return paidByDirectDeposit(db) ||
           db.from(add_emp_info).where(col(&AddEmpInfo::log1)).holds(&AddEmpInfo::emp_number, &Check::snp_number);
}

NetPay netPayOf(const Database& db, Payroll payroll)
{
    const auto checks = db.from(prsnapc).where(checksOf(db, payroll));
    NetPay pay;
    db.reading([&] {
        pay.deposited = checks.where(isDeposited(db)).sum(&Check::snp_net);
        // Paper is what remains of the full sum, so the two parts add up to the payroll's net pay
        // without a second condition to keep in step.
        pay.onPaper = checks.sum(&Check::snp_net) - pay.deposited;
    });
    return pay;
}

} // namespace talvs::directdeposit
