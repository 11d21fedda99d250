/*
 * Reads a client's receivable transactions, totals them and builds the account report. Reading
 * comes first, because it sets the payment mark and fills the original date that the later steps
 * use. One running set of figures takes the rows one by one, whether for the whole account, for
 * one invoice or for the report.
 */
#include "receivables/account.h"

#include "data/clients.h"
#include "data/code_tables.h"

namespace talvs::receivables {
namespace {

struct AccountLine : Artrans {
    DERIVED_RECORD(AccountLine, Artrans);
    COLUMN(get_am, Money);
    COLUMN(folded, Flag); // a charge that is part of its invoice row's amount
};

} // namespace

std::vector<Artrans> readAccount(const Database& db, const std::string& client)
{
    std::vector<Artrans> rows = db.from(artrans).where(&Artrans::number, client).orderBy({&Artrans::invoicenbr}).all();
    for (Artrans& row : rows) {
        // Set afresh from the row's own code, since `get_am` chooses its formula by this mark. A
        // row without an original date takes its transaction date, so the report's period test has
        // a date to work with.
        row.payment = isReduction(row);
        if (row.o_t_date.empty())
            row.o_t_date = row.transdate;
    }
    return rows;
}

void AccountFigures::add(const Artrans& row)
{
    // Codes up to the last reduction code count as payments, less what was already applied, and go
    // no further. Only true reductions move the last payment date.
    if (val(row.transcode) <= arcode::reductions.last) {
        payments += row.amount - row.am_paid;
        if (isReduction(row))
            lastPayment = std::max(lastPayment, row.transdate);
        return;
    }
    lastCharge = std::max(lastCharge, row.transdate);
    // A folded charge is already part of its invoice row's amount, so adding it would count it
    // twice. It still moves the last charge date above.
    if (!isFoldedCharge(row))
        charges += row.amount;
    if (!isBilling(row))
        return;
    // Each billing row replaces the one before, so the last in the account's order remains.
    billing = row;
    salesTax += row.satax;
    // A part-paid invoice counts as unpaid: 100.00 with 40.00 paid qualifies. The empty test lets
    // the first one found set the date.
    if (row.amount > row.am_paid && (oldestUnpaid.empty() || row.transdate < oldestUnpaid))
        oldestUnpaid = row.transdate;
}

AccountFigures figuresOf(const std::vector<Artrans>& account, Progress& progress)
{
    progress.phase("Calc YTD -- Please Wait");
    progress.phase("Calc YTD -- Record: {done}", account.size());
    AccountFigures figures;
    for (const Artrans& row : account) {
        figures.add(row);
        progress.step();
    }
    return figures;
}

AccountFigures figuresOfInvoice(const std::vector<Artrans>& account, std::int64_t invoice)
{
    AccountFigures figures;
    for (const Artrans& row : account) {
        if (row.invoicenbr == invoice)
            figures.add(row);
    }
    return figures;
}

Decimal get_am(const Artrans& row)
{
    // A charge of 100.00 with 40.00 paid shows 60.00. A payment of 50.00 shows -50.00, or 0 once
    // `am_updated` is set.
    if (!row.payment)
        return row.amount - row.am_paid;
    return row.am_updated ? 0 : -row.amount;
}

Report arprt(const Database& db, const std::string& client, const std::vector<Artrans>& account, DateRange period)
{
    AccountFigures figures;
    std::vector<AccountLine> lines;
    for (const Artrans& row : account) {
        // Added before the period test, so the totals cover the whole account while the printed
        // lines keep to the period.
        figures.add(row);
        if (!period.contains(row.o_t_date))
            continue;
        AccountLine& line = lines.emplace_back(copyByName<AccountLine>(row));
        line.get_am = get_am(row);
        line.folded = isFoldedCharge(row);
    }
    return Report{"arPRT", std::move(lines)}
        .set("sdate", period.first)
        .set("fdate", period.last)
        .set("m_predate", figures.lastCharge)
        .set("m_lstdate", figures.lastPayment)
        .set("sa_balance", figures.salesTax)
        .set("m_charges", figures.charges)
        .set("m_ytd", figures.payments)
        .with("client", findClient(db, client))
        .relate("salesperson", db.from(arslsman).all(), &Arslsman::code, "client.salesman")
        .relate("code", db.from(artrnscd).all(), &TransactionCode::code, "transcode");
}

} // namespace talvs::receivables
