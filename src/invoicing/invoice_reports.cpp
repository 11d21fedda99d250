/*
 * Builds the invoice, register, posted-time and sales tax reports from the database, as rows with
 * related tables. The three invoice reports share one path: a query on the line table goes through
 * printedLines, which filters, converts and sorts it, and each report then adds what its layout
 * needs. Two of them lean on that sort, because they find page ends and the rows of one invoice by
 * comparing neighbours. The other two reports read posted time and ledger payments directly.
 */
#include "invoicing/invoice_reports.h"

#include "data/code_tables.h"
#include "data/receivables.h"
#include "data/timecards.h"
#include "invoicing/client_mail.h"

namespace talvs::invoicing {
namespace {

/// A row of an invoice as the layouts get it.
struct PrintedLine : Arinvrcd {
    DERIVED_RECORD(PrintedLine, Arinvrcd);
    COLUMN(summary, Flag);
    COLUMN(amount, Money);
    COLUMN(hourly, Flag);      // its units are hours, which those of a fee or an expense are not
    COLUMN(charged, Money);    // what the row adds to the amount due
    COLUMN(ispaybil, Text<2>); // the mark of a pay-no-bill line
    COLUMN(pgtot, Flag);       // the invoice goes on after this row
    COLUMN(whfoot, Text<40>);  // the footer of a page that ends with it
    COLUMN(lednum, Text<4>);   // the invoice's income account, in the detail register
};

/// An invoice's "TT" and "ST" rows side by side.
struct RegisteredInvoice : Arinvrcd {
    DERIVED_RECORD(RegisteredInvoice, Arinvrcd);
    COLUMN(subtotal, Money);
    COLUMN(salestax, Money);
};

PrintedLine printedLine(const Arinvrcd& row)
{
    PrintedLine line;
    static_cast<Arinvrcd&>(line) = row;
    // A summary row keeps its amount in billrate, while the amount of a time line has to be worked
    // out.
    line.summary = row.isSummary();
    line.amount = line.summary ? row.billrate.cents() : row.billAmount();
    // Of the summary rows just the sales tax is charged, since a subtotal would count the lines
    // again. Lines of 100.00 and 50.00 with sales tax of 12.00 add up to 162.00; a pay-no-bill
    // line adds nothing.
    if (line.summary ? row.transcode == invoicecode::salesTax : !row.pay_bill)
        line.charged = line.amount;
    line.hourly = paycode::isHourly(row.transcode);
    line.ispaybil = row.pay_bill ? "**" : "";
    return line;
}

/// By client name, invoice and employee, with the summary rows last whatever letters the names begin with.
std::vector<PrintedLine> printedLines(const Query<Arinvrcd>& rows, const InvoiceNumbers& listed)
{
    std::vector<PrintedLine> lines;
    rows.where(col(&Arinvrcd::invcenbr).in(listed) && col(&Arinvrcd::billrate) != 0).each([&](const Arinvrcd& row) {
        lines.push_back(printedLine(row));
    });
    // False sorts before true, so the summary rows follow the time lines of their invoice. Being
    // stable, the sort leaves rows with equal keys in the order in which the query gave them.
    std::ranges::stable_sort(lines, {}, [](const PrintedLine& line) {
        return std::tie(line.c_name, line.invcenbr, line.summary, line.emplname);
    });
    return lines;
}

Report withCodes(Report report, const Database& db)
{
    return report.relate("code", db.from(artrnscd).all(), &TransactionCode::code, "transcode");
}

Query<Artrans> ledgerRows(const Database& db)
{
    return db.from(artrans).where(&Artrans::transcode, arcode::invoice);
}

Query<Artrans> ledgerRows(const Database& db, const InvoiceNumbers& listed)
{
    return ledgerRows(db).where(col(&Artrans::invoicenbr).in(listed));
}

/// The rows that a register can word, of which there must be some.
Query<Arinvrcd> registerRows(const Database& db, const Query<Arinvrcd>& candidates)
{
    // The check comes before the filter on the listed invoices, so a selection that matches
    // nothing in a table with entries gives an empty report and not a refusal.
    const auto rows = candidates.where(db.from(artrnscd).holds(&TransactionCode::code, &Arinvrcd::transcode));
    if (!rows.exists())
        throw Refusal("There are no entries in the invoice register!", "Empty File");
    return rows;
}

/// A payment and the sales tax in it.
struct Staxrpt : Record {
    RECORD(Staxrpt);
    COLUMN(company_number, Text<10>);
    COLUMN(invoice_number, Integer<10>);
    COLUMN(transaction_code, Text<3>);
    COLUMN(date, Date);
    COLUMN(amount, Money);
    COLUMN(total_sales_tax, Money); // of the invoice
    COLUMN(payment_taxable, Money);
    COLUMN(name, Text<40>);
    COLUMN(total_invoice_amount, Money);
    COLUMN(tax_percent, Number<6, 4>); // a fraction, despite the name
    COLUMN(payment_sales_tax, Money);
};

Staxrpt taxIn(const Artrans& payment, const Arcustmr& client)
{
    // The ledger row of a payment holds the invoice total as text in bank_name.
    const Decimal invoiceTotal = val(payment.bank_name);
    // The payment takes its share of the invoice's tax, and dividing by the rate turns that into a
    // taxable amount. With 540.00 paid on an invoice of 1,080.00 that has 80.00 of tax at 0.08, it
    // is 43,200 / 86.40 = 500.00, and the tax in the payment is 40.00.
    const Decimal taxable = ratio(payment.amount * payment.satax, invoiceTotal * client.staxper).cents();
    return {.company_number = payment.number,
            .invoice_number = payment.invoicenbr,
            .transaction_code = payment.transcode,
            .date = payment.transdate,
            .amount = payment.amount,
            .total_sales_tax = payment.satax,
            .payment_taxable = taxable,
            .name = client.name,
            .total_invoice_amount = invoiceTotal,
            .tax_percent = client.staxper,
            .payment_sales_tax = (taxable * client.staxper).cents()};
}

} // namespace

Report invoice2(const Database& db, const Table<Arinvrcd>& table, const InvoiceNumbers& listed)
{
    std::vector<PrintedLine> lines = printedLines(db.from(table), listed);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PrintedLine& line = lines[i];
        // The last row has no neighbour, so the bound is tested before lines[i + 1] is read. The
        // code below relies on the same test through pgtot.
        line.pgtot =
            i + 1 < lines.size() && lines[i + 1].invcenbr == line.invcenbr && lines[i + 1].number == line.number;
        line.whfoot = pageFooter(line.pgtot);
        // As the loop goes forward, the number passes from the last time line to the first summary
        // row, and from there to the next one.
        if (line.pgtot && lines[i + 1].summary) // the editor gives a new PO to the time lines only
            lines[i + 1].ponumber = line.ponumber;
    }
    Report report = withCodes({"invoice2", std::move(lines)}, db);
    return addressed(report, db, readClients(db));
}

Report invreg(const Database& db, const Table<Arinvrcd>& table, const InvoiceNumbers& listed)
{
    const auto rows =
        registerRows(db, db.from(table).where(ledgerRows(db).holds(&Artrans::invoicenbr, &Arinvrcd::invcenbr)));
    // Grouped once up front, so that the loop needs no query per line. An invoice with two ledger
    // rows has its lines listed twice, once under each account.
    auto entries =
        ledgerRows(db, listed).only({&Artrans::invoicenbr, &Artrans::lednum}).groupedBy(&Artrans::invoicenbr);

    std::vector<PrintedLine> lines;
    for (PrintedLine& line : printedLines(rows, listed)) {
        for (const Artrans& entry : entries[line.invcenbr]) {
            line.lednum = entry.lednum;
            lines.push_back(line);
        }
    }
    return withCodes({"invreg", std::move(lines)}, db);
}

Report invregs(const Database& db, const Table<Arinvrcd>& table, const InvoiceNumbers& listed)
{
    const Term isTotal = col(&Arinvrcd::transcode).in({invoicecode::subtotal, invoicecode::salesTax});
    std::vector<RegisteredInvoice> invoices;
    for (const PrintedLine& row : printedLines(registerRows(db, db.from(table).where(isTotal)), listed)) {
        // The sort has put the rows of an invoice together, so a change of number starts a new
        // record. A subtotal of 1,000.00 and sales tax of 80.00 end up in one record; without a
        // sales tax row, salestax stays zero.
        if (invoices.empty() || invoices.back().invcenbr != row.invcenbr)
            static_cast<Arinvrcd&>(invoices.emplace_back()) = row;
        (row.transcode == invoicecode::salesTax ? invoices.back().salestax : invoices.back().subtotal) += row.amount;
    }
    return Report{"invregs", std::move(invoices)}.relate(
        "ledger", ledgerRows(db, listed).only({&Artrans::invoicenbr, &Artrans::po_or_ref}).all(), &Artrans::invoicenbr,
        "invcenbr");
}

Report arqual(const Database& db, const PayDates& dates)
{
    std::vector<Postempt> lines =
        db.from(postempt)
            .where(!col(&Postempt::arprocess) && col(&Postempt::units) > 0 && col(&Postempt::billrate) > 0)
            .orderBy({&Postempt::c_name, &Postempt::number, &Postempt::emplname})
            .all();
    // A set counts an employee with several lines once. It is filled before the lines are moved
    // into the report.
    std::set<std::string> employees;
    for (const Postempt& line : lines)
        employees.insert(line.employee);

    // The second relation finds its key through the first, by way of skill.wccode.
    return Report{"Arqual", std::move(lines)}
        .set("templ", employees.size())
        .set("cc_wkend", dates.weekEnding)
        .set("cc_check", dates.checkDate)
        .relate("skill", db.from(prskill).all(), &Prskill::skill_code, "skillcode")
        .relate("comp", db.from(wkcodes).all(), &Wkcodes::wccode, "skill.wccode");
}

Report staxrpt(const Database& db, DateRange period)
{
    constexpr CodeRange received{100, 149};
    const Clients clients = readClients(db);
    std::vector<Staxrpt> rows;
    db.from(artrans)
        .where(received.holds(&Artrans::transcode) && col(&Artrans::transdate).within(period))
        .where(col(&Artrans::satax) > 0)
        .each([&](const Artrans& payment) {
            // A payment whose number has no client record is left out, as there is no tax rate or
            // name for it.
            if (const auto client = clients.find(payment.number); client != clients.end())
                rows.push_back(taxIn(payment, client->second));
        });
    std::ranges::stable_sort(rows, {}, [](const Staxrpt& row) { return std::tie(row.name, row.invoice_number); });
    return Report{"staxrpt", std::move(rows)}.set("sdate", period.first).set("fdate", period.last);
}

} // namespace talvs::invoicing
