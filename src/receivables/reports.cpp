/*
 * Builds the receivables reports by streaming ledger rows into one line for each client or
 * invoice, then sorting the lines and attaching the lookup tables the layouts need. The reports by
 * client share byClient and differ in the rows they choose and in how a row is counted. The aged
 * analysis works by invoice instead and depends on batch dates, which resetBatchDates aligns with
 * the transaction dates beforehand. Balances are reckoned differently from one report to another,
 * so a change to one rule does not carry over to the rest.
 */
#include "receivables/reports.h"

#include "data/code_tables.h"
#include "data/skill_screens.h"
#include "invoicing/client_names.h"
#include "receivables/ledger.h"

namespace talvs::receivables {
namespace {

using invoicing::Clients;

struct ClientLine : Record {
    RECORD(ClientLine);
    COLUMN(name, Text<40>);
    COLUMN(number, Text<10>);
};

struct Clibal : ClientLine {
    DERIVED_RECORD(Clibal, ClientLine);
    COLUMN(balance, Money);
};

struct Clienttop10 : ClientLine {
    DERIVED_RECORD(Clienttop10, ClientLine);
    COLUMN(amount, Money);
    COLUMN(perofgross, Number<12, 6>); // a fraction
};

/// A client's totals by class of code: before the period, and with a "c" within it.
struct ClientSummary : ClientLine {
    DERIVED_RECORD(ClientSummary, ClientLine);
    COLUMN(total500, Money); // invoices
    COLUMN(total300, Money); // charges not yet folded into them
    COLUMN(total200, Money); // discounts and write-offs
    COLUMN(total100, Money); // payments
    COLUMN(prevar, Money);   // the balance brought forward
    COLUMN(ctotal500, Money);
    COLUMN(ctotal300, Money);
    COLUMN(ctotal200, Money);
    COLUMN(ctotal100, Money);
};

/// An invoice with a balance.
struct Arage : ClientLine {
    DERIVED_RECORD(Arage, ClientLine);
    COLUMN(type_name, Text<40>); // of the client's type
    COLUMN(invoicenbr, Integer<10>);
    COLUMN(transdate, Date);
    COLUMN(po_or_ref, Text<40>);
    COLUMN(balance, Money);
    COLUMN(age, Integer<7>); // in days, at the cut-off
};

template <class Line>
void sortByName(std::vector<Line>& lines)
{
    // Stability matters: clients with the same name stay in order of their numbers, and their
    // lines do not mix.
    std::ranges::stable_sort(lines, {}, &Line::name);
}

/// One line for each client that has any of the rows, in name order; `add` counts a row into it.
template <class Line>
std::vector<Line> byClient(const Query<Artrans>& rows, const Clients& clients, const auto& add)
{
    std::map<std::string, Line> totals;
    // The first row of a client creates its line, before add decides whether the row counts at
    // all.
    rows.each([&](const Artrans& row) { add(totals[row.number], row); });

    std::vector<Line> lines;
    for (auto& [number, line] : totals) {
        // Rows whose client has no master record have been passed to add, but they get no line.
        if (!clients.contains(number))
            continue;
        line.number = number;
        line.name = clients.at(number).name;
        lines.push_back(std::move(line));
    }
    sortByName(lines);
    return lines;
}

Query<Artrans> invoiceRows(const Database& db)
{
    // Selects one single code, not the whole range of invoice codes that openAmount accepts.
    return db.from(artrans).where(&Artrans::transcode, arcode::invoice);
}

/// Here codes are compared as text.
void getsum(ClientSummary& totals, const Artrans& row, DateRange period)
{
    const bool isEarlier = row.batchdate < period.first;
    // Rows after the period are ignored. A client with no other rows still appears, with zeros
    // throughout.
    if (!isEarlier && row.batchdate > period.last)
        return;
    const auto isBetween = [&](const char* first, const char* last) {
        return row.transcode >= first && row.transcode <= last;
    };
    // As text, "60" sorts after "500" and so counts here, where a comparison by number would not
    // put it.
    if (row.transcode >= "500")
        (isEarlier ? totals.total500 : totals.ctotal500) += row.amount;
    else if (isBetween("300", "499") && !row.am_updated)
        (isEarlier ? totals.total300 : totals.ctotal300) += row.amount;
    else if (isBetween("200", "299"))
        (isEarlier ? totals.total200 : totals.ctotal200) += row.amount;
    else if (isBetween("100", "199"))
        (isEarlier ? totals.total100 : totals.ctotal100) += row.amount;
    // Only the totals from before the period go in. An earlier invoice of 100 and an earlier
    // payment of 30 bring 70 forward, whatever happens within the period.
    totals.prevar = totals.total500 + totals.total300 - totals.total200 - totals.total100;
}

/// A row with a code outside the usual ones goes by its `payment` flag.
Decimal agedAmount(const Artrans& row)
{
    constexpr CodeRange usual{arcode::reductions.first, arcode::invoices.last};
    // Folded charges lie inside the usual range and so come back as zero, without reaching the
    // flag.
    if (usual.contains(row.transcode))
        return openAmount(row);
    return row.payment ? -row.amount : row.amount;
}

} // namespace

Report overcred(const Database& db, Decimal limit)
{
    const Clients clients = invoicing::readClients(db);
    // What has been paid is taken from the invoice row itself; payment rows are not read.
    const auto addOpen = [](Clibal& line, const Artrans& row) { line.balance += row.amount - row.am_paid; };
    return Report{"overcred", byClient<Clibal>(invoiceRows(db), clients, addOpen)}
        .where(col(&Clibal::balance) > limit)
        .set("theclimit", limit)
        .relate("client", clients, &Arcustmr::number, "number");
}

Report clientsWithCredit(const Database& db)
{
    return {"LIST_CLIENTS_WITH_CREDIT",
            db.from(arcustmr).where(col(&Arcustmr::parpay) != 0).orderBy({&Arcustmr::name}).all()};
}

void resetBatchDates(const Database& db)
{
    db.from(artrans)
        .where(col(&Artrans::batchdate) != col(&Artrans::transdate))
        .update({{&Artrans::batchdate, &Artrans::transdate}});
}

Report araged3(const Database& db, Date cutOff, Progress& progress)
{
    progress.phase("Gather Data -- Phase II");
    // Read before the rows are streamed, because the visitor below must not use the database.
    const Clients clients = invoicing::readClients(db);
    std::vector<Arage> invoices;
    eachInvoice(db.from(artrans).where(col(&Artrans::batchdate) <= cutOff), [&](const InvoiceRows& rows) {
        Decimal balance;
        for (const Artrans& row : rows)
            balance += agedAmount(row);
        // Invoices that come out even are dropped. All rows of a group belong to one client, so
        // checking the first is enough.
        if (balance == 0 || !clients.contains(rows.front().number))
            return;
        // The first row supplies the number and reference; its date is then replaced by the one
        // the invoice ages from.
        Arage& invoice = invoices.emplace_back(copyByName<Arage>(rows.front()));
        invoice.transdate = invoiceDate(rows);
        invoice.balance = balance;
        // Billed on 1 March with a cut-off of 31 March, an invoice is 30 days old.
        invoice.age = cutOff - invoice.transdate;
    });

    progress.phase("Place Codes In Data -- Phase III");
    auto typarr = skillTypeNames(db);
    for (Arage& invoice : invoices) {
        const Arcustmr& client = clients.at(invoice.number);
        invoice.name = client.name;
        invoice.type_name = typarr[client.type];
    }
    sortByName(invoices);
    return Report{"araged3", std::move(invoices)}
        .set("m_newcut", cutOff)
        .relate("client", clients, &Arcustmr::number, "number")
        .relate("ap", db.from(arcldept).where(departmentsNamed(payablesDepartment)).all(), &Arcldept::number, "number");
}

Report arsum(const Database& db, DateRange period)
{
    const auto add = [&](ClientSummary& totals, const Artrans& row) { getsum(totals, row, period); };
    return Report{"ARSUM", byClient<ClientSummary>(db.from(artrans), invoicing::readClients(db), add)}
        .set("m_oldcut", period.first)
        .set("m_newcut", period.last);
}

Report clienttop10(const Database& db, DateRange period)
{
    constexpr std::size_t places = 10;
    const Clients clients = invoicing::readClients(db);
    Decimal gross;
    // Gross grows while byClient runs, so it is complete only after that call and covers all
    // selected rows, not just those of the ten clients listed.
    const auto add = [&](Clienttop10& line, const Artrans& row) { line.amount += row.amount, gross += row.amount; };
    auto lines = byClient<Clienttop10>(invoiceRows(db).where(col(&Artrans::transdate).within(period)), clients, add);

    // The lines arrive in name order, and the stable sort keeps that order among clients with
    // equal amounts.
    std::ranges::stable_sort(lines, std::greater{}, &Clienttop10::amount);
    // The minimum keeps a short list short: three clients stay three, with no blank lines added.
    lines.resize(std::min(lines.size(), places));
    for (Clienttop10& line : lines)
        line.perofgross = ratio(line.amount, gross);
    return Report{"clienttop10", std::move(lines)}
        .set("thetgross", gross)
        .set("sdate", period.first)
        .set("fdate", period.last)
        .relate("client", clients, &Arcustmr::number, "number")
        .relate("sales", db.from(arslsman).all(), &Arslsman::code, "client.csalesman")
        .relate("contact", db.from(arcldept).all(), &Arcldept::cliid, "client.mcliid");
}

} // namespace talvs::receivables
