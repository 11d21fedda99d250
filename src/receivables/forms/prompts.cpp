/*
 * Asks the user for one thing at a time: an amount to credit, a transaction code, or an invoice
 * that leads to its client. The invoice list is built in memory before its window opens, by
 * matching ledger rows against the clients this user may see. In that window the search box and
 * the grid share one cursor, so a typed number moves the very row that Select accepts.
 */
#include "receivables/forms/prompts.h"

#include "data/clients.h"
#include "data/code_tables.h"
#include "receivables/ledger.h"
#include "shell/screens/invoicing.h"

namespace talvs::receivables {
namespace {

struct Tinvnumber : Record {
    RECORD(Tinvnumber);
    COLUMN(invoicenbr, Integer<10>);
    COLUMN(name, Text<40>);
    COLUMN(number, Text<10>);
};

std::vector<Tinvnumber> invoicesOfVisibleClients(const Database& db, bool seesRestricted)
{
    // Restricted clients are left out here, so their invoices drop out below when the lookup by
    // number fails.
    const auto clients = db.from(arcustmr).where(visibleClients(seesRestricted)).byKey(&Arcustmr::number);
    // An invoice has several ledger rows but should be listed once. Rows 7/A, 7/A and 7/B give two
    // lines, sorted by invoice number and then by client.
    std::set<std::pair<std::int64_t, std::string>> distinct;
    db.from(artrans).only({&Artrans::invoicenbr, &Artrans::number}).each([&](const Artrans& row) {
        distinct.emplace(row.invoicenbr, row.number);
    });

    std::vector<Tinvnumber> invoices;
    for (const auto& [invoice, number] : distinct) {
        if (const auto client = clients.find(number); client != clients.end())
            invoices.push_back({.invoicenbr = invoice, .name = client->second.name, .number = number});
    }
    return invoices;
}

class InvoiceLocator : public Form {
public:
    explicit InvoiceLocator(const std::vector<Tinvnumber>& invoices) : Form("Select Invoice Number")
    {
        invoices_.assign(invoices);
        Choices choices;
        for (const Tinvnumber& invoice : invoices) {
            const std::string number = std::to_string(invoice.invoicenbr);
            choices.emplace_back(number, number + "   " + invoice.name + "   " + invoice.number);
        }
        // Shared by the Return key, the double click and the button. The row check keeps an empty
        // grid from being accepted, since client() reads the current row.
        const auto select = [this] {
            if (invoices_.hasRow())
                accept();
        };

        setContents(Column{Fields{{"Invoice", field(wanted_, Unstored::Search)
                                                  .onChange([this] { goToWanted(); })
                                                  .suggestions(std::move(choices))
                                                  .characters(40)
                                                  .onReturn(select)}},
                           Grid{invoices_,
                                {column("Invoice", &Tinvnumber::invoicenbr), column("Name", &Tinvnumber::name),
                                 column("Number", &Tinvnumber::number)}}
                               .rows(14)
                               .whenEmpty("There are no invoices.")
                               .onDoubleClick(select),
                           Row{Stretch{}, Button{"Select", select}.primary().needsRow(invoices_)}});
    }

    const std::string& client() const { return invoices_->number; }

private:
    void goToWanted()
    {
        // The seek moves the grid as a side effect of the test. A blank box finds nothing worth
        // reporting, so clearing it raises no complaint.
        if (!invoices_.seek(col(&Tinvnumber::invoicenbr) == val(wanted_)) && !isBlank(wanted_))
            complain("Invoice Number Was Not Found", "Error");
    }

    Cursor<Tinvnumber> invoices_{*this, {&Tinvnumber::invoicenbr}};
    std::string wanted_;
};

} // namespace

Decimal adjustCredit(Screen& screen, const std::string& client)
{
    const Decimal amount = screen.call(screens::getcre);
    // Declining returns zero before anything is written, so a caller can add the result to a
    // displayed balance either way.
    if (!confirm("Add $" + amount.text(2) + " to the credit", "Change Amount?"))
        return 0;
    // A blank client number is refused without trying the update; otherwise the update itself
    // tells whether the client exists.
    if (client.empty() || !addToCredit(screen.db(), client, amount))
        throw Refusal("Can't find master Record", "Error");
    return amount;
}

std::optional<std::string> getarcode(const Database& db, const Term& offered, const std::string& current)
{
    Picker picker{"Select Transaction Code",
                  db,
                  artrnscd,
                  {column("Code", &TransactionCode::code), column("Text", &TransactionCode::text)}};
    // With no current code the picker is left at its own starting row.
    if (!current.empty())
        picker.startAt(&TransactionCode::code, current);
    return picker.where(offered).orderBy({&TransactionCode::code}).closingCancels().pick(&TransactionCode::code);
}

std::optional<std::string> locateinv(const Workstation& station)
{
    InvoiceLocator locator(invoicesOfVisibleClients(station.db(), station.can(Right::ViewStaff)));
    return locator.exec() ? std::optional(locator.client()) : std::nullopt;
}

} // namespace talvs::receivables
