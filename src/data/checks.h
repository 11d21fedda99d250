#pragma once

#include "data/employees.h"
#include "platform/store/column_from.h"
#include "platform/store/table.h"

namespace talvs {

/// One employee's paycheck, or the totals of several. Its Number columns are the amounts and hours.
struct Check : Record {
    RECORD(Check);
    COLUMN(check_id, Integer<12>); // never given twice; links the check to its timecard lines and deduction rows
    COLUMN(snp_number, Text<9>);   // employee
    COLUMN(snp_ename, Text<40>);   // the employee's name at pay time
    COLUMN(dedser, Text<18>);      // run stamp
    COLUMN(snp_cust, Text<10>);    // client of the last line paid
    COLUMN(snp_mskill, Text<4>);   // skill of the first line paid
    COLUMN(jobtitle, Text<40>);    // that skill's text
    COLUMN(mail, Text<10>);        // mail code, which orders checks for delivery; "98" for direct deposit
    COLUMN(staff, Flag);           // set by the Append
    COLUMN(snp_wkend, Date);       // week ending of the pay calculation that made it
    COLUMN(snp_ckdate, Date);      // check date
    COLUMN(qtrnum, Text<1>);       // quarterText() of the check date
    COLUMN(snp_check, Text<10>);   // check number, right-aligned
    COLUMN(void_, Flag);           // printed, despite the name
    COLUMN(bank_acct, Text<10>);   // the checking account it is drawn on, set by the Append
    COLUMN(paymemo, Memo);         // the memo: the direct-deposit memo, or what the clerk typed

    // Pay and hours
    COLUMN(snp_regpay, Money);
    COLUMN(snp_reghrs, Number<12, 2>);
    COLUMN(snp_otpay, Money);
    COLUMN(snp_othrs, Number<12, 2>);
    COLUMN(snp_dtpay, Money);
    COLUMN(snp_dthrs, Number<12, 2>);
    COLUMN(snp_vcpay, Money);
    COLUMN(snp_vchrs, Number<12, 2>);
    COLUMN(snp_skpay, Money);
    COLUMN(snp_skhrs, Number<12, 2>);
    COLUMN(holpay, Money);
    COLUMN(holhrs, Number<12, 2>);
    COLUMN(snp_othpay, Money);
    COLUMN(snp_nontax, Money);
    COLUMN(snp_gross, Money);
    COLUMN(billed, Money); // what the paid lines bill the clients

    // Taxes
    COLUMN(snp_fica, Money);
    COLUMN(snp_fedwh, Money);
    COLUMN(snp_statwh, Money);
    COLUMN(snp_locwh, Money); // Medicare, despite the name
    COLUMN(locwh, Money);     // local tax

    // Deductions by code; deductionCodes() tells which column belongs to which
    COLUMN(snp_deda, Money); // advance repayment
    COLUMN(snp_dedb, Money); // second advance repayment
    COLUMN(snp_dedc, Money); // child support
    COLUMN(snp_dede, Money); // advance earned-income credit: part of gross, not withheld
    COLUMN(snp_dedf, Money); // additional federal withholding
    COLUMN(snp_dedl, Money); // not subtracted from net pay
    COLUMN(snp_dedm, Money); // non-cash; not subtracted
    COLUMN(snp_dedn, Money); // not subtracted; no deduction has this code
    COLUMN(snp_dedo, Money); // local services tax
    COLUMN(snp_deds, Money); // additional state withholding
    COLUMN(snp_dedt, Money); // wage tax
    COLUMN(snp_dedu, Money); // the employee's share of unemployment
    COLUMN(snp_dedw, Money); // life insurance
    COLUMN(snp_dedx, Money); // health insurance
    COLUMN(snp_dedy, Money); // garnishment
    COLUMN(snp_dedz, Money); // 401(k)
    COLUMN(snp_ded1, Money); // 1 to 6: miscellaneous
    COLUMN(snp_ded2, Money);
    COLUMN(snp_ded3, Money);
    COLUMN(snp_ded4, Money);
    COLUMN(snp_ded5, Money);
    COLUMN(snp_ded6, Money);
    COLUMN(snp_ded7, Money); // 7 to 9: taken before tax
    COLUMN(snp_ded8, Money);
    COLUMN(snp_ded9, Money);

    // The payee of each code's deduction
    COLUMN(pay_a, Text<10>);
    COLUMN(pay_b, Text<10>);
    COLUMN(pay_c, Text<10>);
    COLUMN(pay_e, Text<10>);
    COLUMN(pay_f, Text<10>);
    COLUMN(pay_l, Text<10>);
    COLUMN(pay_o, Text<10>);
    COLUMN(pay_s, Text<10>);
    COLUMN(pay_t, Text<10>);
    COLUMN(pay_u, Text<10>);
    COLUMN(pay_w, Text<10>);
    COLUMN(pay_x, Text<10>);
    COLUMN(pay_y, Text<10>);
    COLUMN(pay_z, Text<10>);
    COLUMN(pay_1, Text<10>);
    COLUMN(pay_2, Text<10>);
    COLUMN(pay_3, Text<10>);
    COLUMN(pay_4, Text<10>);
    COLUMN(pay_5, Text<10>);
    COLUMN(pay_6, Text<10>);

    // Non-cash benefits by code, and whether each is taxable
    COLUMN(snp_benw, Money);
    COLUMN(snp_benx, Money);
    COLUMN(snp_beny, Money);
    COLUMN(snp_benz, Money);
    COLUMN(snp_ben1, Money);
    COLUMN(snp_ben2, Money);
    COLUMN(snp_ben3, Money);
    COLUMN(snp_ben4, Money);
    COLUMN(snp_ben5, Money);
    COLUMN(snp_ben6, Money);
    COLUMN(snp_ben7, Money);
    COLUMN(snp_ben8, Money);
    COLUMN(snp_ben9, Money);
    COLUMN(tax_benw, Flag);
    COLUMN(tax_benx, Flag);
    COLUMN(tax_beny, Flag);
    COLUMN(tax_benz, Flag);
    COLUMN(tax_ben1, Flag);
    COLUMN(tax_ben2, Flag);
    COLUMN(tax_ben3, Flag);
    COLUMN(tax_ben4, Flag);
    COLUMN(tax_ben5, Flag);
    COLUMN(tax_ben6, Flag);
    COLUMN(tax_ben7, Flag);
    COLUMN(tax_ben8, Flag);
    COLUMN(tax_ben9, Flag);

    // The employee's tax set-up when the check was calculated
    COLUMN_FROM(emp_fedtax, Premploy);
    COLUMN_FROM(emp_fedded, Premploy);
    COLUMN_FROM(emp_sttax, Premploy);
    COLUMN_FROM(emp_sttded, Premploy);
    COLUMN_FROM(emp_lctax, Premploy);
    COLUMN_FROM(emp_lctded, Premploy);
    COLUMN_FROM(emp_uetax, Premploy);
    COLUMN_FROM(emp_ueded, Premploy);
    COLUMN_FROM(emp_freqny, Premploy);
    COLUMN_FROM(emp_fica, Premploy);
    COLUMN_FROM(emp_sick, Premploy); // subject to Medicare, despite the name
    COLUMN_FROM(emp_otelig, Premploy);
    COLUMN_FROM(resident, Premploy); // not a resident of the state, despite the name
    COLUMN_FROM(unemp, Premploy);
    COLUMN(local, CutText<15>); // the locality that the local tax calculator named; a longer name keeps its beginning

    COLUMN(snp_net, Money);           // net pay
    COLUMN(snp_timcrd, CutText<254>); // the paid hours, client by client; a longer list keeps its beginning
    COLUMN(worksites, Memo);          // one line for each paid timecard line
    COLUMN(stub, Memo);               // the first seven deduction lines
    COLUMN(stub2, Memo);              // the others

    COLUMN(cleared, Flag);      // history only: has cleared the bank
    COLUMN(r, Integer<12>);     // history only: the row's number in the last reconciliation
    COLUMN(skillcode, Text<3>); // sq only: the number of checks, filled by quarterly processing

    /// Deductions 7, 8 and 9.
    Decimal preTaxDeductions() const { return snp_ded7 + snp_ded8 + snp_ded9; }
    /// The wages that the yearly limits count.
    Decimal taxableWages() const { return snp_gross - snp_nontax - snp_dede - preTaxDeductions(); }
};

/// The checks of the open pay cycle.
extern const Table<Check> prsnapc;
/// This year's appended checks.
extern const Table<Check> prsnpsht;
/// Month, quarter and year totals, one row an employee, as last rebuilt from the history.
extern const Table<Check> sm;
extern const Table<Check> sq;
extern const Table<Check> sy;

/// The counter that `check_id` is drawn from.
inline constexpr auto checkIdCounter = "check_id";
/// The mail code of a check that is paid by direct deposit.
inline constexpr auto directDepositMail = "98";

/// The eight kinds of pay and the advance earned-income credit.
Decimal grossPay(const Check& check);
/// `snp_gross` less the taxes and the deductions that are withheld.
Decimal netPay(const Check& check);
/// Recomputes gross and net pay from their parts.
void tnet(Check& check);

/// Adds every amount and hour count of `check` to `total`.
void addAmounts(Check& total, const Check& check);
/// Turns the sign of every amount and hour count.
void negateAmounts(Check& check);
/// A `qtrnum`: "1" to "4", and "0" for the empty date.
std::string quarterText(Date date);

} // namespace talvs
