/*
 * Puts two months of agency business into the registers and checks the journal, balances and
 * statements made from it against figures worked by hand. The LedgerTest fixture empties the
 * chart, sets up twenty accounts and links the company, bank and vendor to them; workedMonth then
 * adds the transactions. From there generate returns the journal lines, while createData also
 * writes the journal and the balances, and the statements are computed from the chart and that
 * journal. Other tests cover a wide run of codes, an empty ledger, failing writes and keeping the
 * old journal. The last two tests need no database.
 */
#include "ledger/journal.h"
#include "ledger/statements.h"
#include "platform/store/query.h"
#include "support/agency.h"
#include "support/all_or_nothing.h"

namespace talvs::ledger {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

/// A small chart in both plans, the company's accounts on it, one checking account and one vendor.
class LedgerTest : public AgencyTest {
protected:
    // The company's ledger starts on this day, and the retained earnings line of the journal runs
    // from it to the day before currentStart.
    static inline const Date start{2026, 1, 1};
    // One run used by nearly the whole file: everything up to the cut-off counts, and currentStart
    // splits it into January's earlier earnings and February's current ones.
    static inline const Cutoff february{.cutoff = {2026, 2, 28}, .currentStart = {2026, 2, 1}};

    LedgerTest()
    {
        // The three chart tables, the checking accounts and the payees are emptied first, so that
        // the counts and whole-table comparisons below rest only on the rows added here.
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
            // Type and sequence are derived from the number, so a new row in the list must have a
            // number inside some type's range: the result is used without a check.
            const AccountType* type = accountTypeOf(number);
            add(gl,
                {.glno = number, .name = name, .gltype = type->caption, .classtype = classtype, .seq = type->sequence});
        }
        // These links give the accounts for register rows that name none. An invoice without an
        // account of its own is credited to 800, for example, and a bad debt goes to 530.
        changeCompany([](Prclient& c) {
            c.glstart = start;
            c.alednum = "120", c.aledname = "ACCOUNTS RECEIVABLE";
            c.ilednum = "800", c.iledname = "STAFFING SALES";
            c.arbdebt = "530", c.arbname = "BAD DEBT";
            c.ardisc = "540", c.ardname = "DISCOUNTS GIVEN";
            c.cashno = "110", c.cashname = "UNDEPOSITED RECEIPTS";
        });
        // The bank helper writes its rows for checking account 1, so their bank side falls on
        // ledger account 100.
        add(cacct, {.number = "1", .name = "OPERATING", .lednum = "100", .ledname = "OPERATING CASH"});
        add(apcustmr, {.number = "V1", .name = "CITY PROPERTIES", .lednum = "5200", .ledname = "RENT"});
        addClient("C1", "ACME LTD");
    }

    void receivable(const char* code, Date date, std::int64_t invoice, Decimal amount,
                    const Adjust<Artrans>& adjust = {})
    {
        // The client is C1 for each row, and adjust is there for the fields that only a few tests
        // set, such as an income account of its own.
        add(artrans,
            {.number = "C1",
             .c_name = "ACME LTD",
             .invoicenbr = invoice,
             .transcode = code,
             .transdate = date,
             .amount = amount},
            adjust);
    }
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
        // No account is given, so the expense side comes from the payee: V1 points to 5200, where
        // the worked journal shows the bill.
        add(aptrans, {.number = "V1",
                      .c_name = "CITY PROPERTIES",
                      .transdate = date,
                      .transcode = code,
                      .amount = amount,
                      .invoicenbr = invoice});
    }
    void stored(Date date, const LedgerAccount& debit, const LedgerAccount& credit, Decimal amount, const char* text)
    {
        // One amount and one text serve both sides, so a stored entry balances by itself.
        add(gjadj, journalEntry(date, debit, credit, amount, text));
    }

    /// A January invoice and a manual entry; then in February an invoice with its finance charge folded in, a payment
    /// received and deposited, one not yet deposited, a bad debt and a discount, a payroll Append, an AP bill and its
    /// check, an owner withdrawal, an investment, interest and a bank charge.
    void workedMonth()
    {
        // This invoice names its own income account, 810; the February one does not and falls to
        // the company's 800.
        receivable("500", {2026, 1, 10}, 1000, Decimal::fromScaled(50000, 2),
                   [](Artrans& r) { r.lednum = "810", r.ledname = "TRAINING INCOME"; });
        stored({2026, 1, 20}, {"5300", "OFFICE SUPPLIES"}, {"100", "OPERATING CASH"}, 40, "PAPER");

        // The 15 of finance charge on the next row is already part of this 1015. The am_updated
        // flag marks it as folded in, and counting it again would put account 120 at 765 instead
        // of 750.
        receivable("500", {2026, 2, 2}, 1001, 1015);
        receivable("499", {2026, 2, 5}, 1001, 15, [](Artrans& r) { r.am_updated = true; });
        // This payment reached the bank with the deposit below. The one of 200 is also in
        // cashrecp, and that row is what puts it on account 110 as not yet deposited.
        receivable("100", {2026, 2, 10}, 1000, 500);
        bank("599", {2026, 2, 12}, "DEPOSIT", "DEPOSIT", 500, "110", "UNDEPOSITED RECEIPTS");
        receivable("100", {2026, 2, 25}, 1001, 200);
        add(cashrecp,
            {{.number = "C1", .invoicenbr = 1001, .transcode = "100", .transdate = {2026, 2, 25}, .amount = 200}});
        // The same register tells these two apart by code: 200 becomes a bad debt on 530 and 250 a
        // discount on 540.
        receivable("200", {2026, 2, 20}, 1001, 50);
        receivable("250", {2026, 2, 20}, 1001, 15);

        // What the Append writes: its earned-income credit and advances, and the net pay
        stored({2026, 2, 6}, {"140", "ADVANCED EIC"}, {"510", "TEMPORARY PAY"}, 12, "EIC - TEMPS PAYROLL CREDIT");
        stored({2026, 2, 6}, {"510", "TEMPORARY PAY"}, {"150", "PAY ADVANCES"}, 25, "TEMPS PAYROLL ADVANCES");
        bank("199", {2026, 2, 6}, "PAYROLL", "PAYROLL", 600, "510", "TEMPORARY PAY");

        payable("500", {2026, 2, 3}, 77, 800);
        // The payment in the payables register clears the liability on 3999, and the check two
        // lines down takes the cash from 100. Together they make one debit and one credit, not two
        // of each.
        payable("100", {2026, 2, 15}, 77, 800);
        bank("", {2026, 2, 15}, "1001", "CITY PROPERTIES", 800, "3999", "ACCOUNTS PAYABLE");

        // Withdrawal and investment each also post to owner equity on 400, and the closing line of
        // 700, which is 1000 - 300, brings that account back to zero.
        bank("198", {2026, 2, 26}, "1002", "J OWNER", 300, "900", "OWNER DRAWING");
        bank("650", {2026, 2, 27}, "DEP1", "J OWNER", 1000, "4100", "PAID IN CAPITAL");
        bank("210", {2026, 2, 28}, "INT", "FIRST BANK", 10, "8100", "INTEREST REVENUE");
        bank("310", {2026, 2, 28}, "SC", "FIRST BANK", 5, "5100", "BANK CHARGES");
    }

    std::vector<Gj> generate(const Cutoff& run = february)
    {
        Progress silent;
        // gjget works on registers loaded beforehand, so a test can look at the lines without
        // writing the journal or the balances.
        return gjget(loadRegisters(db), run, silent);
    }

    std::map<std::string, Decimal> balances() const
    {
        std::map<std::string, Decimal> all;
        // Keyed by account number, so that a test can compare the whole chart in one step and an
        // unexpected extra account shows up as well.
        db.from(gl).each([&](const Gl& account) { all[account.glno] = account.balance; });
        return all;
    }
};

/// One side of a line, as the tests write it: date, D or C, account, amount, description.
struct Side {
    std::string date;
    char side;
    std::string account;
    std::string amount;
    std::string text;
    bool operator==(const Side&) const = default;
    // Lets googletest print a side in readable form when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Side& s)
    {
        return out << s.date << ' ' << s.side << ' ' << s.account << ' ' << s.amount << " \"" << s.text << '"';
    }
};

std::vector<Side> sidesOf(const std::vector<Gj>& journal)
{
    std::vector<Side> sides;
    for (const Gj& line : journal) {
        // A side is left out only when it has neither an account nor an amount. An amount without
        // an account still shows up, as does an account with an amount of zero.
        if (!isBlank(line.dacct) || line.damount != 0)
            sides.push_back({line.date.text(), 'D', line.dacct, line.damount.text(2), trimmedRight(line.dtext)});
        if (!isBlank(line.cacct) || line.camount != 0)
            sides.push_back({line.date.text(), 'C', line.cacct, line.camount.text(2), trimmedRight(line.ctext)});
    }
    return sides;
}

TEST_F(LedgerTest, AWorkedMonthGivesTheJournalWorkedByHand)
{
    workedMonth();
    // The name is filled to 40 characters and the invoice number stands right-aligned in the 10
    // after it, so 77 has eight blanks in front.
    const std::string payee = padded("CITY PROPERTIES", 40) + "        77";
    // The list follows the order in which the journal is built, register by register, and not the
    // dates. The amounts are plain texts, so a wrong sign or a lost cent cannot hide.
    const std::vector<Side> expected = {
        // Stored entries
        {"01/20/2026", 'D', "5300", "40.00", "PAPER"},
        {"01/20/2026", 'C', "100", "40.00", "PAPER"},
        {"02/06/2026", 'D', "140", "12.00", "EIC - TEMPS PAYROLL CREDIT"},
        {"02/06/2026", 'C', "510", "12.00", "EIC - TEMPS PAYROLL CREDIT"},
        {"02/06/2026", 'D', "510", "25.00", "TEMPS PAYROLL ADVANCES"},
        {"02/06/2026", 'C', "150", "25.00", "TEMPS PAYROLL ADVANCES"},
        // Receivables control; the folded finance charge gives nothing
        {"01/10/2026", 'D', "120", "500.00", "Sent 1000 - ACME LTD"},
        {"02/02/2026", 'D', "120", "1015.00", "Sent 1001 - ACME LTD"},
        {"02/10/2026", 'C', "120", "500.00", "Payment Received Generated By Talvs AR"},
        {"02/25/2026", 'C', "120", "200.00", "Payment Received Generated By Talvs AR"},
        {"02/20/2026", 'C', "120", "50.00", "200-1001 - ACME LTD"},
        {"02/20/2026", 'C', "120", "15.00", "250-1001 - ACME LTD"},
        // Payables liability
        {"02/03/2026", 'C', "3999", "800.00", payee},
        {"02/15/2026", 'D', "3999", "800.00", payee},
        // Bank side
        {"02/06/2026", 'C', "100", "600.00", padded("PAYROLL", 10) + "PAYROLL"},
        {"02/12/2026", 'D', "100", "500.00", padded("DEPOSIT", 10) + "DEPOSIT"},
        {"02/15/2026", 'C', "100", "800.00", padded("1001", 10) + "CITY PROPERTIES"},
        {"02/26/2026", 'C', "900", "300.00", "1002-J OWNER BANK OWNER WITHDRAWN"},
        {"02/26/2026", 'C', "400", "300.00", "1002-J OWNER BANK OWNER WITHDRAWN"},
        {"02/26/2026", 'C', "100", "300.00", "1002-J OWNER BANK OWNER WITHDRAWN"},
        {"02/27/2026", 'D', "100", "1000.00", padded("DEP1", 10) + "J OWNER"},
        {"02/27/2026", 'D', "400", "1000.00", padded("DEP1", 10) + "J OWNER"},
        {"02/27/2026", 'C', "4100", "1000.00", padded("DEP1", 10) + "J OWNER"},
        {"02/28/2026", 'D', "100", "10.00", padded("INT", 10) + "FIRST BANK"},
        {"02/28/2026", 'C', "100", "5.00", padded("SC", 10) + "FIRST BANK"},
        // Undeposited receipts
        {"02/25/2026", 'D', "110", "200.00", "Payment 1001 - ACME LTD"},
        // Income side
        {"01/10/2026", 'C', "810", "500.00", "Sent 1000 - ACME LTD"},
        {"02/02/2026", 'C', "800", "1015.00", "Sent 1001 - ACME LTD"},
        {"02/20/2026", 'D', "530", "50.00", "BAD DEBT WRITE-OFF - ACME LTD"},
        {"02/20/2026", 'D', "540", "15.00", "DISCOUNT - ACME LTD"},
        // Bank, other side
        {"02/28/2026", 'C', "8100", "10.00", "INTEREST EARNED"},
        {"02/28/2026", 'D', "5100", "5.00", "SERVICE CHARGE"},
        {"02/06/2026", 'D', "510", "600.00", "PAYROLL"},
        // Payables, expense side
        {"02/03/2026", 'D', "5200", "800.00", "BILL RECEIVED"},
        // Closing: R = 500 - 40; P = 1025 - 1483; A = 702, L = 0, Q = 1300 - 1300
        {"02/28/2026", 'C', "400", "700.00", "Owners Equity"},
        {"02/28/2026", 'C', "498", "460.00", "Retained Earnings 01/01/2026 to 01/31/2026"},
        {"02/28/2026", 'C', "499", "-458.00", "Earnings 02/01/2026 to 02/28/2026"},
    };
    // Compares element by element: a line that is right but in another place fails too.
    EXPECT_THAT(sidesOf(generate()), testing::ElementsAreArray(expected));
}

TEST_F(LedgerTest, CreateDataWritesTheJournalAndTheBalancesWorkedByHand)
{
    workedMonth();
    // Taken out of the chart so that the run has to put it back; the balances below count on all
    // twenty accounts again.
    db.from(gl).where(&Gl::glno, "499").remove();
    Progress silent;
    // Has to live until the end of the test, because the refusal below depends on the lock still
    // being held.
    const Lock lock = lockJournal(db);
    const std::vector<Gj> journal = createData(db, february, true, silent);
    // The 37 sides worked by hand above sit on 33 lines, since one line can carry both a debit and
    // a credit.
    EXPECT_EQ(db.from(gj).count(), 33);
    EXPECT_EQ(journal.size(), 33u);

    // Amounts stand on each account's normal side. Account 510, for example, is 600 + 25 - 12 =
    // 613, and 100 is overdrawn by 235.00 after all receipts and payments. Account 900 shows the
    // withdrawal as plus 300.
    const std::map<std::string, Decimal> expected = {{"100", Decimal::fromScaled(-23500, 2)},
                                                     {"110", 200},
                                                     {"120", 750},
                                                     {"140", 12},
                                                     {"150", -25},
                                                     {"3999", 0},
                                                     {"400", 0},
                                                     {"498", 460},
                                                     {"499", -458},
                                                     {"4100", 1000},
                                                     {"900", 300},
                                                     {"800", 1015},
                                                     {"810", 500},
                                                     {"8100", 10},
                                                     {"510", 613},
                                                     {"530", 50},
                                                     {"540", 15},
                                                     {"5100", 5},
                                                     {"5200", 800},
                                                     {"5300", 40}};
    EXPECT_EQ(balances(), expected);
    const Gl current = db.find(gl, &Gl::glno, "499").value();
    EXPECT_EQ(current.name, "CURRENT INCOME"); // added again, since the journal posts to it
    EXPECT_EQ(current.classtype, "4000");

    // Another workstation is refused while the lock is held
    const Database other = db.asNewOwner();
    try {
        (void)lockJournal(other);
        // Reached only if the second lock was granted, which would otherwise pass without a word.
        ADD_FAILURE() << "not refused";
    } catch (const Refusal& refusal) {
        EXPECT_STREQ(refusal.what(), "Must have exclusive use to the GJ when recreating data");
        EXPECT_EQ(refusal.title(), "error");
    }
}

TEST_F(LedgerTest, TheStatementsOfTheWorkedMonthBalance)
{
    workedMonth();
    Progress silent;
    const std::vector<Gj> journal = createData(db, february, true, silent);
    // Read after createData, so that the chart holds the new balances, and in row order, so that
    // the statements start from a fixed sequence.
    const std::vector<Gl> chart = db.from(gl).orderBy({rowId()}).all();

    // Column 1 of the statements is the current period, start3 to end3, and column 2 the earlier
    // one, start2 to end2: February first, then January.
    const Periods periods{
        .start2 = {2026, 1, 1}, .end2 = {2026, 1, 31}, .start3 = february.currentStart, .end3 = february.cutoff};
    const IncomeStatement income = incomeStatement(chart, journal, periods);
    // February's income is 1015 + 10. Its expenses are 613 for pay, 5 bank charges, 50 bad debt,
    // 15 discount and 800 rent, which makes 1483.
    EXPECT_EQ(income.totalinc1, 1025);
    EXPECT_EQ(income.totalexp1, 1483);
    EXPECT_EQ(income.totalnet1, -458); // the "Current Earnings" line
    EXPECT_EQ(income.totalinc2, 500);
    EXPECT_EQ(income.totalexp2, 40);
    EXPECT_EQ(income.totalnet2, 460);
    EXPECT_EQ(income.per1, 8); // 40.00 of 500.00
    std::vector<std::string> order;
    std::vector<std::int64_t> indexes;
    for (const Gl& row : income.rows) {
        // Accounts with nothing in either period are passed over, so the expected list needs only
        // those that moved.
        if (row.period1 != 0 || row.period2 != 0) {
            order.push_back(row.glno + " " + row.period1.text(2) + " " + row.period2.text(2) + " " + row.gltype);
            indexes.push_back(row.theindex);
        }
    }
    EXPECT_THAT(order, ElementsAre("800 1015.00 0.00 NET SALES", "810 0.00 500.00 NET SALES",
                                   "8100 10.00 0.00 INTEREST REVENUE", "510 613.00 0.00 DIRECT COSTS",
                                   "5100 5.00 0.00 SELLING EXPENSES", "530 50.00 0.00 GENERAL&ADMIN EXPENSES",
                                   "540 15.00 0.00 GENERAL&ADMIN EXPENSES", "5200 800.00 0.00 GENERAL&ADMIN EXPENSES",
                                   "5300 0.00 40.00 GENERAL&ADMIN EXPENSES"));
    // Income rows are numbered from 1 and expense rows from 50001, so sorting by this number keeps
    // the two blocks apart.
    EXPECT_THAT(indexes, ElementsAre(1, 2, 3, 50001, 50002, 50003, 50004, 50005, 50006));

    // The field names run against their contents: totallia1 holds the assets, and totalass1 the
    // side for liabilities and equity.
    const BalanceSheet sheet = balanceSheet(chart, journal, february.cutoff, BalanceOrder::ByName);
    EXPECT_EQ(sheet.totallia1, 702); // the assets: -235 + 200 + 750 + 12 - 25
    EXPECT_EQ(sheet.totalass1, 702); // 460 - 458 + 1000, and the drawing's -300 on its own side
    std::vector<std::string> printed;
    for (const Gl& row : sheet.rows) {
        if (row.period1 != 0)
            printed.push_back(row.glex + " " + row.glno + " " + row.period1.text(2));
    }
    // Sorted by name within each block. OWNER DRAWING comes after RETAINED EARNINGS all the same,
    // and with its sign turned: the ledger has 300, the sheet -300.
    EXPECT_THAT(printed, ElementsAre("1 120 750.00", "1 140 12.00", "1 100 -235.00", "1 150 -25.00", "1 110 200.00",
                                     "3 499 -458.00", "3 4100 1000.00", "3 498 460.00", "3 900 -300.00"));

    saveIncomeStatement(db, income, periods);
    EXPECT_EQ(db.from(mergepl).count(), 20); // every account; 5999 and 8999 would be left out
    // Looked at before the balance sheet is saved, because both statements use period1 of the same
    // accounts. Saving the sheet resets 800 to zero and fills 120.
    EXPECT_EQ(db.find(gl, &Gl::glno, "800")->period1, 1015);
    EXPECT_EQ(db.from(mergedate).first()->end3, february.cutoff);
    saveBalanceSheet(db, sheet);
    EXPECT_EQ(db.find(gl, &Gl::glno, "800")->period1, 0);
    EXPECT_EQ(db.find(gl, &Gl::glno, "120")->period1, 750);
    EXPECT_EQ(db.from(mergegl).count(), 20);
}

TEST_F(LedgerTest, EveryCodeRangeGivesBooksThatBalance)
{
    // Every code of every register, a step of ten apart, on accounts of the ledger's types
    const char* assets[] = {"100", "110", "120", "140", "150"};
    int n = 0;
    // A hundred codes, 0 to 990. Code 0 stands for a row without a code, as with the check in
    // workedMonth.
    for (int code = 0; code < 1000; code += 10) {
        const std::string text = code == 0 ? "" : zeroFilled(code, 3);
        // Different for each code, so that two mistakes are unlikely to cancel each other; code
        // 500 gives 507, for example.
        const Decimal amount = Decimal(code + 7);
        // Spreads the rows over 50 days, 01/05 to 02/23, so both periods get some and none falls
        // after the cut-off. The counter goes up here, so the choices below see it from 1 onward.
        const Date date = Date{2026, 1, 5} + (n++ % 50);
        const char* other = code < 500 ? assets[n % 5] : (code < 800 ? "5300" : "810");
        // The remainders by 2, 3, 4, 5 and 7 mix the cases: rows with and without an account,
        // folded charges, expense bills, and the payee V9, who has no record.
        add(artrans, {.number = "C1",
                      .c_name = "ACME LTD",
                      .invoicenbr = code,
                      .transcode = text,
                      .transdate = date,
                      .amount = amount,
                      .lednum = n % 2 ? "" : "8100",
                      .am_updated = n % 3 == 0});
        add(cashrecp, {{.number = "C1", .invoicenbr = code, .transcode = text, .transdate = date, .amount = amount}});
        add(apsnpsht, {.transcode = text,
                       .ckdate = date,
                       .cknumber = std::to_string(code),
                       .amount = amount,
                       .bank_acct = "1",
                       .name = "X",
                       .lednum = n % 4 ? other : "4100"});
        add(aptrans, {.number = n % 5 ? "V1" : "V9",
                      .c_name = "CITY",
                      .transdate = date,
                      .transcode = text,
                      .amount = amount,
                      .invoicenbr = code,
                      .lednum = n % 2 ? "" : other,
                      .expense = n % 7 == 0});
        // The credit goes to an expense or to the drawing account in turn, so stored entries touch
        // both statements as well.
        stored(date, {assets[n % 5], ""}, {n % 2 ? "5100" : "900", ""}, amount, "ENTRY");
    }
    Progress silent;
    const Cutoff run{.cutoff = {2026, 2, 28}, .currentStart = {2026, 2, 1}};
    const std::vector<Gj> journal = createData(db, run, true, silent);
    const std::vector<Gl> chart = db.from(gl).orderBy({rowId()}).all();
    const BalanceSheet sheet = balanceSheet(chart, journal, run.cutoff, BalanceOrder::ByControlNumber);
    // Only the agreement of the two sides is checked, since the total is not worked by hand. The
    // next line rules out that they agree at zero.
    EXPECT_EQ(sheet.totallia1, sheet.totalass1);
    EXPECT_NE(sheet.totallia1, 0);
    const IncomeStatement income = incomeStatement(chart, journal, {.start3 = run.currentStart, .end3 = run.cutoff});
    // The current earnings line closes the journal, so back() finds it, and the account check
    // confirms it.
    const Gj earningsLine = journal.back();
    EXPECT_EQ(earningsLine.cacct, "499");
    // The earnings are reached by two routes, once while the journal is closed and once by the
    // income statement, and have to agree.
    EXPECT_EQ(income.totalnet1, earningsLine.camount);
    EXPECT_NE(income.totalnet1, 0);
}

TEST_F(LedgerTest, WithNoActivityTheJournalIsTheThreeClosingLines)
{
    // The fixture sets up accounts and links but no transactions, so the three closing lines are
    // all that is left, each at zero.
    const std::vector<Gj> journal = generate();
    ASSERT_EQ(journal.size(), 3u);
    for (const Gj& line : journal)
        EXPECT_EQ(line.camount, 0);
}

TEST_F(LedgerTest, CreateDataIsAllOrNothing)
{
    workedMonth();
    Progress silent;
    // Leaves an earlier journal and balances in place, so that a failed run has something to
    // damage.
    createData(db, {.cutoff = {2026, 1, 31}, .currentStart = {2026, 1, 1}}, true, silent);
    // Makes the run add an account too, so that this write is among those that are made to fail.
    db.from(gl).where(&Gl::glno, "498").remove();
    failAtEveryWrite(db, [&] { createData(db, february, true, silent); });
}

TEST_F(LedgerTest, CancelKeepsTheJournalAndComputesTheBalancesFromIt)
{
    workedMonth();
    Progress silent;
    createData(db, {.cutoff = {2026, 1, 31}, .currentStart = {2026, 1, 1}}, true, silent);
    const auto before = db.from(gj).count();
    // The false stands for the user's Cancel: no new journal is made, and the one stored is
    // returned and used for the balances.
    const std::vector<Gj> journal = createData(db, february, false, silent);
    EXPECT_EQ(db.from(gj).count(), before);
    EXPECT_EQ(journal.size(), static_cast<std::size_t>(before));
    // January's journal, as of February: its receivables control lines run past its cut-off, its income does not
    EXPECT_EQ(balances().at("120"), 750);
    EXPECT_EQ(balances().at("800"), 0);
    EXPECT_EQ(balances().at("5300"), 40);
}

TEST(Balances, GoByTheExactNumberAndTheNormalSide)
{
    std::vector<Gl> chart = {
        {.glno = "400"}, {.glno = "750"}, {.glno = "7000"}, {.glno = "900"}, {.glno = "150", .begbal = 100}};
    const Date d{2026, 3, 31};
    const auto debit = [](Date date, const char* account, Decimal amount) {
        Gj line;
        line.date = date;
        line.dacct = account;
        line.damount = amount;
        return line;
    };
    // Three ways of writing 400: a leading zero or blank makes it another account, while a blank
    // at the end does not matter. So only the 7 counts, and the two fives go nowhere.
    std::vector<Gj> journal = {debit(d, "0400", 5),      debit(d, " 400", 5),   debit(d, "400 ", 7),
                               debit(d, "750", 100),     debit(d, "7000", 100), debit(d, "900", 500),
                               debit(d + 1, "150", 1000)};
    Progress silent;
    // The balances are written into the chart passed in, which is why it is not const.
    newglbal(chart, journal, d, silent);
    std::map<std::string, Decimal> balance;
    for (const Gl& account : chart)
        balance[account.glno] = account.balance;
    // A debit lowers an account whose normal side is credit, so 400, 750 and 900 go negative. 7000
    // goes up by its 100, although 750 starts with the same digit.
    EXPECT_EQ(balance["400"], -7);
    EXPECT_EQ(balance["750"], -100);
    EXPECT_EQ(balance["7000"], 100);
    EXPECT_EQ(balance["900"], -500);
    // Only the beginning balance: the line of 1000 is dated one day after the cut-off and is left
    // out.
    EXPECT_EQ(balance["150"], 100);
}

TEST(Statements, DatesAndShares)
{
    // A one-digit day is filled to two places with a blank, so dates line up in a column.
    EXPECT_EQ(statementDate({2026, 3, 5}), "March  5, 2026");
    EXPECT_EQ(statementRange({2026, 3, 1}, {2026, 3, 31}), "March  1, 2026 TO March 31, 2026");
    // The share is a percentage, 250 of 1000 being 25. A total of zero gives 0 instead of a
    // division by zero, and 1 of 3 comes out at two decimals as 33.33.
    EXPECT_EQ(getexp1(250, 1000), 25);
    EXPECT_EQ(getexp1(250, 0), 0);
    EXPECT_EQ(getexp1(1, 3), Decimal::fromScaled(3333, 2));
}

} // namespace
} // namespace talvs::ledger
