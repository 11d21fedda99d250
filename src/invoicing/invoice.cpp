/*
 * Keeps the amounts of one invoice in step across its time lines, its summary rows and its entry
 * in the ledger. dototal() is the centre: it reads the rows, lets recompute() work on a copy,
 * writes back the rows that differ and carries the result to the ledger. The methods that change
 * tax or PO number and return totals run through after(), which puts the change and dototal() in
 * one transaction. addSalesTaxRows() and setLinesPurchaseOrder() do not recompute by themselves.
 */
#include "invoicing/invoice.h"

#include "invoicing/billing.h"

namespace talvs::invoicing {
namespace {

constexpr auto noRate = "0.0000";

// The row's code is raised to upper case but the argument is not, so pass it in upper case. The
// pointer is null when no row matches, and it points into the vector, which must not grow
// meanwhile.
Arinvrcd* firstWith(std::vector<Arinvrcd>& rows, std::string_view code)
{
    const auto found = std::ranges::find_if(rows, [&](const Arinvrcd& row) { return upper(row.transcode) == code; });
    return found == rows.end() ? nullptr : &*found;
}

/// Sets the "ST" row from the amount that bears tax.
void applyTax(Arinvrcd& row, Decimal taxed, bool mayBeNegative, InvoiceTotals& totals)
{
    // The rate is kept twice: as a percentage in the text rate and as a fraction in units. A
    // percentage above zero wins, so 6 gives 0.06 and 1000.00 taxed gives 60.00; otherwise units
    // is used.
    const Decimal percent = val(row.rate);
    totals.taxRate = percent > 0 ? percent / 100 : row.units;
    totals.salesTax = (taxed * totals.taxRate).cents();
    if (!mayBeNegative)
        totals.salesTax = std::max<Decimal>(totals.salesTax, 0);
    row.rate = totals.taxRate == 0 ? noRate : percentText(totals.taxRate);
    row.billrate = totals.salesTax;
}

/// The non-taxable amount and the tax rate are the invoice's own; the other summary amounts follow from the lines.
InvoiceTotals recompute(std::vector<Arinvrcd>& rows, const Prclient& company)
{
    InvoiceTotals totals;
    for (const Arinvrcd& row : rows) {
        // Summary rows would count the lines twice, and lines marked pay no bill are not charged.
        if (!row.isSummary() && !row.pay_bill)
            totals.subtotal += row.billAmount();
    }
    if (Arinvrcd* subtotal = firstWith(rows, invoicecode::subtotal))
        subtotal->billrate = totals.subtotal;

    const Arinvrcd* nonTaxable = firstWith(rows, invoicecode::nonTaxable);
    Arinvrcd* taxable = firstWith(rows, invoicecode::taxable);
    if (nonTaxable)
        totals.nonTaxable = nonTaxable->billrate;
    // With a subtotal of 1000.00 and 200.00 non-taxable, 800.00 is taxable. This needs both rows.
    if (nonTaxable && taxable)
        taxable->billrate = totals.taxable = totals.subtotal - totals.nonTaxable;

    Arinvrcd* tax = firstWith(rows, invoicecode::salesTax);
    // Without a non-taxable row the whole subtotal bears tax. Tax may go below zero only if the
    // company does not keep taxes apart and the non-taxable amount is not above zero.
    if (tax && (!nonTaxable || taxable))
        applyTax(*tax, totals.subtotal - totals.nonTaxable, !taxesAPart(company) && totals.nonTaxable <= 0, totals);

    // This comes last, because the line totals of the summary rows depend on the rates set above.
    for (Arinvrcd& row : rows)
        row.tramt = row.billAmount();
    return totals;
}

Query<Artrans> ledgerRow(const Database& db, std::int64_t invoice)
{
    return db.from(artrans).where(&Artrans::invoicenbr, invoice).where(&Artrans::transcode, arcode::invoice).limit(1);
}

// Sums the charges on this invoice that are flagged am_updated. carryToLedger() adds them to the
// total, or a recompute would drop them from the ledger amount.
Decimal foldedCharges(const Database& db, std::int64_t invoice)
{
    return db.from(artrans)
        .where(&Artrans::invoicenbr, invoice)
        .where(arcode::charges.holds(&Artrans::transcode) && col(&Artrans::am_updated))
        .sum(&Artrans::amount);
}

} // namespace

Term Invoice::timeLines() const
{
    // The subtotal row is told by its name, not its code; emplname holds a sort name in summary
    // rows.
    return col(&Arinvrcd::invcenbr) == number_ && !col(&Arinvrcd::emplname).contains(invoicesort::subtotal);
}

Query<Arinvrcd> Invoice::rows() const
{
    return db_.from(table_).where(&Arinvrcd::invcenbr, number_);
}

// The limit means that an update or removal through this query touches one row at most.
Query<Arinvrcd> Invoice::row(std::string_view code) const
{
    return rows().where(upper(col(&Arinvrcd::transcode)) == code).limit(1);
}

InvoiceTotals Invoice::dototal() const
{
    InvoiceTotals totals;
    db_.transaction([&] {
        const std::vector<Arinvrcd> before = rows().all();
        std::vector<Arinvrcd> recomputed = before;
        totals = recompute(recomputed, readCompany(db_));

        std::vector<Arinvrcd> changed;
        // Rows are compared by position, which works because recompute() neither adds nor moves
        // any. An unchanged invoice writes no rows.
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (!differences(before[i], recomputed[i]).empty())
                changed.push_back(recomputed[i]);
        }
        // These are the only three columns recompute() alters, so a new one set there must be
        // added here.
        db_.updateAll(table_, changed, {&Arinvrcd::billrate, &Arinvrcd::rate, &Arinvrcd::tramt});
        totals.onLedger = carryToLedger(totals, !before.empty());
    });
    return totals;
}

/// An invoice whose rows lie in the other table must not lose its amount.
std::optional<Decimal> Invoice::carryToLedger(const InvoiceTotals& totals, bool hasRows) const
{
    std::optional<Artrans> entry = ledgerRow(db_, number_).first();
    if (!entry)
        return std::nullopt;
    // A total of 1060.00 with 15.00 of such charges makes 1075.00 on the ledger.
    const Decimal amount = totals.total() + foldedCharges(db_, number_);
    if (hasRows && (entry->amount != amount || entry->satax != totals.salesTax)) {
        entry->amount = amount;
        entry->satax = totals.salesTax;
        db_.update(artrans, *entry, {&Artrans::amount, &Artrans::satax});
    }
    return entry->amount;
}

// dototal() opens its own transaction inside this one, so the change and the new amounts are
// stored together.
InvoiceTotals Invoice::after(const std::function<void()>& change) const
{
    InvoiceTotals totals;
    db_.transaction([&] {
        change();
        totals = dototal();
    });
    return totals;
}

void Invoice::addSalesTaxRows() const
{
    db_.transaction([&] {
        // The subtotal row is the pattern for the new ones, which take over its invoice number and
        // other fields. Without it nothing is added. Rows that exist keep their amounts, so a
        // second call changes nothing.
        const std::optional<Arinvrcd> subtotal = row(invoicecode::subtotal).first();
        if (!subtotal)
            return;
        const auto addIfMissing = [&](const char* code, const char* sortName, std::string rate) {
            if (row(code).first())
                return;
            Arinvrcd added = *subtotal;
            added.transcode = code;
            added.emplname = sortName;
            added.billrate = added.payrate = 0;
            added.rate = std::move(rate);
            db_.insert(table_, added);
        };
        addIfMissing(invoicecode::nonTaxable, invoicesort::taxParts, subtotal->rate);
        addIfMissing(invoicecode::taxable, invoicesort::taxParts, noRate);
        addIfMissing(invoicecode::salesTax, invoicesort::salesTax, noRate);
    });
}

InvoiceTotals Invoice::setNonTaxable(Decimal amount) const
{
    return after([&] { row(invoicecode::nonTaxable).update({{&Arinvrcd::billrate, amount}}); });
}

InvoiceTotals Invoice::setTaxRate(Decimal fraction) const
{
    // Both forms of the rate are written. If only units were set, an old percentage in rate would
    // still win in applyTax().
    return after([&] {
        row(invoicecode::salesTax).update({{&Arinvrcd::units, fraction}, {&Arinvrcd::rate, percentText(fraction)}});
    });
}

InvoiceTotals Invoice::deleteSalesTax() const
{
    // With the three rows gone the recomputed sales tax is zero, and the ledger entry follows in
    // the same transaction.
    return after([&] {
        for (const char* code : {invoicecode::nonTaxable, invoicecode::taxable, invoicecode::salesTax})
            row(code).remove();
    });
}

void Invoice::setLinesPurchaseOrder(const std::string& purchaseOrder) const
{
    db_.from(table_).where(timeLines()).update({{&Arinvrcd::ponumber, purchaseOrder}});
}

InvoiceTotals Invoice::changePurchaseOrder(const std::string& purchaseOrder) const
{
    return after([&] {
        setLinesPurchaseOrder(purchaseOrder);
        ledgerRow(db_, number_).update({{&Artrans::po_or_ref, purchaseOrder}});
    });
}

// Works on its own copy of the line and blanks the code, name, rates and hours. The rest stays,
// the old line total included, until the invoice is recomputed.
Arinvrcd copyCard(Arinvrcd line)
{
    line.transcode = line.emplname = "";
    line.billrate = line.payrate = line.units = 0;
    return line;
}

} // namespace talvs::invoicing
