#pragma once

#include "platform/store/database.h"

namespace talvs {

/// The kind of a bank account (`accttype`), as the transaction code of a credit to it.
namespace accounttype {
inline constexpr auto checking = "22";
inline constexpr auto savings = "32";
} // namespace accounttype

/// An employee's second account, which receives a part of every deposit.
struct Dirdep2 : Record {
    RECORD(Dirdep2);
    COLUMN(record_id, Integer<10>); // never given twice
    COLUMN(emp_number, Text<9>);    // the employee
    COLUMN(accttype, Text<2>);      // "22" checking, "32" savings
    COLUMN(bankname, Text<40>);     // the bank's name, on the stub
    COLUMN(bankacct, Text<17>);     // the employee's account number there
    COLUMN(trnum, Text<8>);         // the routing number without its check digit
    COLUMN(trcheck, Text<1>);       // the check digit
    COLUMN(amount, Money);          // the fixed amount deposited to it
    COLUMN(ded1amt, Money);         // reserved, as is `snpnet`
    COLUMN(snpnet, Money);          // reserved
    COLUMN(peramt, Integer<2>);     // percent of net pay
    COLUMN(useper, Flag);           // by `peramt` rather than by `amount`
    COLUMN(log3, Flag);             // active
};
extern const Table<Dirdep2> dirdep_2;

/// The employee's row, which is added when there is none.
Dirdep2 secondAccountOf(const Database& db, const std::string& employee);

/// The two parts always add up to the net pay.
struct DepositSplit {
    Decimal primary;
    Decimal second;
};
DepositSplit splitDeposit(Decimal net, const Dirdep2& account);

} // namespace talvs
