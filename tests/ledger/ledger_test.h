/*
 * Builds the fixture the ledger tests start from: an emptied chart refilled with twenty accounts,
 * company settings that point at them, one checking account, one vendor and one client. Small
 * helpers write single register rows, and workedMonth strings them into two months of activity
 * that can be totalled by hand. From there generate turns the registers into journal lines, while
 * balances reads the figures stored in the chart. All of them share one database, so rows add up
 * over the calls within a test.
 */
#pragma once

#include "ledger/forms/screens.h"
#include "ledger/journal.h"
#include "ledger/statements.h"
#include "ledger/tables.h"
#include "platform/store/query.h"
#include "shell/screens/ledger.h"
#include "support/office.h"

namespace talvs::ledger {

using testing::ElementsAre;

/// A small chart in both plans, the company's accounts on it, one checking account and one vendor.
class LedgerTest : public OfficeTest {
protected:
    static inline const Date start{2026, 1, 1};
    // The current part runs from February 1 through February 28, so the January rows of
    // workedMonth fall before it.
    static inline const Cutoff february{.cutoff = {2026, 2, 28}, .currentStart = {2026, 2, 1}};

    LedgerTest() : OfficeTest(registerScreens)
    {
        // Cleared first, so that the rows added below are the only accounts, checking accounts and
        // vendors in these tables.
        for (const Table<Gl>* table : {&gl, &mergepl, &mergegl})
            db.from(*table).remove();
        db.from(cacct).remove();
        db.from(apcustmr).remove();
        for (const auto& [number, name, classtype] :
             std::initializer_list<std::tuple<const char*, const char*, const char*>>{
                 {"100", "OPERATING CASH", "1000"},
                 {"110", "UNDEPOSITED RECEIPTS", "1000"},
                 {"120", "ACCOUNTS RECEIVABLE", "1000"},
                 {"140", "ADVANCED EIC", "1000"},
                 {"150", "PAY ADVANCES", "1000"},
                 {"3999", "ACCOUNTS PAYABLE", "3000"},
                 {"400", "OWNER EQUITY", "4000"},
                 {"498", "RETAINED EARNINGS", "4000"},
                 {"499", "CURRENT INCOME", "4000"},
                 {"4100", "PAID IN CAPITAL", "4000"},
                 {"900", "OWNER DRAWING", "9000"},
                 {"800", "STAFFING SALES", "8000"},
                 {"810", "TRAINING INCOME", "8000"},
                 {"8100", "INTEREST REVENUE", "8100"},
                 {"510", "TEMPORARY PAY", "5000"},
                 {"530", "BAD DEBT", "5200"},
                 {"540", "DISCOUNTS GIVEN", "5200"},
                 {"5100", "BANK CHARGES", "5100"},
                 {"5200", "RENT", "5200"},
                 {"5300", "OFFICE SUPPLIES", "5200"}}) {
            // The number alone decides the caption and sequence, while classtype is given by hand
            // in the list. The type is dereferenced directly, so a number added to the list must
            // be one that accountTypeOf knows.
            const AccountType* type = accountTypeOf(number);
            add(gl,
                {.glno = number, .name = name, .gltype = type->caption, .classtype = classtype, .seq = type->sequence});
        }
        changeCompany([](Prclient& c) {
            c.glstart = start;
            c.alednum = "120", c.aledname = "ACCOUNTS RECEIVABLE";
            c.ilednum = "800", c.iledname = "STAFFING SALES";
            c.arbdebt = "530", c.arbname = "BAD DEBT";
            c.ardisc = "540", c.ardname = "DISCOUNTS GIVEN";
            c.cashno = "110", c.cashname = "UNDEPOSITED RECEIPTS";
        });
        add(cacct, {.number = "1", .name = "OPERATING", .lednum = "100", .ledname = "OPERATING CASH"});
        add(apcustmr, {.number = "V1", .name = "CITY PROPERTIES", .lednum = "5200", .ledname = "RENT"});
        addClient("C1", "ACME LTD");
    }

    // Through adjust a caller sets what the parameters leave out, such as account 810 on the
    // January invoice or am_updated on the finance charge; without it the ledger account is not
    // filled in here.
    void receivable(const char* code, Date date, std::int64_t invoice, Decimal amount,
                    const Adjust<Artrans>& adjust = {})
    {
        add(artrans,
            {.number = "C1",
             .c_name = "ACME LTD",
             .invoicenbr = invoice,
             .transcode = code,
             .transdate = date,
             .amount = amount},
            adjust);
    }
    // Each row goes to bank account "1", which must match the checking account the constructor
    // adds; account and accountName give the other side, such as 3999 for the vendor's check.
    void bank(const char* code, Date date, const char* check, const char* name, Decimal amount, const char* account,
              const char* accountName)
    {
        add(apsnpsht, {.transcode = code,
                       .ckdate = date,
                       .cknumber = check,
                       .amount = amount,
                       .bank_acct = "1",
                       .name = name,
                       .lednum = account,
                       .ledname = accountName});
    }
    void payable(const char* code, Date date, std::int64_t invoice, Decimal amount)
    {
        add(aptrans, {.number = "V1",
                      .c_name = "CITY PROPERTIES",
                      .transdate = date,
                      .transcode = code,
                      .amount = amount,
                      .invoicenbr = invoice});
    }
    void stored(Date date, const LedgerAccount& debit, const LedgerAccount& credit, Decimal amount, const char* text)
    {
        add(gjadj, journalEntry(date, debit, credit, amount, text));
    }

    /// A January invoice and a manual entry; then in February an invoice with its finance charge folded in, a payment
    /// received and deposited, one not yet deposited, a bad debt and a discount, a payroll Append, an AP bill and its
    /// check, an owner withdrawal, an investment, interest and a bank charge.
    void workedMonth()
    {
        // With two decimals 50000 stands for 500.00, which the February 10 payment settles in
        // full.
        receivable("500", {2026, 1, 10}, 1000, Decimal::fromScaled(50000, 2),
                   [](Artrans& r) { r.lednum = "810", r.ledname = "TRAINING INCOME"; });
        stored({2026, 1, 20}, {"5300", "OFFICE SUPPLIES"}, {"100", "OPERATING CASH"}, 40, "PAPER");

        // The 1015 already contains the 15 of the next row, so the two bring 1015 of income and
        // not 1030. The payment of 200, the bad debt of 50 and the discount of 15 below leave 750
        // open on this invoice.
        receivable("500", {2026, 2, 2}, 1001, 1015);
        receivable("499", {2026, 2, 5}, 1001, 15, [](Artrans& r) { r.am_updated = true; });
        receivable("100", {2026, 2, 10}, 1000, 500);
        bank("599", {2026, 2, 12}, "DEPOSIT", "DEPOSIT", 500, "110", "UNDEPOSITED RECEIPTS");
        receivable("100", {2026, 2, 25}, 1001, 200);
        add(cashrecp,
            {{.number = "C1", .invoicenbr = 1001, .transcode = "100", .transdate = {2026, 2, 25}, .amount = 200}});
        receivable("200", {2026, 2, 20}, 1001, 50);
        receivable("250", {2026, 2, 20}, 1001, 15);

        // What the Append writes: its earned-income credit and advances, and the net pay
        stored({2026, 2, 6}, {"140", "ADVANCED EIC"}, {"510", "TEMPORARY PAY"}, 12, "EIC - TEMPS PAYROLL CREDIT");
        stored({2026, 2, 6}, {"510", "TEMPORARY PAY"}, {"150", "PAY ADVANCES"}, 25, "TEMPS PAYROLL ADVANCES");
        bank("199", {2026, 2, 6}, "PAYROLL", "PAYROLL", 600, "510", "TEMPORARY PAY");

        // The bill and its payment are both 800, so nothing stays owed; the check's bank row names
        // 3999 and not the vendor's expense account 5200.
        payable("500", {2026, 2, 3}, 77, 800);
        payable("100", {2026, 2, 15}, 77, 800);
        bank("", {2026, 2, 15}, "1001", "CITY PROPERTIES", 800, "3999", "ACCOUNTS PAYABLE");

        bank("198", {2026, 2, 26}, "1002", "J OWNER", 300, "900", "OWNER DRAWING");
        bank("650", {2026, 2, 27}, "DEP1", "J OWNER", 1000, "4100", "PAID IN CAPITAL");
        bank("210", {2026, 2, 28}, "INT", "FIRST BANK", 10, "8100", "INTEREST REVENUE");
        bank("310", {2026, 2, 28}, "SC", "FIRST BANK", 5, "5100", "BANK CHARGES");
    }

    // Reads the registers anew on each call, so rows added since the last call are included; gjget
    // works on what was loaded and is not handed the database.
    std::vector<Gj> generate(const Cutoff& run = february)
    {
        Progress silent;
        return gjget(loadRegisters(db), run, silent);
    }

    // The keys are text, so 4100 comes before 498; accounts with a balance of zero are included.
    std::map<std::string, Decimal> balances() const
    {
        std::map<std::string, Decimal> all;
        db.from(gl).each([&](const Gl& account) { all[account.glno] = account.balance; });
        return all;
    }
};

} // namespace talvs::ledger
