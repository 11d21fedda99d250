#pragma once

#include "data/ar_payments.h"
#include "data/code_range.h"
#include "platform/store/database.h"

namespace talvs {

/// A checking account of the agency. No balance is kept: it is summed from the account's rows of `apsnpsht`.
struct Cacct : Record {
    RECORD(Cacct);
    COLUMN(number, Text<10>); // typed when the account is added, and then never changed; its rows' `bank_acct`
    COLUMN(name, Text<40>);   // as the users know it, as a rule the bank's name; copied into its rows' `bank_name`

    // The bank's address
    COLUMN(address1, Text<40>);
    COLUMN(address2, Text<40>);
    COLUMN(city, Text<30>);
    COLUMN(state, Text<2>);
    COLUMN(zipcode, Text<10>);

    // Two contacts at the bank and their telephones, and the bank's fax, as "(999)999-9999"
    COLUMN(cname1, Text<40>);
    COLUMN(cphone1, Text<13>);
    COLUMN(cname2, Text<40>);
    COLUMN(cphone2, Text<13>);
    COLUMN(faxnumber, Text<13>);

    COLUMN(cdata, Memo);       // notes
    COLUMN(start, Date);       // the day it was added, unless the user changed it
    COLUMN(lednum, Text<4>);   // its own asset account, where the journal posts the bank side of its rows
    COLUMN(ledname, Text<40>); // that account's name
    COLUMN(rtnum, Text<9>);    // the bank's routing number
    COLUMN(dddesc, Text<10>);  // what employees' bank statements call a direct deposit
    COLUMN(pauto, Flag);       // the direct-deposit file has line ends
};
extern const Table<Cacct> cacct;

/// A payroll check of an earlier year that had not cleared the bank when its year was closed. The year-end carry adds
/// them; the bank reconciliation lists them beside the year's own checks and sets `cleared`.
struct Prevpay : Record {
    RECORD(Prevpay);
    COLUMN(snp_number, Text<9>);   // the employee
    COLUMN(snp_ckdate, Date);      // check date
    COLUMN(snp_check, Text<10>);   // check number
    COLUMN(snp_ename, Text<26>);   // the employee's name
    COLUMN(snp_net, Number<9, 2>); // net pay
    COLUMN(cleared, Flag);         // cleared by a reconciliation
    COLUMN(bank_acct, Text<10>);   // the checking account it is drawn on
    COLUMN(ok, Flag);              // false when carried; read by nobody
    COLUMN(r, Integer<10>);        // the row's number in the last reconciliation; 0 when carried
};
extern const Table<Prevpay> prevpay;

/// The codes of the bank register. A posted AP check has a blank one.
namespace bankcode {
inline constexpr auto checkToPayables = "197";
inline constexpr auto ownerWithdrawal = "198";
inline constexpr auto payroll = "199";
inline constexpr auto interestEarned = "210";
inline constexpr auto serviceCharge = "310";
inline constexpr auto advanceCheck = "395";
inline constexpr auto deposit = "500";
inline constexpr auto depositFromChecks = "599";
inline constexpr auto transferIn = "799";

inline constexpr CodeRange voidableChecks{0, 195};
inline constexpr CodeRange checks{0, 199};
inline constexpr CodeRange income{200, 299};
inline constexpr CodeRange charges{300, 399};
inline constexpr CodeRange otherDeposits{400, 499};
inline constexpr CodeRange deposits{500, 599};
inline constexpr CodeRange depositsFromPayables{600, 649};
inline constexpr CodeRange depositsFromInvestment{650, 699};
inline constexpr CodeRange transfersOut{700, 798};
} // namespace bankcode

/// What stands in `cknumber` of a row that is no check.
namespace bankmark {
inline constexpr auto transfer = "INTER OFF";
inline constexpr auto reconciliation = "RECON";
inline constexpr auto paycheckVoid = "ADJ";
inline constexpr auto purge = "Purge";
} // namespace bankmark

/// One movement of money through a checking account. The code gives its direction. Rows are not changed once
/// written, but for what a reconciliation marks; a void deletes the row.
struct Apsnpsht : Record {
    RECORD(Apsnpsht);
    COLUMN(transcode, Text<3>);  // bankcode, compared by its value; blank (0) on a posted AP check
    COLUMN(ckdate, Date);        // of the check, the deposit or the entry
    COLUMN(cknumber, Text<10>);  // the check's number, a bankmark, or blank
    COLUMN(amount, Money);       // positive as a rule; negative on a paycheck void, as typed on a manual entry
    COLUMN(bank_acct, Text<10>); // the account's `number`
    COLUMN(bank_name, Text<60>); // its name when the row was written; a paycheck void's check number and employee
    COLUMN(name, Text<60>);      // the payee, or a description ("Temps Payroll")
    COLUMN(number, Text<10>);    // the payee of a posted AP check

    // The payee's address, on a posted AP check
    COLUMN(addr1, Text<40>);
    COLUMN(addr2, Text<40>);
    COLUMN(city, Text<30>);
    COLUMN(state, Text<2>);
    COLUMN(zip, Text<10>);

    COLUMN(lednum, Text<4>);    // the other side of the entry; on a transfer, the row's own account's
    COLUMN(ledname, Text<60>);  // its name; on a transfer, the comment
    COLUMN(llednum, Text<4>);   // a second account, on the deposits of the AP entry screen
    COLUMN(lledname, Text<40>); // its name
    COLUMN(comment, Text<40>);  // the entry's comment
    COLUMN(desc, Memo);         // an AP check's memo, or a payroll's check numbers
    COLUMN(cleared, Flag);      // the bank has cleared it, as a reconciliation marked
    COLUMN(clrdate, Date);      // the day it was marked
    COLUMN(r, Integer<12>);     // the row's number in the last reconciliation; 0 on rows added since
    COLUMN(dedser, Text<18>);   // the pay run's stamp, from a queued check of payroll liabilities
    COLUMN(taxcode, Text<4>);   // no writer fills it
    COLUMN(currcrd, Money);     // the running balance, in rows that bankRegister() returns; not kept on the stored row

    /// The amount, when the code raises the account's balance.
    Decimal depositAmount() const;
    /// The amount, when the code lowers it.
    Decimal checkAmount() const;
    /// What the register view calls the row.
    std::string label() const;
    bool canBeVoided() const { return bankcode::voidableChecks.contains(transcode); }
};
/// The bank register of all the accounts.
extern const Table<Apsnpsht> apsnpsht;

/// One voided AP check, in the log that AP Voided Checks prints.
struct Apvdhist : Record {
    RECORD(Apvdhist);
    COLUMN(item, Text<20>);        // "Check# - " and the check number
    COLUMN(account, Text<60>);     // the payee number, " -- " and the payee name
    COLUMN(amount, Number<10, 2>); // the check's amount
    COLUMN(serial, Text<40>);      // the checking account's name
};
extern const Table<Apvdhist> apvdhist;

/// An account's rows by date and check number, each with the balance after it.
std::vector<Apsnpsht> bankRegister(const Database& db, const std::string& account);
Decimal bankBalance(const Database& db, const std::string& account);
/// Adds the account and its twin payee. Throws Refusal when the number is taken.
Cacct addCheckingAccount(const Database& db, Cacct account, Date today);
/// Whether any record names the account, which then cannot be deleted.
bool checkingAccountInUse(const Database& db, const std::string& account);

} // namespace talvs
