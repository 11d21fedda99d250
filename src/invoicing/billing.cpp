/*
 * Turns unbilled timecard lines into invoices held in memory. bill groups the lines by InvoiceKey
 * and gives each group that has something to bill to an InvoiceWriter, which adds time rows,
 * summary rows and one ledger row to the shared Billing. The writer also changes the caller's
 * lines, setting their invoice number and any missing stamp. Invoice numbers come from the running
 * count in RunTotals, so the writers must work one after another, each finishing before the next
 * is made.
 */
#include "invoicing/billing.h"

namespace talvs::invoicing {
namespace {

constexpr auto invoiceBatch = "9999";

using Lines = std::span<Postempt* const>;

/// What the lines of one invoice share, in the order of numbering. Weeks go by month and day before the year.
struct InvoiceKey {
    explicit InvoiceKey(const Postempt& line)
        : client(line.number),
          purchaseOrder(line.ponumber),
          account(line.lednum),
          week{line.wkenddate.month(), line.wkenddate.day(), line.wkenddate.year()}
    {
    }

    // These views point into the posted lines, so the client, PO and account of a line must not
    // change while the groups exist. The writer changes just its stamp and invoice number.
    std::string_view client;
    std::string_view purchaseOrder;
    std::string_view account;
    // With the month first, a week ending 7 January 2024 is numbered before one ending 31 December
    // 2023, for the same client, PO and account.
    std::array<int, 3> week;

    // Compares the members in the order they are declared, so moving one changes the order in
    // which invoices are numbered.
    auto operator<=>(const InvoiceKey&) const = default;
};

bool startsAnInvoice(const Postempt* line)
{
    return line->billrate != 0 && line->units != 0;
}

/// What the pay rate of the line's code holds over the straight-time rate.
Decimal premiumFactor(const Postempt& line)
{
    if (line.transcode == paycode::overtime)
        return paycode::overtimeFactor;
    if (line.transcode == paycode::doubleTime)
        return paycode::doubleTimeFactor;
    return 1;
}

/// Adds one invoice to a run.
class InvoiceWriter {
public:
    // The number is taken here but counted at the end of write. With firstInvoice 500 and two
    // invoices written, this one gets 502.
    InvoiceWriter(Billing& billing, const BillingTerms& terms, const Postempt& first)
        : billing_(billing),
          totals_(billing.totals),
          terms_(terms),
          first_(first),
          client_(clientOf(terms.clients, first.number)),
          number_(totals_.nextInvoice())
    {
    }

    // The order matters: the time lines build the subtotal, cost and last stamp that the summary
    // rows need, and the tax must be known before the ledger row is added.
    void write(Lines lines)
    {
        for (Postempt* line : lines) {
            if (line->billrate != 0)
                addTimeLine(*line);
        }
        addSummaryRow(invoicecode::subtotal, invoicesort::subtotal, subtotal_);
        // Rounded once, after the lines are summed, and before addSalesTax splits the subtotal by
        // it.
        cost_ = cost_.rounded(registerPlaces);
        const Decimal tax = client_.salestax && client_.staxper > 0 ? addSalesTax() : 0;
        addLedgerRow(tax);

        ++totals_.invoices;
        totals_.billed += subtotal_ + tax;
        totals_.salesTax += tax;
        // This adds something just when the margin is taxed, as cost_ is 0 otherwise. addTaxParts
        // adds the non-taxable part for the other method, so neither counts twice.
        totals_.nonTaxable += cost_;
    }

private:
    bool taxesMargin() const { return terms_.company.calsatax == taxable_method::margin; }

    Arinvrcd& addRow()
    {
        Arinvrcd& row = billing_.lines.emplace_back();
        row.invcenbr = number_;
        row.number = first_.number;
        row.c_name = client_.name;
        row.ponumber = first_.ponumber;
        row.wkenddate = first_.wkenddate;
        // A time row gets its own line's stamp, because addTimeLine sets lastStamp_ before calling
        // this. Summary rows and the ledger row get the stamp of the last time line.
        row.dedser = lastStamp_;
        return row;
    }

    void addTimeLine(Postempt& line)
    {
        if (line.dedser.empty())
            line.dedser = terms_.stamp;
        line.invoicenbr = number_;
        lastStamp_ = line.dedser;

        Arinvrcd& row = addRow();
        row.batchdate = terms_.runDate;
        row.timecard = line.timecard;
        row.joborder = line.joborder;
        row.place = fixed(line.payrate, 7, 2);
        row.rate = line.rate;
        row.transcode = line.transcode;
        row.skillcode = line.skillcode;
        row.payrate = line.payrate;
        row.billrate = line.billrate;
        row.units = line.units;
        row.emplname = line.emplname;
        row.emp_number = line.employee;
        row.tookit = line.tookit;
        row.reference = line.reference;
        row.pay_bill = line.pay_bill;

        // Such a line has its row and invoice number like the others, but its amount goes to the
        // run's separate total and stays out of the subtotal, the cost and the tax.
        if (line.pay_bill) {
            ++totals_.payNoBillLines;
            totals_.payNoBill += line.billAmount();
            return;
        }
        subtotal_ += line.billAmount();
        if (taxesMargin())
            cost_ += costOf(line);
    }

    /// The pay, the payroll taxes on it, and workers' compensation on its straight time. The factor of overtime is
    /// taken out last, so that a third of a cent is not rounded before it is multiplied.
    Decimal costOf(const Postempt& line) const
    {
        // A skill code without a rate adds no compensation. For example, if units times pay rate
        // is 120, cltaxes 0.10, the compensation rate 0.03 and the factor 1.5, the pay amount is
        // increased by 12.00 and 2.40.
        const auto comp = terms_.compRates.find(line.skillcode);
        const Decimal compRate = comp == terms_.compRates.end() ? 0 : comp->second;
        return line.payAmount() + line.units * line.payrate * terms_.company.cltaxes +
               line.units * line.payrate * compRate / premiumFactor(line);
    }

    Arinvrcd& addSummaryRow(const char* code, const char* sortName, Decimal amount)
    {
        Arinvrcd& row = addRow();
        row.transcode = code;
        row.emplname = sortName;
        row.billrate = amount;
        return row;
    }

    /// Adds the "NT" and "TX" rows, and returns the taxable part. The tax is reckoned from the parts as the register
    /// keeps them, so that an editor, which has only those, comes to the same cent.
    Decimal addTaxParts()
    {
        const Prclient& company = terms_.company;
        // With a subtotal of 1000, a taxaper of 0.25 leaves 750 non-taxable; under the margin
        // method a cost of 700 leaves 700. A cost above the subtotal is capped, so that the
        // taxable part does not fall below zero.
        const Decimal nonTaxable =
            (taxesMargin() ? std::min(cost_, subtotal_) : subtotal_ * (1 - company.taxaper)).rounded(registerPlaces);
        // Taken as the remainder, not rounded separately, so that the two parts add up to the
        // subtotal.
        const Decimal taxable = subtotal_ - nonTaxable;
        addSummaryRow(invoicecode::nonTaxable, invoicesort::taxParts, nonTaxable);
        addSummaryRow(invoicecode::taxable, invoicesort::taxParts, taxable).rate =
            fixed(taxesMargin() ? company.cltaxes : company.taxaper, 6, 4);

        totals_.taxable += taxable;
        if (!taxesMargin())
            totals_.nonTaxable += nonTaxable;
        return taxable;
    }

    Decimal addSalesTax()
    {
        // addTaxParts also adds its two rows, so it must run before the tax row is added. Its
        // result can be negative, as when a share is taken of a negative subtotal; the tax is then
        // 0.
        const Decimal taxed = taxesAPart(terms_.company) ? std::max<Decimal>(addTaxParts(), 0) : subtotal_;
        // A taxed amount of 300 at 0.0625 gives 18.75.
        const Decimal tax = (client_.staxper * taxed).cents();
        Arinvrcd& row = addSummaryRow(invoicecode::salesTax, invoicesort::salesTax, tax);
        // The row holds the rate twice: as a fraction in units and as percent text in rate.
        row.units = client_.staxper;
        row.rate = percentText(client_.staxper);
        return tax;
    }

    void addLedgerRow(Decimal tax)
    {
        billing_.ledger.push_back({.number = first_.number,
                                   .c_name = client_.name,
                                   .invoicenbr = number_,
                                   .transcode = arcode::invoice,
                                   .transdate = terms_.runDate,
                                   .batchdate = terms_.runDate,
                                   .batchnbr = invoiceBatch,
                                   .o_t_date = terms_.runDate,
                                   .po_or_ref = first_.ponumber,
                                   .reference = first_.reference,
                                   .amount = subtotal_ + tax,
                                   .satax = tax,
                                   .salesman = client_.csalesman,
                                   .pay_bill = first_.pay_bill,
                                   .lednum = first_.lednum,
                                   .ledname = first_.ledname,
                                   .dedser = lastStamp_});
    }

    Billing& billing_;
    RunTotals& totals_;
    const BillingTerms& terms_;
    const Postempt& first_;
    const Arcustmr& client_;
    const std::int64_t number_;
    std::string lastStamp_;
    Decimal subtotal_;
    Decimal cost_; // stays 0 unless the margin is taxed
};

} // namespace

Billing bill(std::vector<Postempt>& posted, const BillingTerms& terms, Progress& progress)
{
    // The map's key order is the numbering order, and within a group the lines keep their order in
    // posted. The pointers let the writer change the caller's lines, so posted must not grow or
    // shrink meanwhile.
    std::map<InvoiceKey, std::vector<Postempt*>> groups;
    for (Postempt& line : posted) {
        if (!line.arprocess)
            groups[InvoiceKey(line)].push_back(&line);
    }

    constexpr std::size_t mostSummaryRows = 4;
    Billing billing{.totals = {.firstInvoice = terms.firstInvoice}};
    // An upper limit: each line gives at most one time row, and an invoice at most a subtotal, two
    // tax parts and a sales tax row. Ten lines in two groups reserve 18.
    billing.lines.reserve(posted.size() + mostSummaryRows * groups.size());
    progress.phase("Generate Invoices -- Phase 2", groups.size());
    for (const auto& [key, lines] : groups) {
        // Lines ahead of the first one with both a rate and units are left unbilled. Given rate
        // and units of (20, 0), (20, 8), (20, 0) and (0, 8), the invoice starts at the second; the
        // third gets a row despite its zero units, and write passes over the fourth.
        const Lines billed(std::ranges::find_if(lines, startsAnInvoice), lines.end());
        // A group with nothing to bill uses up no invoice number, yet still counts as a step,
        // since the phase was sized by all groups.
        if (!billed.empty())
            InvoiceWriter(billing, terms, *billed.front()).write(billed);
        progress.step();
    }
    return billing;
}

std::string percentText(Decimal fraction)
{
    return fixed(fraction * 100, 7, 4);
}

bool taxesAPart(const Prclient& company)
{
    return company.calsatax == taxable_method::share || company.calsatax == taxable_method::margin;
}

} // namespace talvs::invoicing
