/*
 * Builds what the collections log sends out: printed letters to the client and mail drafts to the
 * partner, plus the log entry that records either. Letters and the collection request both start
 * from `unpaidInvoices`, which folds a client's ledger rows into one record per invoice and drops
 * those with nothing left to pay. The two mail requests differ in wording alone: both go through
 * `request`, which puts the text together from the small block builders. Nothing here writes to
 * the database; the caller sends the result and stores the entry.
 */
#include "receivables/collections.h"

#include "clients/departments.h"
#include "data/company.h"
#include "data/settings.h"
#include "invoicing/client_mail.h"
#include "receivables/ledger.h"

namespace talvs::receivables {
namespace {

// Starts as a copy, by column name, of the invoice's first row; `unpaidInvoices` then works out
// the date and the sums over the remaining rows. It is a record so that the letter's layout can
// print it as a child list.
struct UnpaidInvoice : Record {
    RECORD(UnpaidInvoice);
    COLUMN(c_name, Text<40>);
    COLUMN(number, Text<10>);
    COLUMN(invoicenbr, Integer<10>);
    COLUMN(transdate, Date); // of its earliest row
    COLUMN(po_or_ref, Text<40>);
    COLUMN(billed, Money);   // before any charges were folded into it
    COLUMN(charges, Money);  // folded or not
    COLUMN(credited, Money); // payments, credits, discounts and write-offs
    COLUMN(balance, Money);
};

/// Here codes below 100 reduce the balance too.
std::vector<UnpaidInvoice> unpaidInvoices(const Database& db, const std::string& client)
{
    // One pass over the rows of an invoice gathers the sums, and the balance is settled after the
    // loop, because a reduction may come before or after the row it reduces.
    std::vector<UnpaidInvoice> invoices;
    eachInvoice(db.from(artrans).where(&Artrans::number, client), [&](const InvoiceRows& rows) {
        auto invoice = copyByName<UnpaidInvoice>(rows.front());
        for (const Artrans& row : rows) {
            invoice.transdate = std::min(invoice.transdate, row.transdate);
            // The range starts at 0 instead of the first reduction code, which is how the codes
            // below 100 come to be credited. A row counts either as credited or as an open amount,
            // not as both.
            if (CodeRange{0, arcode::reductions.last}.contains(row.transcode))
                invoice.credited += row.amount;
            else
                invoice.balance += openAmount(row);
            // Charge rows are counted a second time here, apart from the balance, so that `billed`
            // can be told from what was added later.
            if (arcode::charges.contains(row.transcode))
                invoice.charges += row.amount;
        }
        // `billed` has to be taken before the credits come off. With open amounts of 1,015.00, of
        // which 15.00 are charges, and 200.00 credited, `billed` is 1,000.00 and the balance ends
        // at 815.00.
        invoice.billed = invoice.balance - invoice.charges;
        invoice.balance -= invoice.credited;
        // An invoice that comes to zero or is overpaid is left out, so an overpayment does not
        // lower the total of the others.
        if (invoice.balance > 0)
            invoices.push_back(std::move(invoice));
    });
    return invoices;
}

const std::string indent(5, ' ');

std::string tidied(const std::string& text)
{
    return proper(trimmed(text));
}

std::string lineIfAny(const std::string& margin, const std::string& text)
{
    // A blank second address line gives no text at all, not even the line break, so the block
    // closes up without a gap.
    return isBlank(text) ? "" : margin + tidied(text) + "\n";
}

std::string companyBlock(const Prclient& company)
{
    return tidied(company.l_name) + "\n" + tidied(company.l_addr) + "\n" + lineIfAny("", company.l_addr2) +
           tidied(company.l_phone) + " ph \n" + tidied(company.l_fax) + " fx \n";
}

std::string clientBlock(const Arcustmr& client)
{
    return indent + tidied(client.name) + "\n" + indent + tidied(client.address1) + "\n" +
           lineIfAny(indent, client.address2) + indent + tidied(client.city) + ", " + tidied(client.state) + " " +
           tidied(client.zipcode) + "\n" + indent + tidied(client.bphone) + " ph \n";
}

std::string invoiceDetail(const std::vector<UnpaidInvoice>& invoices)
{
    std::string text = indent + "Invoice Detail:\n";
    Decimal total;
    for (const UnpaidInvoice& invoice : invoices) {
        text += indent + fixed(invoice.invoicenbr, 10) + indent + invoice.transdate.text() + indent + "$" +
                fixed(invoice.balance, 12, 2) + "\n";
        total += invoice.balance;
    }
    return text + std::string(11, ' ') + "REFERRED BALANCE: $" + fixed(total, 12, 2) + "\n";
}

struct Wording {
    std::string subject;
    std::string opening;
    std::string wish;
    std::string closing; // between the client's address and the company's name
};

// `closing` follows the client's address directly and must bring its own blank lines; the other
// parts are spaced here.
MailDraft request(const Database& db, const Arcustmr& client, Date today, const Wording& wording)
{
    const Prclient company = readCompany(db);
    return {.to = {db.get(collection_partner::mailbox)},
            .subject = wording.subject,
            .body = today.text() + "\n\nDear Korvane Recovery:\n\n" + wording.opening + "\n\n" + companyBlock(company) +
                    "\n\n" + wording.wish + "\n\n" + clientBlock(client) + wording.closing + tidied(company.l_name) +
                    "\n"};
}

} // namespace

Arcollect collectionEntry(const std::string& client, DateTime now, const std::string& initials, std::string action)
{
    // The general contact entry supplies the columns that share a name; the two that are set below
    // belong to this log and must come after the copy.
    auto entry = copyByName<Arcollect>(clientContact(client, now, initials, std::move(action)));
    entry.g_p = false;
    entry.talvs_user = initials;
    return entry;
}

Report collectionLetter(const Database& db, const Letter& letter, const Arcustmr& client, const Signature& signature,
                        Date today)
{
    std::vector<UnpaidInvoice> invoices = unpaidInvoices(db, client.number);
    // The limit day itself still counts: with a least age of 30 on 31 March, an invoice of 1 March
    // is listed and one of 2 March is not. A letter without a least age lists every unpaid
    // invoice.
    if (letter.leastAge)
        std::erase_if(invoices,
                      [&](const UnpaidInvoice& invoice) { return invoice.transdate + *letter.leastAge > today; });
    const auto payables =
        db.from(arcldept).where(&Arcldept::number, client.number).where(departmentsNamed(payablesDepartment)).first();

    Report report{letter.layout, client};
    // `anything_owed` is judged after the age filter, so it is false for a client whose unpaid
    // invoices are all too recent. The payables department may be missing or have no contact, and
    // then the letter is addressed to `bname`.
    return invoicing::addressed(report, db, {{client.number, client}})
        .set("anything_owed", !invoices.empty())
        .set("addressee", payables && !isBlank(payables->contact) ? payables->contact : client.bname)
        .child("invoices", invoices)
        .with("ps", clients::findDepartment(db, client.mcliid))
        .with("ap", payables)
        .set("talvs_user", signature.name)
        .set("talvs_user_p", signature.title);
}

MailDraft collectionRequest(const Database& db, const Arcustmr& client, Date today)
{
    // Unlike the dated letters, the request lists unpaid invoices of any age, and its total covers
    // them all.
    return request(db, client, today,
                   {.subject = "TALVS Generated - Send To Collections",
                    .opening = "The following staffing firm has requested collection action:",
                    .wish = "Please contact our firm regarding collections on the below listed account:",
                    .closing = "\n" + invoiceDetail(unpaidInvoices(db, client.number)) + "Sincerely,\n\n\n"});
}

MailDraft creditReportRequest(const Database& db, const Arcustmr& client, Date today)
{
    return request(db, client, today,
                   {.subject = "TALVS Generated - Credit Check Request",
                    .opening = "The following staffing firm has requested a Credit Check on the below listed firm.",
                    .wish = "Please provide a credit report on the following firm:",
                    .closing = "\n\nSincerely,\n\n"});
}

} // namespace talvs::receivables
