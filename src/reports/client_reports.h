#pragma once

#include "platform/printing/report.h"
#include "platform/store/database.h"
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
/// invoice (code 500) dated in the period, by number, with an empty date and a zero amount. The contact columns come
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

} // namespace talvs::reports
