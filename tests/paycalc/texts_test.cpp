/*
 * Checks the texts made from deductions and net pay: the stub and the direct deposit memo of a
 * check, the rows and headings of the deduction registers, and the fixed-width lines of the vendor
 * file. The three suite names are aliases of one fixture, so each test starts with Ann and a
 * database of its own. Most tests put rows straight into the tables and compare whole strings, so
 * a moved column or a changed blank fails them. The first memo test runs the pay calculator as
 * well.
 */
#include "paycalc/deduction_registers.h"
#include "paycalc/pay_test.h"
#include "paycalc/vendor_file.h"

namespace talvs::paycalc {
namespace {

using Stub = PayTest;

TEST_F(Stub, ListsTheDeductionsOfTheCheckAndOfTheYear)
{
    // The right-hand column is the year's amount plus that of the check: 1200 - 5 gives 1195.00.
    // The 100 of snp_deda has no counterpart on the check, yet its line is listed with 0.00.
    add(sy, {.snp_number = ann.emp_number, .snp_deda = 100, .snp_dedw = 1200});
    // Without its text a code drops out of the stub, so the 1 in snp_dedb below must not show up.
    db.from(prdedtxt).where(&Prdedtxt::t_dedcode, "B").remove();
    Check check{.snp_number = ann.emp_number,
                .snp_dedb = 1,
                .snp_dedc = 2,
                .snp_dedf = 3,
                .snp_dedu = 4,
                .snp_dedw = -5,
                .snp_dedx = 6,
                .snp_ded1 = 7,
                .snp_ded9 = 8,
                .snp_benw = 9,
                .stub = "old"};
    // The stub is built anew, which is why "old" has to disappear. The amount of snp_dedu goes to
    // stub2 instead.
    redostub(db, check);

    EXPECT_EQ(check.stub, "ADVANCE                                         0.00    100.00\n"
                          "CHILD SUPPORT                                   2.00      2.00\n"
                          "LIFE INSURANCE                                 -5.00   1195.00\n"
                          "LIFE INSURANCE                -NonCashBen       9.00      9.00\n"
                          "HEALTH INSURANCE                                6.00      6.00\n"
                          "MISC 1                                          7.00      7.00\n"
                          "PRE-TAX 9                                       8.00      8.00\n");
    EXPECT_EQ(check.stub2, "UNEMPLOYMENT                                    4.00      4.00\n");
}

TEST_F(Stub, TheMemoTellsWhatEachBankReceives)
{
    changeAnn([](Premploy& employee) {
        employee.emp_pay = true;
        employee.bankname = " FIRST NATIONAL";
    });
    EXPECT_EQ(payFortyHours().paymemo, "");
    // The result is not used; the call matters for what it does to the database. The same pay
    // gives an empty memo before it and a memo with the whole net after it, although no second
    // bank takes a share yet.
    secondAccountOf(db, ann.emp_number);
    EXPECT_EQ(payFortyHours().paymemo, "DIRECT DEPOSIT: First National -- AMOUNT: 407.76");

    // 30% of 100.01 is 30.003, so the second bank gets 30.00 and the first 70.01.
    const Dirdep2 thirtyPercent{.bankname = "CREDIT UNION", .peramt = 30, .useper = true, .log3 = true};
    EXPECT_EQ(directDepositMemo(100.01_d, ann, thirtyPercent),
              "DIRECT DEPOSIT: First National -- AMOUNT: 70.01 || Credit Union -- AMOUNT: 30.00\r");
}

// The second account takes its share or its fixed amount (nothing when the net does not reach it); the primary one
// the rest, so that the two always add up to the net.
TEST_F(Stub, TheMemosTwoAmountsAddUpToTheNet)
{
    const Dirdep2 byPercent{.bankname = "credit union", .useper = true, .log3 = true};
    const Dirdep2 byAmount{.bankname = "credit union", .log3 = true};
    // The cases sit on the edges. Half of 100.01 is 50.005, and the odd cent goes to the primary
    // account: 50.01 and 50.00. A fixed amount equal to the net is paid in full, but one of 200
    // against a net of 150 gives 0.00. Without direct deposit to the primary account the memo
    // still begins with the separator.
    const struct {
        bool direct;
        Decimal net;
        int percent;
        Decimal amount;
        const char* memo;
    } cases[] = {
        {true, 100.03_d, 30, 0, "DIRECT DEPOSIT: Bank Of Media -- AMOUNT: 70.02 || Credit Union -- AMOUNT: 30.01\r"},
        {true, 100.01_d, 50, 0, "DIRECT DEPOSIT: Bank Of Media -- AMOUNT: 50.01 || Credit Union -- AMOUNT: 50.00\r"},
        {true, 99.99_d, 50, 0, "DIRECT DEPOSIT: Bank Of Media -- AMOUNT: 50.00 || Credit Union -- AMOUNT: 49.99\r"},
        {true, 150, 0, 200, "DIRECT DEPOSIT: Bank Of Media -- AMOUNT: 150.00 || Credit Union -- AMOUNT: 0.00\r"},
        {true, 150, 0, 150, "DIRECT DEPOSIT: Bank Of Media -- AMOUNT: 0.00 || Credit Union -- AMOUNT: 150.00\r"},
        {false, 150, 0, 20, " || Credit Union -- AMOUNT: 20.00\r"},
    };
    for (const auto& [direct, net, percent, amount, memo] : cases) {
        SCOPED_TRACE(memo);
        const Premploy employee{.emp_pay = direct, .bankname = "BANK OF MEDIA "};
        Dirdep2 account = percent > 0 ? byPercent : byAmount;
        account.peramt = percent;
        account.amount = amount;
        EXPECT_EQ(directDepositMemo(net, employee, account), memo);
    }
    // Without log3 the second account does not count, whatever its amount, and the closing
    // carriage return is gone too.
    EXPECT_EQ(directDepositMemo(150, {.emp_pay = true, .bankname = "MEDIA"}, {.amount = 20}),
              "DIRECT DEPOSIT: Media -- AMOUNT: 150.00");
    EXPECT_EQ(directDepositMemo(150, {}, {.amount = 20}), "");
}

using Registers = PayTest;

TEST_F(Registers, ListEachCheckUnderEachOfItsCodesWithTheTotalsOfTheHistory)
{
    // The -1 in snp_dedy gives no row. ZED is added first but listed after ABE, so the order
    // cannot come from the order of adding.
    add(prsnapc, {.snp_number = "2", .snp_ename = "ZED", .snp_ckdate = {2026, 7, 1}, .snp_dedx = 5, .snp_dedy = -1});
    add(prsnapc, {.snp_number = "1", .snp_ename = "ABE", .snp_ckdate = {2026, 6, 30}, .snp_dedx = 6, .snp_ded1 = 7});
    add(prsnpsht, {.qtrnum = "1", .snp_dedx = 100});
    add(prsnpsht, {.qtrnum = "2", .snp_dedx = 20});
    add(prsnpsht, {.qtrnum = "2", .snp_dedx = 3});
    add(sq, {.snp_number = "1", .snp_dedx = 20});
    add(sy, {.snp_number = "1", .snp_dedx = 120});
    add(prdedtxt, {.t_dedcode = hiddenDeductionCode});

    std::vector<std::string> lines;
    for (const Forreport& row : deductionRegisters(db))
        lines.push_back(joined({row.t_dedtext, row.snp_ename, row.amount.text(), row.amount2.text(), row.amount3.text(),
                                row.msnpqtr.text(), row.msnptot.text()},
                               " "));
    // After the check's amount come those of the employee's sq and sy rows, 0 where there are
    // none, then the history's sums for a quarter and in total: 20 + 3 = 23, and 100 more is 123.
    // ZED's check of July shows the same 23 as ABE's of June.
    EXPECT_THAT(lines, ElementsAre("MISC 1 ABE 7 0 0 0 0", "HEALTH INSURANCE ABE 6 20 120 23 123",
                                   "HEALTH INSURANCE ZED 5 0 0 23 123"));
}

TEST_F(Registers, HeadingsAreBlankForACodeWithoutText)
{
    db.from(prdedtxt).where(&Prdedtxt::t_dedcode, "9").remove();
    const std::map<std::string, std::string> headings = gdedtxt(db);
    // A code without text keeps its key, so a caller can look up each heading without testing for
    // it first.
    EXPECT_EQ(headings.size(), 20);
    EXPECT_EQ(headings.at("txtc"), "CHILD SUPPORT");
    EXPECT_EQ(headings.at("txt9"), padded("", 30));
}

using VendorFile = PayTest;

TEST_F(VendorFile, HasALineOfFixedFieldsForEachCheckInTheRange)
{
    changeAnn([](Premploy& employee) {
        employee.emp_name = "MUÑOZ-RODRIGUEZ JR,ANA M.";
        employee.emp_addr = "1200 NORTH INDEPENDENCE BOULEVARD";
        employee.emp_zip = "19064-1234";
        employee.emp_phone = "(610)555-0199";
    });
    // The rejected assignment starts earlier, yet the line must show 20250505.
    for (const auto& [state, start] :
         {std::pair(status::finished, Date(2025, 5, 5)), std::pair(status::rejected, Date(2024, 1, 1))})
        add(prassign, {.emp_number = ann.emp_number, .emp_status = state, .startdate = start});
    add(prsnpsht, {.snp_number = ann.emp_number, .snp_ckdate = today + 1});
    add(prsnpsht, {.snp_number = ann.emp_number,
                   .snp_wkend = weekEnding,
                   .snp_ckdate = today,
                   .snp_dedx = -12.5_d,
                   .emp_sttax = "NJS"});
    add(prsnpsht, {.snp_number = "900000009", .snp_ename = "CHER", .snp_ckdate = today - 1});

    std::vector<Dedvendor> rows = gatherVendorData(db, {today - 1, today});
    EXPECT_EQ(vendorFileName(rows), "prded_vendor_20260311.txt");
    const std::string text = vendorFileText(rows);
    // Two lines of 210 characters, line ends included. This has to be an ASSERT, because substr
    // throws when it starts beyond the end of a shorter text.
    ASSERT_EQ(text.size(), 420);
    // Values are cut or reduced to fit: the Ñ becomes a plain N, the street ends after 25
    // characters, the zip code loses its last four digits, the phone number its punctuation, and
    // NJS becomes NJ.
    EXPECT_EQ(text.substr(0, 210),
              "001       MUNOZ-RODRIGUEZANA            900000001          20250505  20250505  20260311            "
              "1200 NORTH INDEPENDENCE BSPRINGFIELD    PA190646105550199     -12.50W                  "
              "20260308            NJ\r\n");
    // A name without a comma goes into the second name field and leaves the first one blank.
    EXPECT_EQ(text.substr(220, 39), padded("", 15) + padded("CHER", 15) + "900000009");

    rows[0].dedamount = 1'000'000;
    EXPECT_THROW(vendorFileText(rows), Refusal);
}

} // namespace
} // namespace talvs::paycalc
