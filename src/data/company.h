#pragma once

#include "platform/store/database.h"

namespace talvs {

/// The company record: the agency's addresses, tax ids, options and default accounts. The table has exactly one row.
/// An account or payee is held as its number and the name it had when it was picked.
struct Prclient : Record {
    RECORD(Prclient);

    // The corporate address: the employer on tax filings.
    COLUMN(clt_name, Text<40>);
    COLUMN(clt_addr, Text<40>);
    COLUMN(clt_addr2, Text<40>);
    COLUMN(clt_city, Text<25>);
    COLUMN(clt_state, Text<2>);
    COLUMN(clt_zip, Text<10>);
    COLUMN(clt_conta, Text<40>); // contact person
    COLUMN(clt_phone, Text<13>);
    COLUMN(clt_fax, Text<13>);

    // The local address: the branch that employees and clients deal with.
    COLUMN(l_name, Text<40>); // heads every report
    COLUMN(l_addr, Text<40>);
    COLUMN(l_addr2, Text<40>);
    COLUMN(l_city, Text<25>);
    COLUMN(l_state, Text<2>);
    COLUMN(l_zip, Text<10>);
    COLUMN(l_contact, Text<40>);
    COLUMN(l_phone, Text<13>);
    COLUMN(l_fax, Text<13>);

    COLUMN(clt_fid, Text<15>);       // federal employer id, dashes as typed
    COLUMN(clt_sid, Text<20>);       // state employer account
    COLUMN(clt_lid, Text<20>);       // local tax account
    COLUMN(clt_flmt, Number<10, 2>); // federal unemployment wage base
    COLUMN(clt_frate, Number<7, 4>); // in percent
    COLUMN(clt_slmt, Number<10, 2>); // state unemployment wage base
    COLUMN(clt_srate, Number<7, 4>); // in percent

    COLUMN(stax, Number<7, 5>);    // a new client's sales-tax rate, as a fraction
    COLUMN(calsatax, Text<1>);     // see taxable_method
    COLUMN(taxaper, Number<6, 4>); // the taxable fraction under taxable_method::share
    COLUMN(fchgrt, Number<4, 4>);  // a new client's finance-charge rate, as a fraction
    COLUMN(fterm, Integer<3>);     // days before finance charges apply

    COLUMN(clover, Number<6, 4>);  // overhead, as a fraction of billing
    COLUMN(cltaxes, Number<4, 4>); // employer payroll taxes, as a fraction of pay
    COLUMN(cldoll, Number<9, 2>);  // taken off each profit figure

    COLUMN(invcont, Flag);         // contact name on invoices
    COLUMN(permmess, Text<100>);   // invoice message about permanent placements
    COLUMN(birthday, Flag);        // birthday message on checks
    COLUMN(cp_n_nam, Flag);        // pay stubs list clients by number instead of name
    COLUMN(ovrnet, Number<10, 2>); // net pay above this is flagged on checks and registers
    COLUMN(optpayee1, Text<40>);   // three lines about the local services tax payee
    COLUMN(optpayee2, Text<40>);   // the second line
    COLUMN(optpayee3, Text<40>);   // the third
    COLUMN(assgnot, Memo);         // printed on assignment timecards

    // c_ prints with an alternate layout; p_ asks first.
    COLUMN(c_paycheck, Flag);
    COLUMN(p_paycheck, Flag);
    COLUMN(c_invoice, Flag);
    COLUMN(p_invoice, Flag);
    COLUMN(c_timecard, Flag);
    COLUMN(p_timecard, Flag);
    COLUMN(c_apcheck, Flag);
    COLUMN(c_state, Flag);

    COLUMN(ds, Integer<3>);       // days that a drug screen stays valid
    COLUMN(lp, Integer<3>);       // the same for a local police check
    COLUMN(sp, Integer<3>);       // and for a state police check
    COLUMN(cardgen, Flag);        // timecards are made from the assignment's schedule
    COLUMN(calgen, Flag);         // or from the calendar; never both
    COLUMN(lump, Integer<3>);     // ending an assignment longer than this many days sets the unemployment flag
    COLUMN(usener, Flag);         // job orders mark "NER" and texting states
    COLUMN(foldate1, Integer<3>); // days from a job order's start to its three follow-ups
    COLUMN(foldate2, Integer<3>); // to the second
    COLUMN(foldate3, Integer<3>); // to the third

    // The module switches.
    COLUMN(usepay, Flag);
    COLUMN(useap, Flag);
    COLUMN(usear, Flag);
    COLUMN(usegl, Flag);
    COLUMN(usevacgen, Flag);

    COLUMN(glstart, Date);      // the first day that the journal takes from the registers
    COLUMN(fedeposit, Flag);    // withholding, FICA and Medicare are one liability to pfwap
    COLUMN(alednum, Text<4>);   // receivables control account
    COLUMN(aledname, Text<40>); // its name
    COLUMN(ilednum, Text<4>);   // invoice income
    COLUMN(iledname, Text<40>); // its name
    COLUMN(arbdebt, Text<4>);   // bad debt
    COLUMN(arbname, Text<40>);  // its name
    COLUMN(ardisc, Text<4>);    // discounts given
    COLUMN(ardname, Text<40>);  // its name
    COLUMN(advnum, Text<4>);    // pay advances
    COLUMN(advname, Text<40>);  // its name
    COLUMN(cashno, Text<4>);    // undeposited receipts
    COLUMN(cashname, Text<40>); // its name
    COLUMN(payled, Text<4>);    // temporary employees' pay
    COLUMN(paylname, Text<40>); // its name
    COLUMN(popled, Text<4>);    // employer FICA
    COLUMN(poplname, Text<40>); // its name
    COLUMN(pmdled, Text<4>);    // employer Medicare
    COLUMN(pmdlname, Text<40>); // its name
    COLUMN(punled, Text<4>);    // employer unemployment
    COLUMN(punlname, Text<40>); // its name
    COLUMN(slednum, Text<4>);   // staff pay
    COLUMN(sledname, Text<40>); // its name
    COLUMN(eicnum, Text<4>);    // advanced earned-income credit
    COLUMN(eicname, Text<40>);  // its name

    COLUMN(payacct, Text<10>);  // the checking account that pays temporary employees
    COLUMN(payname, Text<40>);  // its name
    COLUMN(spayacct, Text<10>); // the one that pays staff
    COLUMN(spayname, Text<40>); // its name
    COLUMN(rollbank, Text<10>); // one more that cannot be deleted

    COLUMN(pfwap, Text<10>);  // the payee of federal withholding
    COLUMN(pfwapn, Text<40>); // its name
    COLUMN(pfiap, Text<10>);  // of FICA
    COLUMN(pfiapn, Text<40>); // its name
    COLUMN(pmdap, Text<10>);  // of Medicare
    COLUMN(pmdapn, Text<40>); // its name
    COLUMN(pfuap, Text<10>);  // of federal unemployment
    COLUMN(pfuapn, Text<40>); // its name

    COLUMN(invform, Text<250>); // where older versions kept the web password; blank since, see webPassword()
    COLUMN(ar_paswrd, Text<3>); // an older receivables password that no screen writes and nothing asks for
};
extern const Table<Prclient> prclient;

/// How much of an invoice bears sales tax (`calsatax`).
namespace taxable_method {
inline constexpr const char* whole = "";
inline constexpr const char* share = "A";  // `taxaper` of the total
inline constexpr const char* margin = "B"; // the total less the cost of the pay
} // namespace taxable_method

/// The company record as it is now; a blank one when the table is empty.
Prclient readCompany(const Database& db);
/// The same from a directory whose upgrade is put off: an option that its record lacks is what the upgrade will make
/// it.
Prclient readCompanyBeforeUpgrade(const Database& db);

/// Brings every table of the directory up to date. An option that the company record lacked starts as the program
/// always had it (`usener`, `p_invoice` and `p_paycheck` on, `lump` 30), not as off or zero. A web password that the
/// data directory still holds goes to the upgrading workstation's `ownFolder` (when one is given), and no copy is left
/// in the directory.
void upgradeAgency(const Database& db, const std::filesystem::path& ownFolder = {});

/// What the module switches turn off. The last three share one switch and differ in the refusal's words.
enum class Module { Payroll, Payables, Receivables, Ledger, Vacation, SickPay, VacationAndSickPay };

/// Reads the switch afresh, and throws the module's Refusal when it is off.
void requireModule(const Database& db, Module module);

/// The password of the agency's account at the web applicant service belongs to the workstation that uses the service.
/// It is kept in `ownFolder`, the user's application folder, one for each data directory, sealed with a key that is
/// kept there too and never enters the data directory; only the user may open the folder. This gives it in the clear,
/// only to be sent, and nothing when this workstation holds none. Throws Refusal when it cannot be opened.
std::optional<std::string> webPassword(const std::filesystem::path& ownFolder, const Database& db);
bool holdsWebPassword(const std::filesystem::path& ownFolder, const Database& db);
/// A blank password takes this workstation's away. Throws FileError.
void setWebPassword(const std::filesystem::path& ownFolder, const Database& db, std::string_view password);

} // namespace talvs
