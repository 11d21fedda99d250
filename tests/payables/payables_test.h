/*
 * Sets up the data on which the payables tests run. The base fixture hands the payables screens to
 * the office, then stores a chart and one checking account; its helpers add payees and ledger
 * rows. A payee takes its bank from the stored account, and a ledger row takes its number and name
 * from the payee passed in, so the order is bank, payee, rows. AcmeOwes builds on this with open
 * invoices and money in the bank.
 */
#pragma once

#include "data/ap_checks.h"
#include "data/banking.h"
#include "data/code_tables.h"
#include "data/ledger.h"
#include "data/payables.h"
#include "data/schema.h"
#include "payables/forms/screens.h"
#include "shell/screens/payables.h"
#include "support/office.h"

namespace talvs::payables {

using testing::ElementsAre;
using testing::HasSubstr;

/// An office with payees, a checking account and a small chart, and short ways to fill the ledger.
class PayablesTest : public OfficeTest {
protected:
    PayablesTest() : OfficeTest(registerScreens)
    {
        for (const auto& [number, name, type, control] :
             std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
                 {"110", "OPERATING CASH", "ASSET", "C-110"},
                 {"150", "OFFICE EQUIPMENT", "ASSET", "C-150"},
                 {"310", "TRADE PAYABLES", "LIABILITIES", "C-310"},
                 {"410", "OWNER CAPITAL", "STOCKHOLDERS' EQUITY", "C-410"},
                 {"520", "Office Supplies", "EXPENSE", "C-520"},
                 {"530", "RENT", "EXPENSE", "C-530"},
             })
            add(gl, {.glno = number, .name = name, .gltype = type, .crename = control});
        // Kept in a member because addPayee copies the number and name of this account into every
        // payee; it must be stored before the first payee is added.
        bank =
            add(cacct,
                {.number = "0001112223", .name = "FIRST CITY CHECKING", .lednum = "110", .ledname = "OPERATING CASH"});
    }

    Apcustmr addPayee(const std::string& number, const std::string& name, const Adjust<Apcustmr>& adjust = {})
    {
        return add(apcustmr,
                   {.number = number,
                    .name = name,
                    .address1 = "12 MILL ROAD",
                    .city = "SPRINGFIELD",
                    .state = "IL",
                    .zipcode = "62701",
                    .ctype = payeetype::ordinary,
                    .bank_acct = bank.number,
                    .bank_name = bank.name,
                    .lednum = "520",
                    .ledname = "Office Supplies"},
                   adjust);
    }

    // The sign of the amount does not tell a payment from a charge, the code does: invoice 18
    // below has 250.00 under "500" and 50.00 under "100". What the parameters do not cover, such
    // as a due date or a check number, goes through adjust.
    Aptrans enter(const Apcustmr& payee, std::int64_t invoice, const char* code, Decimal amount, int daysAgo = 0,
                  const Adjust<Aptrans>& adjust = {})
    {
        // A negative daysAgo dates the row ahead: -3 gives three days after today.
        const Date day = today - daysAgo;
        return add(aptrans,
                   {.number = payee.number,
                    .c_name = payee.name,
                    .transdate = day,
                    .transcode = code,
                    .amount = amount,
                    .batchdate = day,
                    .invoicenbr = invoice},
                   adjust);
    }

    Cacct bank;
};

/// ACME SUPPLY owes on three invoices: 17 (400.00), 18 (250.00 less a payment of 50.00) and 19 (300.00); the
/// checking account holds a deposit of 5,000.00.
class AcmeOwes : public PayablesTest {
protected:
    // The open amounts come to 900.00: 400.00, then 250.00 - 50.00 = 200.00, then 300.00.
    AcmeOwes()
    {
        acme = addPayee("5550000001", "ACME SUPPLY");
        enter(acme, 17, "500", 400.00_d, 20);
        enter(acme, 18, "500", 250.00_d, 15);
        enter(acme, 18, "100", 50.00_d, 5);
        enter(acme, 19, "500", 300.00_d, 3);
        add(apsnpsht, {.transcode = bankcode::deposit,
                       .ckdate = today - 30,
                       .amount = 5000.00_d,
                       .bank_acct = bank.number,
                       .bank_name = bank.name});
    }

    Apcustmr acme;
};

} // namespace talvs::payables
