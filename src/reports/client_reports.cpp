/*
 * Builds the client reports by querying the stored tables, copying the joined rows into flat
 * record types and wrapping them in a named Report. Reports over a period also carry its two ends,
 * which setDates puts on them last. Where a rule concerns a client's rows as a group, such as
 * having none in the period, the rows are read first and sifted in memory with sets and maps keyed
 * by client number. The utilization report is split in two: utilizationLines reads the history,
 * and utilizationReport picks from those lines without touching the database.
 */
#include "reports/client_reports.h"

#include "data/code_tables.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "data/receivables.h"
#include "data/timecards.h"
#include "data/users.h"
#include "platform/core/text.h"
#include "reports/frame.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace talvs::reports {
namespace {

// Sets both ends of the period and hands back the same object. The callers return Report by value,
// so their closing `return setDates(...)` makes a copy before the local report ends; passing the
// reference further out would leave it dangling.
Report& setDates(Report& report, DateRange dates)
{
    return report.set("sdate", dates.first).set("fdate", dates.last);
}

// Both sides are trimmed, so padding in the stored code does not matter. A blank salesperson is a
// real choice here: it matches the clients whose own code is blank, not every client.
Term ofSalesperson(std::string_view salesperson)
{
    return trimmed(col(&Arcustmr::csalesman)) == trimmed(salesperson);
}

// The column list that both contact reports share. They differ only in the source of the last
// column, which the caller passes in already named `slsname` so that it lands in that field of
// ClientContact.
std::vector<Output> contactOutputs(Output name)
{
    return {out(&Arcustmr::name),   out(&Arcustmr::cstatus), out(&Arcustmr::csalesman),
            out(&Arcontac::date),   out(&Arcontac::intial),  out(&Arcontac::number),
            out(&Arcontac::action), out(&Arcontac::g_m),     out(&Arcontac::g_p),
            out(&Arcontac::g_v),    out(&Arcontac::ctime),   out(&Arcontac::g_f),
            out(&Arcontac::g_a),    out(&Arcontac::g_r),     std::move(name)};
}

} // namespace

Report clientRoster(const Database& db, const ClientTypes& types, ClientOrder order)
{
    return Report{"custnam", thedept(db, types, order)};
}

Report clientRosterByDate(const Database& db, DateRange dates)
{
    // The start date is the only condition, so prospects and active clients are both included.
    Report report{"custnam", thedept(db, col(&Arcustmr::start).within(dates), SortKey(&Arcustmr::name))};
    return setDates(report, dates);
}

Report salespersonRoster(const Database& db, std::string_view salesperson, const ClientTypes& types)
{
    // A blank salesperson is passed on as it is and lists the clients without a code. With every
    // box clear, clientsOfTypes adds no condition of its own.
    return Report{"custnam",
                  thedept(db, ofSalesperson(salesperson) && clientsOfTypes(types), SortKey(&Arcustmr::name))};
}

Report salespersonLabels(const Database& db, std::string_view salesperson, const ClientTypes& types)
{
    // The status filter does not look at Mailings: with Prospect and Mailings ticked, a prospect
    // that is not marked for mailings still gets a label.
    return Report{"client", db.from(arcustmr)
                                .where(ofSalesperson(salesperson) && clientStatusFilter(types, col(&Arcustmr::cstatus)))
                                .orderBy({&Arcustmr::name})
                                .all()};
}

Report contactsBySalesperson(const Database& db, DateRange dates, std::string_view salesperson,
                             const ClientTypes& types, std::string_view client)
{
    Term chosen = col(&Arcontac::date).within(dates) && clientStatusFilter(types, col(&Arcustmr::cstatus));
    // A blank choice means everyone here, so the term is left out; ofSalesperson would otherwise
    // narrow the report to clients with a blank code.
    if (!trimmed(salesperson).empty())
        chosen = chosen && ofSalesperson(salesperson);
    // Both joins need a match. A contact whose client has a code that is not in arslsman is
    // dropped, even when no salesperson was chosen.
    const auto contacts = db.from(arcontac)
                              .join(arcustmr, col(&Arcustmr::number) == col(&Arcontac::number))
                              .join(arslsman, col(&Arslsman::code) == col(&Arcustmr::csalesman))
                              .where(chosen)
                              .orderBy({&Arcustmr::name, &Arcontac::date});
    Report report{"plinsgard", selectRows<ClientContact>(contacts, contactOutputs(out("slsname", &Arslsman::name)))};
    // The client is narrowed on the finished rows through the report's own condition, which is why
    // the term names a ClientContact column and not one of the tables.
    report.where(ofClient(col(&ClientContact::number), client));
    return setDates(report, dates);
}

Report contactsByStaffer(const Database& db, DateRange dates, const std::optional<std::string>& initials,
                         std::string_view client)
{
    Term chosen = col(&Arcontac::date).within(dates);
    // The optional itself decides, not its text: no value takes every user's contacts, while any
    // value is compared as given, without trimming or a change of case.
    if (initials)
        chosen = chosen && col(&Arcontac::intial) == *initials;
    const auto contacts = db.from(arcontac)
                              .join(arcustmr, col(&Arcustmr::number) == col(&Arcontac::number))
                              .join(datadict, col(&Datadict::intial) == col(&Arcontac::intial))
                              .where(chosen)
                              .orderBy({&Datadict::name, &Arcustmr::name, &Arcontac::date});
    Report report{"plinsgardSTAFF",
                  selectRows<ClientContact>(contacts, contactOutputs(out("slsname", &Datadict::name)))};
    report.where(ofClient(col(&ClientContact::number), client));
    return setDates(report, dates);
}

Report clientLabels(const Database& db, const ClientTypes& types, bool attentionLine)
{
    return Report{attentionLine ? "client2" : "client", custalph(db, types, ClientOrder::Name)};
}

// Makes two passes over one sorted list: the first finds the clients with a row in the period, the
// second keeps the first row of each remaining client. The query has no date condition, because
// rows inside the period are needed to rule clients out and rows outside it to be shown.
Report invoiceFalloff(const Database& db, DateRange dates)
{
    // The sort decides which row stands for a client. Of rows dated 10 March for 200, 10 March for
    // 500 and 2 February for 900, the one for 500 comes first and is the one kept. Sorting by name
    // first also gives the report its order.
    const auto transactions =
        db.from(artrans)
            .join(arcustmr, col(&Arcustmr::number) == col(&Artrans::number))
            .where(!col(&Arcustmr::overcred))
            .orderBy({&Arcustmr::name, descending(col(&Artrans::transdate)), descending(col(&Artrans::amount))});
    std::vector<NotInvoiced> rows =
        selectRows<NotInvoiced>(transactions, {out(&Artrans::transdate), out(&Artrans::amount), out(&Artrans::number),
                                               out(&Arcustmr::name), out(&Arcustmr::cphone1), out(&Arcustmr::cname1),
                                               out(&Arcustmr::phone1ext), out(&Arcustmr::bphone), out(&Arcustmr::bname),
                                               out(&Arcustmr::phone3ext), out(&Arcustmr::bcity), out(&Arcustmr::city)});

    // Has to be complete before anything is kept. Rows run from newest to oldest, so a row dated
    // after the period is met before the row inside it that excludes the same client.
    std::unordered_set<std::string> active;
    for (const NotInvoiced& row : rows)
        if (row.transdate >= dates.first && row.transdate <= dates.last)
            active.insert(row.number);
    // Inserting succeeds only the first time a number comes up, which picks the latest row.
    // Clients sharing a name can have their rows mixed, so comparing with the previous row would
    // not be enough.
    std::unordered_set<std::string> listed;
    std::vector<NotInvoiced> kept;
    for (NotInvoiced& row : rows)
        if (!active.contains(row.number) && listed.insert(row.number).second)
            kept.push_back(std::move(row));
    Report report{"notInvoicedClient", std::move(kept)};
    return setDates(report, dates);
}

// Makes one row per client and fills it in stages: department contacts, then the latest earlier
// invoice, and finally the removal of clients invoiced in the period. Only code 500 counts as an
// invoice, so a client whose rows in the period all have other codes stays listed, unlike in
// invoiceFalloff.
Report clientsNotInvoiced(const Database& db, DateRange dates)
{
    const auto billed = db.from(artrans)
                            .join(arcustmr, col(&Arcustmr::number) == col(&Artrans::number))
                            .where(!col(&Arcustmr::overcred))
                            .orderBy({&Arcustmr::number});
    // The date and amount are not selected, so they keep their initial values until an earlier
    // invoice is found below.
    std::vector<NotInvoiced> clients = selectRows<NotInvoiced>(
        billed, {out(&Artrans::number), out(&Arcustmr::name), out(&Arcustmr::cphone1), out(&Arcustmr::cname1),
                 out(&Arcustmr::phone1ext), out(&Arcustmr::bphone), out(&Arcustmr::bname), out(&Arcustmr::phone3ext),
                 out(&Arcustmr::bcity), out(&Arcustmr::city)});
    // std::unique drops only neighbouring duplicates, so it depends on the sort by number above.
    clients.erase(std::unique(clients.begin(), clients.end(),
                              [](const NotInvoiced& a, const NotInvoiced& b) { return a.number == b.number; }),
                  clients.end());

    // Holds pointers into `clients`. Until the last lookup the vector must not grow, shrink or be
    // reordered, so the invoiced clients are erased only after both fills are done.
    std::unordered_map<std::string, NotInvoiced*> byNumber;
    for (NotInvoiced& client : clients)
        byNumber.emplace(client.number, &client);
    const auto departments = db.from(arcldept)
                                 .join(arcustmr, col(&Arcustmr::number) == col(&Arcldept::number))
                                 .where(upper(trimmed(col(&Arcldept::deptname)))
                                            .in(std::set<std::string>{personnelDepartment, payablesDepartment}))
                                 .orderBy({&Arcustmr::name, descending(col(&Arcldept::deptname))});
    for (const Arcldept& department : departments.all()) {
        const auto found = byNumber.find(department.number);
        // The department query does not repeat the conditions of the first one, so it also returns
        // departments of clients that are not listed, such as those marked `overcred`.
        if (found == byNumber.end())
            continue;
        NotInvoiced& client = *found->second;
        // The query admits just two names, so the else branch is the payables department. A match
        // replaces all three columns, blanks included, and if a client has two departments of the
        // same name the one read last wins.
        if (upper(trimmed(department.deptname)) == personnelDepartment) {
            client.cphone1 = department.phone;
            client.cname1 = upper(trimmed(department.contact));
            client.phone1ext = department.ext;
        } else {
            client.bphone = department.phone;
            client.bname = upper(trimmed(department.contact));
            client.phone3ext = department.ext;
        }
    }

    std::unordered_set<std::string> invoiced;
    for (const Artrans& row :
         db.from(artrans).where(val(col(&Artrans::transcode)) == 500 && col(&Artrans::transdate).within(dates)).all())
        invoiced.insert(row.number);
    // Each client's latest invoice before the period; on equal dates the one entered last
    const auto earlier = db.from(artrans)
                             .where(val(col(&Artrans::transcode)) == 500 && col(&Artrans::transdate) < dates.first)
                             .only({&Artrans::number, &Artrans::transdate, &Artrans::amount})
                             .orderBy({&Artrans::transdate});
    // Runs from oldest to newest and overwrites each time: 5 January for 100 followed by 10
    // February for 250 leaves 10 February and 250. Only the three columns requested above may be
    // relied on in `invoice`.
    earlier.each([&](const Artrans& invoice) {
        const auto found = byNumber.find(invoice.number);
        if (found != byNumber.end()) {
            found->second->transdate = invoice.transdate;
            found->second->amount = invoice.amount;
        }
    });
    // Shifts the remaining clients inside the vector, so the pointers in `byNumber` must not be
    // used from here on.
    std::erase_if(clients, [&](const NotInvoiced& client) { return invoiced.contains(client.number); });
    Report report{"notInvoicedClient", std::move(clients)};
    return setDates(report, dates);
}

Report contactFalloff(const Database& db, DateRange dates)
{
    // The last join argument keeps clients without departments, each as one row with blank
    // department columns. Without it they would be missing from the report however long ago they
    // were contacted.
    const auto departments = db.from(arcustmr)
                                 .join(arcldept, col(&Arcldept::number) == col(&Arcustmr::number), true)
                                 .where(!col(&Arcustmr::overcred))
                                 .orderBy({&Arcustmr::name, &Arcldept::deptname, &Arcldept::title});
    std::vector<KeyContact> rows = selectRows<KeyContact>(
        departments, {out(&Arcustmr::name), out(&Arcustmr::number), out(&Arcldept::deptname), out(&Arcldept::contact),
                      out(&Arcldept::title), out(&Arcldept::phone), out(&Arcldept::ext), out(&Arcldept::fax),
                      out(&Arcldept::email), out(&Arcustmr::city)});

    // Each client's latest contact, the first recorded of its day, and whether any lies in the period.
    std::unordered_set<std::string> contacted;
    std::unordered_map<std::string, Arcontac> latest;
    // Reading in record order lets the strict comparison below keep the first contact of a day.
    // Contacts of all dates are read, so one made after the period can be the latest shown.
    for (Arcontac& contact : db.from(arcontac).orderBy({rowId()}).all()) {
        // This test must precede the moves below, after which the contact's fields can no longer
        // be relied on.
        if (contact.date >= dates.first && contact.date <= dates.last)
            contacted.insert(contact.number);
        auto found = latest.find(contact.number);
        if (found == latest.end())
            latest.emplace(contact.number, std::move(contact));
        else if (contact.date > found->second.date)
            found->second = std::move(contact);
    }
    std::vector<KeyContact> kept;
    for (KeyContact& row : rows) {
        if (contacted.contains(row.number))
            continue;
        // The values are copied and the entry stays in place, because a client with several
        // departments needs it again for its other rows.
        if (const auto found = latest.find(row.number); found != latest.end()) {
            row.date = found->second.date;
            row.action = left(found->second.action, keptActionLength);
        }
        kept.push_back(std::move(row));
    }
    Report report{"quendrix_contact", std::move(kept)};
    return setDates(report, dates);
}

Report payUtilization(const Database& db, DateRange dates, std::string_view client)
{
    const auto lines =
        db.from(postback)
            .where(col(&Postempt::wkenddate).within(dates) && col(&Postempt::transcode).in(payUtilizationCodes) &&
                   ofClient(col(&Postempt::number), client))
            .orderBy({&Postempt::ponumber, &Postempt::emplname});
    Report report{"payutiliza", selectRows<PayUtilization>(lines, {out(&Postempt::ponumber), out(&Postempt::transcode),
                                                                   out(&Postempt::payrate), out(&Postempt::number),
                                                                   out(&Postempt::billrate), out(&Postempt::emplname),
                                                                   out(&Postempt::wkenddate), out(&Postempt::units)})};
    report.set("client", trimmed(client));
    return setDates(report, dates);
}

Report clientCallbacks(const Database& db, const CallbackCriteria& criteria)
{
    // An empty Term adds no condition. It stays empty when all salespeople are wanted without Just
    // Jobs, and then only the callback dates limit the contacts.
    Term scope;
    if (criteria.staffer)
        scope = upper(trimmed(col(&Arcontac::intial))) == upper(trimmed(*criteria.staffer));
    else {
        // This compares `salesman`, a different column from the `csalesman` that ofSalesperson
        // uses.
        if (!criteria.allSalespeople)
            scope = upper(trimmed(col(&Arcustmr::salesman))) == upper(trimmed(criteria.salesperson));
        if (criteria.justJobs)
            scope = scope && col(&Arcontac::joborder);
    }
    const auto contacts = db.from(arcontac)
                              .join(arcustmr, col(&Arcustmr::number) == col(&Arcontac::number))
                              .where(col(&Arcontac::callback).within(criteria.dates) && scope)
                              .orderBy({&Arcustmr::name, &Arcustmr::location, &Arcontac::date});
    std::vector<Output> outputs;
    for (const ColumnInfo& column : recordType<ClientCallback>().columns()) {
        // The names listed here are read from the contact, all others from the client. Both tables
        // have a `callback`, and the contact's is the one the query filters on. A contact column
        // added to ClientCallback must be added here too, or it would be sought in arcustmr.
        const bool ofContact = column.name == "intial" || column.name == "date" || column.name == "callback" ||
                               column.name == "action" || column.name == "joborder";
        outputs.push_back({column.name, col((ofContact ? "arcontac." : "arcustmr.") + column.name)});
    }
    Report report{"callback", selectRows<ClientCallback>(contacts, outputs)};
    report.set("heading", criteria.heading).set("justjobs", criteria.justJobs && !criteria.staffer);
    return setDates(report, criteria.dates);
}

Report salesByHours(const Database& db, DateRange dates)
{
    const auto lines = db.from(arinvbak)
                           .join(arcustmr, col(&Arcustmr::number) == col(&Arinvrcd::number))
                           .where(col(&Arinvrcd::batchdate).within(dates))
                           .orderBy({&Arcustmr::name});
    std::vector<Output> outputs;
    // Takes every column of the invoice line from its record description, so a column added there
    // is selected without a change here. The table prefix is needed because names such as `number`
    // occur in both joined tables.
    for (const ColumnInfo& column : recordType<Arinvrcd>().columns())
        outputs.push_back({column.name, col("arinvbak." + column.name)});
    for (const auto member : {&Arcustmr::name, &Arcustmr::location, &Arcustmr::cname1, &Arcustmr::title1,
                              &Arcustmr::cphone1, &Arcustmr::phone1ext, &Arcustmr::potential, &Arcustmr::csalesman})
        outputs.push_back(out(member));
    // The braced list above needs a single member pointer type, so the flag and the date are added
    // separately from the text columns.
    outputs.push_back(out(&Arcustmr::cstatus));
    outputs.push_back(out(&Arcustmr::callback));
    Report report{"salesfighr", selectRows<SalesByHours>(lines, outputs)};
    return setDates(report, dates);
}

// Applies no period, code or client condition, so one result can serve several calls of
// utilizationReport. A line that lacks its employee, client or skill is dropped by the joins.
std::vector<Cliact> utilizationLines(const Database& db)
{
    const auto lines = db.from(postback)
                           .join(premploy, col(&Premploy::emp_number) == col(&Postempt::employee))
                           .join(arcustmr, col(&Arcustmr::number) == col(&Postempt::number))
                           .join(prskill, col(&Prskill::skill_code) == col(&Postempt::skillcode))
                           .orderBy({&Arcustmr::name, &Postempt::ponumber, &Premploy::emp_name, &Postempt::wkenddate});
    return selectRows<Cliact>(
        lines, {out(&Arcustmr::location), out(&Postempt::employee), out(&Postempt::joborder), out(&Postempt::number),
                out(&Premploy::emp_name), out(&Premploy::emp_addr), out(&Premploy::emp_city), out(&Premploy::emp_state),
                out(&Premploy::emp_zip), out(&Premploy::emp_phone), out(&Premploy::emp_socsec), out(&Arcustmr::name),
                out(&Postempt::wkenddate), out(&Postempt::ponumber), out(&Postempt::payrate), out(&Postempt::billrate),
                out(&Postempt::units), out(&Postempt::transcode), out(&Prskill::skill_text)});
}

// Copies the matching lines and leaves `lines` whole for the next print; their order carries over.
// Codes and client numbers are trimmed before comparing, so a stored "R " counts as R.
Report utilizationReport(const std::vector<Cliact>& lines, DateRange dates, std::string_view client)
{
    const std::string wanted = trimmed(client);
    std::vector<Cliact> chosen;
    for (const Cliact& line : lines)
        if (utilizationCodes.contains(trimmed(line.transcode)) && dates.contains(line.wkenddate) &&
            (wanted.empty() || trimmed(line.number) == wanted))
            chosen.push_back(line);
    Report report{"utiliza", std::move(chosen)};
    report.set("client", wanted);
    return setDates(report, dates);
}

} // namespace talvs::reports
