#pragma once

#include "data/default_rates.h"
#include "platform/store/query.h"

namespace talvs {

/// The client master.
struct Arcustmr : DefaultRates {
    DERIVED_RECORD(Arcustmr, DefaultRates);
    COLUMN(number, Text<10>);    // five digits drawn at random; never changes
    COLUMN(name, Text<40>);      // the client's name
    COLUMN(location, Text<25>);  // describes the client or its branch; "RESTRICTED" hides it
    COLUMN(address1, Text<40>);  // the street address
    COLUMN(address2, Text<40>);  // suite
    COLUMN(city, Text<30>);      // city
    COLUMN(state, Text<2>);      // state
    COLUMN(zipcode, Text<10>);   // zip code
    COLUMN(baddress, Text<40>);  // the billing address
    COLUMN(baddress2, Text<40>); // its second line
    COLUMN(bcity, Text<30>);     // its city
    COLUMN(bstate, Text<2>);     // state
    COLUMN(bzip, Text<10>);      // zip code

    // Contacts
    COLUMN(bname, Text<40>); // these three are copies from the department "AP"
    COLUMN(bphone, Text<13>);
    COLUMN(phone3ext, Text<4>);
    COLUMN(cname1, Text<40>); // and these from the department "PERSONNEL"
    COLUMN(cphone1, Text<13>);
    COLUMN(phone1ext, Text<4>);
    COLUMN(cname2, Text<40>);
    COLUMN(cphone2, Text<13>);
    COLUMN(phone2ext, Text<4>);
    COLUMN(title1, Text<25>); // the contacts' titles
    COLUMN(title2, Text<25>);
    COLUMN(title3, Text<25>);
    COLUMN(faxnumber, Text<13>);
    COLUMN(faxbill, Text<13>);
    COLUMN(mcliid, Integer<7>);  // the department of the main contact
    COLUMN(apcliid, Integer<7>); // the department of the accounts-payable contact
    COLUMN(website, Text<200>);
    COLUMN(cdata, Memo); // notes
    COLUMN(dirc, Memo);  // directions to the client's place

    // Sales
    COLUMN(type, Text<1>);       // the job type of its new orders; see skill_screens.h
    COLUMN(csalesman, Text<10>); // the salesperson credited with its sales, a code of `arslsman`
    COLUMN(salesman, Text<10>);  // the one who works it as a prospect
    COLUMN(cstatus, Flag);       // an active client
    COLUMN(potential, Text<10>); // "Very Good", "Good", "Fair" or "Poor"
    COLUMN(mailit, Flag);        // included in mailings
    COLUMN(start, Date);         // the day it was added
    COLUMN(callback, Date);
    COLUMN(overcred, Flag); // "Do Not Service"

    // Billing
    COLUMN(invoice, Flag);   // is invoiced
    COLUMN(prstate, Flag);   // gets statements
    COLUMN(statement, Flag); // a second statement flag, on no screen
    COLUMN(salestax, Flag);
    COLUMN(staxper, Number<6, 4>); // sales-tax rate as a fraction
    COLUMN(financechg, Flag);
    COLUMN(fchgrt, Number<6, 4>);   // finance-charge rate as a fraction
    COLUMN(chgdaysold, Integer<4>); // terms: an open invoice older than so many days draws a finance charge
    COLUMN(lednum, Text<4>);        // the income account of its billing
    COLUMN(ledname, Text<40>);
    COLUMN(parpay, Money); // credit on its account

    // Carried for the receivables queries; nothing writes them.
    COLUMN(balance, Money);
    COLUMN(ytdpay, Money);
    COLUMN(stmtdate, Date);
    COLUMN(nmwp, Integer<4>);
    COLUMN(nbrdaysold, Integer<4>);
    COLUMN(delinquent, Flag);
    COLUMN(lchrgdate, Date);
    COLUMN(nchrgdate, Date);
    COLUMN(lcodeused, Text<3>);
    COLUMN(ncodeused, Text<3>);
    COLUMN(currchg, Money);
    COLUMN(currcrd, Money);
    COLUMN(newbalance, Money);
    COLUMN(lpaydate, Date);
    COLUMN(drate, Number<6, 4>);
    COLUMN(dterm, Integer<4>);
};
extern const Table<Arcustmr> arcustmr;

/// A department of a client, with its contact.
struct Arcldept : Record {
    RECORD(Arcldept);
    COLUMN(number, Text<10>);   // the client
    COLUMN(deptname, Text<40>); // the department's name: "AP" and "PERSONNEL" feed the client's contacts
    COLUMN(contact, Text<35>);  // the contact's name
    COLUMN(title, Text<25>);    // the contact's title
    COLUMN(phone, Text<13>);    // telephone, "(999)999-9999"
    COLUMN(ext, Text<4>);       // its extension
    COLUMN(fax, Text<13>);      // fax
    COLUMN(email, Text<40>);    // e-mail address
    COLUMN(cliid, Integer<7>);  // unique over all clients; see newDepartmentId()
    COLUMN(notes, Memo);        // notes
};
extern const Table<Arcldept> arcldept;

/// The departments that hold a client's main contact and its billing contact.
inline constexpr auto personnelDepartment = "PERSONNEL";
inline constexpr auto payablesDepartment = "AP";

/// The rows of arcustmr that a user may see: restricted clients only with the right to view staff.
Term visibleClients(bool seesRestricted);
/// The same for any other table, whose column `number` holds a client number.
Term ofVisibleClient(const Database& db, const Term& number, bool seesRestricted);

std::optional<Arcustmr> findClient(const Database& db, const std::string& number);
/// The rows of arcldept with that name, whatever its case. Of a client's several, the first counts.
Term departmentsNamed(std::string_view name);
/// An id that no department has ever had, since orders and clients keep pointing at deleted ones.
/// Draw it inside the transaction that uses it.
std::int64_t newDepartmentId(const Database& db);

} // namespace talvs
