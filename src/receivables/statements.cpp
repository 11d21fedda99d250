#include "receivables/statements.h"

#include "data/code_tables.h"
#include "invoicing/client_mail.h"
#include "receivables/ledger.h"

namespace talvs::receivables {
namespace {

struct StatementLine : Artrans {
    DERIVED_RECORD(StatementLine, Artrans);
    COLUMN(getsam, Money);    // the amount shown, whichever way it goes
    COLUMN(reduces, Flag);    // a payment, credit, discount or write-off
    COLUMN(folded, Money);    // of an invoice row's amount: the charges of earlier statements
    COLUMN(due, Money);       // what the row adds to the amount due
    COLUMN(age, Integer<7>);  // of its invoice in days, on the statement's date
    COLUMN(pgtot, Flag);      // the statement goes on after this row
    COLUMN(whfoot, Text<40>); // the footer of a page that ends with it
};

Decimal getsam(const Artrans& row)
{
    return isFoldedCharge(row) ? 0 : row.amount;
}

/// By invoice.
std::map<std::int64_t, Decimal> foldedCharges(const Query<Artrans>& rows)
{
    std::map<std::int64_t, Decimal> sums;
    rows.where(arcode::charges.holds(&Artrans::transcode) && col(&Artrans::am_updated))
        .only({&Artrans::invoicenbr, &Artrans::amount})
        .each([&](const Artrans& charge) { sums[charge.invoicenbr] += charge.amount; });
    return sums;
}

/// Gives each line the footer that a page ending with it needs.
void isstm(std::vector<StatementLine>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].pgtot = i + 1 < lines.size() && lines[i + 1].number == lines[i].number;
        lines[i].whfoot = invoicing::pageFooter(lines[i].pgtot);
    }
}

} // namespace

std::vector<Custbal> custbal(const Database& db)
{
    const invoicing::Clients clients = invoicing::readClients(db);
    std::vector<Custbal> list;
    for (const Value& number : db.from(artrans).distinct(&Artrans::number))
        list.push_back({.name = invoicing::clientOf(clients, number.text()).name, .number = number.text()});
    std::ranges::stable_sort(list, {}, &Custbal::name);
    return list;
}

Report state2(const Database& db, StatementDates dates, const std::optional<std::string>& client)
{
    if (dates.statement.empty() || dates.cutOff.empty())
        throw Refusal("Enter the date of the statements and the cut-off date first.", "Statement Printer");
    const Term ofClients =
        client ? col(&Artrans::number) == *client
               : db.from(arcustmr).where(&Arcustmr::prstate, true).holds(&Arcustmr::number, &Artrans::number);
    const Term isUnsettled = !col(&Artrans::paid) && col(&Artrans::batchdate) <= dates.cutOff;

    auto folded = foldedCharges(db.from(artrans).where(ofClients));
    std::vector<StatementLine> lines;
    eachInvoice(db.from(artrans).where(ofClients && isUnsettled), [&](const InvoiceRows& rows) {
        for (const Artrans& row : rows) {
            StatementLine& line = lines.emplace_back();
            static_cast<Artrans&>(line) = row;
            line.getsam = getsam(row);
            line.reduces = isReduction(row);
            line.folded = row.transcode == arcode::invoice ? folded[row.invoicenbr] : 0;
            line.due = openAmount(row) - (isBilling(row) ? row.am_paid : 0);
            line.age = dates.statement - invoiceDate(rows);
        }
    });
    isstm(lines);

    Report report{"state2", std::move(lines)};
    return invoicing::addressed(report, db, invoicing::readClients(db))
        .set("m_rundate", dates.statement)
        .set("m_cutoff", dates.cutOff)
        .relate("code", db.from(artrnscd).all(), &TransactionCode::code, "transcode");
}

} // namespace talvs::receivables
