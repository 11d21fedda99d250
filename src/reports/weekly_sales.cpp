/*
 * Gathers the invoices and client contacts of a period, puts the client's details beside each row,
 * and turns both into two printable reports. weeklySales reads the database and returns the rows
 * sorted by client name together with the counters; weeklySalesReports takes that result by value
 * and moves its rows into the layouts. A given salesperson narrows just the counters in the first
 * step, and the rows stay complete until the second step sets its filters. Both calls therefore
 * need the same period and salesperson, or the counters would not match the printed rows.
 */
#include "reports/weekly_sales.h"

#include "data/clients.h"
#include "platform/store/query.h"
#include "reports/frame.h"

#include <set>

namespace talvs::reports {

namespace {

// Fills the columns that both row types name alike. The callback date and the salesman differ in
// name or source between them, so the callers set those.
template <class Row>
void copyClient(Row& row, const Arcustmr& client)
{
    row.name = client.name, row.location = client.location, row.cname1 = client.cname1;
    row.title1 = client.title1, row.cphone1 = client.cphone1, row.phone1ext = client.phone1ext;
    row.cstatus = client.cstatus, row.potential = client.potential;
}

} // namespace

SalesAnalysis weeklySales(const Database& db, DateRange period, const std::optional<std::string>& salesperson)
{
    const auto invoiced =
        db.from(artrans).where(col(&Artrans::transdate).within(period) && val(col(&Artrans::transcode)) == Term(500));
    const auto contacted = db.from(arcontac).where(col(&Arcontac::date).within(period));
    // Loads the clients once, keyed by number, if they have an invoice or a contact in the period,
    // so the loops below need no query per row.
    const auto clients = db.from(arcustmr)
                             .where(invoiced.holds(&Artrans::number, &Arcustmr::number) ||
                                    contacted.holds(&Arcontac::number, &Arcustmr::number))
                             .byKey(&Arcustmr::number);

    SalesAnalysis analysis;
    invoiced.each([&](const Artrans& row) {
        const auto client = clients.find(row.number);
        // A row whose client is not on file is left out of the rows and of the counts.
        if (client == clients.end())
            return;
        SalesFigure figure{row};
        copyClient(figure, client->second);
        figure.callback = client->second.callback, figure.csalesman = client->second.csalesman;
        analysis.invoices.push_back(std::move(figure));
    });
    // The stable sort keeps rows of the same client name in the order they were read.
    std::ranges::stable_sort(analysis.invoices, {}, &SalesFigure::name);
    contacted.each([&](const Arcontac& row) {
        const auto client = clients.find(row.number);
        if (client == clients.end())
            return;
        SalesContact contact{row};
        copyClient(contact, client->second);
        contact.ccallback = client->second.callback, contact.salesman = client->second.salesman;
        analysis.contacts.push_back(std::move(contact));
    });
    std::ranges::stable_sort(analysis.contacts, {}, &SalesContact::name);

    SalesCounts& counts = analysis.counts;
    // A set, so a client with three invoices counts once.
    std::set<std::string> invoicedClients;
    for (const SalesFigure& figure : analysis.invoices) {
        // One salesperson's clients are those invoiced with a batch date in the period.
        if (!salesperson || (period.contains(figure.batchdate) && figure.csalesman == *salesperson))
            invoicedClients.insert(figure.number);
    }
    counts.templ = static_cast<std::int64_t>(invoicedClients.size());
    for (const SalesContact& contact : analysis.contacts) {
        if (salesperson && contact.salesman != *salesperson)
            continue;
        counts.tmail += contact.g_m, counts.tphone += contact.g_p, counts.tvisit += contact.g_v;
        counts.tpr += contact.g_r, counts.tapp += contact.g_a, counts.tface += contact.g_f;
        // Adds at most 1 per contact: one with both g_m and g_p set raises tmail and tphone but
        // tstat by just 1.
        counts.tstat += contact.g_m || contact.g_p || contact.g_v || contact.g_r || contact.g_a || contact.g_f;
    }
    return analysis;
}

std::vector<Report> weeklySalesReports(SalesAnalysis analysis, DateRange period,
                                       const std::optional<std::string>& salesperson, const std::string& name)
{
    const auto counted = [&](Report report) {
        const SalesCounts& c = analysis.counts;
        return report.set("templ", c.templ)
            .set("tmail", c.tmail)
            .set("tphone", c.tphone)
            .set("tvisit", c.tvisit)
            .set("tpr", c.tpr)
            .set("tapp", c.tapp)
            .set("tface", c.tface)
            .set("tstat", c.tstat)
            .set("sdate", period.first)
            .set("fdate", period.last)
            .set("myname", salesperson ? name : std::string("All Sales Persons"));
    };
    // Remembered before the blank row goes in, because the date filter below is meant for real
    // contacts and is skipped for the blank one.
    const bool noContacts = analysis.contacts.empty();
    if (noContacts)
        analysis.contacts.emplace_back();
    if (analysis.invoices.empty())
        analysis.invoices.emplace_back();

    Report contacts = counted({"salesrep", std::move(analysis.contacts)});
    if (!noContacts) {
        contacts.where(col(&SalesContact::date).within(period));
        if (salesperson)
            contacts.where(col(&SalesContact::salesman) == Term(*salesperson));
    }
    Report invoices = counted({"salesfig", std::move(analysis.invoices)});
    invoices.where(col(&SalesFigure::batchdate).within(period));
    if (salesperson)
        invoices.where(col(&SalesFigure::csalesman) == Term(*salesperson));
    std::vector<Report> reports;
    reports.push_back(std::move(contacts));
    reports.push_back(std::move(invoices));
    return reports;
}

} // namespace talvs::reports
