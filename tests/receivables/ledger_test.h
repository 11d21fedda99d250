/*
 * Gives the receivables tests an office with two clients and helpers that enter ledger rows, run
 * the statement update, read the ledger back and answer the date dialogs. The clients are members,
 * so they exist before the constructor of a derived fixture enters rows for them.
 */
#pragma once

#include "invoicing/forms/screens.h"
#include "receivables/forms/screens.h"
#include "receivables/ledger.h"
#include "receivables/statement_update.h"
#include "shell/screens/receivables.h"
#include "support/office.h"

namespace talvs::receivables {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// An office with two clients, and short ways to fill the ledger.
class LedgerTest : public OfficeTest {
protected:
    // The invoicing screens are registered too, because the account screen opens the invoice
    // editor.
    LedgerTest() : OfficeTest(registerScreens) { invoicing::registerScreens(registry); }

    // Both dates are set to the same day. A test that needs them apart, or needs tax or a
    // reference, sets it through adjust.
    Artrans enter(const Arcustmr& client, std::int64_t invoice, const char* code, Decimal amount, int daysAgo = 0,
                  const Adjust<Artrans>& adjust = {})
    {
        const Date day = today - daysAgo;
        return add(artrans,
                   {.number = client.number,
                    .c_name = client.name,
                    .invoicenbr = invoice,
                    .transcode = code,
                    .transdate = day,
                    .batchdate = day,
                    .amount = amount},
                   adjust);
    }

    // Runs the real update over the whole ledger, so rows entered before and after the call are
    // treated differently by the reports.
    void acceptStatements() { dostmup(db, progress); }

    /// "7 100 25.00" for each row from the nth on.
    Texts ledger(int from = 0)
    {
        // The start may equal the number of rows, which gives an empty list, but must not exceed
        // it.
        Texts rows;
        for (const Artrans& row : db.from(artrans).all())
            rows.push_back(std::to_string(row.invoicenbr) + " " + row.transcode + " " + row.amount.text(2));
        rows.erase(rows.begin(), rows.begin() + from);
        return rows;
    }

    void chooseDate(Date date)
    {
        ui.type("Date", date.text());
        ui.close();
    }
    void choosePeriod(int daysBack)
    {
        // The end date stays as the dialog proposes it.
        ui.type("Start Date", (today - daysBack).text());
        ui.click("OK");
    }

    Progress progress;
    // These objects keep their first values. A test that changes a client must read it back with
    // stored.
    const Arcustmr acme = addClient("10001", "ACME TOOL", [](Arcustmr& client) {
        client.financechg = true, client.fchgrt = 0.015_d, client.chgdaysold = 30;
        client.bname = "PAT MORGAN", client.bphone = "(610)555-0177", client.parpay = 50;
    });
    const Arcustmr bolt = addClient("10002", "BOLT WORKS", [](Arcustmr& client) { client.prstate = false; });
};

} // namespace talvs::receivables
