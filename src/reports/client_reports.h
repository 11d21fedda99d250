#pragma once

#include "data/invoices.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"
#include "reports/beside_client.h"
#include "reports/client_type.h"
#include "reports/criteria.h"

// The client reports of Reports > Client Reports that make their report themselves: the rosters and labels, the two
// falloff reports and the utilization report with pay. Only the contact refresh that some of them run first writes.
namespace talvs::reports {

/// The roster `custnam` over the clients of the "Client Type" question, by name or by number.
Report clientRoster(const Database& db, const ClientTypes& types, ClientOrder order);
/// The same roster over every client whose start date lies in the period, by client, department and contact name.
Report clientRosterByDate(const Database& db, DateRange dates);
/// The labels `client` (or, with the attention line, `client2`) of the chosen clients, by name.
Report clientLabels(const Database& db, const ClientTypes& types, bool attentionLine);

/// A row of the invoice falloff (`notInvoicedClient`): a client and its latest receivables row outside the period.
struct NotInvoiced : Record {
    RECORD(NotInvoiced);
    COLUMN(transdate, Date);
    COLUMN(amount, Money);
    COLUMN(number, Text<10>);
    COLUMN(name, Text<40>);
    COLUMN(cphone1, Text<13>);
    COLUMN(cname1, Text<40>);
    COLUMN(phone1ext, Text<4>);
    COLUMN(bphone, Text<13>);
    COLUMN(bname, Text<40>);
    COLUMN(phone3ext, Text<4>); // the billing contact's extension
    COLUMN(bcity, Text<30>);
    COLUMN(city, Text<30>);
};
/// The clients, "Do Not Service" left out, with receivables rows of any code but none dated in the period, by name.
/// Each is listed once, with its latest row (on equal dates the largest amount). The contact columns are the
/// client's copies, so the caller refreshes them first.
Report invoiceFalloff(const Database& db, DateRange dates);

/// The program of the same report by invoices: every client ("Do Not Service" left out) with receivables rows but no
/// invoice (code 500) dated in the period, by number, with its latest invoice before the period, or else an empty
/// date and a zero amount. The contact columns come
/// from the client's PERSONNEL and AP departments where it has them, the contact's name trimmed and in capitals, and
/// from the client otherwise; the client itself is not written.
Report clientsNotInvoiced(const Database& db, DateRange dates);

/// A row of the contact falloff (`quendrix_contact`): a client and one of its departments, with its latest contact.
struct KeyContact : Record {
    RECORD(KeyContact);
    COLUMN(name, Text<40>);
    COLUMN(number, Text<10>);
    COLUMN(deptname, Text<40>);
    COLUMN(contact, Text<35>);
    COLUMN(title, Text<25>);
    COLUMN(phone, Text<13>);
    COLUMN(ext, Text<4>);
    COLUMN(fax, Text<13>);
    COLUMN(email, Text<40>);
    COLUMN(city, Text<30>);
    COLUMN(date, Date);
    COLUMN(action, Text<100>);
};
/// The action text that the contact falloff prints.
inline constexpr int keptActionLength = 100;
/// Each department of every client ("Do Not Service" left out) that had no contact in the period, with the client's
/// latest contact (its first recorded one of that day) and that contact's action cut to 100 characters; a client never
/// contacted has an empty date and action. By client name, department name and title.
Report contactFalloff(const Database& db, DateRange dates);

/// A row of the utilization report with pay (`payutiliza`): a timecard line of the history.
struct PayUtilization : Record {
    RECORD(PayUtilization);
    COLUMN(ponumber, Text<40>);
    COLUMN(transcode, Text<3>);
    COLUMN(payrate, Money);
    COLUMN(number, Text<10>);
    COLUMN(billrate, Money);
    COLUMN(emplname, Text<40>);
    COLUMN(wkenddate, Date);
    COLUMN(units, Number<9, 2>);
};
/// The pay codes that the report with pay takes.
inline const CodeSet payUtilizationCodes{"R", "OT", "OPY"};
/// The history lines of those codes whose week ends in the period, of one client or (blank) all, by PO number and
/// employee name.
Report payUtilization(const Database& db, DateRange dates, std::string_view client);

/// A row of the Callback report (`callback`): a client contact with its client.
struct ClientCallback : Record {
    RECORD(ClientCallback);
    COLUMN(number, Text<10>);
    COLUMN(name, Text<40>);
    COLUMN(location, Text<25>);
    COLUMN(address1, Text<40>);
    COLUMN(address2, Text<40>);
    COLUMN(city, Text<30>);
    COLUMN(state, Text<2>);
    COLUMN(zipcode, Text<10>);
    COLUMN(potential, Text<10>);
    COLUMN(cname1, Text<40>);
    COLUMN(cphone1, Text<13>);
    COLUMN(cname2, Text<40>);
    COLUMN(cphone2, Text<13>);
    COLUMN(faxnumber, Text<13>);
    COLUMN(phone1ext, Text<4>);
    COLUMN(phone2ext, Text<4>);
    COLUMN(phone3ext, Text<4>);
    COLUMN(title1, Text<25>);
    COLUMN(title2, Text<25>);
    COLUMN(title3, Text<25>);
    COLUMN(intial, Text<3>);
    COLUMN(date, Date);
    COLUMN(faxbill, Text<13>);
    COLUMN(callback, Date);
    COLUMN(action, Memo);
    COLUMN(joborder, Flag);
    COLUMN(csalesman, Text<10>);
    COLUMN(bphone, Text<13>);
    COLUMN(baddress2, Text<40>);
    COLUMN(baddress, Text<40>);
    COLUMN(salesman, Text<10>);
    COLUMN(bcity, Text<30>);
    COLUMN(bstate, Text<2>);
    COLUMN(bname, Text<40>);
    COLUMN(bzip, Text<10>);
};
/// Whose callbacks the report lists.
struct CallbackCriteria {
    DateRange dates;                    // of the callback date
    std::optional<std::string> staffer; // the initials of one staff member; Just Jobs does not apply then
    bool allSalespeople = false;
    std::string salesperson; // the clients' "Prospects" code, of one salesperson: blank for the clients without one
    std::string heading;     // the staff member's initials or the salesperson's name
    bool justJobs = false;   // only the contacts that concern a job order
};
/// The client contacts whose callback date lies in the period, of the chosen scope, by client name, location and
/// contact date. Codes and initials are compared without regard to case.
Report clientCallbacks(const Database& db, const CallbackCriteria& criteria);

/// A row of Sales By Hours (`salesfighr`): an invoice line of the history with its client.
using SalesByHours = BesideClient<Arinvrcd>;
/// The invoice lines of the history whose run lies in the period, with their client, by client name.
Report salesByHours(const Database& db, DateRange dates);

/// The roster `custnam` of one salesperson's clients ("Sales" code; blank for the clients without one), narrowed by the
/// "Client Type" boxes, by client, department and contact name.
Report salespersonRoster(const Database& db, std::string_view salesperson, const ClientTypes& types);
/// The labels `client` of one salesperson's clients, by name: Prospect or Active alone narrows them, Mailings never.
Report salespersonLabels(const Database& db, std::string_view salesperson, const ClientTypes& types);

/// A row of the two contact reports (`plinsgard`, `plinsgardSTAFF`): a client contact with its client, and the name of
/// the salesperson or of the staffer.
struct ClientContact : Record {
    RECORD(ClientContact);
    COLUMN(name, Text<40>);
    COLUMN(cstatus, Flag);
    COLUMN(csalesman, Text<10>);
    COLUMN(date, Date);
    COLUMN(intial, Text<3>);
    COLUMN(number, Text<10>);
    COLUMN(action, Memo);
    COLUMN(g_m, Flag);
    COLUMN(g_p, Flag);
    COLUMN(g_v, Flag);
    COLUMN(ctime, Text<8>);
    COLUMN(g_f, Flag);
    COLUMN(g_a, Flag);
    COLUMN(g_r, Flag);
    COLUMN(slsname, Text<40>);
};
/// The contacts of the period whose client's "Sales" code has a salesperson (only `salesperson`'s, unless it is
/// blank), by client name and date; Prospect or Active alone narrows them, and a client number other than blank
/// keeps that client's.
Report contactsBySalesperson(const Database& db, DateRange dates, std::string_view salesperson,
                             const ClientTypes& types, std::string_view client);
/// The contacts of the period whose initials belong to a user (only `initials`' unless it is empty), by the user's
/// name, client name and date, of one client or (blank) all.
Report contactsByStaffer(const Database& db, DateRange dates, const std::optional<std::string>& initials,
                         std::string_view client);

/// A row of the Utilization Report (`cliact`): a timecard line of the history with its employee, client and skill.
struct Cliact : Record {
    RECORD(Cliact);
    COLUMN(location, Text<25>);
    COLUMN(employee, Text<9>);
    COLUMN(joborder, Text<10>);
    COLUMN(number, Text<10>);
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_zip, Text<10>);
    COLUMN(emp_phone, Text<13>);
    COLUMN(emp_socsec, Text<11>);
    COLUMN(name, Text<40>);
    COLUMN(wkenddate, Date);
    COLUMN(ponumber, Text<40>);
    COLUMN(payrate, Money);
    COLUMN(billrate, Money);
    COLUMN(units, Number<9, 2>);
    COLUMN(transcode, Text<3>);
    COLUMN(skill_text, Text<40>);
};
/// Every line of the history whose employee, client and skill are on file, by client name, PO number, employee name
/// and week ending: read once, and filtered by each print.
std::vector<Cliact> utilizationLines(const Database& db);
/// The pay codes that the Utilization Report takes.
inline const CodeSet utilizationCodes{"R", "OT", "DT"};
/// `utiliza` over the lines of those codes whose week ends in the period, of one client or (blank) all.
Report utilizationReport(const std::vector<Cliact>& lines, DateRange dates, std::string_view client);

} // namespace talvs::reports
