#pragma once

#include "data/banking.h"
#include "data/payables.h"
#include "platform/core/date.h"
#include "platform/printing/report.h"

namespace talvs::banking {

/// A row of an account's register as the register view shows it: the stored row, with its running balance in
/// `currcrd`, and what the grid's columns read.
struct RegisterRow : Apsnpsht {
    DERIVED_RECORD(RegisterRow, Apsnpsht);
    COLUMN(regrow, Integer<12>);  // the id of the register row it copies
    COLUMN(isdesc, Flag);         // it has a description
    COLUMN(amtdep, Money);        // the amount, when the code raises the balance
    COLUMN(amtpaid, Money);       // the amount, when the code lowers it
    COLUMN(aname, Text<60>);      // the payee or description, else the ledger account's name
    COLUMN(ckorder, Integer<12>); // the check number's value, -1 when it is no number, for the "Check #" order
    COLUMN(typelabel, Text<10>);  // what the view calls the row
};

/// The account's rows by date and check number, with their running balances.
std::vector<RegisterRow> registerRows(const Database& db, const std::string& account);
/// Gives the rows, taken in date and check-number order, their running balances again; returns the balance.
Decimal rebalance(std::vector<RegisterRow>& rows);
/// The running balance after the last row dated on or before the day; 0 when there is none.
Decimal balanceOn(const std::vector<RegisterRow>& rows, Date day);

/// The check number, when it reads as a number above zero; otherwise "".
std::string checkNumberShown(const std::string& cknumber);

/// What a void wrote, for its one-row log.
struct VoidedCheck {
    Apvdhist log;
    Aptrans offset; // the "110" row
};

/// Voids the posted AP check that the view's row copies, in one transaction under the register's lock: the payables
/// "110" row that offsets it, the missing AP codes "506" and "110", a copy of the row in `voidapck`, a row of
/// `apvdhist`, and the removal of the register row. Throws "Error Check Not Found" when the register row is gone or no
/// longer as the view read it, and writes nothing then.
VoidedCheck voidCheck(const Database& db, const Cacct& account, const RegisterRow& row);

/// `CKPRT`: the rows of the period, in the order given.
Report ckprt(const Cacct& account, const std::vector<RegisterRow>& rows, DateRange period);
/// `aptrslog`: the log of one void.
Report voidLog(const Apvdhist& log);

} // namespace talvs::banking
