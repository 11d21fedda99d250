/*
 * Pins down the accounting rules beneath the screens: payee and bank balances, check memos, ledger
 * account ranges, net pay, deposit splitting, hours history and the opening of a pay cycle. Many
 * tests are tables whose rows sit on the edges of the code ranges, so a shifted boundary shows up
 * as one failing row. Tests that need stored rows use the agency's database, and the others call
 * the functions directly.
 */
#include "data/ap_checks.h"
#include "data/banking.h"
#include "data/benefits.h"
#include "data/checks.h"
#include "data/code_tables.h"
#include "data/direct_deposit.h"
#include "data/ledger.h"
#include "data/pay_cycle.h"
#include "support/agency.h"

namespace talvs {
namespace {

using testing::ElementsAre;
using Accounting = AgencyTest;

TEST_F(Accounting, APayeesBalanceGoesByTheRangeOfEachCode)
{
    EXPECT_FALSE(payeeInUse(db, "77"));
    const struct {
        const char* code;
        // The rows build on each other, so their order matters: each balance includes all rows
        // before it. Codes 300 to 699 add, those below 300 and the empty code subtract, 700
        // subtracts and 800 changes nothing. For example, 110 with -100 takes the balance from 0
        // to 100, and 505 with -30 then takes it to 70.
        Decimal amount, balance;
    } rows[] = {{"500", 100, 100}, {"100", 100, 0}, {"110", -100, 100}, {"505", -30, 70}, {"299", 1, 69},
                {"300", 2, 71},    {"699", 4, 75},  {"700", 5, 70},     {"800", 9, 70},   {"", 10, 60}};
    for (const auto& [code, amount, balance] : rows) {
        add(aptrans, {.number = "77", .transcode = code, .amount = amount, .invoicenbr = val(code) < 700 ? 1 : 2});
        EXPECT_EQ(payeeBalance(db, "77"), balance) << code;
    }
    // Only the rows of invoice 2 count here: 700 gives -5 and 800 gives nothing.
    EXPECT_EQ(payeeBalance(db, "77", 2), -5);
    EXPECT_TRUE(payeeInUse(db, "77"));
}

TEST_F(Accounting, RowsThatPostingsNeedAreAddedOnce)
{
    db.from(apcustmr).remove();
    Random random(1);
    // Has the same seed as the first generator, so its first draw repeats the number just given to
    // the sales tax payee. A new number must be checked against the payees on file, not merely
    // drawn.
    Random sameDraws(1);
    const Apcustmr payee = salesTaxPayee(db, random);
    EXPECT_EQ(payee.name + " " + payee.code, "SALES TAX SA");
    EXPECT_EQ(salesTaxPayee(db, random).rowId, payee.rowId);
    EXPECT_NE(newPayeeNumber(db, sameDraws), payee.number);

    db.from(aptrnscd).remove();
    db.from(gl).remove();
    // Account 400 is there beforehand and must keep its name. The second pass of the loop must
    // find everything in place and add nothing.
    add(gl, {.glno = "400", .name = "CAPITAL"});
    for (int times = 0; times < 2; ++times) {
        addReversalCode(db, apcode::quarterlyReconciliation);
        addFixedAccounts(db);
    }
    EXPECT_THAT(valuesOf(aptrnscd, &TransactionCode::stmttext), ElementsAre("QTR RECON"));
    EXPECT_THAT(valuesOf(gl, &Gl::name),
                ElementsAre("CAPITAL", "ACCOUNTS PAYABLE", "CURRENT INCOME", "RETAINED EARNINGS"));
}

TEST(ApChecks, TimeStampInvoiceNumbersDropTheMonthsLeadingZero)
{
    // The digits are month, day, year, hour and minute: 3 02 26 0000, and below 12 31 26 0907.
    // Only the month loses its leading zero.
    EXPECT_EQ(timeStampInvoiceNumber(DateTime({2026, 3, 2})), 302'260'000);
    EXPECT_EQ(timeStampInvoiceNumber(DateTime({2026, 12, 31}, 9, 7)), 1'231'260'907);
}

TEST(ApChecks, AMemosItemsAreReadBackAsWritten)
{
    const MemoHeading heading{"A-1", "RENT", "MAIN STREET LLC", {2026, 3, 2}};
    EXPECT_EQ(checkmemo::automaticPayment(heading, {1234, 75.5_d}),
              "A-1 | RENT | 03/02/2026 | \rMAIN STREET LLC\r\rINVOICE #'s\r#1234 -- $75.50, \rEND INVOICE #'s\r");

    // The invoice number does not fit in 32 bits, and the credit below is negative and under one
    // dollar; both must survive being written as text and parsed again.
    const InvoiceItem bill{9'999'999'999, 1234.5_d};
    const InvoiceItem credit{2, -0.25_d};
    for (const std::string& memo :
         {checkmemo::checkWriter(heading, {bill}), checkmemo::transactionEntry(heading, "#5", bill),
          checkmemo::withItem(checkmemo::payrollLiability(heading), bill)})
        EXPECT_THAT(checkmemo::items(checkmemo::withItem(memo, credit)), ElementsAre(bill, credit)) << memo;
}

TEST(ApChecks, PaymentsFollowTheMemoOnlyWhenItAddsUpToTheCheck)
{
    // The fallback: the whole check of 12 goes to the check's own invoice, 99.
    const std::vector<InvoiceItem> whole = {{99, 12}};
    // The first memo adds up, 5 + 7 = 12, so its items are used. In the second, #11 lacks the
    // dashes and #12 stands after the end mark, so both are ignored and #10 alone makes up the 12.
    // The rest fall back because the sum is 10, the block is empty, one of its marks is missing,
    // or nothing in it can be read.
    const std::pair<const char*, std::vector<InvoiceItem>> cases[] = {
        {"INVOICE #'s\r\n#10 -- $5.00, #11 -- $7.00, \r\nEND INVOICE #'s", {{10, 5}, {11, 7}}},
        {"INVOICE #'s\r#10 -- $12.00, #11 $7.00\rEND INVOICE #'s\r#12 -- $1.00, ", {{10, 12}}},
        {"INVOICE #'s\r#10 -- $10.00, \rEND INVOICE #'s", whole},
        {"INVOICE #'s\rEND INVOICE #'s", whole},
        {"INVOICE #'s\r#10 -- $12.00, ", whole},
        {"#10 -- $12.00, \rEND INVOICE #'s", whole},
        {"INVOICE #'s\r, $ -- #\rEND INVOICE #'s", whole},
        {"", whole},
    };
    for (const auto& [memo, payments] : cases)
        EXPECT_EQ(paymentsOf({.amount = 12, .invoicenbr = 99, .desc = memo}), payments) << memo;
}

TEST(BankRegister, ACodeDecidesLabelAndDirection)
{
    const struct {
        const char* code;
        Decimal amount;
        const char* label;
        // The effect on the account, deposit minus check. The sign of the amount counts too: code
        // 199 with 5 gives -5, and with -5 gives 5 under another label. Codes 798 and 799 go
        // opposite ways, and 800 has no effect.
        Decimal change;
    } cases[] = {{"", 5, "CHECK", -5},      {"196", 5, "CHECK", -5},   {"197", 5, "CHECK/AP", -5},
                 {"198", 5, "OWNER/W", -5}, {"199", 5, "PAYROLL", -5}, {"199", -5, "PAY ADJ", 5},
                 {"210", 5, "INT/INC", 5},  {"395", 5, "CHARGES", -5}, {"400", 5, "", 5},
                 {"599", 5, "DEPOSIT", 5},  {"649", 5, "DEP/AP", 5},   {"650", 5, "DEP/INV", 5},
                 {"798", 5, "", -5},        {"799", 5, "", 5},         {"800", 5, "", 0}};
    for (const auto& [code, amount, label, change] : cases) {
        const Apsnpsht row{.transcode = code, .amount = amount};
        EXPECT_EQ(row.label(), label) << code;
        EXPECT_EQ(row.depositAmount() - row.checkAmount(), change) << code;
        EXPECT_EQ(row.canBeVoided(), *code == '\0') << code;
    }
}

TEST_F(Accounting, AnAccountsBalanceRunsByDateAndCheckNumberAsText)
{
    EXPECT_EQ(addCheckingAccount(db, {.number = "555", .name = "SECOND BANK"}, today).start, today);
    EXPECT_THROW(addCheckingAccount(db, {.number = "555"}, today), Refusal);
    // Adding the account also adds a payee with code BK, and the refused second attempt must not
    // leave another one behind.
    EXPECT_EQ(db.from(apcustmr).where(&Apcustmr::number, "555").where(&Apcustmr::code, "BK").count(), 1);
    EXPECT_EQ(bankBalance(db, "555"), 0);
    EXPECT_FALSE(checkingAccountInUse(db, "555"));

    // Checks of the same day run by number as text, so 1001 comes before 999. After the earlier
    // deposit the balance goes 300, 300 - 20 = 280, 280 - 1 = 279; in numeric order the middle
    // value would be 299. The row of account 556 must not enter.
    add(apsnpsht, {.ckdate = today, .cknumber = "999", .amount = 1, .bank_acct = "555"});
    add(apsnpsht, {.ckdate = today, .cknumber = "1001", .amount = 20, .bank_acct = "555"});
    add(apsnpsht, {.transcode = "500", .ckdate = today - 1, .amount = 300, .bank_acct = "555"});
    add(apsnpsht, {.transcode = "500", .ckdate = today, .amount = 4000, .bank_acct = "556"});
    std::vector<Decimal> balances;
    for (const Apsnpsht& row : bankRegister(db, "555"))
        balances.push_back(row.currcrd);
    EXPECT_THAT(balances, ElementsAre(300, 280, 279));
    EXPECT_TRUE(checkingAccountInUse(db, "555"));
}

// One table of types; the balance computation, the closing sums, the statements (by first character) and the
// programs run by name (700-799 as income) each group the edges their own way.
TEST(Ledger, TheRoutinesDisagreeAtTheEdgesOfTheRanges)
{
    using namespace accounts;
    using enum StatementSide;
    using Kind = IncomeKind;
    // Types are compared by address, so each must be one shared object, and null means that the
    // number belongs to no type. Account 5999, for instance, is an expense by type, side and kind,
    // yet the closing sums pass over it; 750 has no type, stands with the assets by its first
    // digit, and still counts as income for the programs run by name.
    const struct {
        const char* number;
        const AccountType* type;
        bool debitNormal;
        const AccountType* closing;
        StatementSide side;
        IncomeKind kind;
    } cases[] = {
        {"150", &assets, true, &assets, Assets, Kind::None},
        {"7000", &assets, true, &assets, Assets, Kind::None},
        {"1050", &accumulatedDepreciation, false, &liabilities, Assets, Kind::None},
        {"1150", nullptr, false, nullptr, Assets, Kind::None},
        {"750", nullptr, false, nullptr, Assets, Kind::Income},
        {"3999", &liabilities, false, &liabilities, LiabilitiesAndEquity, Kind::None},
        {"950", &drawing, false, &drawing, Drawing, Kind::None},
        {"9999", &drawing, false, &drawing, Drawing, Kind::None},
        {"650", &depreciation, true, &expenses, Expense, Kind::Expense},
        {"6998", &depreciation, true, &expenses, Expense, Kind::Expense},
        {"6999", &depreciation, true, nullptr, Expense, Kind::Expense},
        {"5999", &expenses, true, nullptr, Expense, Kind::Expense},
        {"8998", &income, false, &income, Income, Kind::Income},
        {"8999", &income, false, nullptr, Income, Kind::Income},
        {"50", nullptr, true, nullptr, Expense, Kind::None}, // by its first character
        {"", nullptr, true, nullptr, None, Kind::None},
    };
    for (const auto& [number, type, debitNormal, closing, side, kind] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(accountTypeOf(number), type);
        EXPECT_EQ(isDebitNormal(number), debitNormal);
        EXPECT_EQ(closingTypeOf(number), closing);
        EXPECT_EQ(statementSideOf(number), side);
        EXPECT_EQ(standaloneKindOf(number), kind);
    }
    // Yet another grouping: 5999 and 8999 count here although the closing sums leave them out, but
    // 6999 does not.
    EXPECT_TRUE(isProfitOrLoss("5999"));
    EXPECT_TRUE(isProfitOrLoss("8999"));
    EXPECT_FALSE(isProfitOrLoss("6999"));
    EXPECT_EQ(getclass("5200"), "GENERAL&ADMIN EXPENSES");
    EXPECT_EQ(getclass(""), "EMPTY");
}

TEST(Checks, NetPayLeavesOutTheCreditTheNonCashColumnsAndTheLinks)
{
    Check check{.check_id = 7,
                .snp_regpay = 500,
                .snp_fica = 31,
                .snp_fedwh = 40,
                .snp_locwh = 7.25_d,
                .snp_dede = 12,
                .snp_dedl = 3,
                .snp_dedm = 5,
                .snp_dedw = 10,
                .snp_benx = 6};
    tnet(check);
    // Gross is 500 + 12, so snp_dede is added to pay and not withheld. Net is 512 - 31 - 40 - 7.25
    // - 10 = 423.75; the 3, 5 and 6 in snp_dedl, snp_dedm and snp_benx change neither figure.
    EXPECT_EQ(check.snp_gross, 512);
    EXPECT_EQ(check.snp_net, 423.75_d);

    // Copied after the totals are computed, so gross and net are negated as well and everything
    // cancels to zero.
    Check reversal = check;
    negateAmounts(reversal);
    addAmounts(check, reversal);
    EXPECT_TRUE(differences(check, Check{.check_id = 7}).empty());
}

TEST(DirectDeposit, TheTwoAccountsReceiveExactlyTheNetPay)
{
    // The second account gets nothing unless log3 is set, and nothing if its fixed amount exceeds
    // the net pay, as 120 does; an amount equal to the net pay takes all of it. With useper, 50
    // goes to the second account and 50.01 stays with the first, so no cent is lost.
    const std::pair<Dirdep2, Decimal> cases[] = {
        {{.amount = 30}, 0},
        {{.amount = 30, .log3 = true}, 30},
        {{.amount = 100.01_d, .log3 = true}, 100.01_d},
        {{.amount = 120, .log3 = true}, 0},
        {{.peramt = 50, .useper = true, .log3 = true}, 50},
    };
    for (const auto& [account, second] : cases) {
        EXPECT_EQ(splitDeposit(100.01_d, account).second, second);
        EXPECT_EQ(splitDeposit(100.01_d, account).primary, 100.01_d - second);
    }
}

TEST_F(Accounting, HoursHistoryMergesItsSourcesByEmployeeAndWeek)
{
    add(prsnpsht, {.snp_number = "2", .snp_wkend = weekEnding, .snp_reghrs = 1});
    add(prsnpsht, {.snp_number = "1", .snp_wkend = weekEnding, .snp_reghrs = 2});
    add(prsnapc, {.snp_number = "1", .snp_wkend = weekEnding, .snp_reghrs = 3});
    add(prhistory, {.snp_number = "1", .snp_wkend = weekEnding - 700, .snp_reghrs = 4});
    add(prhistory, {.snp_number = "3", .snp_reghrs = 5});

    std::vector<Decimal> hours;
    for (const Thedata& line : thedata(db, {&prsnpsht, &prsnapc, &prhistory}, col("snp_number") != "3"))
        hours.push_back(line.snp_reghrs);
    // Employee 1 comes first, with the oldest week leading (4). The two rows of the same week
    // follow in the order the tables are passed (2, then 3), then employee 2. Employee 3 is
    // removed by the condition.
    EXPECT_THAT(hours, ElementsAre(4, 2, 3, 1));
}

TEST_F(Accounting, OpeningThePayCycleNumbersTheQuartersAndCountsWhoWaits)
{
    for (const Date date : {Date(2026, 4, 1), Date(2026, 12, 31), Date()})
        add(prsnapc, {.snp_ckdate = date});
    loadstart(db);
    // April falls in quarter 2 and December in 4; a check without a date gets an empty quarter.
    EXPECT_THAT(valuesOf(prsnapc, &Check::qtrnum), ElementsAre("2", "4", ""));

    // Employee 1 has two lines but counts once, and the line of employee 3 is already processed,
    // which leaves two people waiting.
    for (const char* employee : {"1", "1", "2", "3"})
        addPostedTime({.emp_number = employee}, 8, [](Postempt& line) { line.prprocess = line.employee == "3"; });
    EXPECT_EQ(getetot(db), 2);
}

} // namespace
} // namespace talvs
